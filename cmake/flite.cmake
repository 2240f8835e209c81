# Debian's flite speech synthesiser with its US English voice "slt" (libflite1, flite1-dev),
# as the imported target tt::flite.
find_path(TT_FLITE_INCLUDE_DIR flite/flite.h REQUIRED)
set(TT_FLITE_LIBRARIES "")
foreach(lib flite_cmu_us_slt flite_usenglish flite_cmulex flite)
  find_library(TT_FLITE_${lib} NAMES ${lib} REQUIRED)
  list(APPEND TT_FLITE_LIBRARIES ${TT_FLITE_${lib}})
endforeach()
# The program opens the voice's library itself when it first speaks (FliteLibrary), so natively
# only the headers are used; the browser build links the libraries in.
if(NOT TARGET tt::flite)
  add_library(tt::flite INTERFACE IMPORTED)
  if(EMSCRIPTEN)
    set(TT_FLITE_LINK "${TT_FLITE_LIBRARIES};m")
  else()
    set(TT_FLITE_LINK "${CMAKE_DL_LIBS}")
  endif()
  set_target_properties(tt::flite PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${TT_FLITE_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "${TT_FLITE_LINK}")
endif()

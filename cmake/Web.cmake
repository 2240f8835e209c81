# The browser build (emscripten; scripts/web drives it): included by CMakeLists.txt in place of
# the desktop install rules. The game links to TT_WEB_OUT/index.html with index.js, index.wasm
# and index.data (the sprites, the spoken lines and the fonts) beside it.
set(TT_WEB_OUT ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the browser build's page goes")
set(web_dir ${CMAKE_SOURCE_DIR}/src/platform/host/web)
# Floating-point <charconv>, which this target's C++ library lacks (the value at the end of the
# folder applies to every target in it).
string(APPEND CMAKE_CXX_FLAGS " -include ${web_dir}/charconv_floats.h")

# The product's fonts, packed at the paths the product names them by. With fonttools they are
# cut down to Latin, punctuation, currency, arrows and the minus sign: a seventh of the download.
find_program(TT_PYFTSUBSET pyftsubset)
set(web_fonts "")
set(web_font_files "")
foreach(font /usr/share/fonts/truetype/andika/Andika-Regular.ttf /usr/share/fonts/truetype/andika/Andika-Bold.ttf)
  if(NOT EXISTS ${font})
    message(WARNING "${font} is missing (fonts-sil-andika): the browser build draws no text")
    continue()
  endif()
  set(packed ${font})
  if(TT_PYFTSUBSET)
    get_filename_component(name ${font} NAME)
    set(packed ${CMAKE_BINARY_DIR}/web_fonts/${name})
    add_custom_command(OUTPUT ${packed}
      COMMAND ${TT_PYFTSUBSET} ${font} --unicodes=U+0020-017F,U+2000-206F,U+20A0-20CF,U+2190-21FF,U+2212
              "--layout-features=*" --output-file=${packed}
      DEPENDS ${font} COMMENT "Cutting ${name} down for the browser" VERBATIM)
  endif()
  list(APPEND web_font_files ${packed})
  list(APPEND web_fonts "SHELL:--preload-file ${packed}@${font}")
endforeach()
add_custom_target(tt_web_fonts DEPENDS ${web_font_files})
add_dependencies(tallytown tt_web_fonts)

set_target_properties(tallytown PROPERTIES
  OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${TT_WEB_OUT}
  LINK_DEPENDS "${web_dir}/shell.html;${web_dir}/pre.js;${web_font_files}")
target_link_options(tallytown PRIVATE
  -sENVIRONMENT=web
  -sMINIFY_HTML=0  # Debian's emscripten cannot run its HTML minifier
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  # main waits for the first tap (the page's "tap to start"), which lets the sound start.
  -sINVOKE_RUN=0
  "SHELL:-s EXPORTED_RUNTIME_METHODS=[callMain,ccall,FS]"
  "SHELL:-s EXPORTED_FUNCTIONS=[_main,_tt_web_locate,_tt_web_scene,_tt_web_scenes,_tt_web_speaking,_tt_web_setting,_tt_web_frame_stats]"
  # What SDL's browser audio calls from its inline JavaScript.
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/sdl_library_funcs.json"
  -lidbfs.js
  "SHELL:--shell-file ${web_dir}/shell.html"
  "SHELL:--pre-js ${web_dir}/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--exclude-file *.md"
  ${web_fonts})
add_custom_command(TARGET tallytown POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/tallytown.svg ${TT_WEB_OUT}/icon.svg
  VERBATIM)

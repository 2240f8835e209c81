# The installed game: installed into a fresh prefix, it runs from an unrelated folder on its
# installed data alone, and its menu entry and metainfo pass the freedesktop validators.
set(prefix ${CMAKE_BINARY_DIR}/install-test/prefix)
add_test(NAME install.runs_from_anywhere
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DWORK=${CMAKE_BINARY_DIR}/install-test
          -DGAME=$<TARGET_FILE:tallytown> -DBINDIR=${TT_INSTALL_BINDIR} -DDATADIR=${TT_INSTALL_DATADIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/RunInstall.cmake)
set_tests_properties(install.runs_from_anywhere PROPERTIES FIXTURES_SETUP installed
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")

# The tree check reads the metainfo and also holds it to the menu entry it names.
find_program(TT_DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(TT_APPSTREAMCLI appstreamcli)
set(missing sh -c "echo 'the validator is missing: run scripts/deps' >&2; exit 1")
if(TT_DESKTOP_FILE_VALIDATE)
  add_test(NAME install.desktop_entry
    COMMAND ${TT_DESKTOP_FILE_VALIDATE} ${prefix}/${CMAKE_INSTALL_DATADIR}/applications/tallytown.desktop)
else()
  add_test(NAME install.desktop_entry COMMAND ${missing})
endif()
if(TT_APPSTREAMCLI)
  add_test(NAME install.metainfo COMMAND ${TT_APPSTREAMCLI} validate-tree --no-net ${prefix})
else()
  add_test(NAME install.metainfo COMMAND ${missing})
endif()
set_tests_properties(install.desktop_entry install.metainfo PROPERTIES FIXTURES_REQUIRED installed)

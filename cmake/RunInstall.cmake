# Installs the build into a fresh prefix and runs the installed game from an unrelated folder,
# with no TT_ASSET_DIR: it must draw the same menu as the build tree, with no sprite missing.
#   -DBUILD=build/debug -DWORK=... -DGAME=<build's program> -DBINDIR=games -DDATADIR=share/tallytown
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere)
set(prefix ${WORK}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install into ${prefix} failed (exit ${rc})\n${err}")
endif()
foreach(f ${BINDIR}/tallytown ${DATADIR}/sprites/menu/background.svg ${DATADIR}/speech/en.txt
    share/applications/tallytown.desktop share/icons/hicolor/scalable/apps/tallytown.svg
    share/icons/hicolor/48x48/apps/tallytown.png)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "the install lacks ${f}")
  endif()
endforeach()

function(run_menu game name)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=TT_ASSET_DIR
            ${game} --headless --seed 7 --frames 30 --data-dir ${WORK}/data-${name}
            --log ${WORK}/${name}.log --screenshot ${WORK}/${name}.png
    WORKING_DIRECTORY ${WORK}/elsewhere
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(EXISTS ${WORK}/${name}.log)
    file(READ ${WORK}/${name}.log log)
  endif()
  if(NOT rc EQUAL 0 OR "${err}${log}" MATCHES "sprite \"")
    message(FATAL_ERROR "the ${name} game did not draw the menu (exit ${rc})\n--- stderr\n${err}\n--- log\n${log}")
  endif()
endfunction()
run_menu(${prefix}/${BINDIR}/tallytown installed)
run_menu(${GAME} build)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/installed.png ${WORK}/build.png RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "the installed game's menu (${WORK}/installed.png) differs from the build's (${WORK}/build.png)")
endif()

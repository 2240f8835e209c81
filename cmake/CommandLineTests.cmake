# End-to-end scripts, command-line checks and the layering check; included by CMakeLists.txt.
# End-to-end play-throughs: each tests/e2e/*.tts script runs the real game headless.
file(GLOB TT_E2E_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*.tts)
foreach(script ${TT_E2E_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME e2e.${name}
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:tallytown> -DSCRIPT=${script}
            -DWORK=${CMAKE_BINARY_DIR}/e2e/${name} -P ${CMAKE_SOURCE_DIR}/cmake/RunE2E.cmake)
  set_tests_properties(e2e.${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()

# The command line: bad options and bad scripts fail clearly, control answers every line.
function(tt_cli_test name rc regex)
  cmake_parse_arguments(CLI "" "STDIN" "ARGS" ${ARGN})
  add_test(NAME cli.${name}
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:tallytown> "-DARGS=${CLI_ARGS}" -DRC=${rc}
            "-DOUT_REGEX=${regex}" -DSTDIN_FILE=${CLI_STDIN} -P ${CMAKE_SOURCE_DIR}/cmake/RunCli.cmake)
  set_tests_properties(cli.${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
set(tmp ${CMAKE_BINARY_DIR}/cli)
file(MAKE_DIRECTORY ${tmp})
tt_cli_test(help 0 "usage: tallytown" ARGS --help)
string(REPLACE "." "\\." version_regex ${PROJECT_VERSION})
tt_cli_test(version 0 "^tallytown ${version_regex}\n$" ARGS --version)
tt_cli_test(unknown_option 2 "unknown option \"--bogus\".*usage:" ARGS --bogus)
tt_cli_test(bad_size 2 "--size needs WIDTHxHEIGHT.*usage:" ARGS --size 12xbig)
tt_cli_test(bad_renderer 2 "--renderer needs auto, gpu or software, got \"fast\"" ARGS --renderer fast)
tt_cli_test(bad_seed 2 "--seed needs a whole number" ARGS --seed -3)
tt_cli_test(missing_value 2 "--frames needs" ARGS --frames)
tt_cli_test(unknown_scene 2 "unknown scene \"nowhere\"" ARGS --headless --data-dir ${tmp} --scene nowhere)
tt_cli_test(screenshot_needs_frames 2 "--screenshot needs --frames" ARGS --headless --screenshot x.png)
tt_cli_test(headless_frames 0 "" ARGS --headless --data-dir ${tmp} --scene sandbox --frames 30)
tt_cli_test(script_bad_line 2 "bad_line.tts:3: expected `tap NAME`"
  ARGS --headless --data-dir ${tmp} --scene sandbox --script ${CMAKE_SOURCE_DIR}/tests/cli/bad_line.tts)
tt_cli_test(script_failed_expect 1 "failed_expect.tts:2: expected text \"Taps : 5\" on \"CounterText\", saw \"Taps : 0\""
  ARGS --headless --data-dir ${tmp} --scene sandbox --script ${CMAKE_SOURCE_DIR}/tests/cli/failed_expect.tts)
tt_cli_test(missing_script 2 "cannot read the script"
  ARGS --headless --data-dir ${tmp} --scene sandbox --script ${tmp}/none.tts)
tt_cli_test(control 0 "^\\{\"ok\":true\\}\n\\{\"ok\":false,\"error\":\"unknown command.*\n\\{\"ok\":true\\}\n\\{\"ok\":true,\"scene\":\"sandbox\""
  ARGS --headless --data-dir ${tmp} --scene sandbox --control STDIN ${CMAKE_SOURCE_DIR}/tests/cli/control.txt)

# The rooms keep to their dependencies.
tt_write_rooms(${CMAKE_BINARY_DIR}/rooms.txt)
add_test(NAME house.layering
  COMMAND ${CMAKE_COMMAND} -DROOMS=${CMAKE_BINARY_DIR}/rooms.txt -DSRC=${CMAKE_SOURCE_DIR}/src
          -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayering.cmake)

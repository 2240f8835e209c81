# Runs the game with ARGS (a ;-list) and checks its exit status and output.
#   -DGAME=... -DARGS=... -DRC=2 -DOUT_REGEX=... [-DSTDIN_FILE=...]
set(input_args "")
if(STDIN_FILE)
  set(input_args INPUT_FILE ${STDIN_FILE})
endif()
execute_process(COMMAND ${GAME} ${ARGS} ${input_args}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL RC)
  message(FATAL_ERROR "expected exit ${RC}, got ${rc}\nstdout: ${out}\nstderr: ${err}")
endif()
if(OUT_REGEX AND NOT "${out}${err}" MATCHES "${OUT_REGEX}")
  message(FATAL_ERROR "output does not match '${OUT_REGEX}'\nstdout: ${out}\nstderr: ${err}")
endif()

# Runs one example headless and checks that it exits 0 and wrote a picture with
# something drawn in it.
#   cmake -DEXAMPLE=... -DCHECKER=... -DASSETS=... -DPNG=... -P RunExample.cmake
file(REMOVE "${PNG}")
execute_process(
  COMMAND "${EXAMPLE}" --assets "${ASSETS}" --headless --frames 90 --screenshot "${PNG}"
  RESULT_VARIABLE _status)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "${EXAMPLE} exited with ${_status}")
endif()
if(NOT EXISTS "${PNG}")
  message(FATAL_ERROR "${EXAMPLE} exited 0 but wrote no \"${PNG}\"")
endif()
execute_process(COMMAND "${CHECKER}" "${PNG}" RESULT_VARIABLE _check)
if(NOT _check EQUAL 0)
  message(FATAL_ERROR "\"${PNG}\" looks blank")
endif()

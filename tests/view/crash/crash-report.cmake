# Runs the Qt Quick test runner (RUNNER) on a test that aborts, and fails unless its error output
# shows where the aborting thread stood and names the report it kept, which then goes: a crash
# made on purpose is not one to look into.
execute_process(COMMAND ${RUNNER} -input ${TEST_FILE} OUTPUT_VARIABLE output ERROR_VARIABLE errors
  RESULT_VARIABLE result)
string(FIND "${errors}" "--- the thread that crashed ---" crashed)
string(FIND "${errors}" "--- every thread ---" every)
if(crashed LESS 0 OR every LESS crashed)
  message(FATAL_ERROR "No account of the crash (${result}):\n${output}\n${errors}")
endif()
math(EXPR length "${every} - ${crashed}")
string(SUBSTRING "${errors}" ${crashed} ${length} thread)
if(NOT thread MATCHES "TestProbe::abortHere")
  message(FATAL_ERROR "The aborting thread's frames miss the test's call:\n${errors}")
endif()
string(REGEX MATCH "; kept in ([^ \n]+) ===" kept "${errors}")
set(report "${CMAKE_MATCH_1}")
if(NOT report OR NOT EXISTS "${report}")
  message(FATAL_ERROR "No report kept:\n${errors}")
endif()
file(REMOVE "${report}")

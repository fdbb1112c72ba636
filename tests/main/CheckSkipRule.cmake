# Runs the skip probe with and without CI and checks what CTest would make of each run: under CI the run fails
# and shows no "[  SKIPPED ]" (which CTest would count as a skip); elsewhere it passes and reports the skip.
if(NOT PROBE)
  message(FATAL_ERROR "PROBE (the probe program) is not given")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -E env CI=true "${PROBE}"
  RESULT_VARIABLE ci_code OUTPUT_VARIABLE ci_out ERROR_VARIABLE ci_out)
if(ci_code EQUAL 0)
  message(FATAL_ERROR "under CI a skipping suite passed:\n${ci_out}")
endif()
if(ci_out MATCHES "\\[  SKIPPED \\]")
  message(FATAL_ERROR "under CI a skip is still reported as a skip:\n${ci_out}")
endif()
if(NOT ci_out MATCHES "skipped under CI, where every check must run: the probe's resource is missing")
  message(FATAL_ERROR "under CI the failure does not give the skip's reason:\n${ci_out}")
endif()
if(NOT ci_out MATCHES "\\[       OK \\] SkipProbe.Passes")
  message(FATAL_ERROR "under CI a passing test no longer passes:\n${ci_out}")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=CI "${PROBE}"
  RESULT_VARIABLE plain_code OUTPUT_VARIABLE plain_out ERROR_VARIABLE plain_out)
if(NOT plain_code EQUAL 0)
  message(FATAL_ERROR "outside CI a skip failed the suite:\n${plain_out}")
endif()
if(NOT plain_out MATCHES "\\[  SKIPPED \\] SkipProbe.Skips")
  message(FATAL_ERROR "outside CI the skip is not reported:\n${plain_out}")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -E env CI= "${PROBE}" RESULT_VARIABLE empty_code OUTPUT_QUIET ERROR_QUIET)
if(NOT empty_code EQUAL 0)
  message(FATAL_ERROR "an empty CI variable counted as CI")
endif()

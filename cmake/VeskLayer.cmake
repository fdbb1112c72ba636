# One static library per layer, made of every source file below its folder but those below EXCLUDE's folders.
function(vesk_layer name)
  cmake_parse_arguments(L "" "DIR" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${L_DIR}/*.cpp")
  foreach(folder ${L_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${folder}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${L_DEPS} PRIVATE vesk_options)
    target_compile_definitions(${name} PUBLIC VESK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# The main of every suite: under CI (`CI` set) a skipped test fails, so that a green run means every check ran.
function(vesk_test_main)
  if(TARGET vesk_test_main)
    return()
  endif()
  add_library(vesk_test_main STATIC "${CMAKE_SOURCE_DIR}/tests/main/TestMain.cpp")
  target_link_libraries(vesk_test_main PUBLIC GTest::gtest PRIVATE vesk_options)

  # The rule itself, on a probe whose one test skips: it fails under CI and stays a skip elsewhere.
  add_executable(test_skip_probe "${CMAKE_SOURCE_DIR}/tests/main/SkipProbe.cpp")
  target_link_libraries(test_skip_probe PRIVATE vesk_test_main vesk_options)
  add_test(NAME SkipProbe.RuleUnderCi COMMAND "${CMAKE_COMMAND}" -DPROBE=$<TARGET_FILE:test_skip_probe>
    -P "${CMAKE_SOURCE_DIR}/tests/main/CheckSkipRule.cmake")
endfunction()

# One GoogleTest executable per layer, made of every test source below its folder.
function(vesk_tests name)
  vesk_test_main()
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${T_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${T_DEPS} vesk_test_main GTest::gtest GTest::gmock vesk_options)
  vesk_leak_suppressions(${name})
  target_compile_definitions(${name} PRIVATE VESK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VESK_BUILD_DIR="${CMAKE_BINARY_DIR}")
  if(VESK_SANITIZE)
    # The leak checker's own crash at exit is told apart from the program's faults (see the script).
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR "${CMAKE_SOURCE_DIR}/scripts/lsan-retry")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

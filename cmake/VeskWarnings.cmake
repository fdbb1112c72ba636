# Warnings and sanitizers for every target of the project.
add_library(vesk_options INTERFACE)
target_compile_options(vesk_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wold-style-cast -Woverloaded-virtual -Wno-unused-parameter)
if(VESK_WERROR)
  target_compile_options(vesk_options INTERFACE -Werror)
endif()
if(VESK_SANITIZE)
  target_compile_options(vesk_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  target_link_options(vesk_options INTERFACE -fsanitize=address,undefined)
endif()

# Sanitized programs carry the suppressions of scripts/lsan.supp, so that their normal exit is clean however they
# are started; vesk_leak_suppressions(<target>) adds them to a program (a no-op without sanitizers).
if(VESK_SANITIZE)
  file(READ "${CMAKE_SOURCE_DIR}/scripts/lsan.supp" VESK_LSAN_SUPPRESSIONS)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/scripts/lsan.supp")
  configure_file("${CMAKE_SOURCE_DIR}/cmake/LeakSuppressions.cpp.in"
    "${CMAKE_BINARY_DIR}/generated/LeakSuppressions.cpp" @ONLY)
  add_library(vesk_lsan_suppressions OBJECT "${CMAKE_BINARY_DIR}/generated/LeakSuppressions.cpp")
  # Its dlclose must stand in for the C library's in the libraries loaded later too.
  target_link_options(vesk_lsan_suppressions INTERFACE "LINKER:--export-dynamic-symbol=dlclose")
endif()
function(vesk_leak_suppressions target)
  if(TARGET vesk_lsan_suppressions)
    target_link_libraries(${target} PRIVATE vesk_lsan_suppressions)
  endif()
endfunction()

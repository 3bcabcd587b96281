# The tests of the two libraries, of the main program's shared helpers and of its Qt-free
# logic (the `<area>_logic_test` programs, which link no Qt) carry the CTest label
# "sanitized" and are built by the target sanitized_tests: the sanitizer pass runs those,
# the code that reads outside files byte by byte, and leaves the window tests to the
# release pass so that a cold run on a two-core machine stays within its time.
add_custom_target(sanitized_tests)

# The test framework's header, precompiled once for every test program: one per program
# cost a few seconds of compiling and about 80 MB of disk each. A test program uses it only
# when it is built with the same code-generation options, so every test compiles as
# position-independent code, as those that link Qt must.
set(sarovan_pch_source "${CMAKE_BINARY_DIR}/sarovan_gtest_pch.cpp")
file(WRITE "${sarovan_pch_source}" "// Holds the test framework's precompiled header.\n")
add_library(sarovan_gtest_pch STATIC "${sarovan_pch_source}")
sarovan_warnings(sarovan_gtest_pch)
target_compile_options(sarovan_gtest_pch PRIVATE -O1 -fPIC)
target_precompile_headers(sarovan_gtest_pch PRIVATE <gtest/gtest.h>)
target_link_libraries(sarovan_gtest_pch PRIVATE GTest::gtest)
add_dependencies(sanitized_tests sarovan_gtest_pch)

# sarovan_add_gtest(<name> SOURCES <files...> LIBS <targets...>)
# One test executable, registered with CTest test by test. Discovery runs before
# the tests, not at build time, so a sanitizer build does not run them twice.
function(sarovan_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  sarovan_warnings(${name})
  # A test's own code sets up cases and checks results: built at -O1 it compiles a quarter
  # faster, while the code under test, in the libraries it links, keeps the build's level.
  target_compile_options(${name} PRIVATE -O1 -fPIC)
  # Every test source reads the test framework's header first; read precompiled it saves a
  # second and a half per source on a cold build.
  target_precompile_headers(${name} REUSE_FROM sarovan_gtest_pch)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set(labels "")
  if(name MATCHES "^(lanvik_|orvest_)|^tessaly_common_test$|^[a-z0-9_]+_logic_test$")
    set(labels sanitized)
    add_dependencies(sanitized_tests ${name})
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
    DISCOVERY_MODE PRE_TEST
    # One variable per property: a list in ENVIRONMENT is split into separate property
    # arguments on the way to the discovered tests, and all but its first entry are lost.
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "SAROVAN_SOURCE_ROOT=set:${SAROVAN_SOURCE_ROOT}"
               LABELS "${labels}")
endfunction()

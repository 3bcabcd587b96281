# The tests of the two libraries, of the main program's shared helpers and of its Qt-free
# logic (the `<area>_logic_test` programs, which link no Qt) carry the CTest label
# "sanitized" and are built by the target sanitized_tests: the sanitizer pass runs those,
# the code that reads outside files byte by byte, and leaves the window tests to the
# release pass so that a cold run on a two-core machine stays within its time.
add_custom_target(sanitized_tests)

# sarovan_add_gtest(<name> SOURCES <files...> LIBS <targets...>)
# One test executable, registered with CTest test by test. Discovery runs before
# the tests, not at build time, so a sanitizer build does not run them twice.
function(sarovan_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  sarovan_warnings(${name})
  # A test's own code sets up cases and checks results: built at -O1 it compiles a quarter
  # faster, while the code under test, in the libraries it links, keeps the build's level.
  target_compile_options(${name} PRIVATE -O1)
  # Every test source reads the test framework's header first; read once per test program
  # it saves a second and a half per source on a cold build.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set(labels "")
  if(name MATCHES "^(lanvik_|orvest_)|^tessaly_common_test$|^[a-z0-9]+_logic_test$")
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

# sarovan_add_fuzz_target(<name> LIBS <targets...> [DEFINITIONS <definitions...>])
# With SAROVAN_FUZZ on, builds <library>/fuzz/<name>_fuzz.cpp (beside the calling
# CMakeLists.txt) into the libFuzzer executable <name>_fuzz. Its seed corpus is the folder
# fuzz/<name>_seeds/; tools/fuzz.sh finds both by these names. Does nothing otherwise.
function(sarovan_add_fuzz_target name)
  if(NOT SAROVAN_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS;DEFINITIONS" ${ARGN})
  add_executable(${name}_fuzz "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${name}_fuzz.cpp")
  sarovan_warnings(${name}_fuzz)
  target_link_libraries(${name}_fuzz PRIVATE ${ARG_LIBS})
  target_compile_definitions(${name}_fuzz PRIVATE ${ARG_DEFINITIONS})
  target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
endfunction()

# The main program's fuzz targets, included from app/CMakeLists.txt so that
# sarovan_add_fuzz_target finds each source as app/fuzz/<name>_fuzz.cpp.
sarovan_add_fuzz_target(scenario LIBS tessaly_fuzz_support tessaly_scenario_logic
  DEFINITIONS SCENARIO_TESTDATA="${CMAKE_CURRENT_SOURCE_DIR}/scenario/testdata")

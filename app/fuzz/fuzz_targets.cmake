# The main program's fuzz targets, included from app/CMakeLists.txt so that
# sarovan_add_fuzz_target finds each source as app/fuzz/<name>_fuzz.cpp.
sarovan_add_fuzz_target(scenario LIBS tessaly_fuzz_support tessaly_scenario_logic
  DEFINITIONS SCENARIO_TESTDATA="${CMAKE_CURRENT_SOURCE_DIR}/scenario/testdata")
sarovan_add_fuzz_target(scatfile LIBS tessaly_fuzz_support tessaly_scatterers_logic)
sarovan_add_fuzz_target(msf LIBS tessaly_fuzz_support tessaly_scatterers_logic)
sarovan_add_fuzz_target(element_pattern LIBS tessaly_fuzz_support tessaly_navaid_logic)
sarovan_add_fuzz_target(plot_points LIBS tessaly_fuzz_support tessaly_plot_test_files
  DEFINITIONS PLOTS_TESTDATA="${CMAKE_CURRENT_SOURCE_DIR}/plots/testdata")

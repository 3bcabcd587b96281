/*
 * Builds fixture paths from the testdata folder that the build defines as SCENARIO_TESTDATA.
 */
#include "scenario/testdata_path_test_support.h"

namespace tessaly::testing {

std::filesystem::path TestdataFolder() { return SCENARIO_TESTDATA; }

std::filesystem::path FixturePath(const std::string& name) { return TestdataFolder() / name; }

} // namespace tessaly::testing

// The fixtures of testdata/ by their absolute path: the runs change the current folder to
// the program folder, and a developer may start the test program from any folder.
#pragma once

#include <filesystem>
#include <string>

namespace tessaly::testing {

std::filesystem::path TestdataFolder();
std::filesystem::path FixturePath(const std::string& name);

} // namespace tessaly::testing

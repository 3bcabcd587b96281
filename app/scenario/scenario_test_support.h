// Helpers of the scenario tests: a program folder of their own under the test's
// temporary folder, fixtures of testdata/ (the tests run in their source folder) and
// byte-exact comparison with an expected file.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace tessaly::scenario_test {

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

std::filesystem::path Testdata(const std::string& name);

// Whether the bytes equal testdata/<fixture>; on a difference the bytes are kept as
// <temporary folder>/<fixture>.actual for a look with a diff tool.
::testing::AssertionResult MatchesFixture(const std::string& bytes, const std::string& fixture);

} // namespace tessaly::scenario_test

// Test support of the run tests: a fresh folder per test and the fixtures of testdata/.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "scenario/testdata_path_test_support.h"

namespace tessaly::testing {

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A folder of its own for the running test, removed afterwards.
class TestFolder {
public:
  TestFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            (std::string("tessaly_run_") + test->test_suite_name() + "_" + test->name());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TestFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Copies a fixture into the folder, under its own name or `as`.
  std::filesystem::path Copy(const std::string& fixture, const std::string& as = "") const {
    const std::filesystem::path target = path_ / (as.empty() ? fixture : as);
    std::filesystem::copy_file(FixturePath(fixture), target,
                               std::filesystem::copy_options::overwrite_existing);
    return target;
  }

private:
  std::filesystem::path path_;
};

} // namespace tessaly::testing

// Test support of the array files and the array editor: a fresh program folder per test.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace tessaly::testing {

// `<temp>/<prefix>_<process>_<test>` with an empty `para` folder; the caller removes it.
inline std::filesystem::path FreshProgramFolder(const std::string& prefix) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      (prefix + "_" + std::to_string(::getpid()) + "_" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "para");
  return folder;
}

} // namespace tessaly::testing

// A scratch folder per test for track files, removed afterwards.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "common/text_lines.h"

namespace tessaly::testing {

// Gives the running test an empty folder named after its suite and its own name, so that tests do
// not share files. It must be created inside a test, because current_test_info returns null
// elsewhere.
class TrackFolder {
public:
  TrackFolder() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("track_" + std::string(info->test_suite_name()) + "_" + info->name());
    // A run that was cut short may have left files behind, and they would upset EntryCount.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TrackFolder() { std::filesystem::remove_all(path_); }
  // A copy would remove the folder while the other object still uses it.
  TrackFolder(const TrackFolder&) = delete;
  TrackFolder& operator=(const TrackFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  std::size_t EntryCount() const {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path_))
      ++count;
    return count;
  }

private:
  std::filesystem::path path_;
};

// An unreadable file yields a marker text, so a comparison fails and shows the cause.
inline std::string FileBytes(const std::filesystem::path& path) {
  return ReadWholeFile(path).value_or("<unreadable>");
}

} // namespace tessaly::testing

// A scratch folder per test, and the plot and scenario files of a study's cases as the
// computation would leave them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace tessaly::testing {

class StudyFolder {
public:
  StudyFolder() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("study_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" +
               info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~StudyFolder() { std::filesystem::remove_all(folder_); }
  StudyFolder(const StudyFolder&) = delete;
  StudyFolder& operator=(const StudyFolder&) = delete;

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  // Writes the lines, each ended by CR LF, and returns the path.
  std::string Write(const std::string& name, const std::vector<std::string>& lines) const {
    std::ofstream out(folder_ / name, std::ios::binary);
    for (const std::string& line : lines)
      out << line << "\r\n";
    return Path(name);
  }

private:
  std::filesystem::path folder_;
};

// The lines of an ILS plot file: a title line, the unit line, one row per point.
inline std::vector<std::string> IlsPlotLines(const std::string& unit,
                                             const std::vector<std::pair<double, double>>& rows,
                                             const std::function<std::string(double)>& number) {
  std::vector<std::string> lines = {"ILS plot points", unit + "  (uA)"};
  for (const auto& [x, y] : rows)
    lines.push_back("  " + number(x) + "   " + number(y));
  return lines;
}

inline std::string PointNumber(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace tessaly::testing

// Test support for the scenario reader: a program folder of its own in the temporary
// folder (with para and scratch), the reader's fixtures, and look-ups of what a reading
// wrote into the panel boxes and the scatterer table.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/shared_state.h"
#include "common/text_lines.h"
#include "panel/panel_link_stub.h"
#include "scenario/files/dat_reader.h"
#include "scenario/testdata_path_test_support.h"

namespace tessaly::testing {

inline std::vector<std::string> FixtureLines(const std::string& name) {
  const auto lines = ReadTextLines(FixturePath(name));
  EXPECT_TRUE(lines.has_value()) << name;
  return lines.value_or(std::vector<std::string>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The last text a reading wrote into a cell or box; nothing when it wrote none.
inline std::optional<std::string> CellText(const DatReadOutcome& outcome, int row, int col) {
  std::optional<std::string> text;
  for (const GridCellWrite& cell : outcome.cells)
    if (cell.row == row && cell.col == col)
      text = cell.text;
  return text;
}

inline std::optional<std::string> BoxText(const DatReadOutcome& outcome, int box) {
  std::optional<std::string> text;
  for (const BoxWrite& write : outcome.boxes)
    if (Index(write.box) == box)
      text = write.text;
  return text;
}

class DatReaderTest : public ::testing::Test {
protected:
  // The reader initialises the panel; the stub records nothing unless a test asks it to.
  StubPanel panel_;
  DatReaderTest() {
    // One folder per test and process: two runs of the suite at once (two build trees) must
    // not clear each other's files.
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("dat_reader_" + std::string(test.test_suite_name()) + "_" + test.name() + "_" +
               std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "para");
    std::filesystem::create_directories(folder_ / "scratch");
    state_.strAppPath = folder_.string();
    state_.strScatDir = (folder_ / "para").string();
  }
  ~DatReaderTest() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path WriteScenario(const std::vector<std::string>& lines,
                                      const std::string& name = "case.dat") {
    const std::filesystem::path path = folder_ / name;
    EXPECT_EQ(WriteTextLines(path, lines), "");
    return path;
  }

  DatReadOutcome ReadFile(const std::filesystem::path& path) {
    state_.strCurrentDatFile = path.string();
    file_ = path.string();
    return ReadDatFileRecords(state_, file_, context_);
  }
  DatReadOutcome Read(const std::vector<std::string>& lines, const std::string& name = "case.dat") {
    return ReadFile(WriteScenario(lines, name));
  }

  std::filesystem::path folder_;
  std::optional<ScopedNumericLocale> locale_{ScopedNumericLocale::Point()};
  SharedState state_;
  DatReaderContext context_;
  std::string file_;
};

} // namespace tessaly::testing

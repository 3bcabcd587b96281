/*
 * Runs RewritePlotParamsBlock on files written for each case and compares the result byte for
 * byte. The main test rebuilds the expected file from the fixture's own lines around a freshly
 * made block, then rewrites once more to show that nothing drifts. The others cover files without
 * a usable block, a missing file and writes that fail, where the old bytes must survive.
 */
#include "scenario/files/plot_params_block_rewrite.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "scenario/files/dat_writer_test_support.h"
#include "scenario/files/plot_params_block.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// The fixture: three lines, a PS block of two traces (16 lines), an OP block of three.
constexpr std::size_t kBlockStart = 3, kOldBlockLines = 16;

std::vector<std::string> RawLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    // Each piece keeps its CR LF, so joining the pieces gives the input back. Every line, the last
    // included, has to end in CR LF.
    const std::size_t end = bytes.find("\r\n", start);
    lines.push_back(bytes.substr(start, end + 2 - start));
    start = end + 2;
  }
  return lines;
}

// One trace against the fixture's two: the new block has 8 + 4 = 12 lines where the old has 16, so
// the test notices if the old block's length is taken from the new settings.
PlotSettings OneTrace() {
  PlotSettings p;
  p.strPlotTitle1 = "New title";
  p.strPlotDate = "16/12/26";
  p.bytTraceCount = 1;
  p.dblXLeft = -1000.5;
  p.dblXRight = 30000;
  p.dblXInc = 1000;
  p.bytTraceOn[1] = 1;
  p.strLegend[1] = "DDM";
  return p;
}

TEST(RewritePlotParamsBlock, KeepsEveryOtherLineAndGivesTheSameBytesTwice) {
  for (const NumericLocale& numbers :
       {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}) {
    // Repeated with point and comma as decimal separator, since the block's numbers are written in
    // the current locale.
    SCOPED_TRACE(numbers.DecimalSeparator);
    ScopedNumericLocale locale(numbers);
    testing::ProgramFolder folder;
    const fs::path scenario = folder.path() / "site.dat";
    const std::string old_bytes = testing::ReadFixture("plotparams_offset_loc.dat");
    std::ofstream(scenario, std::ios::binary) << old_bytes;

    const PlotSettings plot = OneTrace();
    ASSERT_EQ(RewritePlotParamsBlock(scenario, plot), "");
    const std::string first = testing::ReadBytes(scenario);

    const std::vector<std::string> old_lines = RawLines(old_bytes);
    std::string expected;
    for (std::size_t i = 0; i < kBlockStart; ++i)
      expected += old_lines[i];
    expected += PlotParamsBlock(plot);
    // Skips the old block by its own length, 8 + 4 * 2 = 16 lines.
    for (std::size_t i = kBlockStart + kOldBlockLines; i < old_lines.size(); ++i)
      expected += old_lines[i];
    EXPECT_EQ(first, expected);
    // A literal check that does not depend on RawLines or the two line constants.
    EXPECT_NE(first.find("OP  Other Parameters\r\n  1  2  3\r\n"), std::string::npos);

    // The second run starts from the 12-line block the first one wrote and must find its end anew.
    ASSERT_EQ(RewritePlotParamsBlock(scenario, plot), "");
    EXPECT_EQ(testing::ReadBytes(scenario), first);
    // The temporary file must be gone after a successful write.
    for (const auto& entry : fs::directory_iterator(folder.path()))
      EXPECT_EQ(entry.path().extension().string().find(".tmp"), std::string::npos) << entry.path();
  }
}

TEST(RewritePlotParamsBlock, LeavesFilesItMustNotOrCannotChange) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    const char* name;
    const char* bytes;
    // Called after the scenario file is written and before the rewrite.
    std::function<void(const fs::path&)> prepare;
    bool reports;
  };
  const std::string fixture = testing::ReadFixture("plotparams_offset_loc.dat");
  // The second case has 9 as its trace count, above the limit of 4, on the fifth line after the
  // header.
  const Case cases[] = {
      {"no PS block", "SY  x\r\nOP  y\r\n", [](const fs::path&) {}, false},
      {"damaged trace count",
       "PS  Veltrane Output Parameters\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n 9 0 0 0 0\r\n",
       [](const fs::path&) {}, true},
      {"temporary file's place taken by a folder", fixture.c_str(),
       [](const fs::path& path) {
         // A folder with something in it cannot be replaced by a file, so the write has to fail.
         fs::path blocker = path;
         blocker += ".tmp-" + std::to_string(::getpid());
         fs::create_directories(blocker / "x");
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ProgramFolder folder;
    const fs::path scenario = folder.path() / "site.dat";
    std::ofstream(scenario, std::ios::binary) << c.bytes;
    c.prepare(scenario);
    const std::string reason = RewritePlotParamsBlock(scenario, OneTrace());
    EXPECT_EQ(!reason.empty(), c.reports) << reason;
    // Holds for every case, reported or not.
    EXPECT_EQ(testing::ReadBytes(scenario), c.bytes);
  }
  testing::ProgramFolder folder;
  // Nothing to rewrite counts as success, and no file may be created.
  EXPECT_EQ(RewritePlotParamsBlock(folder.path() / "missing.dat", OneTrace()), "");
  EXPECT_FALSE(fs::exists(folder.path() / "missing.dat"));
}

TEST(RewritePlotParamsBlock, ReadOnlyFolderKeepsTheOldFile) {
  testing::ProgramFolder folder;
  const fs::path scenario = folder.path() / "site.dat";
  const std::string old_bytes = testing::ReadFixture("plotparams_offset_loc.dat");
  std::ofstream(scenario, std::ios::binary) << old_bytes;
  // The file itself stays writable; only creating a temporary file beside it is prevented.
  fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::remove);
  const std::string reason = RewritePlotParamsBlock(scenario, OneTrace());
  // Given back before any check, so the folder can be removed even when the test skips or fails.
  fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);
  // Permission bits do not stop the superuser, so the failure expected below would not occur.
  if (::geteuid() == 0)
    GTEST_SKIP() << "the superuser writes into a protected folder";
  EXPECT_NE(reason.find("site.dat"), std::string::npos) << reason;
  EXPECT_EQ(testing::ReadBytes(scenario), old_bytes);
}

} // namespace
} // namespace tessaly

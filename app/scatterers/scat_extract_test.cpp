/*
 * Checks how blocks are cut from a scenario and how their lines are recovered, mostly on the
 * sample extract_site.dat. Indexes into that sample are written into the tests, so adding or
 * removing a line there shifts what they expect. The last test goes full circle: it recovers the
 * hangar, saves it, lets the scenario writer place it again and compares the outcome with the
 * sample.
 */
#include "scatterers/scat_extract.h"

#include <cstdlib>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "scenario/files/dat_writer.h"
#include "scenario/files/dat_writer_ils.h"
#include "scenario/files/dat_writer_scatterers.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

const fs::path kTestData = SCATTERERS_TESTDATA;

// The value() call throws when the sample cannot be read, so a missing file fails the test at once
// instead of giving an empty scenario.
std::vector<std::string> SiteLines() {
  return ReadTextLines(kTestData / "extract_site.dat").value();
}

// Commas are turned into points first, so one reader serves the output of both locales. Text that
// is no number reads as 0, which is why lines with a leading code are cut before they come here.
std::vector<double> Numbers(std::string line) {
  for (char& c : line)
    if (c == ',')
      c = '.';
  std::vector<double> values;
  for (int i = 1, n = CountFields(line, " "); i <= n; ++i)
    values.push_back(std::strtod(GetField(line, i, " ").c_str(), nullptr));
  return values;
}

void ExpectNear(const std::vector<double>& got, const std::vector<double>& expected,
                double tolerance) {
  // The sizes are asserted first because the loop indexes both lists by the length of one. A
  // failure here leaves this helper only; the calling test goes on.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_NEAR(got[i], expected[i], tolerance) << "value " << i + 1;
}

// Holds a point locale for the length of each test, so expected texts such as "40.00" do not
// depend on the machine's settings.
class ScatExtractTest : public ::testing::Test {
protected:
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
};

TEST_F(ScatExtractTest, BlocksUpToTheEndOfInput) {
  const std::vector<ScatBlock> blocks = FindScatBlocks(SiteLines());
  ASSERT_EQ(blocks.size(), 3u); // the CM line after "EN" opens none
  const char* names[] = {"wall.psc", "hangar.psc", "fence.wsc"};
  // These are lines, not cards: at three lines to a card, the wall has two cards and the others
  // one each.
  const std::size_t card_lines[] = {6, 3, 3};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(blocks[i].name, names[i]);
    EXPECT_EQ(blocks[i].cards.size(), card_lines[i]);
    EXPECT_EQ(blocks[i].error, "");
  }
}

// Blocks placed at the file's origin unturned are copied as the scenario holds them, the
// omitted sign code of an excluded row included.
TEST_F(ScatExtractTest, UnplacedBlocksAreCopiedAsTheyStand) {
  const std::vector<std::string> site = SiteLines();
  const std::vector<ScatBlock> blocks = FindScatBlocks(site);
  struct Case {
    std::size_t block;
    std::size_t first_line; // of the naming line in the scenario
    std::size_t card_lines;
  };
  // Block 1 is left out because it is the placed one, whose value line is rewritten rather than
  // copied.
  for (const Case& c : {Case{0, 4, 6}, Case{2, 19, 3}}) {
    std::string error;
    const std::vector<std::string> lines = RecoveredScatLines(blocks[c.block], error);
    EXPECT_EQ(error, "");
    std::vector<std::string> expected{site[c.first_line]};
    expected.insert(expected.end(), site.begin() + static_cast<std::ptrdiff_t>(c.first_line + 2),
                    site.begin() + static_cast<std::ptrdiff_t>(c.first_line + 2 + c.card_lines));
    EXPECT_EQ(lines, expected);
  }
}

TEST_F(ScatExtractTest, EdgesOfBlocks) {
  struct Case {
    const char* name;
    std::vector<std::string> scenario;
    std::vector<std::string> file;
    const char* error;
  };
  // The lower-case "en" in the first case shows that codes match in either case. Where an error is
  // expected, the file list stays empty and is not compared.
  const Case cases[] = {
      {"no cards before EN",
       {"CM  a.psc   A", "CM  1    0.00    0.00    0.00    0.00    0", "en  End of Input"},
       {"CM  a.psc   A"},
       ""},
      {"card cut short",
       {"CM  a.psc   A", "CM  1    0.00    0.00    0.00    0.00    0", "SP  x", "    f 0 1 0"},
       {},
       "the scenario file ends in the middle of its card 'SP  x'"},
      {"no placement line", {"CM  a.psc   A", "SP  x"}, {}, "its placement line is missing"},
      {"a path for a name",
       {"CM  ../../home/a.psc   A", "CM  1    0.00    0.00    0.00    0.00    0"},
       {},
       "'../../home/a.psc' is no plain file name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<ScatBlock> blocks = FindScatBlocks(c.scenario);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].error, c.error);
    // Lines are recovered only from a block without an error, in the same order of checks as the
    // menu command uses.
    if (blocks[0].error.empty()) {
      std::string error;
      EXPECT_EQ(RecoveredScatLines(blocks[0], error), c.file);
    }
  }
}

// The hangar stands at (100, 50) turned 30 degrees and raised 10 ft; in its own frame it
// runs from (0, 0) to (40, 0), base 0, height 20, tilt 3.
TEST_F(ScatExtractTest, PlacedBlockReturnsToItsOwnFrameInEitherLocale) {
  for (bool comma : {false, true}) {
    SCOPED_TRACE(comma ? "comma" : "point");
    ScopedNumericLocale locale(comma ? ScopedNumericLocale::Comma() : ScopedNumericLocale::Point());
    // For the comma round, points become commas except in lines that hold "psc" or "wsc", since
    // the dot in a file name must survive for the name to be recognised.
    std::vector<std::string> site = SiteLines();
    if (comma)
      for (std::string& line : site)
        for (char& c : line)
          if (c == '.' && line.find("psc") == std::string::npos &&
              line.find("wsc") == std::string::npos)
            c = ',';
    std::string error;
    const std::vector<std::string> lines = RecoveredScatLines(FindScatBlocks(site)[1], error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "CM  hangar.psc   Maintenance hangar buildin"); // cut as written
    EXPECT_EQ(lines[1], "SP  roof");
    EXPECT_EQ(lines[2], "    f    0    1    3");
    // The tolerance matches the two decimals to which these values are printed.
    ExpectNear(Numbers(lines[3]), {0, 0, 40, 0, 0, 20, 3}, 0.01);
    // Numbers accepts either separator, so this separate check is what shows that the value line
    // is written in the current locale.
    EXPECT_NE(lines[3].find(comma ? "40,00" : "40.00"), std::string::npos);
  }
}

// The reopened scenario places the recovered file by its row again: the writer's cards are
// the ones the scenario held.
TEST_F(ScatExtractTest, RecoveredFilePlacedAgainGivesTheScenarioCards) {
  // The process id in the folder name keeps test runs going on at the same time out of each
  // other's files.
  const fs::path folder =
      fs::temp_directory_path() / ("scat_extract_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::vector<std::string> site = SiteLines();
  std::string error;
  const std::vector<std::string> recovered = RecoveredScatLines(FindScatBlocks(site)[1], error);
  ASSERT_EQ(WriteTextLines(folder / "hangar.psc", recovered), "");

  SharedState shared;
  shared.strScatDir = folder.string();
  ClearancePanelTexts panel;
  DatWriterInput input{shared, "", panel, folder, {}, false, false, {}, {}, {}, false, 1, {}};
  // The row gives the height before the rotation, and the rotation with the opposite sign to the
  // placement line: 10 and -30 here stand for 30 degrees and 10 ft there.
  input.scatter_rows = {
      {"X", "IP", "hangar", "Maintenance hangar building", "100", "50", "10", "-30"}};
  input.steps.bytUse = {0, 1};
  IlsWriteContext context{input, "", 1.0, ""};
  WriteScattererEntries(context);
  // The folder goes once the writer has run and before the checks, so a failing ASSERT_GE below
  // does not leave it behind.
  fs::remove_all(folder);

  const std::vector<std::string> written = SplitTextLines(context.out);
  ASSERT_GE(written.size(), 6u);
  EXPECT_EQ(written[1], site[13]);
  // Cutting four characters drops "CM  ", which would otherwise be read as a number.
  ExpectNear(Numbers(written[2].substr(4)), Numbers(site[14].substr(4)), 0.01);
  EXPECT_EQ(written[4], site[16]);
  ExpectNear(Numbers(written[5]), Numbers(site[17]), 0.01);
}

} // namespace
} // namespace tessaly

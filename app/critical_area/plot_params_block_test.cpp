/*
 * Checks the block's text, its place in a table, what reading restores, and the round trip through
 * real files. Most expectations are built from Titled, Block and Join, so that a case shows only
 * how the pieces are arranged. Positions in a written table are counted from kRows.size(), where
 * the "END" line stands, with the titles at +1 to +4, the model line at +5 and the labels from +6.
 * The file tests work in a temporary folder that the fixture removes afterwards.
 */
#include "critical_area/plot_params_block.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/locale_seam.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// There is no "END" here on purpose; the cases add their own in various spellings.
const std::vector<std::string> kRows{"\"Sca\",\"Course\",\"ft\"", "1,2,30.5", "2,2,40.25"};

// Several texts carry blanks at their ends, so that trimming shows in the written lines.
PlotSettings Titled() {
  PlotSettings plot;
  plot.strPlotTitle1 = "  Runway 27 study  ";
  plot.strPlotTitle2 = "Hangar";
  plot.strCritXTitle = "Setback (Ft)";
  plot.strCritYTitle = "Offset (Ft)";
  for (int i = 1; i <= 14; ++i) {
    plot.strCritStdLabel[i] = "Label " + std::to_string(i) + ": ";
    plot.strCritUserLabel[i] = " value " + std::to_string(i);
  }
  plot.strCritUserLabel[4] = "3,5\xB0"; // holds the delimiter and a degree sign
  return plot;
}

std::vector<std::string> Block(const PlotSettings& plot, int edit) {
  // An empty table yields "END" followed by the block, so dropping the first line leaves the block
  // alone.
  const auto lines = TableWithParamsBlock({}, plot, edit, ",");
  return {lines.begin() + 1, lines.end()}; // without the added "END"
}

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

TEST(CritTableBlockTest, BlockLinesAreQuotedTrimmedAndDelimited) {
  PlotSettings plot = Titled();
  const auto block = Block(plot, 1);
  // Four titles, one model line and fourteen labels make 19.
  ASSERT_EQ(block.size(), 19u);
  EXPECT_EQ(block[0], "\"Runway 27 study\"");
  EXPECT_EQ(block[3], "\"Offset (Ft)\"");
  EXPECT_EQ(block[4], "MODEL PARAMETERS 1");
  EXPECT_EQ(block[5], "\"Label 1:\",\"value 1\"");
  EXPECT_EQ(block[8], "\"Label 4:\",\"3,5\xB0\"");
  // The "END" line is still in front here, so index 6 is the line that was index 5 in block.
  EXPECT_EQ(TableWithParamsBlock({}, plot, 0, ";")[6], "\"Label 1:\";\"value 1\"");
}

TEST(CritTableBlockTest, WherePlacedAndWhatIsKept) {
  const PlotSettings plot = Titled();
  const auto block = Block(plot, 0);
  PlotSettings older = Titled();
  older.strPlotTitle1 = "Old title";
  const auto old_block = Block(older, 1);
  const std::vector<std::string> table2{"\"Sca\",\"Tower\"", "5,5,60"};
  struct Case {
    const char* what;
    std::vector<std::string> table, expected;
  };
  // The appended table checks that exactly the old 19 lines go and the rows right behind them
  // stay. In the cut block, 7 lines remain: four titles, the model line and two labels, enough to
  // be recognised by its fifth line.
  const Case cases[] = {
      {"no END: rows kept, END and block added", kRows, Join({kRows, {"END"}, block})},
      {"last line END", Join({kRows, {"END"}}), Join({kRows, {"END"}, block})},
      {"older block replaced", Join({kRows, {"End"}, old_block}), Join({kRows, {"End"}, block})},
      {"a row beginning with end counts", Join({kRows, {"endfire,1,2"}}),
       Join({kRows, {"endfire,1,2"}, block})},
      {"appended table keeps its rows", Join({kRows, {"END"}, old_block, table2, {"END"}}),
       Join({kRows, {"END"}, block, table2, {"END"}})},
      {"rows after END instead of a block are kept", Join({kRows, {"end"}, table2}),
       Join({kRows, {"end"}, block, table2})},
      {"a cut older block goes whole",
       Join({kRows, {"END"}, {old_block.begin(), old_block.begin() + 7}}),
       Join({kRows, {"END"}, block})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TableWithParamsBlock(c.table, plot, 0, ","), c.expected) << c.what;
  }
  // Writing twice leaves one block.
  const auto once = TableWithParamsBlock(kRows, plot, 0, ",");
  // The second pass must find the block of the first and replace it, giving the same lines again.
  EXPECT_EQ(TableWithParamsBlock(once, plot, 0, ","), once);
}

TEST(CritTableBlockTest, ReadRestoresTitlesStateAndOnlyMarkedLines) {
  const PlotSettings written = Titled();
  PlotSettings long_titles = Titled();
  const auto long_block = Block(long_titles, 1);

  PlotSettings read;
  read.strCritStdLabel[2] = "Kept: ";
  read.strCritUserLabel[2] = "kept";
  read.bytCritManLabel[0] = 1; // line 1
  read.bytCritManLabel[3] = 1; // line 4
  // Starts at a value that the table does not hold, so that the 1 expected later can only come
  // from reading.
  int edit = 7;
  EXPECT_EQ(ReadCAParamsBlock(TableWithParamsBlock(kRows, written, 1, ","), read, edit), 1);
  EXPECT_EQ(read.strPlotTitle1.Trimmed(), "Runway 27 study");
  EXPECT_EQ(read.strCritYTitle.Trimmed(), "Offset (Ft)");
  EXPECT_EQ(edit, 1);
  EXPECT_EQ(read.strCritStdLabel[1], "Label 1:");
  EXPECT_EQ(read.strCritUserLabel[1], "value 1");
  EXPECT_EQ(read.strCritUserLabel[4], "3,5\xB0");
  EXPECT_EQ(read.strCritStdLabel[2], "Kept: ");
  EXPECT_EQ(read.strCritUserLabel[2], "kept");
  EXPECT_EQ(read.strCritUserLabel[5], "");

  // A title longer than the field is cut to it.
  auto table = TableWithParamsBlock(kRows, written, 1, ",");
  // Replaces the first title line, one place behind "END", with 120 characters, more than the 101
  // the field holds.
  table[kRows.size() + 1] = "\"" + std::string(120, 'T') + "\"";
  PlotSettings cut;
  ASSERT_EQ(ReadCAParamsBlock(table, cut, edit), 1);
  EXPECT_EQ(cut.strPlotTitle1.Padded(), std::string(101, 'T'));

  // Labels with blanks inside their quotes read back trimmed, as a table kept again holds them.
  table[kRows.size() + 6] = "\" Label 1: \",\"  value 1 \"";
  PlotSettings padded;
  padded.bytCritManLabel[0] = 1;
  ASSERT_EQ(ReadCAParamsBlock(table, padded, edit), 1);
  EXPECT_EQ(padded.strCritStdLabel[1], "Label 1:");
  EXPECT_EQ(padded.strCritUserLabel[1], "value 1");
  PlotSettings again;
  again.bytCritManLabel[0] = 1;
  // Writes the labels just read into the table and reads them again: the first reading must
  // already have trimmed them, or the two results would differ.
  ASSERT_EQ(ReadCAParamsBlock(TableWithParamsBlock(table, padded, edit, ","), again, edit), 1);
  EXPECT_EQ(again.strCritStdLabel[1], padded.strCritStdLabel[1]);
  EXPECT_EQ(again.strCritUserLabel[1], padded.strCritUserLabel[1]);
}

TEST(CritTableBlockTest, ResultAndEditStateByTheTableEnd) {
  const PlotSettings written = Titled();
  auto with_model = [&](const std::string& line) {
    auto table = TableWithParamsBlock(kRows, written, 1, ",");
    // Only the model line is exchanged; the titles before it and the labels behind it stay valid.
    table[kRows.size() + 5] = line;
    return table;
  };
  struct Case {
    const char* what;
    std::vector<std::string> table;
    int result, edit;
  };
  const Case cases[] = {
      {"no END", kRows, 0, 9},
      {"ends at END", Join({kRows, {"END"}}), 0, 9},
      {"missing table", {}, 0, 9},
      {"state 1", with_model("MODEL PARAMETERS 1"), 1, 1},
      {"state alone", with_model("MODEL PARAMETERS"), 1, 0},
      {"state not a number stops", with_model("MODEL PARAMETERS x"), 1, 9},
      {"titles only", Join({kRows, {"END", "\"A\"", "\"B\""}}), 1, 9},
      {"no MODEL line", with_model("\"Rows\""), 1, 9},
  };
  for (const auto& c : cases) {
    PlotSettings plot;
    // A 9 in the expected column means that reading never reached a usable state, so the caller's
    // value stays. "MODEL PARAMETERS" alone does set it, to 0.
    int edit = 9;
    EXPECT_EQ(ReadCAParamsBlock(c.table, plot, edit), c.result) << c.what;
    EXPECT_EQ(edit, c.edit) << c.what;
  }
}

class CritTableBlockFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the final name into this array, so it has to be writable and not a pointer to
    // a literal.
    char pattern[] = "/tmp/params_block_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    table_ = (folder_ / "b.cas").string();
  }
  void TearDown() override {
    // A test may leave the folder without write permission, and its entries could not be removed
    // then.
    fs::permissions(folder_, fs::perms::owner_all);
    fs::remove_all(folder_);
  }
  // Binary mode keeps the line ends as given, which the comparisons of whole files depend on.
  void WriteTable(const std::string& bytes) { std::ofstream(table_, std::ios::binary) << bytes; }
  std::string Bytes(const fs::path& path) { return ReadWholeFile(path).value_or("<none>"); }
  fs::path folder_;
  std::string table_;
};

TEST_F(CritTableBlockFileTest, WriteThenReadGivesTheSameFieldsInBothLocales) {
  // The round trip runs once with a decimal point and once with a decimal comma; the expected
  // bytes are the same for both.
  for (const auto& locale : {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}) {
    ScopedNumericLocale scoped(locale);
    // Bare line feeds on purpose: the backup must keep them, while the rewritten table has CR LF.
    const std::string original = "\"Sca\",\"Course\"\n1,2,30.5\n";
    WriteTable(original);
    PlotSettings written = Titled();
    std::string error;
    ASSERT_TRUE(AddCAParamsToCASFile(table_, written, 1, ",", error)) << error;
    EXPECT_EQ(Bytes(folder_ / "b.bak"), original);
    const std::string bytes = Bytes(table_);
    EXPECT_TRUE(
        bytes.starts_with("\"Sca\",\"Course\"\r\n1,2,30.5\r\nEND\r\n\"Runway 27 study\"\r\n"));
    EXPECT_TRUE(bytes.ends_with("\"Label 14:\",\"value 14\"\r\n"));

    PlotSettings read;
    // Marks the fourteen lines, so that reading restores them all.
    read.bytCritManLabel.Fill(1);
    int edit = 0;
    EXPECT_EQ(ReadCAParamsFromCASFile(table_, read, edit), 1);
    EXPECT_EQ(edit, 1);
    PlotSettings expected = Titled();
    expected.strPlotTitle1 = "Runway 27 study";
    for (int i = 1; i <= 14; ++i) {
      expected.strCritStdLabel[i] = "Label " + std::to_string(i) + ":";
      expected.strCritUserLabel[i] = i == 4 ? "3,5\xB0" : "value " + std::to_string(i);
      EXPECT_EQ(read.strCritStdLabel[i], expected.strCritStdLabel[i]);
      EXPECT_EQ(read.strCritUserLabel[i], expected.strCritUserLabel[i]);
    }
    EXPECT_EQ(read.strPlotTitle1, expected.strPlotTitle1);
    EXPECT_EQ(read.strPlotTitle2, expected.strPlotTitle2);
    EXPECT_EQ(read.strCritXTitle, expected.strCritXTitle);
    EXPECT_EQ(read.strCritYTitle, expected.strCritYTitle);

    // A second write leaves the file as it was and backs up the first.
    ASSERT_TRUE(AddCAParamsToCASFile(table_, written, 1, ",", error)) << error;
    EXPECT_EQ(Bytes(table_), bytes);
    // The backup now holds the table with its block and no longer the original, as each write
    // replaces the backup with what it found.
    EXPECT_EQ(Bytes(folder_ / "b.bak"), bytes);
  }
}

TEST_F(CritTableBlockFileTest, AFailedWriteKeepsTheTableAndSaysWhy) {
  const std::string original = "1,2,30.5\r\nEND\r\n";
  WriteTable(original);
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  // Permissions do not stop the super-user. A folder that has the backup's name and is not empty
  // cannot be replaced by a file, so the backup fails in that case as well.
  if (access(folder_.c_str(), W_OK) == 0) { // the super-user writes anyway: block the backup
    fs::permissions(folder_, fs::perms::owner_all);
    fs::create_directories(folder_ / "b.bak" / "in_the_way");
  }
  std::string error;
  EXPECT_FALSE(AddCAParamsToCASFile(table_, Titled(), 0, ",", error));
  // The message names the table's path whether the backup or the table itself could not be
  // written, so one check serves both ways of failing.
  EXPECT_NE(error.find("b.cas"), std::string::npos) << error;
  EXPECT_EQ(Bytes(table_), original);
  fs::permissions(folder_, fs::perms::owner_all);
  for (const auto& entry : fs::directory_iterator(folder_)) {
    // A failed write must not leave its temporary file behind either.
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  }

  // A table that cannot be read ends the call at its first step, and no file may come into being
  // under its name.
  EXPECT_FALSE(AddCAParamsToCASFile((folder_ / "none.cas").string(), Titled(), 0, ",", error));
  EXPECT_FALSE(fs::exists(folder_ / "none.cas"));
}

} // namespace
} // namespace tessaly

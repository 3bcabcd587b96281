/*
 * Checks how iteration lists are read and how the settings around a study are turned into numbers,
 * masks and captions. The list tests go from a file on disk to its case lines, then from a case
 * line to its fields and to the path of the case. Fixtures and byte strings written to a temporary
 * folder supply the lists, and the calculations are called directly, so no case is computed here.
 * Most tests walk a table of rows, each under its own trace or message, so that a failure names
 * its row.
 */
#include "scenario/iteration/iteration_list.h"

#include <gtest/gtest.h>

#include "common/number_helpers.h"
#include "scenario/run/run_test_support.h"

namespace tessaly {
namespace {

// The fixtures are read in place, so the @DATA@ mark stays in the paths. The first line is
// compared raw, with its opening quote, while IterationCasePath returns the last path without
// quotes.
TEST(IterationListTest, CasesFollowTheHeaderInBothForms) {
  struct Case {
    const char* fixture;
    const char* first_case; // its first field
  };
  const Case cases[] = {
      {"iter_ils_set.itl", "\"@DATA@/study_1.dat\""},
      {"iter_ils_dialog.itl", "\"@DATA@/study_1.dat\""},
      {"iter_vor_set.itl", "\"@DATA@/study_1.dat\""},
      {"iter_vor_dialog.itl", "\"@DATA@/study_1.dat\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string path = testing::FixturePath(c.fixture).string();
    const auto lines = ReadIterationCases(path);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 3u);
    // Comparing only a prefix leaves the fields after the path free to differ between the
    // fixtures.
    EXPECT_EQ(lines->front().substr(0, std::string(c.first_case).size()), c.first_case);
    EXPECT_EQ(CountIterationCases(path), 3);
    EXPECT_EQ(IterationCasePath(lines->back(), ","), "@DATA@/study_3.dat");
  }
}

// Four command lines give two cases, because the ILSPOST lines are dropped. Such lines have no
// quotes, so the path must be found by length: after the command word the second case holds 20 + 1
// + 20 characters, and the blank in the middle is the separator, not the one in the folder name.
TEST(IterationListTest, BatchListsRunEachCaseOnceAndPostLinesAreNoCases) {
  testing::TestFolder folder;
  const std::filesystem::path path = folder.path() / "batch.itl";
  testing::WriteBytes(path, "\"/data/study.dat\"\r\nFilename,ILS_Cat\r\n"
                            "ILSCALC /data/STUDY_1.dat /data/STUDY_1.out\r\n"
                            "ILSPOST SCRATCH\\ILSPOST.TMP\r\n"
                            "ILSCALC /my data/STUDY_2.dat /my data/STUDY_2.out\r\n"
                            "ILSPOST SCRATCH\\ILSPOST.TMP\r\n");
  const auto lines = ReadIterationCases(path.string());
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), 2u);
  EXPECT_EQ(CountIterationCases(path.string()), 2);
  // A path with a blank keeps it: the two paths are equally long.
  EXPECT_EQ(IterationCasePath(lines->at(0), ","), "/data/STUDY_1.dat");
  EXPECT_EQ(IterationCasePath(lines->at(1), ","), "/my data/STUDY_2.dat");
}

// A missing file and a list without cases both count 0; has_value() is what tells them apart. A
// caller that must explain why nothing runs therefore needs ReadIterationCases, not the count.
TEST(IterationListTest, ListsWithoutCasesCountNone) {
  testing::TestFolder folder;
  struct Case {
    const char* name;
    const char* bytes; // nullptr: no file
    bool readable;
  };
  const Case cases[] = {
      {"header only", "Filename,ILS_Cat\r\n", true},
      {"quoted line and header", "\"C:\\data\\study.dat\"\r\nFilename,ILS_Cat\r\n", true},
      {"quoted line only", "\"C:\\data\\study.dat\"\r\n", true},
      {"empty", "", true},
      {"missing", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = folder.path() / (std::string(c.name) + ".itl");
    if (c.bytes != nullptr)
      testing::WriteBytes(path, c.bytes);
    const auto lines = ReadIterationCases(path.string());
    EXPECT_EQ(lines.has_value(), c.readable);
    if (lines) {
      EXPECT_TRUE(lines->empty());
    }
    EXPECT_EQ(CountIterationCases(path.string()), 0);
  }
}

// The delimiter may be longer than one character: with "/\" the comma in "/data/a,b_2.dat" is
// plain text. An empty line gives an empty path.
TEST(IterationListTest, CasePathsUnderEitherDelimiter) {
  struct Case {
    std::string line;
    const char* delimiter;
    const char* path;
  };
  const Case cases[] = {
      {"\"/data/a b_1.dat\",\"ILS3\",1.50", ",", "/data/a b_1.dat"},
      {"\"/data/a,b_2.dat\"/\\\"ILS3\"/\\1,50", "/\\", "/data/a,b_2.dat"},
      {"\"C:\\data\\s_3.dat\"", ",", "C:\\data\\s_3.dat"},
      {"", ",", ""},
      // The delimiter inside the quoted path splits nothing.
      {"\"/data/Runway 09,27/s_4.dat\",\"ILS3\",1.50", ",", "/data/Runway 09,27/s_4.dat"},
      {"\"/d/a/\\b_5.dat\"/\\\"ILS3\"", "/\\", "/d/a/\\b_5.dat"},
      // A path of more than 255 characters comes back whole.
      {"\"/" + std::string(300, 'p') + "/s_6.dat\",\"ILS3\"", ",", nullptr},
  };
  for (const Case& c : cases) {
    // A null path marks the row whose expected text is built at run time: 1 + 300 + 8 = 309
    // characters, past the 255 that the row is about.
    const std::string expected =
        c.path != nullptr ? c.path : "/" + std::string(300, 'p') + "/s_6.dat";
    EXPECT_EQ(IterationCasePath(c.line, c.delimiter), expected) << c.line;
  }
}

// A delimiter at the end of a line opens one more, empty field, and blanks within quotes survive
// while those around a field are trimmed. A blank line still splits into one empty field, so the
// reader has to leave such lines out itself.
TEST(IterationListTest, QuotedFieldsKeepTheirDelimitersAndBlankLinesAreNoCases) {
  struct Case {
    std::string line;
    const char* delimiter;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"\"/a,b/c_1.dat\",\"ILS3\",1.00,\"LOC 14 ,  \",",
       ",",
       {"\"/a,b/c_1.dat\"", "\"ILS3\"", "1.00", "\"LOC 14 ,  \"", ""}},
      // A quote inside a field that is not followed by the delimiter does not close it.
      {"\"/a\"b,c/d.dat\" , x", ",", {"\"/a\"b,c/d.dat\"", "x"}},
      // A quote never closed: the line splits at every delimiter.
      {"\"/a,b", ",", {"\"/a", "b"}},
      {"  ", ",", {""}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SplitIterationListLine(c.line, c.delimiter), c.fields) << c.line;

  testing::TestFolder folder;
  const std::filesystem::path path = folder.path() / "gap.itl";
  // An empty line and one of two blanks lie between the cases; neither may be counted nor end the
  // reading early.
  testing::WriteBytes(path, "\"/data/study.dat\"\r\nFilename,ILS_Cat\r\n"
                            "\"/data/S_1.dat\",\"ILS3\"\r\n\r\n  \r\n"
                            "\"/data/S_2.dat\",\"ILS3\"\r\n");
  const auto lines = ReadIterationCases(path.string());
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), 2u);
  EXPECT_EQ(IterationCasePath(lines->back(), ","), "/data/S_2.dat");
  EXPECT_EQ(CountIterationCases(path.string()), 2);
}

// The first call finds both delimiters unset and fills the primary one as well as returning the
// locale's. The second shows that the result is the secondary delimiter, trimmed from " ;" to ";",
// and that a primary one already set is kept.
TEST(IterationListTest, ABlankDelimiterTakesTheLocalesAndIsTrimmed) {
  IterSettings settings;
  EXPECT_EQ(PrepareIterationDelimiter(settings), LocaleListDelimiter());
  EXPECT_EQ(settings.strPrimaryDelimiter.Trimmed(), LocaleListDelimiter());
  settings.strSecondaryDelimiter = " ;";
  settings.strPrimaryDelimiter = ":";
  EXPECT_EQ(PrepareIterationDelimiter(settings), ";");
  EXPECT_EQ(settings.strPrimaryDelimiter.Trimmed(), ":");
}

// The percentage is rounded, not cut off: 2 of 3 is 66.7 and shows as 67%, 1 of 3 is 33.3 and
// shows as 33%.
TEST(IterationListTest, ProgressCaptions) {
  struct Case {
    int32_t index, count;
    const char* caption;
  };
  const Case cases[] = {
      {3, 10, "00% ,  3 of 10 (30%)"},    {3, 5, "00% ,  3 of 5 (60%)"},
      {1, 3, "00% ,  1 of 3 (33%)"},      {2, 3, "00% ,  2 of 3 (67%)"},
      {12, 12, "00% ,  12 of 12 (100%)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IterationCaption(c.index, c.count), c.caption);
}

// A level's step count is its range divided by its increment, without regard to sign: 50 down to
// -50 by 10 gives 10, and 90 by -20 gives 4.5, rounded to the even 4.
TEST(IterationListTest, LevelsCountTheIteratedQuantitiesInOrder) {
  IterSettings settings;
  settings.dblItFacYStart = 0;
  settings.dblItFacYStop = 100;
  settings.dblItFacYInc = 40; // 2.5 steps: halves go to the even neighbour
  settings.dblItScatXStart = 50;
  settings.dblItScatXStop = -50;
  settings.dblItScatXInc = 10;
  settings.dblItScatAngleStart = 0;
  settings.dblItScatAngleStop = 90;
  settings.dblItScatAngleInc = -20; // 4.5 steps
  settings.dblItScatZStop = 30;     // no increment: no level
  // Neither 9 nor -1 is an expected result, so the check also proves that the unused entries are
  // written as 0.
  uint8_t levels = 9;
  std::array<int16_t, 7> steps{};
  steps.fill(-1);
  getItLevels(settings, levels, steps);
  EXPECT_EQ(levels, 3);
  EXPECT_EQ(steps, (std::array<int16_t, 7>{2, 10, 4, 0, 0, 0, 0}));

  getItLevels(IterSettings{}, levels, steps);
  EXPECT_EQ(levels, 0);
}

// The four boxes stand for the bits 16, 32, 64 and 128 in order, and the lower four bits pass
// through. With no box checked 5 + 16 + 64 becomes 5, so old scatterer bits are cleared; with all
// checked 15 + 32 becomes 15 + 240 = 255.
TEST(IterationListTest, TheCheckBoxesSetTheScattererBitsOnly) {
  struct Case {
    uint8_t before;
    std::array<bool, 4> checked;
    uint8_t after;
  };
  const Case cases[] = {
      {0, {true, false, false, false}, 16},
      {0, {false, true, false, true}, 32 + 128},
      {5 + 16 + 64, {false, false, false, false}, 5},
      {15 + 32, {true, true, true, true}, 255},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IterationParamMask(c.before, c.checked), c.after) << int(c.before);
}

} // namespace
} // namespace tessaly

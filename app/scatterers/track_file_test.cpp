/*
 * Checks the track file's formatting, parsing, writing and reading. The round trip compares whole
 * files with stored fixtures under a point and a comma locale, the reader tests write small files
 * by hand, and the others call the conversions directly on values in memory. Tests whose expected
 * texts depend on the decimal separator set a ScopedNumericLocale first, since both formatting and
 * parsing follow it.
 */
#include "scatterers/track_file.h"

#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "scatterers/track_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::TrackFolder;

const fs::path kTestData = SCATTERERS_TESTDATA;
// These codes index the factor tables: 1 is 3.28084 feet to the metre, 2 is 1.6878098 ft/s to the
// knot.
constexpr int kMetres = 1;
constexpr int kKnots = 2;

// The nodes as typed in the editor with metres and knots.
const std::array<std::array<const char*, 5>, 3> kGridNodes = {{
    {"0", "0", "0", "0", "10"},
    {"150.5", "-20.25", "3", "45", "15.5"},
    {"300", "-20.25", "3", "90", "0"},
}};

// Replacing the first point is enough, as a grid text holds at most one. Under a comma locale
// "150.5" becomes "150,5", while "300" stays as it is.
std::string Localised(const char* text, const NumericLocale& locale) {
  std::string out = text;
  if (const std::size_t dot = out.find('.'); dot != std::string::npos)
    out.replace(dot, 1, locale.DecimalSeparator);
  return out;
}

// Builds the content by the same conversion from grid texts that the code offers the editor. The
// caller has to set the matching locale first, or the localised texts would not parse as meant.
TrackContent GridTrack(const NumericLocale& locale) {
  TrackContent content;
  content.applied_lines = {"2 - hangar_door.psc", "5 - fuel_truck.psc"};
  for (const auto& row : kGridNodes) {
    std::array<std::string, 5> texts;
    for (std::size_t c = 0; c < texts.size(); ++c)
      texts[c] = Localised(row[c], locale);
    const std::optional<TrackNode> node = TrackNodeFromGridTexts(texts, kMetres, kKnots);
    // ASSERT macros need a function returning void, so a failure is only recorded here and a zero
    // node stands in to let the helper finish.
    EXPECT_TRUE(node.has_value());
    content.nodes.push_back(node.value_or(TrackNode{}));
  }
  return content;
}

TEST(TrackFileTest, GridInMetresAndKnotsSavesAndReloadsToTheFixtureBytes) {
  const struct {
    const char* fixture;
    NumericLocale locale;
  } cases[] = {{"track_metres_knots_point.ds", ScopedNumericLocale::Point()},
               {"track_metres_knots_comma.ds", ScopedNumericLocale::Comma()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    // In force for both the writing and the reading below, because the fixture's numbers are in
    // this locale's form.
    ScopedNumericLocale locale(c.locale);
    TrackFolder folder;
    const fs::path saved = folder / "saved.ds";
    ASSERT_EQ(WriteTrackFile(saved, GridTrack(c.locale)), "");
    const std::string fixture = FileBytes(kTestData / c.fixture);
    // Comparing bytes covers line ends, padding and decimals together, not just the parsed values.
    EXPECT_EQ(FileBytes(saved), fixture);

    // Loaded into the grid's units and saved again, the bytes stay the same.
    const TrackReadResult read = ReadTrackFile(kTestData / c.fixture);
    ASSERT_TRUE(read.complete);
    // The fixtures have no tail, so the nodes end where the file does.
    EXPECT_EQ(read.node_end, read.lines.size());
    TrackContent again;
    again.applied_lines = read.content.applied_lines;
    for (const TrackNode& node : read.content.nodes) {
      // This pass goes from feet to display text and back to feet, each step rounding to single
      // precision. The equal bytes below show that the rounding does not reach the written digits.
      const auto texts = TrackNodeGridTexts(node, kMetres, kKnots);
      ASSERT_TRUE(texts.has_value());
      again.nodes.push_back(TrackNodeFromGridTexts(*texts, kMetres, kKnots).value());
    }
    const fs::path resaved = folder / "resaved.ds";
    ASSERT_EQ(WriteTrackFile(resaved, again), "");
    EXPECT_EQ(FileBytes(resaved), fixture);
  }
}

TEST(TrackFileTest, ReaderAcceptsEveryLineEndAndKeepsTheTailApart) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  TrackFolder folder;
  for (const char* end : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(::testing::PrintToString(end));
    // Five lines make up the track: a count, one applied line, a count and two nodes. The dashes
    // and the "3" after them are the tail, which must not make the read incomplete.
    const std::string text = std::string("1") + end + "3 - mast.psc" + end + "2" + end +
                             "1 2 3 4 5" + end + "6 7 8 9 10" + end + std::string(60, '-') + end +
                             "3" + end;
    // Binary mode keeps the chosen line end from being translated. The temporary stream closes at
    // the end of the statement, so the file is complete before it is read.
    std::ofstream(folder / "t.ds", std::ios::binary) << text;
    const TrackReadResult read = ReadTrackFile(folder / "t.ds");
    ASSERT_TRUE(read.complete);
    EXPECT_EQ(read.content.applied_lines, std::vector<std::string>{"3 - mast.psc"});
    ASSERT_EQ(read.content.nodes.size(), 2u);
    EXPECT_EQ(read.content.nodes[1].x_ft, 6.0f);
    EXPECT_EQ(read.content.nodes[1].speed_ftps, 10.0f);
    EXPECT_EQ(read.node_end, 5u);
  }
}

TEST(TrackFileTest, DamagedFilesKeepWhatCameBefore) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // All 51 node lines are present and valid, so only the limit of 50 can stop the reader.
  std::string fifty_one = "0\r\n51\r\n";
  for (int i = 0; i < 51; ++i)
    fifty_one += "1 2 3 4 5\r\n";
  // A declared count of -1 marks the cases that fail before the node count is reached. The others
  // keep the declared number even though fewer nodes were read.
  const struct {
    const char* name;
    std::string text;
    std::size_t nodes_kept;
    int declared;
  } cases[] = {
      {"count is no number", "x\r\n", 0, -1},
      {"applied line missing", "2\r\n1 - a.psc\r\n", 0, -1},
      {"short node line", "0\r\n2\r\n1 2 3 4 5\r\n1 2 3\r\n", 1, 2},
      {"node value is no number", "0\r\n2\r\n1 2 3 4 5\r\n1 2 q 4 5\r\n", 1, 2},
      {"node line missing", "0\r\n3\r\n1 2 3 4 5\r\n", 1, 3},
      {"more than 50 nodes", fifty_one, 50, 51},
  };
  TrackFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(folder / "d.ds", std::ios::binary) << c.text;
    const TrackReadResult read = ReadTrackFile(folder / "d.ds");
    EXPECT_TRUE(read.opened);
    EXPECT_FALSE(read.complete);
    EXPECT_EQ(read.content.nodes.size(), c.nodes_kept);
    EXPECT_EQ(read.declared_nodes, c.declared);
  }
  // A missing file is the one case here that leaves `opened` false.
  EXPECT_FALSE(ReadTrackFile(folder / "absent.ds").opened);
}

TEST(TrackFileTest, EveryNodeValueKeepsABlankInFrontOfIt) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // The cases run down the patterns to the exponent form. -12345678848 would take 15 characters
  // with two decimals and so gets one; -1.2345679e13 fills 15 with its sign and whole digits
  // alone.
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {100.0f, "100.000"},
      {-0.125f, "-0.125"},
      {1234.5678f, "1234.568"}, // single precision holds 7 digits
      {-123456.7f, "-123456.700"},
      {12345678.0f, "12345680.000"},
      {-1234567936.0f, "-1234568000.00"},
      {-12345678848.0f, "-12345680000.0"},
      {-1.2345679e13f, "-1.234568E+13"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatTrackNodeValue(c.value), c.text);
    const std::string line = FormatTrackNodeLine({c.value, c.value, c.value, c.value, c.value});
    ASSERT_EQ(line.size(), 75u);
    // Fields start at columns 0, 15, 30, 45 and 60, and the first character of each must be blank.
    for (std::size_t field = 0; field < 5; ++field)
      EXPECT_EQ(line[field * 15], ' ');
  }
}

TEST(TrackFileTest, LinesNeverExceedWhatTheLibraryReads) {
  TrackContent content;
  // The outer blanks go before the cut, so the 94 characters kept are "7 - " and 90 of the 120
  // letters.
  content.applied_lines = {"  7 - " + std::string(120, 'n') + "  "};
  content.nodes = {TrackNode{-1e9f, -1e9f, -1e9f, -1e9f, -1e9f}};
  const std::vector<std::string> lines = TrackFileLines(content);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(lines[1].size(), kTrackMaxLineLength);
  EXPECT_EQ(lines[1].substr(0, 6), "7 - nn");
  EXPECT_EQ(lines[2], "1");
  for (const std::string& line : lines)
    EXPECT_LE(line.size(), kTrackMaxLineLength);
}

// An applied line cut at the library's length where blanks stand is written without them,
// so that saving the file again writes the same line.
TEST(TrackFileTest, AnAppliedLineCutAtBlanksIsWrittenTheSameOnEverySave) {
  TrackContent content;
  // The text before the gap is 4 + 86 = 90 characters, so the cut at 94 falls inside the six
  // blanks and leaves four of them to trim.
  content.applied_lines = {"2 - " + std::string(86, 'h') + "      tail"};
  const std::vector<std::string> first = TrackFileLines(content);
  EXPECT_EQ(first[1], "2 - " + std::string(86, 'h'));
  content.applied_lines = {first[1]};
  // Feeding the written line back in has to give identical output.
  EXPECT_EQ(TrackFileLines(content), first);
}

TEST(TrackFileTest, AppliedLinesGiveRowAndName) {
  // The second case has a separator inside the name and extra blanks around it: only the first " -
  // " splits, and the name is trimmed.
  const struct {
    const char* line;
    bool valid;
    int row;
    const char* name;
  } cases[] = {
      {"12 - hangar.psc", true, 12, "hangar.psc"},
      {"3 -  a - b.psc ", true, 3, "a - b.psc"},
      {"4", true, 4, ""},
      {"x - hangar.psc", false, 0, ""},
      {"", false, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<TrackAppliedRow> row = ParseTrackAppliedLine(c.line);
    ASSERT_EQ(row.has_value(), c.valid);
    if (row) {
      EXPECT_EQ(row->row, c.row);
      EXPECT_EQ(row->name, c.name);
    }
  }
}

TEST(TrackFileTest, UnitsWithoutAFactorAreRefused) {
  // Code 4 lies past the end of both the length and the speed tables.
  EXPECT_FALSE(TrackLengthToFeet(4).has_value());
  EXPECT_FALSE(TrackSpeedFromFeetPerSecond(4).has_value());
  EXPECT_FALSE(TrackNodeGridTexts(TrackNode{}, 4, 0).has_value());
  EXPECT_FALSE(TrackNodeFromGridTexts({"1", "2", "3", "4", "5"}, 0, 7).has_value());
  // Both units are valid here, so the empty second text alone causes the refusal.
  EXPECT_FALSE(TrackNodeFromGridTexts({"1", "", "3", "4", "5"}, 0, 0).has_value());
}

} // namespace
} // namespace tessaly

/*
 * Drives the conversion of a VOR result listing into a plot file and checks the file's rows, the
 * shared plot settings and the reported outcome. The fixture puts a listing and a short scenario
 * file into a folder of its own and fills the panel and the shared state; Convert() then runs the
 * conversion over them. A test first changes the panel, the state or the listing, then converts,
 * then reads the plot file back. Rows are compared with their blanks, so a shifted column fails
 * too. The last test calls the search for the reference level directly, without the fixture.
 */
#include "scenario/run/vor_output.h"

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "scenario/run/run_test_support.h"
#include "scenario/run/vor_output_listing.h"

namespace tessaly {
namespace {

using testing::ReadBytes;
using testing::TestFolder;

// Output codes as the listing's columns order them: ListingColumn adds 2, so the bearing error (0)
// is read from column 2 and the total field (3) from column 5.
constexpr uint8_t kBearing = 0, kDirect = 1, kScattered = 2, kTotal = 3;

// Three segments in the list; the listing holds the blocks of the chosen ones.
class VorOutputTest : public ::testing::Test {
protected:
  // The listing, the scenario and the plot file share one base name and folder; PlotPath() relies
  // on that.
  VorOutputTest() : locale_(ScopedNumericLocale::Point()) {
    listing_ = folder_.Copy("run_vor_listing.prn");
    scenario_ = (folder_.path() / "run_vor_listing.dat").string();
    testing::WriteBytes(scenario_, "scenario\r\n");
    panel_.choice.lstPlotTypeSelected = {true, false, true};
    panel_.choice.bytEntrySegment = {1, 2, 3};
    // Entry 0 of the four flight types gives positions in degrees; the tests that set entry 2 or 3
    // expect nautical miles.
    panel_.optFlightTYpe = {true, false, false, false};
    // With an empty legend the column title follows from the chosen output: "Total SS" is titled
    // "Tot Field" in the plot file.
    Trace(1, "", "Brg Error");
    Trace(3, "", "Total SS");
    state_.udtPlotSettings.bytTraceOn[1] = 1;
    state_.udtPlotSettings.bytTraceOn[3] = 1;
  }

  // Trace numbers start at 1. The panel's texts are indexed from 0, hence the - 1, while the
  // arrays of udtPlotSettings are indexed by the trace number itself.
  void Trace(int trace, const std::string& legend, const std::string& output) {
    panel_.legend_texts[static_cast<std::size_t>(trace - 1)] = legend;
    panel_.output_texts[static_cast<std::size_t>(trace - 1)] = output;
  }

  VorOutputOutcome Convert(bool silent = false) {
    return ConvertVorResult(state_, scenario_, panel_, silent);
  }
  std::filesystem::path PlotPath() const { return folder_.path() / "run_vor_listing.PTS"; }
  // value() throws when there is no plot file, so the tests assert the Written result before they
  // read lines.
  std::vector<std::string> PlotLines() const { return ReadTextLines(PlotPath()).value(); }

  TestFolder folder_;
  ScopedNumericLocale locale_;
  std::filesystem::path listing_;
  std::string scenario_;
  SharedState state_;
  VorOutputPanel panel_;
};

TEST_F(VorOutputTest, ChosenSegmentsAndTracesMakeThePlotFile) {
  // The second of three segments is not chosen: two segment rows, from the listing's first
  // two blocks (the third block's stronger field is no part of the reference level).
  // Traces 1 and 3 are on: two value columns, and line 2 says two.
  const VorOutputOutcome outcome = Convert();
  ASSERT_EQ(outcome.result, VorOutputResult::Written) << outcome.failure;
  EXPECT_EQ(outcome.bytConvertedSegCount, 2);
  // Comparing bytes instead of lines also covers the line ends and the end of the file.
  EXPECT_EQ(ReadBytes(PlotPath()), ReadBytes(testing::FixturePath("run_vor_two_of_three.PTS")));
  // The conversion turns the panel's output texts into codes and leaves them in the shared state:
  // "Brg Error" becomes 0 and "Total SS" becomes 3.
  EXPECT_EQ(state_.udtPlotSettings.bytTraceOutput[1], kBearing);
  EXPECT_EQ(state_.udtPlotSettings.bytTraceOutput[3], kTotal);
}

TEST_F(VorOutputTest, DecibelsAtTheReferenceLevelAndTheFloor) {
  panel_.decibels = true;
  ASSERT_EQ(Convert().result, VorOutputResult::Written);
  const auto lines = PlotLines();
  EXPECT_EQ(lines[4], "                 (deg)        (deg)         (dB)");
  // The strongest total field of the first two blocks is 8.5E-03, and a field equal to the
  // reference level is 0 dB. The bearing error beside it stays in degrees: decibels apply to field
  // columns, not to this one.
  EXPECT_EQ(lines[9], "                 1.000    5.000E-02    0.000E+00");
  // A ratio of 0 has no logarithm, so the weakest values end at a floor of -140 dB.
  EXPECT_EQ(lines[10], "                 2.000    0.000E+00   -1.400E+02");
}

// Trace 1 now carries a field, so the mask of field traces has to follow the outputs chosen, not
// the trace positions.
TEST_F(VorOutputTest, ReferenceLevelIsTakenFromTheColumnsThatAreDivided) {
  // One scattered-field trace in position 1: its own column sets the level, so its
  // strongest value is 1.000E+00 (the direct field of column 3 is four times stronger).
  state_.udtPlotSettings.bytTraceOn[3] = 0;
  Trace(1, "", "Scat. SS");
  ASSERT_EQ(Convert().result, VorOutputResult::Written);
  const auto lines = PlotLines();
  EXPECT_EQ(lines[1], "   Flight Segments:  2      Traces:  1");
  EXPECT_EQ(lines[3], "   Seg  Pts   Position    Sct Field");
  // The strongest scattered field of the two blocks is 2E-03, so 1E-03 at this point gives 0.5.
  // Divided by the direct field's 8E-03 it would read 1.250E-01.
  EXPECT_EQ(lines[6], "               350.000    5.000E-01");
  EXPECT_EQ(lines[7], "               355.000    1.000E+00");
  EXPECT_EQ(state_.udtPlotSettings.bytTraceOutput[1], kScattered);
}

// A leg's positions grow by the lengths of the chosen legs after it, so the legs join into one
// axis that runs down to the end of the last leg.
TEST_F(VorOutputTest, RnavLegsAreLaidEndToEnd) {
  struct Case {
    const char* what;
    std::vector<bool> selected;
    std::vector<VorSegmentEnds> ends;
    const char* first_position;
  };
  // Legs along radials 0 and 90 from the station: lengths 10, 5 and 2.
  const VorSegmentEnds ten{0, 0, 0, 10}, five{90, 0, 90, 5}, two{0, 10, 0, 12};
  // The first block starts at 350. In the first case the leg of 5 follows it, giving 355; adding
  // the leg's own length would give 360. In the second case the blocks belong to the legs of 5 and
  // 2, so the shift is 2 and the result 352. Pairing blocks with list entries without regard to
  // the selection would pick the wrong lengths.
  const Case cases[] = {
      {"two legs of 10 and 5", {true, true}, {ten, five}, "               355.000"},
      {"10, 5, 2 with the first left out",
       {false, true, true},
       {ten, five, two},
       "               352.000"},
  };
  panel_.optFlightTYpe = {false, false, true, false};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    panel_.choice.lstPlotTypeSelected = c.selected;
    panel_.entry_ends = c.ends;
    ASSERT_EQ(Convert().result, VorOutputResult::Written);
    const auto lines = PlotLines();
    // The first 22 characters hold the segment, point and position columns; the value columns are
    // left to the other tests.
    EXPECT_EQ(lines[4].substr(0, 22), "                 (nmi)");
    EXPECT_EQ(lines[6].substr(0, 22), c.first_position);
    EXPECT_EQ(lines[9].substr(0, 22), "                 1.000"); // the last leg stays
  }
}

// The entry ends are filled in on purpose: the chosen third entry is 2 long, so a shift as for
// RNAV legs would turn 350 into 352.
TEST_F(VorOutputTest, FixPositionsStayUnshifted) {
  panel_.optFlightTYpe = {false, false, false, true};
  panel_.entry_ends = {{0, 0, 0, 10}, {90, 0, 90, 5}, {0, 10, 0, 12}};
  ASSERT_EQ(Convert().result, VorOutputResult::Written);
  const auto lines = PlotLines();
  EXPECT_EQ(lines[4].substr(0, 22), "                 (nmi)");
  EXPECT_EQ(lines[6].substr(0, 22), "               350.000");
}

// Blanks are trimmed before the cut: "Bearing er" is ten characters of the trimmed text, whereas
// cutting first would leave "Bearing". A legend that is not empty also replaces the title "Brg
// Error".
TEST_F(VorOutputTest, LegendIsCutToTenCharacters) {
  Trace(1, "  Bearing error at site  ", "Brg Error");
  ASSERT_EQ(Convert().result, VorOutputResult::Written);
  EXPECT_EQ(state_.udtPlotSettings.strLegend[1].Trimmed(), "Bearing er");
  EXPECT_EQ(PlotLines()[3], "   Seg  Pts   Position   Bearing er    Tot Field");
}

TEST_F(VorOutputTest, CommaLocaleListingAndPlotFile) {
  // Nested over the fixture's point locale for the rest of this test.
  const ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  std::string listing = ReadBytes(listing_);
  // The search may resume at the same place, because that character is a comma by then.
  for (std::size_t at = listing.find('.'); at != std::string::npos; at = listing.find('.', at))
    listing[at] = ',';
  testing::WriteBytes(listing_, listing);
  ASSERT_EQ(Convert().result, VorOutputResult::Written);
  std::string expected = ReadBytes(testing::FixturePath("run_vor_two_of_three.PTS"));
  for (std::size_t at = expected.find('.'); at != std::string::npos; at = expected.find('.', at))
    expected[at] = ',';
  EXPECT_EQ(ReadBytes(PlotPath()), expected);
}

// The library writes its listing with the separator of the locale it ran under; the program
// reads a point or its own locale's separator, and writes the plot file in its own locale.
TEST_F(VorOutputTest, TheListingReadsAlikeInBothLocales) {
  // Both texts are read before the loop, since the passes overwrite the listing in the folder.
  const std::string point_listing = ReadBytes(listing_);
  const std::string point_plot = ReadBytes(testing::FixturePath("run_vor_two_of_three.PTS"));
  const auto with_commas = [](std::string bytes) {
    std::replace(bytes.begin(), bytes.end(), '.', ',');
    return bytes;
  };
  struct Case {
    const char* name;
    bool comma_locale;
    bool comma_listing;
  };
  const Case kCases[] = {
      {"point locale, point listing", false, false},
      {"comma locale, comma listing", true, true},
      {"comma locale, a listing of points", true, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const ScopedNumericLocale locale(c.comma_locale ? ScopedNumericLocale::Comma()
                                                    : ScopedNumericLocale::Point());
    testing::WriteBytes(listing_, c.comma_listing ? with_commas(point_listing) : point_listing);
    // Without this the plot file of the pass before could satisfy the comparison.
    std::filesystem::remove(PlotPath());
    ASSERT_EQ(Convert().result, VorOutputResult::Written);
    EXPECT_EQ(ReadBytes(PlotPath()), c.comma_locale ? with_commas(point_plot) : point_plot);
  }
}

TEST_F(VorOutputTest, FailuresLeaveTheOldPlotFileAlone) {
  struct Case {
    const char* what;
    std::string listing; // replaces the fixture; empty removes it
    VorOutputResult result;
  };
  // A block's title row; the cases below add a values row, a column-title row and point rows to
  // build small listings.
  const std::string header = "\"   Segment\"; \" Test Type\"; \"   Obs Pts\"\r\n";
  // The short listing claims 3 points and holds 1. The listing with level 0 is complete, with a
  // second block of 0 points, so that the zero fields alone make it fail: nothing can be divided
  // by a level of 0. In the failed run the empty first line ends the echo of the input, and the
  // error text stands where a values row should be.
  const Case cases[] = {
      {"listing missing", "", VorOutputResult::Failed},
      {"listing shorter than its blocks",
       header + "1.0E+00; 1.0E+00; 3.0E+00\r\n\"  Distance\"\r\n1; 0; 1E-03; 0; 1E-03\r\n",
       VorOutputResult::Failed},
      {"reference level 0",
       header + "1.0E+00; 1.0E+00; 1.0E+00\r\n\"  Distance\"\r\n1; 0; 0; 0; 0\r\n" + header +
           "2.0E+00; 1.0E+00; 0.0E+00\r\n\"  Distance\"\r\n",
       VorOutputResult::Failed},
      {"a run that failed", "\r\nERROR:  Invalid input data.\r\n", VorOutputResult::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Planted anew in each pass, so that a conversion that opens the plot file before it has
    // checked the listing is noticed.
    testing::WriteBytes(PlotPath(), "earlier plot\r\n");
    if (c.listing.empty())
      std::filesystem::remove(listing_);
    else
      testing::WriteBytes(listing_, c.listing);
    const VorOutputOutcome outcome = Convert();
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_FALSE(outcome.failure.empty());
    EXPECT_EQ(ReadBytes(PlotPath()), "earlier plot\r\n");
  }
}

// The selection stays empty through all three calls, so the last two also show that a missing
// scenario file is reported ahead of an empty selection.
TEST_F(VorOutputTest, NothingToConvertIsToldApart) {
  panel_.choice.lstPlotTypeSelected = {false, false, false};
  EXPECT_EQ(Convert().result, VorOutputResult::NoSegments);
  scenario_ = (folder_.path() / "absent.dat").string();
  EXPECT_EQ(Convert().result, VorOutputResult::FileError);
  scenario_.clear();
  EXPECT_EQ(Convert().result, VorOutputResult::FileError);
  EXPECT_FALSE(std::filesystem::exists(PlotPath()));
}

// A silent conversion does not need the panel's list: it is cleared here and one segment is still
// written. Flight type and outputs come from the shared plot settings, so trace 3 shows the direct
// field although the panel text says "Total SS".
TEST_F(VorOutputTest, SilentConversionTakesOneSegmentAndTheValidationFlightType) {
  panel_.choice.lstPlotTypeSelected.clear();
  state_.udtPlotSettings.bytVorFlightType = 3;
  state_.udtPlotSettings.bytTraceOutput[3] = kDirect;
  const VorOutputOutcome outcome = Convert(true);
  ASSERT_EQ(outcome.result, VorOutputResult::Written) << outcome.failure;
  EXPECT_EQ(outcome.bytConvertedSegCount, 1);
  const auto lines = PlotLines();
  EXPECT_EQ(lines[1], "   Flight Segments:  1      Traces:  2");
  EXPECT_EQ(lines[3], "   Seg  Pts   Position    Brg Error    Dir Field");
  EXPECT_EQ(lines.size(), 9u);
}

// Bit 0 of the mask stands for trace 1, so 0b110 covers traces 2 and 3 and gives the larger of
// 2E-03 and 8.5E-03. The 9.9E-03 of the third block counts once three blocks are asked for.
TEST(FindMaxFieldStrength, CoversTheChosenSegmentsAndMaskedColumnsOnly) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  const auto listing = ReadTextLines(testing::FixturePath("run_vor_listing.prn")).value();
  TraceBytes outputs;
  outputs[1] = kDirect;
  outputs[2] = kScattered;
  outputs[3] = kTotal;
  EXPECT_DOUBLE_EQ(FindMaxFieldStrength(listing, 2, 0b001, outputs), 8e-3);
  EXPECT_DOUBLE_EQ(FindMaxFieldStrength(listing, 2, 0b010, outputs), 2e-3);
  EXPECT_DOUBLE_EQ(FindMaxFieldStrength(listing, 2, 0b110, outputs), 8.5e-3);
  EXPECT_DOUBLE_EQ(FindMaxFieldStrength(listing, 3, 0b100, outputs), 9.9e-3);
}

} // namespace
} // namespace tessaly

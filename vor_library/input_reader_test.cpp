/*
 * Feeds short input texts through the three readers and compares the result code, the complete
 * listing text and the counts left in the model. read_input chains the readers over one LineReader
 * and one listing file, so a case for a later reader starts with valid lines for the earlier ones.
 * The tables of cases fix where a failure shows: whether the row is echoed, which message follows
 * and which header comes last. Separate tests cover stop requests and the order of the stored
 * scatterers.
 */
#include "input_reader.h"

#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "name_tables.h"
#include "result_listing.h"
#include "test_support.h"

namespace orvest {
namespace {

// The headers are spelled out here and not taken from the functions that write them, so a changed
// title or column width fails the comparisons.
constexpr const char* kSiteHeader =
    "\"  VOR Freq\"; \"  VOR Type\"; \" Ant Ht Ft\"; \" CP Rad Ft\"; \"  Ht CP Ft\"; "
    "\"  Pos N Ft\"; \"  Pos E Ft\"; \"Grnd El Ft\"; \" Grnd Type\"\r\n";
constexpr const char* kSegmentHeader =
    "\" Test Type\"; \" St Radial\"; \"  St DME  \"; \" St Alt Ft\"; \"End Radial\"; "
    "\" End DME  \"; \"End Alt Ft\"; \"      Step\"\r\n";
constexpr const char* kScattererHeader =
    "\"  Sct Type\"; \"Sct Rng Ft\"; \" Sct Az Dg\"; \"Grnd El Ft\"; \"Base Ht Ft\"; "
    "\"Len/Dia Ft\"; \" Ht/Dia Ft\"; \"  Rotat Dg\"; \"   Tilt Dg\"; \"Cyl Beg Dg\"; "
    "\"Cyl End Dg\"; \"Matrl Type\"; \" Grnd Pres\"\r\n";

// The expected form of an echoed row. Numbers go through the same format_listing_number that the
// tests include from the listing code, so the comparison is about which values appear and in what
// order, not about how a number is formatted.
std::string row(std::initializer_list<double> values) {
  std::string text;
  for (const double value : values)
    text += (text.empty() ? "" : "; ") + format_listing_number(value);
  return text + "\r\n";
}

// The line and row constants come in pairs and must hold the same values. They are initialised
// from top to bottom, so strings built from them, such as kTwoSegments, have to stay further down.
const std::string kSiteLine = "113 1 4 26 12 0 0 100 2\r\n";
const std::string kSiteRow = row({113, 1, 4, 26, 12, 0, 0, 100, 2});
// An orbit that crosses north: its end radial 10 is smaller than its start radial 350 and still
// valid.
const std::string kOrbitLine = "1 350 5 3000 10 5 3000 5\r\n";
const std::string kOrbitRow = row({1, 350, 5, 3000, 10, 5, 3000, 5});

// The code of the last reader that ran, and the listing text up to that point.
struct ReadOutcome {
  int result;
  std::string listing;
};

// The three readers in the worker's order, stopping at the first failure.
ReadOutcome read_input(const std::string& input, VorModel& model) {
  orvest_test::ScratchFolder folder;
  const auto path = folder.path() / "listing.prn";
  TextFile listing;
  // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
  // void.
  EXPECT_TRUE(listing.create(path));
  LineReader reader(input);
  int result = 0;
  // The same reader object goes through all three calls, so each continues at the line after the
  // one before.
  for (auto read : {read_vor_parameters, read_flight_segments, read_scatterers}) {
    result = read(reader, listing, model);
    if (result != 0)
      break;
  }
  // The file is closed before it is read back, as text still held in a buffer would be missing
  // from the comparison.
  listing.close();
  return {result, orvest_test::read_bytes(path)};
}

// Each case fails in the first reader, so its listing must end without the segment header.
TEST(ReadVorParameters, FailuresOfTheSiteLine) {
  struct Case {
    const char* name;
    std::string input;
    int result;
    std::string listing;
  };
  // Result 2 stands for a line that is missing, too long or short of items, and adds no message.
  // Result 3 stands for values the model refuses, and adds one ERROR line after the row. The
  // overlong line is padded with 240 blanks: its values would be valid, yet it must leave no row,
  // and the 0 on the next line must not be taken in its place.
  const Case kCases[] = {
      {"eight items: the ninth echoes as 0", "113 1 4 26 12 0 0 100\r\n", 2,
       std::string(kSiteHeader) + row({113, 1, 4, 26, 12, 0, 0, 100, 0})},
      {"VOR type 4", "113 4 4 26 12 0 0 100 2\r\n", 3,
       std::string(kSiteHeader) + row({113, 4, 4, 26, 12, 0, 0, 100, 2}) +
           "ERROR! VOR type 4 is not 1 (conventional), 2 (Doppler) or 3 (Mountain-Top).\r\n"},
      {"ground type 8", "113 1 4 26 12 0 0 100 8\r\n", 3,
       std::string(kSiteHeader) + row({113, 1, 4, 26, 12, 0, 0, 100, 8}) +
           "ERROR! Ground type 8 is not one of 0 to 7.\r\n"},
      {"frequency 0", "0 1 4 26 12 0 0 100 2\r\n", 3,
       std::string(kSiteHeader) + row({0, 1, 4, 26, 12, 0, 0, 100, 2}) +
           "ERROR! The frequency of 0 MHz is not a positive number.\r\n"},
      {"infinite frequency", "inf 1 4 26 12 0 0 100 2\r\n", 3,
       std::string(kSiteHeader) + row({HUGE_VAL, 1, 4, 26, 12, 0, 0, 100, 2}) +
           "ERROR! The frequency of inf MHz is not a positive number.\r\n"},
      {"frequency beyond a double", "1e400 1 4 26 12 0 0 100 2\r\n", 3,
       std::string(kSiteHeader) + row({HUGE_VAL, 1, 4, 26, 12, 0, 0, 100, 2}) +
           "ERROR! The frequency of inf MHz is not a positive number.\r\n"},
      {"NaN antenna height", "113 1 nan 26 12 0 0 100 2\r\n", 3,
       std::string(kSiteHeader) + row({113, 1, NAN, 26, 12, 0, 0, 100, 2}) +
           "ERROR! The antenna height of nan ft is not a length of 0 or more.\r\n"},
      {"infinite VOR offset", "113 1 4 26 12 -inf 0 100 2\r\n", 3,
       std::string(kSiteHeader) + row({113, 1, 4, 26, 12, -HUGE_VAL, 0, 100, 2}) +
           "ERROR! The VOR offset north of -inf ft is not a finite number.\r\n"},
      {"lowest int as the ground type", "113 1 4 26 12 0 0 100 -2147483648\r\n", 3,
       std::string(kSiteHeader) + row({113, 1, 4, 26, 12, 0, 0, 100, -2147483648.0}) +
           "ERROR! Ground type -2147483648 is not one of 0 to 7.\r\n"},
      {"command form of a TACAN scenario", "SY\r\nT C N F\r\n", 2,
       std::string(kSiteHeader) + row({0, 0, 0, 0, 0, 0, 0, 0, 0})},
      {"empty input", "", 2, kSiteHeader},
      {"site line too long", "113 1 4 26 12 0 0 100 2" + std::string(240, ' ') + "\r\n0\r\n", 2,
       kSiteHeader},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new model for each case, so that no values carry over from the case before.
    VorModel model;
    const ReadOutcome outcome = read_input(c.input, model);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.listing, c.listing);
  }
}

TEST(ReadFlightSegments, CountAndRows) {
  struct Case {
    const char* name;
    std::string input;
    int result;
    std::string rows_after_header;
    // The count the model holds afterwards. It is set before the rows are read, so it stays at 2
    // when the second line is missing, while a refused count leaves 0.
    int segments;
  };
  // The point counts in the messages include both ends of a leg. From 1 to 21 NMi in steps of 1e-6
  // is 20000000 steps and so 20000001 points; two legs from 1 to 7 have 6000001 each, 12000002
  // together, though either alone would be allowed. The one-point radial is 0.2 NMi long, which is
  // 0.4 of its step and so under the half step that the message names.
  const Case kCases[] = {
      {"no segments", kSiteLine + "0\r\n", 0, "", 0},
      {"two segments", kSiteLine + "2\r\n" + kOrbitLine + "2 45 1 2000 45 3 2500 0.5\r\n", 0,
       kOrbitRow + row({2, 45, 1, 2000, 45, 3, 2500, 0.5}), 2},
      {"count line missing", kSiteLine, 2, "", 0},
      {"count not a number", kSiteLine + "two\r\n", 2, "", 0},
      {"negative count", kSiteLine + "-1\r\n", 3,
       "ERROR! The flight path has -1 segments; the count cannot be negative.\r\n", 0},
      // Refused before any table is taken.
      {"twenty million segments with one line", kSiteLine + "20000000\r\n" + kOrbitLine, 3,
       "ERROR! The flight path has 20000000 segments; a run computes at most 10000000 "
       "observation points, one or more per segment.\r\n",
       0},
      // The table grows with the lines: the first missing one ends the reading.
      {"ten million segments with one line", kSiteLine + "10000000\r\n" + kOrbitLine, 2, kOrbitRow,
       10000000},
      // The last line is not converted a second time in place of the missing one.
      {"input ends before the second segment", kSiteLine + "2\r\n" + kOrbitLine, 2, kOrbitRow, 2},
      {"seven items", kSiteLine + "1\r\n1 350 5 3000 10 5 3000\r\n", 2,
       row({1, 350, 5, 3000, 10, 5, 3000, 0}), 1},
      {"segment type 4", kSiteLine + "1\r\n4 350 5 3000 10 5 3000 5\r\n", 3,
       row({4, 350, 5, 3000, 10, 5, 3000, 5}) +
           "ERROR! Flight segment 1 has type 4; only 1 (orbit), 2 (radial) and 3 (RNAV) "
           "exist.\r\n",
       1},
      {"lowest int as the segment type", kSiteLine + "1\r\n-2147483648 350 5 3000 10 5 3000 5\r\n",
       3,
       row({-2147483648.0, 350, 5, 3000, 10, 5, 3000, 5}) +
           "ERROR! Flight segment 1 has type -2147483648; only 1 (orbit), 2 (radial) and 3 "
           "(RNAV) exist.\r\n",
       1},
      {"zero step", kSiteLine + "1\r\n1 350 5 3000 10 5 3000 0\r\n", 3,
       row({1, 350, 5, 3000, 10, 5, 3000, 0}) +
           "ERROR! The step of flight segment 1 (0) is not positive.\r\n",
       1},
      {"one-point radial", kSiteLine + "1\r\n2 0 1 3000 0 1.2 3000 0.5\r\n", 3,
       row({2, 0, 1, 3000, 0, 1.2, 3000, 0.5}) +
           "ERROR! Flight segment 1 is shorter than half a step of 0.5 NMi: a leg needs two "
           "points or more. Use a smaller step.\r\n",
       1},
      {"orbit ending before it starts", kSiteLine + "1\r\n1 400 5 3000 10 5 3000 5\r\n", 3,
       row({1, 400, 5, 3000, 10, 5, 3000, 5}) +
           "ERROR! Flight segment 1 ends before it starts: give an end radial within 360 "
           "degrees after the start radial.\r\n",
       1},
      {"NaN end altitude", kSiteLine + "1\r\n2 0 1 3000 0 5 nan 0.5\r\n", 3,
       row({2, 0, 1, 3000, 0, 5, NAN, 0.5}) +
           "ERROR! The end altitude of flight segment 1 (nan) is not a finite number.\r\n",
       1},
      {"infinite start DME", kSiteLine + "1\r\n2 0 inf 3000 0 5 3000 0.5\r\n", 3,
       row({2, 0, HUGE_VAL, 3000, 0, 5, 3000, 0.5}) +
           "ERROR! The start DME of flight segment 1 (inf) is not a finite number.\r\n",
       1},
      {"twenty million points in one segment", kSiteLine + "1\r\n2 0 1 3000 0 21 3000 1e-6\r\n", 3,
       row({2, 0, 1, 3000, 0, 21, 3000, 1e-6}) +
           "ERROR! Flight segment 1 would have 20000001 observation points; a run computes at "
           "most 10000000. Use a larger step.\r\n",
       1},
      {"segments that add up to too many points",
       kSiteLine + "2\r\n2 0 1 3000 0 7 3000 1e-6\r\n2 0 1 3000 0 7 3000 1e-6\r\n", 3,
       row({2, 0, 1, 3000, 0, 7, 3000, 1e-6}) + row({2, 0, 1, 3000, 0, 7, 3000, 1e-6}) +
           "ERROR! Flight segments 1 to 2 would have 12000002 observation points; a run "
           "computes at most 10000000. Use larger steps or fewer segments.\r\n",
       2},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    VorModel model;
    const ReadOutcome outcome = read_input(c.input, model);
    EXPECT_EQ(outcome.result, c.result);
    std::string expected =
        std::string(kSiteHeader) + kSiteRow + kSegmentHeader + c.rows_after_header;
    // Once the segments are accepted, the scatterer reader runs too. It writes its header and then
    // meets the end of the input, which is a success with no scatterers.
    if (c.result == 0)
      expected += kScattererHeader;
    EXPECT_EQ(outcome.listing, expected);
    EXPECT_EQ(model.segment_count(), c.segments);
  }
}

// A valid beginning for the scatterer tests: the site line, a segment count of 1 and the orbit
// line. Group lines can be appended directly.
const std::string kTwoSegments = kSiteLine + "1\r\n" + kOrbitLine;

// Covers the item counts for each kind of scatterer, the skipping of excluded groups and the
// refusals by the model.
TEST(ReadScatterers, GroupsAndRecords) {
  struct Case {
    const char* name;
    std::string groups;
    int result;
    // The rows and messages after the scatterer header. The material appears as the input numbers
    // it, not as the model's index.
    std::string rows;
    // The model gets its count after the counting pass, so a record that fails later still leaves
    // 1 here, while a fault in the group structure leaves 0.
    int scatterers;
  };
  // In the case with excluded groups, "2 0" covers four lines, so "9 9" and the blank line are
  // passed over as records and not taken for a group line; the flag 2 of the next group excludes
  // it as well. A short type line fails before the echo and leaves no row, whereas a cylinder
  // without its sector fails after it. Material 12 is refused on a rectangle but accepted on a
  // wire.
  const Case kCases[] = {
      {"no scatterers", "", 0, "", 0},
      {"rectangle with eight values", "1 1 building 12\r\n1 1 3\r\n500 45 100 0 60 30 10 0\r\n", 0,
       row({1, 500, 45, 100, 0, 60, 30, 10, 0, 0, 0, 3, 1}), 1},
      {"wire without a material", "1 1\r\n6 0\r\n300 200 100 25 150 0.05 45 0\r\n", 0,
       row({6, 300, 200, 100, 25, 150, 0.05, 45, 0, 0, 0, 0, 0}), 1},
      {"excluded groups are passed over",
       "2 0\r\nnonsense\r\nmore\r\n9 9\r\n\r\n"
       "1 2\r\nx\r\ny\r\n"
       "1 1\r\n3 1 2\r\n800 120 100 0 20 40 0 0 30 90\r\n",
       0, row({3, 800, 120, 100, 0, 20, 40, 0, 0, 30, 90, 2, 1}), 1},
      {"rectangle with two items on its type line", "1 1\r\n1 1\r\n500 45 100 0 60 30 10 0\r\n", 2,
       "", 1},
      {"cylinder with eight values", "1 1\r\n3 1 2\r\n800 120 100 0 20 40 0 0\r\n", 2,
       row({3, 800, 120, 100, 0, 20, 40, 0, 0, 0, 0, 2, 1}), 1},
      {"material 12 on a rectangle", "1 1\r\n1 1 12\r\n500 45 100 0 60 30 10 0\r\n", 3,
       row({1, 500, 45, 100, 0, 60, 30, 10, 0, 0, 0, 12, 1}) +
           "ERROR! The material of scatterer 1 is not one of 1 to 11.\r\n",
       1},
      {"lowest int as the material", "1 1\r\n1 1 -2147483648\r\n500 45 100 0 60 30 10 0\r\n", 3,
       row({1, 500, 45, 100, 0, 60, 30, 10, 0, 0, 0, -2147483648.0, 1}) +
           "ERROR! The material of scatterer 1 is not one of 1 to 11.\r\n",
       1},
      {"lowest int as the type code", "1 1\r\n-2147483648 1 1\r\n500 45 100 0 60 30 10 0\r\n", 3,
       row({-2147483648.0, 500, 45, 100, 0, 60, 30, 10, 0, 0, 0, 1, 1}) +
           "ERROR! Scatterer 1 has type -2147483648; only 1 to 4 (rectangles and cylinders) "
           "and 6 (wire) exist.\r\n",
       1},
      {"NaN in the unused sector of a rectangle",
       "1 1\r\n1 1 3\r\n500 45 100 0 60 30 10 0 nan 0\r\n", 3,
       row({1, 500, 45, 100, 0, 60, 30, 10, 0, NAN, 0, 3, 1}) +
           "ERROR! The sector start of scatterer 1 (nan) is not a finite number.\r\n",
       1},
      {"infinite tilt of a wire", "1 1\r\n6 1\r\n300 200 100 25 150 0.05 45 -inf\r\n", 3,
       row({6, 300, 200, 100, 25, 150, 0.05, 45, -HUGE_VAL, 0, 0, 0, 1}) +
           "ERROR! The tilt of scatterer 1 (-inf) is not a finite number.\r\n",
       1},
      {"infinite range", "1 1\r\n3 1 2\r\ninf 120 100 0 20 40 0 0 30 90\r\n", 3,
       row({3, HUGE_VAL, 120, 100, 0, 20, 40, 0, 0, 30, 90, 2, 1}) +
           "ERROR! The range of scatterer 1 (inf ft) is not a length of 0 or more.\r\n",
       1},
      {"negative height", "1 1\r\n1 1 3\r\n500 45 100 0 60 -30 10 0\r\n", 3,
       row({1, 500, 45, 100, 0, 60, -30, 10, 0, 0, 0, 3, 1}) +
           "ERROR! The height or diameter of scatterer 1 (-30 ft) is not a positive length.\r\n",
       1},
      {"material 12 on a wire", "1 1\r\n6 1 12\r\n300 200 100 25 150 0.05 45 0\r\n", 0,
       row({6, 300, 200, 100, 25, 150, 0.05, 45, 0, 0, 0, 12, 1}), 1},
      {"group line with one item", "1\r\n1 1 3\r\n500 45 100 0 60 30 10 0\r\n", 2, "", 0},
      {"group shorter than its count", "2 1\r\n1 1 3\r\n500 45 100 0 60 30 10 0\r\n", 2, "", 0},
      {"excluded group shorter than its count", "2 0\r\n1 1 3\r\n", 2, "", 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    VorModel model;
    const ReadOutcome outcome = read_input(kTwoSegments + c.groups, model);
    EXPECT_EQ(outcome.result, c.result);
    // The whole listing is compared, so a stray message or a second echo of a record would also
    // fail.
    EXPECT_EQ(outcome.listing, std::string(kSiteHeader) + kSiteRow + kSegmentHeader + kOrbitRow +
                                   kScattererHeader + c.rows);
    EXPECT_EQ(model.scatterer_count(), c.scatterers);
  }
}

// Runs once for each reader. The ones before it complete normally, and the request is made just
// before it is called.
TEST(ReadInput, AStopRequestEndsEachReaderAtItsNextLine) {
  // The input is complete and valid, so the stop request is the only thing that can end a reader
  // early.
  const std::string input = kTwoSegments + "1 1\r\n1 1 3\r\n500 45 100 0 60 30 10 0\r\n";
  using Reader = int (*)(LineReader&, TextFile&, VorModel&);
  const Reader readers[] = {read_vor_parameters, read_flight_segments, read_scatterers};
  for (std::size_t stopped_reader = 0; stopped_reader < 3; ++stopped_reader) {
    SCOPED_TRACE(stopped_reader);
    orvest_test::ScratchFolder folder;
    TextFile listing;
    ASSERT_TRUE(listing.create(folder.path() / "listing.prn"));
    // Declared before the reader, which is given its address, so that the flag outlives it.
    std::atomic<bool> stop{false};
    LineReader reader(input, &stop);
    VorModel model;
    // These calls bring the shared reader to the line where the tested one begins. ASSERT ends the
    // test if one fails, since the position would then be wrong.
    for (std::size_t i = 0; i < stopped_reader; ++i)
      ASSERT_EQ(readers[i](reader, listing, model), RESULT_DONE);
    stop.store(true);
    // The scatterer reader meets the request in its counting pass, before it has stored anything.
    EXPECT_EQ(readers[stopped_reader](reader, listing, model), RESULT_STOPPED);
  }
}

TEST(ReadScatterers, KeepsTheFileOrderOfIncludedRecords) {
  VorModel model;
  // The ranges mark the records: 10 and 20 in an included group, 30 in an excluded one, 40 in an
  // included one again.
  const std::string groups = "2 1\r\n6 1\r\n10 0 0 5 100 0.1 0 0\r\n6 1\r\n20 0 0 5 100 0.1 0 0\r\n"
                             "1 0\r\n6 1\r\n30 0 0 5 100 0.1 0 0\r\n"
                             "1 1\r\n1 1 1\r\n40 0 0 0 10 10 0 0\r\n";
  // Fatal on failure, like the count check below, because the lines after them index records 0 to
  // 2.
  ASSERT_EQ(read_input(kTwoSegments + groups, model).result, 0);
  ASSERT_EQ(model.scatterer_count(), 3);
  EXPECT_EQ(model.scatterer(0).range_ft, 10.0);
  EXPECT_EQ(model.scatterer(1).range_ft, 20.0);
  // Range 40 directly follows 20: the excluded record with range 30 takes up no index.
  EXPECT_EQ(model.scatterer(2).range_ft, 40.0);
  EXPECT_EQ(model.scatterer(2).material_index, 0); // the input numbers materials from 1
}

} // namespace
} // namespace orvest

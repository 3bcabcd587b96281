#include "hidden_points.h"

#include <atomic>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "name_tables.h"
#include "run_worker.h"
#include "test_support.h"

namespace orvest {
namespace {

using orvest_test::read_bytes;
using orvest_test::ScratchFolder;
using orvest_test::substitute;
using orvest_test::testdata;
using orvest_test::write_bytes;

TEST(HiddenStretches, RunsOfFlaggedPointsNumberedFromOne) {
  struct Case {
    std::vector<unsigned char> hidden;
    std::vector<std::pair<int, int>> expected;
  };
  const Case cases[] = {
      {{}, {}},
      {{0, 0, 0}, {}},
      {{1, 1, 1}, {{1, 3}}},
      {{1, 0, 0, 1, 1}, {{1, 1}, {4, 5}}},
      {{0, 1, 1, 0}, {{2, 3}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int, int>> got;
    for (const PointStretch& stretch : hidden_stretches(c.hidden))
      got.emplace_back(stretch.first, stretch.last);
    EXPECT_EQ(got, c.expected);
  }
}

// One point row of a segment block: its distance value and scattered field.
struct PointRow {
  double distance;
  double scattered;
};

double listing_number(const std::string& text) { return std::stod(text); }

// The point rows of the listing's first segment block.
std::vector<PointRow> first_block_rows(const std::string& listing) {
  std::istringstream in(listing);
  std::string line;
  while (std::getline(in, line) && line.rfind("\"   Segment\"", 0) != 0) {
  }
  std::getline(in, line); // values row
  const int points = static_cast<int>(listing_number(line.substr(line.rfind(';') + 1)));
  std::getline(in, line); // column titles
  std::vector<PointRow> rows;
  for (int p = 0; p < points && std::getline(in, line); ++p) {
    std::vector<std::string> fields;
    std::istringstream row(line);
    for (std::string field; std::getline(row, field, ';');)
      fields.push_back(field);
    rows.push_back({listing_number(fields.at(0)), listing_number(fields.at(3))});
  }
  return rows;
}

// What follows the last point row of the last block.
std::string after_blocks(const std::string& listing, std::size_t point_rows) {
  std::size_t at = listing.rfind("\"  Distance\"");
  at = listing.find('\n', at) + 1;
  for (std::size_t row = 0; row < point_rows; ++row)
    at = listing.find('\n', at) + 1;
  return listing.substr(at);
}

// A 30 x 30 m steel plate standing 450 m north of a Mountain-Top VOR at 110.10 MHz, its
// antenna 12 m over a perfectly conducting ground, with its own ground plane, flown round
// on an orbit of 2 km at 50 m, one point a degree.
class PlateNorthOfVor : public testing::Test {
protected:
  std::string run(const std::string& type, const std::string& rotation_deg,
                  const std::string& sector) {
    std::string input = read_bytes(testdata("plate_north_orbit.dat"));
    input = substitute(input, "type", type);
    input = substitute(input, "rotation", rotation_deg);
    input = substitute(input, "sector", sector);
    write_bytes(folder_.path() / "wall.dat", input);
    std::atomic<bool> stop{false};
    std::atomic<int> progress{0};
    EXPECT_EQ(run_vor_model(folder_.folder_argument(), "wall", {stop, progress}), RESULT_DONE);
    return read_bytes(folder_.path() / "wall.prn");
  }

  ScratchFolder folder_;
};

TEST_F(PlateNorthOfVor, PointsBeyondThePlatesPlaneAreReportedAndNoOthers) {
  const std::string listing = run("1", "270", "0 0");
  const std::vector<PointRow> rows = first_block_rows(listing);
  ASSERT_EQ(rows.size(), 361u);
  // Beyond the plate's plane (y > 450 m on the 2 km orbit): |azimuth| below 77 degrees.
  int beyond = 0;
  for (const PointRow& row : rows) {
    SCOPED_TRACE(row.distance);
    const bool behind = 2000.0 * std::cos(row.distance * 3.141592653589793 / 180.0) > 450.0;
    beyond += behind ? 1 : 0;
    // The model computes nothing there, and something everywhere in front.
    EXPECT_EQ(row.scattered == 0.0, behind);
  }
  ASSERT_EQ(beyond, 154);
  EXPECT_EQ(after_blocks(listing, 361),
            "WARNING! 42.7 % of reflective plate 1 is not facing\r\n"
            "the system on segment 1.  Part or all of the field is not calculated.\r\n"
            "   Points 1 to 77\r\n"
            "   Points 285 to 361\r\n");
}

TEST_F(PlateNorthOfVor, ScattererFacingAwayIsNotCalculatedAnywhere) {
  struct Case {
    const char* what;
    const char* type;
    const char* rotation;
    const char* sector;
    const char* word;
  };
  const Case cases[] = {
      {"plate turned away", "1", "90", "0 0", "plate"},
      {"negative plate turned away", "2", "90", "0 0", "plate"},
      {"cylinder half on the far side", "3", "0", "270 90", "cylinder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string listing = run(c.type, c.rotation, c.sector);
    for (const PointRow& row : first_block_rows(listing))
      EXPECT_EQ(row.scattered, 0.0);
    EXPECT_EQ(after_blocks(listing, 361),
              std::string("WARNING! 100.0 % of reflective ") + c.word +
                  " 1 is not facing\r\n"
                  "the system on segment 1.  Part or all of the field is not calculated.\r\n"
                  "   Points 1 to 361\r\n");
  }
}

TEST_F(PlateNorthOfVor, CylinderLitAllRoundMissesOnlyItsShadow) {
  const std::string listing = run("3", "0", "0 0");
  const std::vector<PointRow> rows = first_block_rows(listing);
  const std::string warnings = after_blocks(listing, rows.size());
  // The shadow lies straight behind the cylinder, round azimuth 0 (points 1 and 361).
  EXPECT_NE(warnings.find("WARNING! "), std::string::npos);
  EXPECT_NE(warnings.find("   Points 1 to "), std::string::npos);
  for (const PointRow& row : rows) {
    if (row.distance >= 90.0 && row.distance <= 270.0) {
      EXPECT_NE(row.scattered, 0.0) << row.distance;
    }
  }
}

} // namespace
} // namespace orvest

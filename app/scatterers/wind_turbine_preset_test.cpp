/*
 * Checks the turbine geometry at two levels: the staircase and turn-angle functions on bare
 * numbers, and AppendWindTurbine on a table whose cells the tests read back as text. FeetDefaults
 * supplies the boxes with changes by box number, and the PresetRun carries the counts and the
 * refusal. Plates are laid down as tower, nacelle, rotor, so the row numbers expected further down
 * depend on what comes before: 8 plates for the flat tower or 20 for the cylindrical one, 4 for
 * the nacelle, then two rows per blade step when both sides are drawn.
 */
#include "scatterers/wind_turbine_preset.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "scatterers/preset_table_test_support.h"

namespace tessaly {
namespace {

using testing::PlainTable;

// The generator's wind-turbine defaults in feet, heading 0, both sides drawn.
WindTurbineRequest FeetDefaults(std::vector<std::pair<int, const char*>> changes = {}) {
  WindTurbineRequest request;
  // Box 0 is the height, 2 and 4 the base and top width, 5 the heading, 6 the nacelle radius, 7
  // the blade count, 8 and 9 the blade's length and width, 11 the nacelle length and 12 the
  // rotation angle.
  request.boxes = {"344.5", "0",    "22.6", "0",    "14.1", "0",   "7.5", "3",
                   "148",   "14.3", "0",    "41.3", "0",    "0.0", "0.0"};
  // Applied after the defaults, so the last pair for a box wins. The number indexes 15 boxes
  // without a check and must stay within 0 to 14.
  for (const auto& [box, text] : changes)
    request.boxes[static_cast<size_t>(box)] = text;
  request.both_sides = true;
  return request;
}

// Five significant figures, with a small absolute floor for values that are zero.
void ExpectNear5(float actual, double expected, const std::string& what) {
  // The relative part is 0.0074 for an expected 148; below an expected size of 2 the floor of 1e-4
  // is the larger and takes over.
  EXPECT_NEAR(actual, expected, std::max(std::fabs(expected) * 5e-5, 1e-4)) << what;
}

class WindTurbinePresetTest : public ::testing::Test {
protected:
  // Boxes and cells are texts with a decimal point, so the numeric locale is held for the whole
  // life of each test, not just for one call.
  ScopedNumericLocale point_{ScopedNumericLocale::Point()};
  PlainTable table;
  TurbineSite site;
};

TEST(BuildStaircaseTest, BladeLengthAndWidthOfTheDefaults) {
  struct Case {
    float theta;
    size_t count;
    StaircasePlate first, last;
  };
  // The steps share the strip's extent evenly: at 45 degrees the run 148 * sin 45 = 104.65 makes 8
  // steps of 13.08, at 120 the run 128.17 makes 7 of 18.31. Along an axis one plate is enough, and
  // pointing down it starts 148 below the start point.
  const Case cases[] = {
      {0, 1, {-7.15F, 7.15F, 0, 148}, {-7.15F, 7.15F, 0, 148}},
      {45, 8, {0, 13.08148F, 0, 13.08148F}, {91.57033F, 104.6518F, 91.57033F, 13.08148F}},
      {90, 1, {0, 148, -7.15F, 14.3F}, {0, 148, -7.15F, 14.3F}},
      {120,
       7,
       {0, 18.31025F, -9.863276F, 10.57143F},
       {109.8615F, 128.1718F, -73.29185F, 10.57143F}},
      {180, 1, {7.15F, -7.15F, -148, 148}, {7.15F, -7.15F, -148, 148}},
      {240,
       7,
       {0, -18.31025F, -9.863276F, 10.57143F},
       {-109.8615F, -128.1718F, -73.29185F, 10.57143F}},
      {270, 1, {0, -148, -7.15F, 14.3F}, {0, -148, -7.15F, 14.3F}},
      // Toward -x below 180 the ends are exchanged; at 330 they stay descending.
      {-30,
       7,
       {-9.863276F, 0.7081514F, 0, 18.31025F},
       {-73.29185F, -62.72042F, 109.8615F, 18.31025F}},
      {330,
       7,
       {0.7081514F, -9.863276F, 0, 18.31025F},
       {-62.72042F, -73.29185F, 109.8615F, 18.31025F}},
      {10, 3, {-2.81834F, 5.748304F, 0, 48.58385F}, {14.31495F, 22.88159F, 97.1677F, 48.58385F}},
  };
  for (const Case& c : cases) {
    const std::vector<StaircasePlate> plates = BuildStaircase(c.theta, 148, 14.3F, 8);
    const std::string at = "theta " + std::to_string(c.theta);
    // Has to stop the test on a mismatch, because front() and back() below are undefined on an
    // empty vector.
    ASSERT_EQ(plates.size(), c.count) << at;
    // Spelling out std::pair in the first element fixes the list's type; the second element's bare
    // braces rely on it. With a single plate both elements are that plate.
    for (const auto& [got, want] : {std::pair{plates.front(), c.first}, {plates.back(), c.last}}) {
      ExpectNear5(got.xa, want.xa, at + " xa");
      ExpectNear5(got.xb, want.xb, at + " xb");
      ExpectNear5(got.za, want.za, at + " za");
      ExpectNear5(got.h, want.h, at + " h");
    }
  }
}

TEST(BuildStaircaseTest, AWholeTurnIsUprightAndFinenessBoundsTheCount) {
  // EXPECT_FLOAT_EQ against 0 leaves practically no slack, so a sine or cosine residue of a full
  // turn, around 1e-5, would already fail here.
  for (float turn : {360.0F, 720.0F, -360.0F}) {
    const std::vector<StaircasePlate> plates = BuildStaircase(turn, 148, 14.3F, 8);
    ASSERT_EQ(plates.size(), 1U) << turn;
    EXPECT_FLOAT_EQ(plates[0].xa, -7.15F) << turn;
    EXPECT_FLOAT_EQ(plates[0].xb, 7.15F) << turn;
    EXPECT_FLOAT_EQ(plates[0].za, 0) << turn;
    EXPECT_FLOAT_EQ(plates[0].h, 148) << turn;
  }
  // Fineness is a ceiling and not a target: 45 degrees uses all 50 plates, while 10 degrees goes
  // from 3 plates at fineness 8 to just 17.
  EXPECT_EQ(BuildStaircase(45, 148, 14.3F, 50).size(), 50U);
  EXPECT_EQ(BuildStaircase(10, 148, 14.3F, 50).size(), 17U);
}

TEST(TurbineTurnAngleTest, HeadingArrayAndFlightPath) {
  EXPECT_EQ(HeadingTurnAngle(0), 90);
  EXPECT_EQ(HeadingTurnAngle(90), 180);
  // Halves round to the even neighbour: 135.5 gives 136, while 134.5 gives 134 and not 135.
  EXPECT_EQ(HeadingTurnAngle(45.5F), 136);
  EXPECT_EQ(HeadingTurnAngle(44.5F), 134);
  EXPECT_EQ(HeadingTurnAngle(-100), -10);

  WindTurbineRequest facing;
  facing.facing_array = true;
  TurbineSite site;
  site.course_array_x = -11000;
  // Seen from (0, 5000) the array lies 11000 toward -x and 5000 toward -y, which is 24.4 degrees
  // past -x: 180 + 24.4 = 204.4 counter-clockwise from +x. The expected turn is 360 - 24.4 =
  // 335.6, rounded to 336; the heading turn of 90 has no part in it.
  EXPECT_EQ(TurbineTurnAngle(facing, site, 90, 0, 5000), 336);

  WindTurbineRequest parallel;
  parallel.parallel_to_flight = true;
  site.run_type = 2;
  // 450 is the same direction as 90, but the value is expected unreduced.
  EXPECT_EQ(TurbineTurnAngle(parallel, site, 90, 0, 5000), 450);
  site.run_type = 1;
  site.navaid_type = 1;
  site.flight_azimuth = 10;
  // 80 is 90 less the flight azimuth of 10. The next call changes nothing but yo, from -500 to
  // 800, and the result flips by half a turn to -100.
  EXPECT_NEAR(TurbineTurnAngle(parallel, site, 90, 1000, -500), 80, 0.01);
  EXPECT_NEAR(TurbineTurnAngle(parallel, site, 90, 1000, 800), -100, 0.01);
  site.run_type = 3;
  EXPECT_EQ(TurbineTurnAngle(parallel, site, 90, 1000, 800), 0);
}

TEST_F(WindTurbinePresetTest, FeetDefaultsWriteTowerNacelleAndBothSidesOfTheRotor) {
  const PresetRun run = AppendWindTurbine(FeetDefaults(), site, table.Target(), 0);
  ASSERT_EQ(run.refusal, "");
  // 8 tower plates, 4 for the nacelle and 2 * (1 + 7 + 7) for the blades at 0, 120 and 240
  // degrees.
  EXPECT_EQ(run.written, 42);
  EXPECT_EQ(run.dropped, 0);
  EXPECT_EQ(table.FilledRows(), 42);

  // Tower: heading 0 turns the frame by 90, so v is the site X and u the site -Y.
  using Row = std::vector<std::string>;
  EXPECT_EQ((Row{table.cells[1][1], table.cells[1][2], table.cells[1][3]}),
            (Row{"add", "ft", "steel"}));
  EXPECT_EQ(table.cells[1][11], "Base F");
  ExpectNear5(table.Number(1, 4), 11.3, "Base F X1");
  ExpectNear5(table.Number(1, 6), -11.3, "Base F X2");
  // The quarter turn leaves a tiny remainder instead of 0, and the cell shows it in exponent form;
  // the next check bounds its size.
  EXPECT_NE(table.cells[1][5].find("E-0"), std::string::npos) << table.cells[1][5];
  EXPECT_LT(std::fabs(table.Number(1, 5)), 1e-5F);
  EXPECT_EQ((Row{table.cells[1][8], table.cells[1][9], table.cells[1][10]}),
            (Row{"0", "172.25", "0"}));
  ExpectNear5(table.Number(2, 4), -11.3, "Base R X1");
  ExpectNear5(table.Number(2, 5), -22.6, "Base R Y1");
  // The top is centred over the base: it starts (22.6 - 14.1) / 2 = 4.25 behind the front face and
  // ends 14.1 further on, at 18.35.
  ExpectNear5(table.Number(5, 4), 7.05, "Top F X1");
  ExpectNear5(table.Number(5, 5), -4.25, "Top F Y1");
  ExpectNear5(table.Number(6, 6), 7.05, "Top R X2");
  ExpectNear5(table.Number(6, 7), -18.35, "Top R Y2");
  EXPECT_EQ(table.cells[5][8], "172.25");
  const char* tower[] = {"Base F", "Base R", "Base S1", "Base S2",
                         "Top F",  "Top R",  "Top S1",  "Top S2"};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(table.cells[1 + i][11], tower[i]);

  // Nacelle on rows 9 to 12, at the tower top and 2r high.
  const char* nacelle[] = {"Nac F", "Nac R", "Nac S1", "Nac S2"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(table.cells[9 + i][11], nacelle[i]);
    EXPECT_EQ(table.cells[9 + i][8], "344.5");
    EXPECT_EQ(table.cells[9 + i][9], "15");
  }
  ExpectNear5(table.Number(10, 4), -7.5, "Nac R X1");
  ExpectNear5(table.Number(10, 5), -41.3, "Nac R Y1");

  // Rotor: blade 1 upright, blades 2 and 3 seven steps each, every plate twice.
  EXPECT_EQ(table.cells[13][11], "B01 P01F");
  ExpectNear5(table.Number(13, 4), -7.15, "B01 X1");
  ExpectNear5(table.Number(13, 6), 7.15, "B01 X2");
  // The blades start at the nacelle's mid-height, 344.5 + 7.5 = 352. Column 8 is the plate's base
  // and column 9 its height.
  EXPECT_EQ(table.cells[13][8], "352");
  EXPECT_EQ(table.cells[13][9], "148");
  EXPECT_EQ(table.cells[14][11], "B01 P01R");
  // The rear plate is the front plate with its two ends exchanged, compared as text and so exact.
  EXPECT_EQ(table.cells[14][4], table.cells[13][6]);
  EXPECT_EQ(table.cells[14][6], table.cells[13][4]);
  EXPECT_EQ(table.cells[15][11], "B02 P01F");
  ExpectNear5(table.Number(15, 6), 18.31, "B02 P01 X2");
  // The hub height plus the staircase's first base for 120 degrees: 352 - 9.863. The seventh step,
  // 12 rows further down, gives 352 - 73.292 = 278.708.
  ExpectNear5(table.Number(15, 8), 342.137, "B02 P01 base");
  EXPECT_EQ(table.cells[27][11], "B02 P07F");
  ExpectNear5(table.Number(27, 4), 109.862, "B02 P07 X1");
  ExpectNear5(table.Number(27, 6), 128.172, "B02 P07 X2");
  ExpectNear5(table.Number(27, 8), 278.708, "B02 P07 base");
  EXPECT_EQ(table.cells[29][11], "B03 P01F");
  ExpectNear5(table.Number(29, 6), -18.31, "B03 P01 X2");
  EXPECT_EQ(table.cells[41][11], "B03 P07F");
  ExpectNear5(table.Number(41, 6), -128.172, "B03 P07 X2");
  EXPECT_EQ(table.cells[41][8], table.cells[27][8]);
  EXPECT_EQ(table.cells[42][11], "B03 P07R");

  // An empty heading box is a heading of 0.
  PlainTable empty_heading;
  // Starting at row 1 here and at row 0 above must also give identical tables, since both resolve
  // to the first plate row.
  AppendWindTurbine(FeetDefaults({{5, ""}}), site, empty_heading.Target(), 1);
  EXPECT_EQ(empty_heading.cells, table.cells);
}

TEST_F(WindTurbinePresetTest, CylindricalBaseRingsCloseAndDoNotTurn) {
  WindTurbineRequest request = FeetDefaults({{5, "37"}});
  request.cylindrical_base = true;
  const PresetRun run = AppendWindTurbine(request, site, table.Target(), 1);
  EXPECT_EQ(run.written, 20 + 4 + 30);
  using Row = std::vector<std::string>;
  EXPECT_EQ(table.cells[1][11], "BaseTop1");
  // Each of the ten faces spans 36 degrees. This one runs from 54 to 90 degrees on the top radius
  // 7.05, so it starts at 7.05 * cos 54 = 4.14 and 7.05 * sin 54 = 5.70; the heading of 37 leaves
  // no trace.
  EXPECT_EQ(table.Plate(1), (Row{"4.14", "5.70", "0.00", "7.05", "172.25", "172.25", "0.00"}));
  EXPECT_EQ(table.cells[11][11], "BaseBot1");
  EXPECT_EQ(table.Plate(11), (Row{"6.64", "9.14", "0.00", "11.30", "0.00", "172.25", "0.00"}));
  // The tenth face begins where the first one ends, so neither ring has a gap.
  for (int first : {1, 11}) {
    EXPECT_EQ(table.cells[first + 9][4], table.cells[first][6]);
    EXPECT_EQ(table.cells[first + 9][5], table.cells[first][7]);
  }
  EXPECT_EQ(table.cells[10][11], "BaseTop10");
  EXPECT_EQ(table.cells[20][11], "BaseBot10");
  EXPECT_EQ(table.cells[21][11], "Nac F");
  EXPECT_EQ(table.cells[25][11], "B01 P01F");
}

TEST_F(WindTurbinePresetTest, LayoutFollowsTheNavaid) {
  WindTurbineRequest request = FeetDefaults();
  request.cylindrical_base = true;
  AppendWindTurbine(request, site, table.Target(2), 1);
  using Row = std::vector<std::string>;
  // VOR: ground plane and elevation after the ends; ring heights in the general form.
  EXPECT_EQ((Row(table.cells[1].begin() + 1, table.cells[1].end())),
            (Row{"add", "steel", "4.14", "5.70", "0.00", "7.05", "yes", "0", "172.25", "172.25",
                 "0", "BaseTop1"}));
  // The name moves from column 11 to 12: the unit column is gone, and ground plane and elevation
  // are added.
  EXPECT_EQ(table.cells[21][12], "Nac F");
  EXPECT_EQ(table.cells[21][7], "yes");
  EXPECT_EQ(table.cells[21][11], "0");

  PlainTable offset;
  AppendWindTurbine(FeetDefaults(), site, offset.Target(4, 1), 1);
  EXPECT_EQ(offset.cells[1][2], "m");
  EXPECT_EQ(offset.cells[1][11], "Base F");
}

TEST_F(WindTurbinePresetTest, StartsAtTheCurrentRowAndLeavesTheRowsAbove) {
  for (int row = 1; row <= 4; ++row)
    table.cells[row][1] = "keep";
  AppendWindTurbine(FeetDefaults(), site, table.Target(), 5);
  for (int row = 1; row <= 4; ++row)
    EXPECT_EQ(table.cells[row][1], "keep");
  EXPECT_EQ(table.cells[5][11], "Base F");
  EXPECT_EQ(table.cells[12][11], "Top S2");
  EXPECT_EQ(table.cells[13][11], "Nac F");
  EXPECT_EQ(table.cells[16][11], "Nac S2");
}

TEST_F(WindTurbinePresetTest, NoCurrentRowStartsOnTheFirstPlateRow) {
  // Row 0 sits above the plate rows and must survive a current row of -1.
  table.cells[0][11] = "header";
  AppendWindTurbine(FeetDefaults(), site, table.Target(), -1);
  EXPECT_EQ(table.cells[0][11], "header");
  EXPECT_EQ(table.cells[1][11], "Base F");
}

TEST_F(WindTurbinePresetTest, BladeCounts) {
  // 2.6 rounds to three blades spaced 360 / 2.6 apart.
  AppendWindTurbine(FeetDefaults({{7, "2.6"}}), site, table.Target(), 1);
  int row = 13;
  for (int blade = 1; blade <= 3; ++blade) {
    const float theta = static_cast<float>(360.0 / 2.6F * (blade - 1));
    // Locates the next blade's first row, which holds only while the generator splits its blades
    // into the same steps as this call with fineness 8.
    const size_t steps = BuildStaircase(theta, 148, 14.3F, 8).size();
    const std::string front = "B0" + std::to_string(blade) + " P01F";
    EXPECT_EQ(table.cells[row][11], front);
    row += static_cast<int>(2 * steps);
  }
  EXPECT_EQ(table.cells[row][1], "");

  PlainTable few;
  // 0.3 rounds to no blades and leaves the rotor out, whereas a typed 0 below draws a disc.
  const PresetRun none = AppendWindTurbine(FeetDefaults({{7, "0.3"}}), site, few.Target(), 1);
  EXPECT_EQ(none.written, 12);
  EXPECT_EQ(few.cells[13][1], "");

  PlainTable disc;
  AppendWindTurbine(FeetDefaults({{7, "0"}}), site, disc.Target(), 1);
  using Row = std::vector<std::string>;
  EXPECT_EQ(disc.cells[13][11], "Blade");
  // The disc's half width is blade length plus nacelle radius, 148 + 7.5 = 155.5. It is 311 high
  // and centred on the hub, so its base is 352 - 155.5 = 196.5.
  ExpectNear5(disc.Number(13, 4), 155.5, "Blade X1");
  ExpectNear5(disc.Number(13, 6), -155.5, "Blade X2");
  EXPECT_EQ((Row{disc.cells[13][8], disc.cells[13][9]}), (Row{"196.5", "311"}));
  EXPECT_EQ(disc.cells[14][11], "Blade back");
  EXPECT_EQ(disc.cells[15][1], "");

  PlainTable many;
  const PresetRun crowded =
      AppendWindTurbine(FeetDefaults({{7, "20"}, {12, "10"}}), site, many.Target(), 1);
  // Tower and nacelle take 12 of the 100 rows, leaving 88 for twenty blades at two rows per step.
  // The excess is counted in `dropped`, not refused.
  EXPECT_EQ(crowded.written, 100);
  EXPECT_GT(crowded.dropped, 0);
}

TEST_F(WindTurbinePresetTest, RefusedBoxesWriteNothing) {
  struct Case {
    std::vector<std::pair<int, const char*>> changes;
    const char* refusal;
  };
  const Case cases[] = {
      {{{7, "-1"}}, "# of Blades must be between 0 and 254."},
      {{{7, "254.6"}}, "# of Blades must be between 0 and 254."},
      {{{2, "1-2"}}, "Base Width is not a number: \"1-2\"."},
      {{{12, "/"}}, "Rot. Ang is not a number: \"/\"."},
      // Sizes that make no plate.
      {{{0, "-100"}}, "Height takes a length greater than 0, not \"-100\"."},
      {{{0, "0"}}, "Height takes a length greater than 0, not \"0\"."},
      {{{0, ""}}, "Height takes a length greater than 0; the box is empty."},
      {{{2, "0.0"}}, "Base Width takes a length greater than 0, not \"0.0\"."},
      {{{4, "-3"}}, "Top Width takes a length greater than 0, not \"-3\"."},
      {{{6, "0"}}, "Nacelle-Radius takes a length greater than 0, not \"0\"."},
      {{{11, "-41.3"}}, "Nac. Len takes a length greater than 0, not \"-41.3\"."},
      {{{8, "0"}}, "Blade Length takes a length greater than 0, not \"0\"."},
      {{{9, "-1"}}, "Blade Width takes a length greater than 0, not \"-1\"."},
  };
  for (const Case& c : cases) {
    PlainTable fresh;
    const PresetRun run = AppendWindTurbine(FeetDefaults(c.changes), site, fresh.Target(), 1);
    EXPECT_EQ(run.refusal, c.refusal);
    // An empty table shows that the checks come before the first write, even for a box that
    // matters only to the rotor, the last part written.
    EXPECT_EQ(fresh.FilledRows(), 0) << c.refusal;
  }
  // The upper limit itself passes, although 254 blades need at least 508 rows; running out of rows
  // is no refusal. 254.6 above fails because it rounds to 255.
  const PresetRun most = AppendWindTurbine(FeetDefaults({{7, "254"}}), site, table.Target(), 1);
  EXPECT_EQ(most.refusal, "");
  // Without blades their sizes take no part.
  PlainTable bare;
  EXPECT_EQ(AppendWindTurbine(FeetDefaults({{7, "0"}, {8, "0"}, {9, ""}}), site, bare.Target(), 1)
                .refusal,
            "");
}

} // namespace
} // namespace tessaly

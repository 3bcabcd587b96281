/*
 * Exercises the gathering steps one by one: type codes, paths, placement, box and reference code.
 * Records are built in memory, and only the path lookup touches the disk. The reference point test
 * judges placement by offset plus point, the sum the drawing uses, because the split between the
 * two depends on the reference.
 */
#include "views/outline_gathering.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/locale_seam.h"
#include "common/run_time_error.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

TEST(OutlineGathering, KindAndExtensionOfTheTypeCode) {
  struct Case {
    const char* code;
    uint8_t kind;
    const char* extension;
  };
  const Case cases[] = {
      {"P", 1, ".PSC"},  {"SP", 1, ".PSC"}, {"IP", 1, ".PSC"}, {" SP ", 1, ".PSC"},
      {"W", 2, ".WSC"},  {"SW", 2, ".WSC"}, {"IW", 2, ".WSC"}, {"VP", 3, ".PSC"},
      {"VC", 4, ".CSC"}, {"VW", 5, ".WSC"}, {"sp", 4, "sp"}, // not a code: the previous row's kind,
                                                             // the code as the extension
  };
  for (const Case& c : cases) {
    // The 4 passed is the previous row's kind; "sp" returns it, while known codes ignore it.
    const ScatKindChoice choice = ScatKindOfCode(c.code, 4);
    EXPECT_EQ(choice.kind, c.kind) << c.code;
    EXPECT_EQ(choice.extension, c.extension) << c.code;
  }
}

TEST(OutlineGathering, TheExtensionIsAddedOnceAndTheFileFoundIgnoringCase) {
  // The process id keeps test runs at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("plan_gather_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "BLDG.PSC") << "x";
  EXPECT_EQ(ScatFilePathOf(folder.string(), "BLDG", ".PSC"), (folder / "BLDG.PSC").string());
  EXPECT_EQ(ScatFilePathOf(folder.string(), "bldg.psc", ".PSC"), (folder / "BLDG.PSC").string());
  EXPECT_EQ(ScatFilePathOf(folder.string(), " bldg ", ".PSC"), (folder / "BLDG.PSC").string());
  fs::remove_all(folder);
}

// The outline of a plate file spanning x 0 to 100 and y 0 to 50 feet: its west edge, from
// the corner (0, 50) to the corner (0, 0).
udtScatOutline WestEdge() {
  udtScatOutline record;
  record.dblX1 = 0;
  record.dblY1 = 50;
  record.dblX2 = 0;
  record.dblY2 = 0;
  return record;
}

TEST(OutlineGathering, TheReferencePointLandsOnTheRowsOffsets) {
  // In the order x minimum, centre, maximum, then the same for y.
  const PlanExtent extent{0, 50, 100, 0, 25, 50};
  struct Case {
    int code;
    double angle_deg;
    double corner_top_x, corner_top_y, corner_bottom_x, corner_bottom_y;
  };
  // Top left is (0, 50), so the bottom corner (0, 0) lies 50 below it; turned by 90 degrees it
  // lies 50 to the east, at (1050, 200). Seen from the centre (50, 25) the top corner is at (-50,
  // 25), giving (950, 225).
  const Case cases[] = {
      {1, 0, 1000, 200, 1000, 150},  // "Top Left"
      {1, 90, 1000, 200, 1050, 200}, // turned counter-clockwise about that corner
      {0, 0, 1000, 250, 1000, 200},  // "Scat (0,0)": the file's origin on the offsets
      {5, 0, 950, 225, 950, 175},    // "Center"
  };
  for (const Case& c : cases) {
    const PlanPoint reference =
        c.code == 0 ? PlanPoint{0, 0} : ReferencePointOf(c.code * 2, extent);
    udtScatOutline record = WestEdge();
    RowPlacement row;
    row.use = 1;
    row.x = 1000;
    row.y = 200;
    row.angle_deg = c.angle_deg;
    PlaceOutline(record, kOutlineIlsPlate, row, reference, false, 1);
    EXPECT_NEAR(record.dblOffsetX + record.dblX1, c.corner_top_x, 1e-9)
        << c.code << " " << c.angle_deg;
    EXPECT_NEAR(record.dblOffsetY + record.dblY1, c.corner_top_y, 1e-9)
        << c.code << " " << c.angle_deg;
    EXPECT_NEAR(record.dblOffsetX + record.dblX2, c.corner_bottom_x, 1e-9)
        << c.code << " " << c.angle_deg;
    EXPECT_NEAR(record.dblOffsetY + record.dblY2, c.corner_bottom_y, 1e-9)
        << c.code << " " << c.angle_deg;
    EXPECT_EQ(record.bytUse, 1);
    EXPECT_EQ(record.bytKind, kOutlineIlsPlate);
  }
}

TEST(OutlineGathering, CardPointsAreScaledToTheDisplayUnitButVorPointsAreNot) {
  RowPlacement row;
  udtScatOutline card = WestEdge();
  // Two feet to the unit: the card's 50 feet become 25, while the VOR value, converted by its
  // reader, stays 50.
  PlaceOutline(card, kOutlineIlsPlate, row, {0, 0}, false, 2);
  EXPECT_DOUBLE_EQ(card.dblY1, 25);
  udtScatOutline vor = WestEdge();
  PlaceOutline(vor, kOutlineVorPlate, row, {0, 0}, true, 2);
  EXPECT_DOUBLE_EQ(vor.dblY1, 50);
}

TEST(OutlineGathering, CylinderSectorsTurnIntoDrawingAngles) {
  udtScatOutline record;
  record.bytKind = kOutlineVorCylinder;
  record.dblRotation = 10;
  record.dblSectorStart = 0;
  record.dblSectorEnd = 90;
  record.dblRadius = 5;
  RowPlacement row;
  row.angle_deg = 30;
  PlaceOutline(record, kOutlineVorCylinder, row, {0, 0}, true, 1);
  EXPECT_DOUBLE_EQ(record.dblRotation, -10);
  EXPECT_DOUBLE_EQ(record.dblSectorStart, 20);
  EXPECT_DOUBLE_EQ(record.dblSectorEnd, 110) << "ends at 90 - rotation + angle";

  // Copies the record already placed; turning it a second time would move the start from 20 to 40.
  udtScatOutline ils = record;
  PlaceOutline(ils, kOutlineVorCylinder, row, {0, 0}, false, 1);
  EXPECT_DOUBLE_EQ(ils.dblSectorStart, 20) << "an ILS scenario leaves a cylinder as read";
}

TEST(OutlineGathering, PlacementCellsFollowTheFamilyAndTheLocale) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  ScatRowCells cells;
  cells.use = "x";
  cells.first = "10,5";
  cells.second = "-3";
  cells.z_offset = "2,5";
  const RowPlacement ils = ReadRowPlacement(cells, false);
  EXPECT_EQ(ils.use, 0) << "only an upper-case X marks a row used";
  EXPECT_DOUBLE_EQ(ils.x, 10.5);
  EXPECT_DOUBLE_EQ(ils.y, -3);
  EXPECT_DOUBLE_EQ(ils.z, 2.5);
  EXPECT_DOUBLE_EQ(ils.angle_deg, 0);
  // The same cells with x and y exchanged, as the VOR table lists north first.
  const RowPlacement vor = ReadRowPlacement(cells, true);
  EXPECT_DOUBLE_EQ(vor.x, -3);
  EXPECT_DOUBLE_EQ(vor.y, 10.5);
  EXPECT_DOUBLE_EQ(vor.z, 2.5) << "the Z offset of a VOR row keeps its comma decimals";
  cells.second = "abc";
  EXPECT_THROW(ReadRowPlacement(cells, false), RunTimeError);
  // Clears the shared error state after the failed conversion, as GetScttererPositions does, so
  // nothing carries into later tests.
  ProgramError().Clear();
}

TEST(OutlineGathering, TheBoxKeepsItsMaximaInSinglePrecision) {
  udtOutlineStore store;
  StartOutlineRebuild(store);
  udtScatOutline record;
  record.dblX1 = 0.1;
  record.dblY1 = -2;
  record.dblX2 = 1e-9;
  record.dblY2 = 0.3;
  // 0.1 and 0.3 have no exact float, so the maxima must equal the rounded 0.1f and 0.3f; the
  // minimum of 1e-9 is kept as a double.
  GrowOutlineBox(store, record);
  EXPECT_EQ(store.sngMaxX, 0.1f);
  EXPECT_DOUBLE_EQ(store.dblMinX, 1e-9);
  EXPECT_EQ(store.sngMaxY, 0.3f);
  EXPECT_DOUBLE_EQ(store.dblMinY, -2);

  udtScatOutline cylinder;
  cylinder.bytKind = kOutlineVorCylinder;
  cylinder.dblOffsetX = 100;
  cylinder.dblY1 = 50;
  cylinder.dblRadius = 10;
  // The circle about (100, 50) reaches 110 and 60; its low side at 90 and 40 leaves the minima
  // alone.
  GrowOutlineBox(store, cylinder);
  EXPECT_EQ(store.sngMaxX, 110.0f);
  EXPECT_EQ(store.sngMaxY, 60.0f);
}

TEST(OutlineGathering, AnEmptyTableFramesTheCourseArray) {
  udtOutlineStore store;
  // Leftover records must go, and the -7 below shows whether the y box was touched.
  store.udtOutlines.resize(3);
  store.dblMinY = -7;
  EmptyOutlineStore(store, -11000);
  EXPECT_EQ(store.OutlineCount(), 0);
  EXPECT_DOUBLE_EQ(store.dblMinX, -11000);
  EXPECT_EQ(store.sngMaxX, 0.0f);
  EXPECT_DOUBLE_EQ(store.dblMinY, -7) << "the y box stays";
  // 0 is on the non-negative side, which takes -100 to 100 instead of a box without width.
  EmptyOutlineStore(store, 0);
  EXPECT_DOUBLE_EQ(store.dblMinX, -100);
  EXPECT_EQ(store.sngMaxX, 100.0f);
}

TEST(OutlineGathering, ReferenceCodeFromTheIterationBits) {
  EXPECT_EQ(ReferenceCodeOf(2), 1);
  // 94 halved is 47, and its low four bits are 15; the 64 drops out.
  EXPECT_EQ(ReferenceCodeOf(30 + 64), 15);
  EXPECT_EQ(ReferenceCodeOf(1), 0);
}

} // namespace
} // namespace tessaly

/*
 * Checks how table text becomes close-up records, extents, drawing order and colours. Most tests
 * type rows into an editor table, read them through its Access(), and compare single fields or
 * whole lists of fields. The fixture holds a point locale for the numbers, and tests about the
 * comma form set their own locale on top. Loops over case tables name the running case with
 * SCOPED_TRACE, so a failure tells which entry broke.
 */
#include "scatterers/close_up_rows.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "scatterers/scat_editor_modes.h"
#include "scatterers/scat_editor_test_support.h"

namespace tessaly {
namespace {

constexpr uint8_t kLocalizer = 0;
constexpr uint8_t kVor = 2;
constexpr uint8_t kTacan = 3;

class CloseUpRowsTest : public ::testing::Test {
protected:
  // The point locale must be active while rows are read, because the helper below writes its
  // coordinates with a decimal point.
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
  // GoogleTest builds a new fixture for each test, so cells typed or filled by one test do not
  // reach the next.
  testing::EditorTable table_;
};

// An ILS plate row: type, material and the plate from (x1, y1) to (x2, y2).
std::vector<std::string> IlsPlate(const char* type, const char* material, double x1, double y1,
                                  double x2, double y2) {
  // std::to_string turns 10 into "10.000000". The last three cells are base 0, height 10 and tilt
  // 0, so tests vary only type, material and position.
  return {type,
          "ft",
          material,
          std::to_string(x1),
          std::to_string(y1),
          std::to_string(x2),
          std::to_string(y2),
          "0",
          "10",
          "0"};
}

// " add" shows that blanks go before the first letter is looked at, and "a" that one letter is
// enough. An empty type counts as subtracted.
TEST_F(CloseUpRowsTest, OnlyALowerCaseAMakesAnIlsPlateAdded) {
  struct Case {
    const char* type;
    double subtract;
  };
  constexpr Case kCases[] = {{"add", 0}, {" add", 0}, {"a", 0},  {"Add", 1},
                             {"", 1},    {"sub", 1},  {"ADD", 1}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.type);
    table_.Row(1, IlsPlate(c.type, "steel", 0, 0, 10, 0));
    EXPECT_EQ(ReadCloseUpRow(kEditorIlsPlate, kLocalizer, 1, table_.Access(), {}).dblSubtract,
              c.subtract);
  }
}

// The "sub" row proves that cylinders and VOR wires ignore column 1, while a VOR plate follows it.
// The ILS wire gets 1 because its column 1 holds the coordinate "1".
TEST_F(CloseUpRowsTest, WiresAreSubtractedInIlsAndCylindersAndWiresAddedInVor) {
  table_.Row(1, {"1", "2", "3", "4", "5", "6", "7"});
  EXPECT_EQ(ReadCloseUpRow(kEditorIlsWire, kLocalizer, 1, table_.Access(), {}).dblSubtract, 1);
  table_.Row(1, {"sub", "2", "3", "4", "5", "6", "7"});
  EXPECT_EQ(ReadCloseUpRow(kEditorVorCylinder, kVor, 1, table_.Access(), {}).dblSubtract, 0);
  EXPECT_EQ(ReadCloseUpRow(kEditorVorWire, kVor, 1, table_.Access(), {}).dblSubtract, 0);
  EXPECT_EQ(ReadCloseUpRow(kEditorVorPlate, kVor, 1, table_.Access(), {}).dblSubtract, 1);
}

TEST_F(CloseUpRowsTest, MaterialNamesGiveTheirIndexIgnoringCaseAndBlanks) {
  struct Case {
    const char* material;
    uint8_t navaid;
    double index;
  };
  // An unknown name and an empty cell both end at index 0, the same as steel. The pair of "glass"
  // rows under different navaids shows that the scenario, not the text, decides whether the cell
  // is read.
  constexpr Case kCases[] = {
      {"glass", kLocalizer, 5}, {" glass ", kLocalizer, 5}, {"GLASS", kLocalizer, 5},
      {"soil", kLocalizer, 10}, {"Aluminum", 1, 1},         {"copper", kLocalizer, 0},
      {"", kLocalizer, 0},      {"glass", kVor, 0}, // a VOR table's material is not read
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.material);
    table_.Row(1, IlsPlate("add", c.material, 0, 0, 10, 0));
    EXPECT_EQ(ReadCloseUpRow(kEditorIlsPlate, c.navaid, 1, table_.Access(), {}).dblMaterial,
              c.index);
  }
}

// A different value in each column makes a swapped or shifted column show up as a wrong number.
TEST_F(CloseUpRowsTest, ColumnsOfEachLayoutFillTheirFields) {
  // Every cell holds its column number times 10.
  for (int col = 1; col <= 12; ++col)
    table_.Cell(1, col) = std::to_string(col * 10);
  const CloseUpRowRecord plate =
      ReadCloseUpRow(kEditorIlsPlate, kLocalizer, 1, table_.Access(), {});
  EXPECT_EQ((std::vector<double>{plate.dblX1, plate.dblY1, plate.dblX2, plate.dblY2, plate.dblBase,
                                 plate.dblHeight, plate.dblTilt, plate.dblBottom}),
            (std::vector<double>{40, 50, 60, 70, 80, 90, 100, 80}));
  const CloseUpRowRecord wire = ReadCloseUpRow(kEditorIlsWire, kLocalizer, 1, table_.Access(), {});
  // This layout has no base column, so the foot stays at 0 and both heights count from there.
  EXPECT_EQ((std::vector<double>{wire.dblX1, wire.dblY1, wire.dblHeight, wire.dblX2, wire.dblY2,
                                 wire.dblHeight2, wire.dblBottom}),
            (std::vector<double>{10, 20, 30, 40, 50, 60, 0}));
  const CloseUpRowRecord vor_plate = ReadCloseUpRow(kEditorVorPlate, kVor, 1, table_.Access(), {});
  // The 70 of column 7 is missing from the expected list because that column is not read. The foot
  // is 80 + 90 = 170.
  EXPECT_EQ((std::vector<double>{vor_plate.dblX1, vor_plate.dblY1, vor_plate.dblX2, vor_plate.dblY2,
                                 vor_plate.dblGroundElev, vor_plate.dblBase, vor_plate.dblHeight,
                                 vor_plate.dblTilt, vor_plate.dblBottom}),
            (std::vector<double>{30, 40, 50, 60, 80, 90, 100, 110, 170}));
  const CloseUpRowRecord cylinder =
      ReadCloseUpRow(kEditorVorCylinder, kVor, 1, table_.Access(), {});
  // Column 4 gives 40 / 2 = 20 as the radius, and the foot is 60 + 70 = 130. Columns 5 and 10 are
  // not read, and point 2 stays at 0.
  EXPECT_EQ((std::vector<double>{cylinder.dblX1, cylinder.dblY1, cylinder.dblRadius,
                                 cylinder.dblGroundElev, cylinder.dblBase, cylinder.dblHeight,
                                 cylinder.dblRotation, cylinder.dblSectorStart,
                                 cylinder.dblSectorEnd, cylinder.dblBottom, cylinder.dblX2}),
            (std::vector<double>{20, 30, 20, 60, 70, 80, 90, 110, 120, 130, 0}));
  const CloseUpRowRecord vor_wire = ReadCloseUpRow(kEditorVorWire, kVor, 1, table_.Access(), {});
  // The foot of a VOR wire is its base alone, so 50 appears twice.
  EXPECT_EQ((std::vector<double>{vor_wire.dblX1, vor_wire.dblY1, vor_wire.dblX2, vor_wire.dblY2,
                                 vor_wire.dblBase, vor_wire.dblHeight, vor_wire.dblHeight2,
                                 vor_wire.dblBottom}),
            (std::vector<double>{10, 20, 30, 40, 50, 60, 70, 50}));
  EXPECT_EQ(vor_wire.intGridRow, 1);
  EXPECT_EQ(vor_wire.bytShow, 1);
  EXPECT_EQ(vor_wire.bytKind, kEditorVorWire);
}

TEST_F(CloseUpRowsTest, ValuesAreReadInTheLocaleAndNonNumbersCountZero) {
  // Replaces the fixture's point locale for the rest of this test.
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  table_.Row(1, {"12,5", "abc", "", "-3,25", "1.5x"});
  const CloseUpRowRecord wire = ReadCloseUpRow(kEditorVorWire, kVor, 1, table_.Access(), {});
  EXPECT_EQ(wire.dblX1, 12.5);
  EXPECT_EQ(wire.dblY1, 0);
  EXPECT_EQ(wire.dblX2, 0);
  EXPECT_EQ(wire.dblY2, -3.25);
  EXPECT_EQ(wire.dblBase, 0);
}

// The row holds good numbers, so the zeros can only come from the navaid test in ReadCloseUpRow.
// Type 4 reads the same cells and gets 400.
TEST_F(CloseUpRowsTest, IlsPlatesInAVorOrTacanScenarioKeepZeroGeometry) {
  table_.Row(1, IlsPlate("add", "steel", 100, 200, 300, 400));
  for (const uint8_t navaid : {kVor, kTacan}) {
    const CloseUpRowRecord plate = ReadCloseUpRow(kEditorIlsPlate, navaid, 1, table_.Access(), {});
    EXPECT_EQ(plate.dblX1, 0);
    EXPECT_EQ(plate.dblY2, 0);
  }
  EXPECT_EQ(ReadCloseUpRow(kEditorIlsPlate, 4, 1, table_.Access(), {}).dblY2, 400);
}

TEST_F(CloseUpRowsTest, ExtentsTakeCylindersWithTheirRadius) {
  // The centre is (100, 50) and the diameter 20, so the radius of 10 gives 90 to 110 in x and 40
  // to 60 in y. The top is base 0 plus height 30.
  table_.Row(1, {"steel", "100", "50", "20", "yes", "0", "0", "30", "0", "0", "0", "360"});
  const CloseUpRows rows = ReadCloseUpRows(kEditorVorCylinder, kVor, 1, table_.Access(), {});
  EXPECT_EQ(rows.extents.dblMinX, 90);
  EXPECT_EQ(rows.extents.dblMaxX, 110);
  EXPECT_EQ(rows.extents.dblMinY, 40);
  EXPECT_EQ(rows.extents.dblMaxY, 60);
  EXPECT_EQ(rows.extents.dblMaxTop, 30);
}

// Without the second row the minima would be 200 and 300; the zeros pull both to 0 and leave the
// maxima alone.
TEST_F(CloseUpRowsTest, ExtentsCountEveryRowAZeroRowToo) {
  table_.Row(1, {"200", "300", "0", "400", "500"});
  table_.Row(2, {"0", "0", "0", "0", "0"});
  const CloseUpRows rows = ReadCloseUpRows(kEditorIlsWire, kLocalizer, 2, table_.Access(), {});
  EXPECT_EQ(rows.extents.dblMinX, 0);
  EXPECT_EQ(rows.extents.dblMaxX, 400);
  EXPECT_EQ(rows.extents.dblMinY, 0);
  EXPECT_EQ(rows.extents.dblMaxY, 500);
}

// Sorting moves the records but not the table row stored in them, so that number reveals the new
// order.
std::vector<int> DrawingOrder(const CloseUpRows& rows) {
  std::vector<int> order;
  for (const CloseUpRowRecord& record : rows.records)
    order.push_back(record.intGridRow);
  return order;
}

TEST_F(CloseUpRowsTest, AddedPlatesComeFirstFarthestFromTheEyeFirst) {
  struct Case {
    const char* name;
    const char* type1;
    double distance1;
    const char* type2;
    double distance2;
    std::vector<int> order;
  };
  // In the first case the subtracted plate is farther away, 500 against 300, and still comes last:
  // the flag outranks the distance.
  const Case kCases[] = {
      {"subtracted behind added", "sub", 500, "add", 300, {2, 1}},
      {"added by distance", "add", 100, "add", 400, {2, 1}},
      {"already in order", "add", 400, "add", 100, {1, 2}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Plates centred on the X axis, the eye at (0, -0): distance = midpoint's X.
    table_.Row(1, IlsPlate(c.type1, "steel", c.distance1 - 10, 0, c.distance1 + 10, 0));
    table_.Row(2, IlsPlate(c.type2, "steel", c.distance2 - 10, 0, c.distance2 + 10, 0));
    const CloseUpRows rows = ReadCloseUpRows(kEditorIlsPlate, kLocalizer, 2, table_.Access(), {});
    EXPECT_EQ(DrawingOrder(rows), c.order);
  }
}

// The midpoint is (30, 40), so the offsets from the eye are 30 and 40 + 500 = 540.
TEST_F(CloseUpRowsTest, EyeDistanceIsTheMidpointsPlanDistanceFromTheEye) {
  table_.Row(1, IlsPlate("add", "steel", 0, 0, 60, 80));
  EXPECT_DOUBLE_EQ(
      ReadCloseUpRow(kEditorIlsPlate, kLocalizer, 1, table_.Access(), {0, -500}).dblEyeDistance,
      std::sqrt(30.0 * 30.0 + 540.0 * 540.0));
}

// VOR plates get no eye distance, so all six tie at 0 and only the flag separates them. The
// expected list pins how the sort treats ties: a stable sort would give 1, 3, 5, 6, 2, 4 and fail
// here.
TEST_F(CloseUpRowsTest, VorPlatesWithSubtractedRowsEndInThePassesOrder) {
  for (int row = 1; row <= 6; ++row)
    table_.Row(row, {row == 2 || row == 4 ? "sub" : "add", "steel", "0", "0", "10", "0"});
  const CloseUpRows rows = ReadCloseUpRows(kEditorVorPlate, kVor, 6, table_.Access(), {});
  EXPECT_EQ(DrawingOrder(rows), (std::vector<int>{3, 1, 5, 6, 2, 4}));
}

TEST_F(CloseUpRowsTest, EmptyCellsAreFilledOnlyForTheScenariosOwnLayouts) {
  struct Case {
    const char* name;
    NumericLocale locale;
    uint8_t navaid;
    const char* ground_plane;
    const char* base;
  };
  const Case kCases[] = {
      {"VOR, point", ScopedNumericLocale::Point(), kVor, "yes", "0.0"},
      {"VOR, comma", ScopedNumericLocale::Comma(), kVor, "yes", "0,0"},
      {"TACAN", ScopedNumericLocale::Point(), kTacan, "", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ScopedNumericLocale locale(c.locale);
    // A new table for each case, because the fill writes into the cells and would leave nothing
    // empty for the next one.
    testing::EditorTable table;
    table.Row(1, {"add", "steel", "0", "0", "10", "0", "", "5", "", "20", "0", ""});
    // The returned rows are ignored; what matters here is what the call writes into the table.
    ReadCloseUpRows(kEditorVorPlate, c.navaid, 1, table.Access(), {});
    EXPECT_EQ(table.Cell(1, 7), c.ground_plane);
    EXPECT_EQ(table.Cell(1, 9), c.base);
    EXPECT_EQ(table.Cell(1, 12), ""); // the comment stays empty
  }
}

// The last two cases pair a layout with the wrong navaid family; their range from 0 to -1 holds no
// column, so every cell must stay empty.
TEST_F(CloseUpRowsTest, EachLayoutFillsItsOwnColumns) {
  struct Case {
    uint8_t mode;
    uint8_t navaid;
    int first_filled, last_filled, ground_plane;
  };
  constexpr Case kCases[] = {
      {kEditorIlsPlate, kLocalizer, 3, 10, 0}, {kEditorIlsWire, kLocalizer, 3, 7, 0},
      {kEditorVorPlate, kVor, 3, 11, 7},       {kEditorVorCylinder, kVor, 3, 12, 5},
      {kEditorVorWire, kVor, 3, 8, 0},         {kEditorVorWire, kLocalizer, 0, -1, 0},
      {kEditorIlsPlate, kVor, 0, -1, 0},
  };
  for (const Case& c : kCases) {
    // Packs both inputs into one number for the trace: mode 5 with navaid 0 shows as 50.
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.navaid);
    testing::EditorTable table;
    FillEmptyCloseUpCells(c.mode, c.navaid, 1, table.Access());
    // Runs to 14, past the widest filled range of 12, to catch a fill that goes too far.
    for (int col = 1; col <= 14; ++col) {
      const bool filled = col >= c.first_filled && col <= c.last_filled;
      EXPECT_EQ(table.Cell(1, col), !filled ? "" : col == c.ground_plane ? "yes" : "0.0") << col;
    }
  }
}

// Needs no fixture, since the scheme depends on neither table nor locale.
TEST(CloseUpColourSchemeTest, DarkOnWhiteSwapsBackAndFore) {
  const CloseUpColours normal = CloseUpColourScheme(0);
  EXPECT_EQ(normal.lngBackColour, 0x000000u);
  EXPECT_EQ(normal.lngForeColour, 0xFFFFFFu);
  EXPECT_EQ(normal.lngAccentColour, 0x00FFFFu); // yellow
  EXPECT_EQ(normal.lngGridColour, 0x808000u);   // teal
  EXPECT_EQ(normal.lngRunwayColour, kSystemButtonFace);
  const CloseUpColours dark = CloseUpColourScheme(1);
  EXPECT_EQ(dark.lngBackColour, 0xFFFFFFu);
  EXPECT_EQ(dark.lngForeColour, 0x000000u);
  // In the 0x00BBGGRR order used here this is a light red.
  EXPECT_EQ(dark.lngAccentColour, 0x8080FFu);
  EXPECT_EQ(dark.lngGridColour, 0xE0E0E0u);
  EXPECT_EQ(dark.lngRunwayColour, 0x808080u);
}

} // namespace
} // namespace tessaly

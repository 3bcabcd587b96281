/*
 * Tests the outline from its parts up to the whole: slider scale, length table, end-point
 * geometry, then ApplyAircraftOutline on a row held in a map. The fixture uses spans that give
 * ratio 1, so expected cells follow from length, magnification and angle alone. A decimal-point
 * locale is set wherever numbers are formatted or read as text.
 */
#include "services/aircraft_outline.h"

#include <map>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/number_text.h"

namespace tessaly {
namespace {

TEST(MagnificationFromSlider, TicksReadTheirMarks) {
  struct Case {
    int value;
    const char* shown;
  };
  // Values between ticks check the interpolation: 500 gives 0.1 + 0.9 * 0.5 = 0.55, and 5500 gives
  // 10 + 40 * 0.5 = 30.
  const Case cases[] = {{0, "0.10"},     {500, "0.55"},  {1000, "1.00"}, {2000, "2.00"},
                        {2500, "2.50"},  {3000, "3.00"}, {4500, "7.50"}, {5000, "10.00"},
                        {5500, "30.00"}, {6000, "50.00"}};
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FormatWithPattern(MagnificationFromSlider(c.value), "##0.00#"), c.shown);
  }
}

TEST(AircraftLength, ByType) {
  // The 747 is the long one (about 231 ft), the 767-200 about 159 ft.
  EXPECT_FLOAT_EQ(AircraftLength("727"), 153.2f);
  EXPECT_FLOAT_EQ(AircraftLength("747"), 231.0f);
  EXPECT_FLOAT_EQ(AircraftLength("767"), 159.17f);
  // A type outside the table falls back to 159.17, the same length as the 767.
  EXPECT_FLOAT_EQ(AircraftLength("A380"), 159.17f);
}

TEST(AircraftEndPoint, StretchesTheShorterAxis) {
  // Wide plot: 1000 by 250, so Y is drawn at half the scale of X and ratio is .5.
  const PlotPoint wide = AircraftEndPoint({10, 20}, "747", 0, 2, {1000, 250});
  // Length 231 times magnification 2 is 462; divided by ratio 0.5 it is 924, so the end lies at x
  // = 934.
  EXPECT_NEAR(wide.x, 10 + 462 / 0.5, 1e-3);
  EXPECT_NEAR(wide.y, 20, 1e-9);
  // Tall plot: 100 by 400, ratio 8 applies to Y.
  const PlotPoint tall = AircraftEndPoint({0, 0}, "747", 90, 1, {100, 400});
  EXPECT_NEAR(tall.x, 0, 1e-3);
  // At 90 degrees the whole length falls on Y: 231 * 8 = 1848. X is only near 0, as the cosine of
  // a rounded angle is not exactly zero.
  EXPECT_NEAR(tall.y, 231 * 8, 1e-3);
  // An X axis without span counts ratio 1.
  const PlotPoint flat = AircraftEndPoint({0, 0}, "727", 0, 1, {0, 0});
  EXPECT_NEAR(flat.x, 153.2, 1e-4);
}

// The overlay editor's row as the outline sees it: a cell per column, empty until written.
class MapRow final : public OverlayRow {
public:
  std::string Cell(int column) const override {
    // Looks the column up with find, since operator[] would add an empty cell on a mere read.
    const auto cell = cells.find(column);
    return cell == cells.end() ? std::string() : cell->second;
  }
  void SetCell(int column, const std::string& text) override { cells[column] = text; }
  std::map<int, std::string> cells;
};

class AircraftOutlineTest : public ::testing::Test {
protected:
  void SetUp() override {
    shared_.udtPlotSettings.dblCritXLeft = -500;
    shared_.udtPlotSettings.dblCritXRight = 500;
    shared_.udtPlotSettings.dblCritYBottom = 0;
    // The spans are 1000 and 500, so 2 * 500 / 1000 = 1 and neither axis is stretched.
    shared_.udtPlotSettings.dblCritYTop = 500; // ratio 1
    dialog_.sldMag = 1000;
  }
  void Apply() { ApplyAircraftOutline(dialog_, shared_, &row_); }

  // Declared first, so the locale is in force before the other members are built and until they
  // are destroyed.
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
  MapRow row_;
  // Refers to the map inside `row_`, which must therefore be declared before it; tests set and
  // read cells through this name.
  std::map<int, std::string>& cells_ = row_.cells;
  MessageDialogState dialog_ = LoadedMessageDialog();
  SharedState shared_;
};

TEST_F(AircraftOutlineTest, FillsEmptyCellsAndWritesTheEndPoint) {
  dialog_.txtInput2.text = "";
  Apply();
  EXPECT_EQ(dialog_.txtInput2.text, "0");
  EXPECT_EQ(dialog_.lblMag, "1.00");
  EXPECT_EQ(cells_[2], "0");
  EXPECT_EQ(cells_[3], "0");
  EXPECT_EQ(cells_[8], "747");
  EXPECT_EQ(cells_[4], "231.00"); // the 747's length
  EXPECT_EQ(cells_[5], "0.00");
  EXPECT_EQ(shared_.udtPlotSettings.bytPlotFlags & 1, 1);
}

TEST_F(AircraftOutlineTest, UsesTheRowsStartTypeAndTheAngle) {
  cells_ = {{2, " 100 "}, {3, "50"}, {8, "747"}};
  dialog_.txtInput2.text = "90";
  dialog_.sldMag = 2000; // twice the size
  Apply();
  EXPECT_EQ(cells_[4], "100.00");
  // The start 50 plus 231 * 2 = 462 gives 512. The blanks around " 100 " are trimmed before the
  // number is read.
  EXPECT_EQ(cells_[5], "512.00");
  EXPECT_EQ(dialog_.lblMag, "2.00");
}

TEST_F(AircraftOutlineTest, AnAngleThatIsNoNumberChangesNoCell) {
  cells_ = {{2, "1"}, {3, "2"}, {4, "old"}, {5, "old"}, {8, "727"}};
  dialog_.txtInput2.text = "north";
  Apply();
  // The old end point stays and the flag is not set, because the angle is checked before the row
  // is touched.
  EXPECT_EQ(cells_[4], "old");
  EXPECT_EQ(shared_.udtPlotSettings.bytPlotFlags, 0);
}

TEST(AircraftOutlineWithoutEditor, OnlyShowsTheMagnification) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  MessageDialogState dialog = LoadedMessageDialog();
  SharedState shared;
  dialog.sldMag = 6000;
  dialog.txtInput2.text = "45";
  ApplyAircraftOutline(dialog, shared, nullptr);
  EXPECT_EQ(dialog.lblMag, "50.00");
  EXPECT_EQ(shared.udtPlotSettings.bytPlotFlags, 0);
}

} // namespace
} // namespace tessaly

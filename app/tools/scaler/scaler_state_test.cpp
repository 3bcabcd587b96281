/*
 * Checks the state rules without a window: the pull target, the reset at load, the unit caption,
 * the drop panels and the two conversions. Most tests run a table of cases and build fresh state
 * for each, while the conversion tests share a fixture whose axis angle or scale length each case
 * sets again. Where a reset or a refusal is tested, the fields first get other values, so that an
 * unchanged field can be told from one that was written.
 */
#include "tools/scaler/scaler_state.h"

#include <vector>

#include <gtest/gtest.h>

namespace tessaly::scaler {
namespace {

TEST(PullTargetTest, TheEditorTitleNamesTheLayoutThatReceivesRows) {
  struct Case {
    const char* title;
    std::uint8_t target;
  };
  constexpr Case kCases[] = {
      {"Create Plate Scatterer", 1},
      {"Create ILS Wire Scatterer", 2},
      {"Create VOR Plate Scatterer", 3},
      {"Create VOR Wire Scatterer", 4},
      {"Create VOR Cylindrical Scatterer", 0},
      {"create vor wire scatterer", 4}, // compared in capitals
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(PullTargetFor(c.title), c.target);
    DimensionScalerState state;
    // With the command word and a visible editor, the load must store exactly the target that the
    // title alone gives.
    ResetForLoad(state, "PullScatFromImage", c.title, true);
    EXPECT_EQ(state.bytPullTarget, c.target);
  }
}

TEST(PullTargetTest, PullNeedsTheExactCommandWordAndTheEditorOnTheScreen) {
  struct Case {
    const char* mailbox;
    bool editorVisible;
    std::uint8_t target;
  };
  constexpr Case kCases[] = {
      {"PullScatFromImage", true, 4},
      {"PullScatFromImage", false, 0}, // a word left from an earlier pull, editor closed
      {">>3", true, 0},                // another dialog's answer
      {"PullScatFromImage ", true, 0},
      {"", true, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << '"' << c.mailbox << "\" " << c.editorVisible);
    DimensionScalerState state;
    // Starting from 2 proves that a refused pull is written as 0 and not just left alone.
    state.bytPullTarget = 2; // a pull of an earlier opening
    ResetForLoad(state, c.mailbox, "Create VOR Wire Scatterer", c.editorVisible);
    EXPECT_EQ(state.bytPullTarget, c.target);
  }
}

TEST(LoadTest, ResetsOnlyWhatTheOpeningResetsAndClearsTheLayoutRecord) {
  DimensionScalerState state;
  // Each field gets a value that differs from both its default and its reset value, so a missed
  // reset and a wrongly cleared field both show.
  state.sngZoom = 2.5f;
  state.sngViewX = 40;
  state.sngViewY = 7;
  state.bytScaleStep = 4;
  state.bytCircleStep = 2;
  state.bytOriginLock = 1;
  state.bytGSMode = 1;
  state.bytAxesStep = 3;
  state.bytCursorMode = 1;
  state.sngPrevZoom = 1.5f;
  state.lngLastHeight = 9000;
  state.lngLastWidth = 12000;
  state.strPicturePath = "/pictures/site.jpg";
  ResetForLoad(state, "", "", false);
  EXPECT_EQ(state.sngZoom, 1);
  EXPECT_EQ(state.sngViewX, 0);
  EXPECT_EQ(state.sngViewY, 0);
  EXPECT_EQ(state.bytScaleStep, 0);
  EXPECT_EQ(state.bytCircleStep, 0);
  EXPECT_EQ(state.bytOriginLock, 0);
  EXPECT_EQ(state.bytGSMode, 0);
  // A reopened window at its old size must still lay out and paint.
  EXPECT_EQ(state.lngLastHeight, 0);
  EXPECT_EQ(state.lngLastWidth, 0);
  // Kept across openings.
  EXPECT_EQ(state.bytAxesStep, 3);
  EXPECT_EQ(state.bytCursorMode, 1);
  EXPECT_EQ(state.sngPrevZoom, 1.5f);
  EXPECT_EQ(state.strPicturePath, "/pictures/site.jpg");
}

TEST(ScaleUnitTest, FeetOrMetres) {
  // Only 0 means feet; the other values tried below must all give the metre caption.
  EXPECT_STREQ(ScaleUnitCaption(0), "ft =");
  for (std::uint8_t unit : {1, 2, 4})
    EXPECT_STREQ(ScaleUnitCaption(unit), "m =");
}

TEST(DropPanelsTest, TheScalePanelIsNeverDownWithAnother) {
  enum Button { File, Scale, Axes };
  struct Case {
    const char* name;
    std::vector<Button> presses;
    bool file, scale, axes;
  };
  const Case kCases[] = {
      {"Scale twice", {Scale, Scale}, false, false, false},
      {"Scale once", {Scale}, false, true, false},
      {"File then Scale", {File, Scale}, false, true, false},
      {"Scale then File", {Scale, File}, true, false, false},
      {"File then Axes", {File, Axes}, true, false, true},
      {"Scale then Axes", {Scale, Axes}, false, false, true},
      {"Axes then Scale", {Axes, Scale}, false, true, true}, // Scale sends only File up
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case starts with all three panels up, so the presses alone decide the outcome.
    DropPanels panels;
    for (Button press : c.presses) {
      if (press == File)
        ToggleFilePanel(panels);
      else if (press == Scale)
        ToggleScalePanel(panels);
      else
        ToggleAxesPanel(panels);
    }
    EXPECT_EQ(panels.FileDown(), c.file);
    EXPECT_EQ(panels.ScaleDown(), c.scale);
    EXPECT_EQ(panels.AxesDown(), c.axes);
    // A panel down stands at 0 with its buttons pushed below it; up at -540 over them.
    EXPECT_EQ(panels.fraFileTop, c.file ? 0 : -540);
    EXPECT_EQ(panels.fraFileDropTop, c.file ? 540 : 0);
    EXPECT_EQ(panels.fraScaleTop, c.scale ? 0 : -540);
    EXPECT_EQ(panels.fraAxesTop, c.axes ? 0 : -540);
  }
}

// Sets the origin to (200, 300) and a scale line of 100 pixels; with the typed length "10" used by
// the tests, one pixel is 0.1 drawing units.
class ConversionTest : public ::testing::Test {
protected:
  ConversionTest() {
    state_.sngOriginX = 200;
    state_.sngOriginY = 300;
    state_.sngScalePixels = 100;
  }
  DimensionScalerState state_;
};

TEST_F(ConversionTest, PicturePointsAndDrawingCoordinatesConvertBothWays) {
  struct Case {
    const char* name;
    float axisAngle;
    float imgX, imgY; // picture pixels
    float x, y;       // drawing units, 10 to 100 pixels
  };
  // Picture y grows downwards and drawing y upwards, so a picture point above the origin has a
  // positive y. At an axis angle of 90 the drawing's x axis points down the picture, which puts
  // (10, 0) 100 pixels below the origin.
  constexpr Case kCases[] = {
      {"origin", 0, 200, 300, 0, 0},
      {"right of the origin", 0, 300, 300, 10, 0},
      {"above the origin", 0, 200, 200, 0, 10},
      {"left and below", 0, 150, 350, -5, -5},
      {"axes turned a quarter clockwise", 90, 200, 400, 10, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    state_.sngAxisAngle = c.axisAngle;
    float x = c.imgX, y = c.imgY;
    ImageToWorld(state_, "10", x, y);
    EXPECT_NEAR(x, c.x, 1e-4);
    EXPECT_NEAR(y, c.y, 1e-4);
    // The way back starts from the table's values, not from the result above, so errors in the two
    // directions cannot cancel out.
    float imgX = c.x, imgY = c.y;
    WorldToImage(state_, "10", imgX, imgY);
    // The tolerance is ten times the one above because one drawing unit is 10 pixels here; both
    // allow the same distance.
    EXPECT_NEAR(imgX, c.imgX, 1e-3);
    EXPECT_NEAR(imgY, c.imgY, 1e-3);
  }
}

TEST_F(ConversionTest, AnUnusableScaleGivesTheSignalValueInX) {
  struct Case {
    const char* feet;
    std::int32_t pixels;
  };
  // The first three lengths fail as numbers despite a good scale line; the last is a good number
  // with no scale line.
  constexpr Case kCases[] = {{"", 100}, {"ten", 100}, {"10 ft", 100}, {"10", 0}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << '"' << c.feet << "\" " << c.pixels);
    state_.sngScalePixels = c.pixels;
    float x = 300, y = 250;
    ImageToWorld(state_, c.feet, x, y);
    EXPECT_EQ(x, kNoScale);
    EXPECT_EQ(y, 250); // left as it was
    // The first conversion left kNoScale in x, so both inputs are set again before the other
    // direction is tried.
    x = 10, y = 20;
    WorldToImage(state_, c.feet, x, y);
    EXPECT_EQ(x, kNoScale);
    EXPECT_EQ(y, 20);
  }
}

} // namespace
} // namespace tessaly::scaler

/*
 * Exercises the Prev. View button on a real plan picture. The fixture draws a known view and
 * stores it, the tests move away by a click or write the stored edges directly, and a press of
 * Image3 is then judged by the picture's scale, the centres and, for the early stops, a pixel that
 * a redraw would have changed.
 */
#include "views/plan_previous_view.h"

#include <cmath>

#include <QCheckBox>
#include <QImage>

#include "views/plan_expand_test_support.h"
#include "views/plan_mouse.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

struct PictureWindow {
  double left, top, width, height;
};

// The window is rebuilt from its centre and width through the outline box's single
// precision edges: equal to a single's precision.
void ExpectSameWindow(const PictureWindow& a, const PictureWindow& b) {
  // For a window 13000 wide this allows a difference of 0.013.
  const double tolerance = 1e-6 * b.width;
  EXPECT_NEAR(a.left, b.left, tolerance);
  EXPECT_NEAR(a.top, b.top, tolerance);
  EXPECT_NEAR(a.width, b.width, tolerance);
  EXPECT_NEAR(a.height, b.height, tolerance);
}

class PlanPreviousViewTest : public PlanPanelButtonsTest {
protected:
  PlanPreviousViewTest() {
    PlanFrame().Plotter->setFixedSize(400, 300);
    PlanFrame().chkAutoZoom->setChecked(false);
    PlanViewState& view = PlanFrame().udtPlanView;
    view.dblViewCentreX = 0;
    view.dblViewCentreY = 0;
    PlanFrame().Plotter->ScaleWidth(13000);
    Redraw();
    // Stored after the redraw, so the stored view matches the picture each test starts from.
    PlanMouseOf().StorePlotterScale();
  }
  PictureWindow Window() const {
    const platform::PictureBox& plotter = *PlanFrame().Plotter;
    return {plotter.ScaleLeft(), plotter.ScaleTop(), plotter.ScaleWidth(), plotter.ScaleHeight()};
  }
  // A click that re-centres the manual view on a plan point, storing the view it leaves.
  void ClickPlan(float x, float y) {
    PlanMouse& mouse = PlanMouseOf();
    mouse.Plotter_MouseDown(kLeftButton, 0, x, y);
    mouse.Plotter_MouseUp(kLeftButton, 0, x, y);
  }
};

TEST_F(PlanPreviousViewTest, PressingTwiceReturnsToTheFirstView) {
  const PictureWindow first = Window();
  ClickPlan(2000, 1000);
  const PictureWindow second = Window();
  // Proves that the click really moved the window; otherwise the comparisons below could pass
  // without any swap.
  ASSERT_GT(std::abs(second.left - first.left), 1000);

  Press("Image3");
  ExpectSameWindow(Window(), first);
  EXPECT_EQ(PlanFrame().udtPlanView.dblViewCentreX, 0);
  EXPECT_FALSE(PlanFrame().chkAutoZoom->isChecked());
  Press("Image3");
  ExpectSameWindow(Window(), second);
  EXPECT_EQ(PlanFrame().udtPlanView.dblViewCentreX, 2000);
  EXPECT_EQ(PlanFrame().udtPlanView.dblViewCentreY, 1000);
}

TEST_F(PlanPreviousViewTest, AStoredWindowWithoutHeightOrWidthStopsWithoutARedraw) {
  struct Case {
    const char* what;
    double left, right, top, bottom;
    PictureWindow after; // the picture's scale left behind
  };
  // With no height only the top changes, to 50. With no width the top, the height (-40 - 50 = -90)
  // and the left change, and the width stays.
  const PictureWindow now = Window();
  const Case cases[] = {
      {"no height", -100, 100, 50, 50, {now.left, 50, now.width, now.height}},
      {"no width", 70, 70, 50, -40, {70, 50, now.width, -90}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts from a fresh drawing and the same scale, since the row before left its own
    // partial changes behind.
    Redraw();
    PlanViewState& view = PlanFrame().udtPlanView;
    PlanFrame().Plotter->ScaleLeft(now.left);
    PlanFrame().Plotter->ScaleTop(now.top);
    PlanFrame().Plotter->ScaleWidth(now.width);
    PlanFrame().Plotter->ScaleHeight(now.height);
    view.dblPrevViewLeft = c.left;
    view.dblPrevViewRight = c.right;
    view.dblPrevViewTop = c.top;
    view.dblPrevViewBottom = c.bottom;
    view.dblViewCentreX = 0;
    view.dblViewCentreY = 0;
    view.sngPrevCentreX = 300;
    view.sngPrevCentreY = 200;
    // Clearing to a marker colour wipes the drawing, so the marker survives at the middle pixel
    // only if the press draws nothing over it.
    PlanFrame().Plotter->BackColor(0x123456);
    PlanFrame().Plotter->Cls();
    Press("Image3");
    ExpectSameWindow(Window(), c.after);
    // BackColor takes red from the low byte while the image's pixel has it in the high one, so
    // 0x123456 reads back as 0x563412; the mask drops alpha.
    EXPECT_EQ(PlanFrame().Plotter->Image().pixel(200, 150) & 0xFFFFFF, 0x563412u) << "not redrawn";
    // The centres were swapped before the stop.
    EXPECT_EQ(view.dblViewCentreX, 300);
    EXPECT_EQ(view.sngPrevCentreY, 0);
  }
}

} // namespace
} // namespace tessaly

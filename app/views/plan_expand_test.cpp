/*
 * Clicks the real buttons of a test main window and checks the enlarged plot in 2-D and in 3-D.
 * The 2-D test goes through a whole expand and collapse cycle and compares geometry, captions,
 * covered frames and image size. The 3-D test checks that the render target follows the picture's
 * new size and that the scene reaches its far corner.
 */
#include "views/plan_expand.h"

#include <QApplication>
#include <QLabel>

#include "views/plan_expand_test_support.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

// Windows colour values (red in the low byte) as the picture gives them back.
constexpr int64_t kSkyLit = 0xFFF04E;

class PlanExpandTest : public PlanPanelButtonsTest {
protected:
  PlanExpandTest() {
    // 1000 pixels are 15000 twips at 96 dots per inch: the enlarged picture is
    // 15000 - ((15000 - 9700) / 1820 * 1600 + 1520) = 8820.7 twips high (588 pixels) and
    // 4476 / 3000 of that wide (877 pixels).
    main_->resize(1400, 1000);
    main_->show();
    QApplication::processEvents();
  }
  // Positions are taken relative to the central widget, because the picture's direct parent itself
  // moves when the plot is enlarged.
  QRect PlotterInWindow() {
    return QRect(PlanFrame().Plotter->mapTo(main_->centralWidget(), QPoint(0, 0)),
                 PlanFrame().Plotter->size());
  }
  // The label must exist, since the search result is used without a check.
  QString Text(const char* label) { return main_->findChild<QLabel*>(label)->text(); }
};

TEST_F(PlanExpandTest, EnlargingLaysThePictureOverTheFramesAndCollapsingPutsItBack) {
  // The expected 588 and 877 pixels hold only at 15 twips to the pixel, which is 96 dots per inch.
  ASSERT_EQ(PlanFrame().Plotter->logicalDpiY(), 96);
  Redraw();
  // Kept as the reference that the collapsed picture has to match exactly in both position and
  // size.
  const QRect normal = PlotterInWindow();
  EXPECT_EQ(Text("Label60"), "Expand Plot");

  Press("Image1");
  EXPECT_TRUE(PlotIsEnlarged());
  EXPECT_EQ(Text("Label60"), "Collapse Plot");
  const QRect enlarged = PlotterInWindow();
  EXPECT_EQ(enlarged.topLeft(),
            Control("fraFacility")->mapTo(main_->centralWidget(), QPoint(0, 0)));
  EXPECT_EQ(enlarged.height(), 588);
  EXPECT_EQ(enlarged.width(), 877);
  EXPECT_FALSE(Control("fraScatter")->isVisible());
  EXPECT_FALSE(Control("fraDefineTraces")->isVisible());
  EXPECT_TRUE(Control("Shape2")->isVisible());
  // Shape2 has to enclose the whole picture, or its border would be hidden under the plot frame
  // stacked above it.
  EXPECT_TRUE(Control("Shape2")->geometry().contains(enlarged));
  EXPECT_EQ(Text("lblTip"), " Click 'Expand Plot' button to return to Normal View");
  EXPECT_TRUE(Control("Image1")->isVisible()) << "the button that collapses stays in reach";
  EXPECT_EQ(PlanFrame().Plotter->Image().size(), enlarged.size()) << "drawn at the new size";
  // The click clears this flag, so a 1 here means that the redraw loaded the outlines after the
  // click.
  EXPECT_EQ(PlanFrame().udtPlanView.bytOutlinesLoaded, 1) << "the scatterers were read again";

  Press("Image1");
  EXPECT_FALSE(PlotIsEnlarged());
  EXPECT_EQ(Text("Label60"), "Expand Plot");
  EXPECT_EQ(PlotterInWindow(), normal);
  EXPECT_TRUE(Control("fraScatter")->isVisible());
  EXPECT_TRUE(Control("fraDefineTraces")->isVisible());
  EXPECT_FALSE(Control("Shape2")->isVisible());
  EXPECT_EQ(Text("lblTip"), "");
  EXPECT_EQ(PlanFrame().Plotter->Image().size(), normal.size());
}

TEST_F(PlanExpandTest, EnlargingIn3DRendersTheSceneAtTheNewPixelSize) {
  PlanViewState& view = PlanFrame().udtPlanView;
  // The eye and the aim point share the height 450 to 500 only roughly, so the sight dips slightly
  // over a long horizontal distance.
  view.udtEye = VecMake(500, 500, 500);
  view.udtAimPoint = VecMake(100, 50, 450); // a level sight: sky in the upper half
  Press("Image4");
  ASSERT_EQ(view.bytView3D, 1);
  EXPECT_FALSE(Control("Image3")->isVisible()) << "no previous view in 3-D";
  EXPECT_FALSE(Control("Label2")->isVisible());
  const int normal_width = PlanFrame().Plotter->width();

  Press("Image1");
  platform::PictureBox& plotter = *PlanFrame().Plotter;
  // Without real growth the size checks below would also pass on a target that was never made
  // again.
  ASSERT_GT(plotter.width(), normal_width);
  EXPECT_EQ(view.bytView3D, 1);
  EXPECT_EQ(view.udtGLTarget.width_px, plotter.width());
  EXPECT_EQ(view.udtGLTarget.height_px, plotter.height());
  EXPECT_EQ(view.lngViewWidthPx, plotter.width());
  EXPECT_EQ(plotter.ScaleWidth(), plotter.width());
  // The far corner of the picture shows the scene, not what an old, smaller target left.
  EXPECT_EQ(plotter.Point(plotter.width() - 2, plotter.height() - 2), kSkyLit);

  // Leaves 3-D while the plot is still enlarged; the previous-view button and its caption have to
  // come back in that state too.
  Press("Image4");
  EXPECT_TRUE(Control("Image3")->isVisible());
  EXPECT_TRUE(Control("Label2")->isVisible());
}

} // namespace
} // namespace tessaly

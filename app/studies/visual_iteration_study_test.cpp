// The visual iteration selection end to end: a field drawn on a picture, handed to the main
// window, lies where the iteration study puts its cases and the main window draws its grid.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPointF>
#include <QPushButton>

#include "common/records_scenario.h"
#include "panel/panel_boxes.h"
#include "panel/panel_link.h"
#include "services/interface_slot_test_support.h"
#include "services/main_frame.h"
#include "studies/iteration_set.h"
#include "tools/scaler/frmDigitizePhoto.h"
#include "tools/scaler/visual_iteration_test_support.h"
#include "tools/shown_main_frame_test_support.h"
#include "views/plan_iteration_grid.h"
#include "views/plan_layer_recorder.h"

namespace tessaly {
namespace {

using testing::Drag;
using testing::LeftClick;
using testing::VisualIterationTest;

// Positions in the picture's frame (feet) as picture-area pixels, by the axes and scale set.
struct PictureFrame {
  QPointF origin;
  double alpha_deg;
  double feet_per_pixel;
  QPointF Pixel(double x, double y) const {
    const double a = alpha_deg * 0.017453292519943278;
    return {origin.x() + (x * std::cos(a) - y * std::sin(a)) / feet_per_pixel,
            origin.y() - (x * std::sin(a) + y * std::cos(a)) / feet_per_pixel};
  }
};

// Every point lies within `tolerance` pixels of a lattice point, and every lattice point is
// met exactly once.
void ExpectOnTheLattice(const std::vector<QPointF>& points, const std::vector<QPointF>& lattice,
                        double tolerance) {
  std::vector<int> met(lattice.size(), 0);
  for (const QPointF& p : points) {
    std::size_t nearest = 0;
    double best = 1e300;
    for (std::size_t k = 0; k < lattice.size(); ++k) {
      const double d = std::hypot(p.x() - lattice[k].x(), p.y() - lattice[k].y());
      if (d < best)
        best = d, nearest = k;
    }
    EXPECT_LT(best, tolerance) << "(" << p.x() << ", " << p.y() << ")";
    ++met[nearest];
  }
  for (std::size_t k = 0; k < lattice.size(); ++k)
    EXPECT_EQ(met[k], 1) << "grid point (" << lattice[k].x() << ", " << lattice[k].y() << ")";
}

// A field at an angle to axes at another angle, drawn from each of its corners along either
// side: after Yes the main window's iteration grid and the positions of the study's cases,
// as the study computes them from the boxes and the grid angle handed over, are the grid
// points drawn on the picture, for a localizer and for a VOR (north first).
TEST_F(VisualIterationTest, EveryClickOrderOfATurnedFieldIsStudiedOnTheGridDrawn) {
  testing::ShownFrame frame(TheMainFrame());
  testing::SlotInstall<MainFrame> shown(TheMainFrame, frame);
  frmDigitizePhoto& window = OpenFromTheMenu();
  LoadSite(window);
  // Axes from (100, 500) up and to the right at 22.6 degrees, 200 px = 100 ft.
  window.cmdSetAxes->click();
  Drag(window, {100, 500}, {340, 400}, Qt::RightButton);
  window.cmdSetScale->click();
  Drag(window, {100, 100}, {300, 100}, Qt::RightButton);
  window.txtXUnitFeet->setText("100");
  window.txtXInc->setText("50");
  window.txtYInc->setText("25");
  const PictureFrame picture{{100, 500}, window.varAxisAngle, 0.5};
  ASSERT_NEAR(picture.alpha_deg, std::atan2(100.0, 240.0) * 57.29577951308238, 1e-4);
  // The field, turned 36.9 degrees: sides of 300 px (150 ft) and 200 px (100 ft), whole
  // steps of either box, so that every click order draws one lattice over it.
  const std::array<QPointF, 4> corner = {QPointF(200, 400), QPointF(440, 220), QPointF(560, 380),
                                         QPointF(320, 560)};
  for (const std::uint8_t navaid : {kNavaidLocalizer, kNavaidVor}) {
    shared().udtScenario.NavaidType = navaid;
    for (std::size_t first = 0; first < 4; ++first) {
      for (const std::size_t along : {std::size_t{1}, std::size_t{3}}) {
        const QPointF S = corner[first], C = corner[(first + along) % 4];
        const QPointF R = corner[(first + 2) % 4];
        SCOPED_TRACE(::testing::Message() << "navaid " << int{navaid} << ", corner " << first
                                          << " toward corner " << (first + along) % 4);
        responder_->Then({"MsgBox", "", {}, "Yes"}).Then({"MsgBox", "", {}, "OK"});
        const std::size_t before = responder_->Shown().size();
        LeftClick(window, S);
        LeftClick(window, C);
        LeftClick(window, R);
        ASSERT_EQ(responder_->Shown().size(), before + 2);
        // The lattice drawn: Y steps (25 ft, 50 px) along the first side, X steps (50 ft,
        // 100 px) across it.
        const QPointF side = C - S, depth = R - C;
        const double side_px = std::hypot(side.x(), side.y());
        const double depth_px = std::hypot(depth.x(), depth.y());
        std::vector<QPointF> lattice;
        for (int j = 0; j * 50 <= std::lround(side_px); ++j)
          for (int i = 0; i * 100 <= std::lround(depth_px); ++i)
            lattice.push_back(S + side * (j * 50 / side_px) + depth * (i * 100 / depth_px));
        ASSERT_EQ(lattice.size(), side_px > 250 ? 7u * 3u : 5u * 4u);
        // On the screen: every lattice point is on the magenta grid.
        for (int round = 0; round < 3; ++round)
          QApplication::processEvents();
        const QImage seen = window.grab().toImage();
        for (const QPointF& point : lattice) {
          bool magenta = false;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
              magenta =
                  magenta || seen.pixelColor(window.Plotter->mapTo(
                                 &window, QPoint(static_cast<int>(std::lround(point.x())) + dx,
                                                 static_cast<int>(std::lround(point.y())) + dy))) ==
                                 QColor(255, 0, 255);
          EXPECT_TRUE(magenta) << "(" << point.x() << ", " << point.y() << ")";
        }
        const QPointF cell_centre = S + side * (25 / side_px) + depth * (50 / depth_px);
        EXPECT_NE(seen.pixelColor(window.Plotter->mapTo(&window, cell_centre.toPoint())),
                  QColor(255, 0, 255))
            << "the grid is drawn on this field only";

        // The study, from the six boxes as the main window shows them and the grid angle.
        IterSettings settings = shared().udtIterSettings;
        settings.bytItParamMask = 16 | 32;
        IterationSetInput input;
        input.navaid_type = navaid;
        input.strPath = (folder_ / "study.dat").string();
        input.current_dat_file = (folder_ / "base.dat").string();
        input.case_folder = folder_.string() + "/";
        for (int i = 0; i < 6; ++i)
          input.boxes[static_cast<std::size_t>(i)] =
              ThePanel().FieldText(Next(Box::IterateXStart, i));
        const IterationSet set = ExpandIterationSet(input, settings);
        ASSERT_EQ(set.refusal, "");
        std::vector<QPointF> cases;
        for (const IterationCase& item : set.cases) // ILS X, Y; VOR east, north
          cases.push_back(picture.Pixel(item.steps.dblItX, item.steps.dblItY));
        ExpectOnTheLattice(cases, lattice, 0.01);

        // The main window's grid: a dot at every corner of its cells, in plan feet.
        IterSettings handed = shared().udtIterSettings;
        handed.bytItParamMask = 16 | 32;
        handed.lngViewBits = 2;
        testing::PlanLayerRecorder plan;
        DrawIterationCells(plan, handed, navaid, 0, 0, -300);
        std::vector<QPointF> dots;
        for (const auto& circle : plan.Of(testing::PlanCall::Circle)) {
          const QPointF at = picture.Pixel(circle.x1, circle.y1);
          if (std::none_of(dots.begin(), dots.end(), [&](const QPointF& seen_dot) {
                return std::hypot(seen_dot.x() - at.x(), seen_dot.y() - at.y()) < 1e-3;
              }))
            dots.push_back(at);
        }
        ExpectOnTheLattice(dots, lattice, 0.01);
      }
    }
  }
  EXPECT_TRUE(responder_->Problems().empty());
}

} // namespace
} // namespace tessaly

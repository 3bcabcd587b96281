/*
 * Draws the runway profile and the generated flight into the Plotter's picture box and lets the
 * mouse zoom the picture. PlotterEvent turns pixels into plot coordinates for the two mouse
 * handlers, which change the shared view and redraw. DrawPlot reads view, profile and flight as
 * they stand, so a zoom only redraws, while a reset generates the flight again first.
 */
#include <cmath>

#include <QFrame>
#include <QMouseEvent>

#include "common/shared_state.h"
#include "navaid/frmUserILS3.h"
#include "platform/picture_box.h"

namespace tessaly {
namespace {

// Colours as &HBBGGRR.
constexpr std::int64_t kProfileColour = 0x000000;
constexpr std::int64_t kGridColour = 0xE0E0E0;
constexpr std::int64_t kAxisColour = 0x0000C0;
// Blue in this byte order, as kAxisColour is a dark red.
constexpr std::int64_t kFlightColour = 0xFF0000;
constexpr double kLabelInset = 0.05;

} // namespace

void frmUserILS3::PlotApproachProfile() {
  GenerateApproachOverProfile();
  DrawPlot();
}

// Later layers cover earlier ones: the flight comes last so that neither grid nor axes hide it.
void frmUserILS3::DrawPlot() {
  platform::PictureBox& plot = *Plotter;
  plot.ScaleLeft(view.left);
  plot.ScaleWidth(view.width);
  plot.ScaleTop(view.top);
  plot.ScaleHeight(view.height);
  plot.Cls();
  // Profile points are in feet along x and need the factor: -10000 ft is drawn at -3048 with
  // 0.3048. Flight x is in display units already; heights are feet in both.
  const double factor = shared_.udtScenario.LengthUnitFactor;

  plot.DrawStyle(platform::kDrawSolid);
  plot.DrawWidth(2);
  for (std::size_t k = 0; k + 1 < profile.size(); ++k)
    plot.Line(profile[k].x_ft * factor, profile[k].z_ft, profile[k + 1].x_ft * factor,
              profile[k + 1].z_ft, kProfileColour);

  const double left = view.left;
  const double right = view.left + view.width;
  const double top = view.top;
  // The height is negative because z grows upwards: top 2000 and height -2500 give bottom -500.
  const double bottom = view.top + view.height;
  const int x_step = HorizontalGridStep(view.width);
  const int z_step = VerticalGridStep(std::fabs(view.height));
  plot.DrawWidth(1);
  // Counting outwards from 0 keeps the lines on multiples of the step, which must be above 0 for
  // the loops to end.
  for (double x = 0; x >= left; x -= x_step)
    plot.Line(x, top, x, bottom, kGridColour);
  for (double x = 0; x <= right; x += x_step)
    plot.Line(x, top, x, bottom, kGridColour);
  for (double z = 0; z <= top; z += z_step)
    plot.Line(left, z, right, z, kGridColour);
  for (double z = 0; z >= bottom; z -= z_step)
    plot.Line(left, z, right, z, kGridColour);

  // Drawn after the grid, whose own lines at 0 would otherwise paint over the axes.
  plot.Line(left, 0, right, 0, kAxisColour);
  plot.Line(0, top, 0, bottom, kAxisColour);

  plot.ForeColor(0x000000);
  plot.CurrentX(left + kLabelInset * view.width);
  plot.CurrentY(top + kLabelInset * view.height);
  plot.Print(QString("(%1 x %2)").arg(x_step).arg(z_step));

  for (std::size_t k = 0; k + 1 < flight.size(); ++k)
    plot.Line(flight[k].x, flight[k].z_ft, flight[k + 1].x, flight[k + 1].z_ft, kFlightColour);
  plot.Refresh();
}

// Zooming takes two left presses, one for each corner, not a drag.
void frmUserILS3::Plotter_MouseDown(Qt::MouseButton button, double x, double z) {
  if (button != Qt::LeftButton) {
    bytZoomDrag = 0;
    shpBox->hide();
    view = ResetProfileView(shared_.udtScenario.CourseArrayX, sngRangeStart, sngAltIntercept);
    PlotApproachProfile();
    return;
  }
  if (bytZoomDrag == 0) {
    bytZoomDrag = 1;
    sngZoomX = x;
    sngZoomY = z;
    return;
  }
  bytZoomDrag = 0;
  shpBox->hide();
  // A box without width or height shows nothing; the view stays.
  if (const std::optional<ProfileView> zoomed = ZoomProfileView(sngZoomX, sngZoomY, x, z)) {
    view = *zoomed;
    DrawPlot();
  }
}

void frmUserILS3::Plotter_MouseMove(double x, double z) {
  if (bytZoomDrag != 1)
    return;
  // The upper left pixel corner takes the smaller x but the larger z, whichever way the pointer
  // went.
  const QPoint corner(static_cast<int>(std::lround(Plotter->DeviceX(std::min(sngZoomX, x)))),
                      static_cast<int>(std::lround(Plotter->DeviceY(std::max(sngZoomY, z)))));
  const QPoint opposite(static_cast<int>(std::lround(Plotter->DeviceX(std::max(sngZoomX, x)))),
                        static_cast<int>(std::lround(Plotter->DeviceY(std::min(sngZoomY, z)))));
  shpBox->setGeometry(QRect(corner, opposite));
  shpBox->show();
}

bool frmUserILS3::PlotterEvent(QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove)
    return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPointF at = mouse->position();
  const double x = view.left + at.x() * view.width / std::max(1, Plotter->PixelWidth());
  // Halfway down with top 2000 and height -2500 gives 750; the max avoids dividing by zero.
  const double z = view.top + at.y() * view.height / std::max(1, Plotter->PixelHeight());
  if (event->type() == QEvent::MouseButtonPress)
    Plotter_MouseDown(mouse->button(), x, z);
  else
    Plotter_MouseMove(x, z);
  return true;
}

} // namespace tessaly

// The element pattern editor's polar plot: the point list sorted and drawn as a curve over
// a magnitude or decibel grid, the runway arrow that tells which side of the antenna is
// which, and the digitising picture under it.
#include <cmath>

#include <QPainter>
#include <QRadioButton>

#include "render/text_primitives.h"
#include "common/imaging/colour_value.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "navaid/element_pattern_points.h"
#include "navaid/frmElements.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"

namespace tessaly {
namespace {

using imaging::RGB;

// Used for both columns, so a typed "90" reads "90.0000" after a redraw.
constexpr const char* kCellPattern = "###0.0000";
constexpr std::uint32_t kCurveColour = RGB(255, 255, 0);
constexpr std::uint32_t kArrowColour = RGB(0, 255, 0);
constexpr std::uint32_t kLabelColour = RGB(255, 255, 255);
constexpr std::uint32_t kAxisColour = 0x80000003; // the system's inactive title bar
constexpr std::uint32_t kMajorColour = RGB(128, 128, 128);
constexpr std::uint32_t kMinorColour = RGB(64, 64, 64);
constexpr std::uint32_t kMinus3DbColour = RGB(192, 128, 128);
constexpr std::uint32_t kMinus6DbColour = RGB(128, 64, 64);
// The unit ring ends 0.05 inside the edge of the plot, and the azimuth labels at kLabelRadius sit
// in that margin.
constexpr double kPlainHalfWidth = 1.05;
// The plain half width times 1000, matching the size of kDigitiseFactor, so the curve fills the
// same share of the box in both modes.
constexpr double kDigitiseHalfWidth = 1050;
constexpr double kDigitiseFactor = -1000; // plot units per unit of magnitude, both signs turned
constexpr double kLabelRadius = 1.03;

// The remainder is also 0 for negative multiples, so -150 is a major radial just as 150 is.
std::uint32_t RadialColour(int azimuth_deg) {
  return azimuth_deg % 30 == 0 ? kMajorColour : kMinorColour;
}

std::uint32_t DecibelRingColour(int decibels) {
  if (decibels == -3)
    return kMinus3DbColour;
  if (decibels == -6)
    return kMinus6DbColour;
  return decibels % 10 == 0 ? kMajorColour : kMinorColour;
}

// Amplitude decibels, 20 to the decade: 0 gives 1, -6.0206 gives 0.5 and -20 gives 0.1.
double Magnitude(double decibels) { return std::pow(10.0, decibels / 20.0); }

// Changes the box's pen colour and does not put it back; DrawPolarGrid restores it for its
// callers.
void Label(platform::PictureBox& box, const std::string& text, double x, double y, int anchor,
           double angle_deg, int height_px) {
  box.ForeColor(kLabelColour);
  graphics::TextOutRotatedScaled(&box, QString::fromLatin1(text.c_str()), static_cast<float>(x),
                                 static_cast<float>(y), anchor, angle_deg, "Arial", height_px);
}

// Radials from the centre to the unit ring, with the azimuth written beyond every 30 degrees.
void DrawRadials(platform::PictureBox& box, int first_deg, int last_deg) {
  // Both ranges in use, -170 to 180 and 10 to 360, give 36 radials and draw no direction twice.
  // The labels wait for a second pass, so no radial is painted over them.
  for (int azimuth = first_deg; azimuth <= last_deg; azimuth += 10) {
    const PlotXY end = PatternPlotPoint(azimuth, 1, 1);
    box.Line(0, 0, end.x, end.y, RadialColour(azimuth));
  }
  for (int azimuth = first_deg; azimuth <= last_deg; azimuth += 10)
    if (azimuth % 30 == 0) {
      const PlotXY at = PatternPlotPoint(azimuth, kLabelRadius, 1);
      Label(box, FormatWithPattern(azimuth, "##0"), at.x, at.y, 4, -azimuth, 11);
    }
}

} // namespace

// Sorts the points, writes them back to the grid and then draws them, so a redraw also changes the
// order and the format of the cells. If the points cannot be read, the grid keeps its cells and
// redraw is turned on again before the error is printed.
void frmElements::DrawPattern() {
  grdScat->SetRedraw(false);
  std::optional<std::vector<PatternPoint>> points = ReadPlotPoints(PatternRows());
  if (!points) {
    grdScat->SetRedraw(true);
    PrintPlotError();
    return;
  }
  SortPatternPoints(*points);
  for (std::size_t index = 0; index < points->size(); ++index) {
    // Row 0 holds the headings, so the point at index 0 goes to row 1.
    const int row = static_cast<int>(index) + 1;
    grdScat->SetTextMatrix(row, 0,
                           FormatSingleWithPattern((*points)[index].azimuth_deg, kCellPattern));
    grdScat->SetTextMatrix(row, 1,
                           FormatSingleWithPattern((*points)[index].amplitude, kCellPattern));
  }
  grdScat->SetRedraw(true);
  // During a drag the grid follows the points but the plot is left alone.
  if (bytDragActive == 1)
    return;
  const bool in_db = AmplitudesInDb();
  // This also clears the box, so it has to come before any drawing. The picture follows, then the
  // grid and arrow, and the curve lies on top.
  SetPlotScale();
  double factor = 1;
  if (bytDigitizeMode == 1) {
    DrawDigitizePicture();
    factor = kDigitiseFactor;
  }
  DrawPolarGrid();
  // Empty until the first point has been placed, so a single point draws nothing. The last point
  // is not joined back to the first.
  std::optional<PlotXY> previous;
  for (const PatternPoint& point : *points) {
    // The radius is linear in both units; the cells keep their decibels.
    const double magnitude = in_db ? Magnitude(point.amplitude) : point.amplitude;
    const PlotXY at = PatternPlotPoint(point.azimuth_deg, magnitude, factor);
    if (previous)
      picElem->Line(previous->x, previous->y, at.x, at.y, kCurveColour);
    previous = at;
  }
  picElem->Refresh();
}

// Does not clear the box, so the words are printed over whatever was drawn before.
void frmElements::PrintPlotError() {
  picElem->ForeColor(kLabelColour);
  picElem->CurrentX(0.05);
  picElem->Print("Plot Error");
  picElem->Refresh();
}

// The plain scale runs from 1.05 at the top down to -1.05, with y growing upwards through a
// negative height. The digitising scale runs from -1050 at the top to 1050, with y growing
// downwards, and the negative kDigitiseFactor keeps azimuth 0 at the top.
void frmElements::SetPlotScale() {
  const double half = bytDigitizeMode == 1 ? kDigitiseHalfWidth : kPlainHalfWidth;
  picElem->ScaleLeft(-half);
  picElem->ScaleWidth(2 * half);
  if (bytDigitizeMode == 1) {
    picElem->ScaleTop(-half);
    picElem->ScaleHeight(2 * half);
  } else {
    picElem->ScaleTop(half);
    picElem->ScaleHeight(-2 * half);
  }
  picElem->Cls();
}

// Rings, radials and labels belong to the plain plot only, while the arrow is drawn in both modes.
// The pen is saved first because the labels and the arrow change it.
void frmElements::DrawPolarGrid() {
  const std::uint32_t pen_colour = picElem->ForeColor();
  const int pen_width = picElem->DrawWidth();
  if (bytDigitizeMode != 1) {
    platform::PictureBox& box = *picElem;
    box.Line(1, 0, -1, 0, kAxisColour);
    box.Line(0, 1, 0, -1, kAxisColour);
    if (!AmplitudesInDb()) {
      for (int tenth = 1; tenth <= 10; ++tenth)
        box.Circle(0, 0, tenth / 10.0, kAxisColour);
      DrawRadials(box, -170, 180);
      for (int fifth = 5; fifth >= 1; --fifth) {
        const double radius = fifth / 5.0;
        Label(box, FormatWithPattern(radius, "0.00"), 0, radius, 3, 0, 13);
      }
    } else {
      // One ring for each decibel down to -30, where the radius is about 0.03, then one for every
      // ten down to -100.
      for (int decibels = 0; decibels >= -30; --decibels)
        box.Circle(0, 0, Magnitude(decibels), DecibelRingColour(decibels));
      for (int decibels = -30; decibels >= -100; decibels -= 10)
        box.Circle(0, 0, Magnitude(decibels), kMajorColour);
      DrawRadials(box, 10, 360);
      for (int decibels = 0; decibels >= -20; decibels -= 10)
        Label(box, FormatWithPattern(decibels, "##0"), 0, Magnitude(decibels), 3, 0, 13);
    }
  }
  DrawRunwayArrow();
  picElem->ForeColor(pen_colour);
  picElem->DrawWidth(pen_width);
}

// Every position is a share of the box's scale, so the same code serves both modes. The tip's
// height comes to -0.987 on the plain scale and 987 on the digitising one, near the bottom edge in
// each.
void frmElements::DrawRunwayArrow() {
  platform::PictureBox& box = *picElem;
  box.DrawWidth(1);
  const double left = box.ScaleLeft();
  const double top = box.ScaleTop();
  const double width = box.ScaleWidth();
  const double height = box.ScaleHeight();
  // The arrow points along the runway from the antenna: right when the course array stands
  // at a positive offset, left otherwise.
  const bool right = shared_.udtScenario.CourseArrayY > 0;
  const double sign = right ? 1 : -1;
  const double tip_x = left + (right ? 0.99 : 0.01) * width;
  const double tip_y = top + 0.97 * height;
  box.Line(tip_x, tip_y, tip_x - sign * 0.02 * width, tip_y + 0.01 * width, kArrowColour);
  box.Line(tip_x, tip_y, tip_x - sign * 0.02 * width, tip_y - 0.01 * width, kArrowColour);
  const double shaft_x = left + (right ? 0.95 : 0.05) * width;
  box.Line(tip_x, tip_y, shaft_x, tip_y, kArrowColour);
  // The text is 10 pixels high when the box is 5415 twips wide and grows in proportion.
  const int label_height =
      static_cast<int>(std::lround(box.width() * kTwipsPerPixel / 5415.0 * 10));
  box.ForeColor(kArrowColour);
  graphics::TextOutRotatedScaled(&box, "Runway", static_cast<float>(shaft_x - sign * 0.005 * width),
                                 static_cast<float>(tip_y), right ? 7 : 1, 0, "Arial",
                                 label_height);
}

// Without a loaded picture nothing is drawn. Otherwise the image is stretched to its size times
// the zoom: 200 by 100 at zoom 2 fills 400 by 200.
void frmElements::DrawDigitizePicture() {
  if (Canvas.isNull())
    return;
  QPainter& painter = picElem->hDC();
  const QRectF target(std::round(sngPicOffsetX), std::round(sngPicOffsetY),
                      Canvas.width() * static_cast<double>(sngPicZoom),
                      Canvas.height() * static_cast<double>(sngPicZoom));
  painter.drawImage(target, Canvas);
}

} // namespace tessaly

/*
 * Renders the overlay rows onto the plot surface, with the background picture below them and the
 * area frame between. DrawOverlayItems walks the rows once, reads four coordinates per row, picks
 * pen and colour from the row's words and branches on the kind; flyouts and aircraft go through
 * PutAnnotation2. Coordinates pass from plot-window units to surface pixels through PlotToArea,
 * while annotation shapes are built in upward area units and converted back point by point.
 * Drawing order matters: later rows cover earlier ones, and fills depend on the outlines already
 * on the surface.
 */
#include "critical_area/overlay_drawing.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <cmath>
#include <optional>

#include "common/geometry.h"
#include "common/imaging/clip_line.h"
#include "common/text_basics.h"
#include "critical_area/plot_annotation.h"
#include "platform/drawing_surface.h"
#include "platform/text_1252.h"
#include "render/flood_fill.h"
#include "render/line_primitives.h"
#include "render/text_primitives.h"

namespace tessaly {
namespace {

constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kCyan = 0xFFFF00; // RGB(0, 255, 255)
constexpr double kDegreesPerRadian = 57.29577951308238;
constexpr double kPi = 3.14159265358979;

// An upward area point back to target pixels, pressed onto the plot area.
std::pair<float, float> AreaUpToPixels(const PlotSettings& plot, const CritPlotArea& area,
                                       AreaUpPoint p) {
  float x = 0, y = 0, px = 0, py = 0;
  AreaUpToPlot(plot, area, static_cast<float>(p.x), static_cast<float>(p.y), x, y);
  PlotToArea(plot, area, x, y, px, py, true);
  return {px, py};
}

// Works in upward area units until the text corner is known, then goes back through plot units to
// pixels. The label is written horizontally whatever the leader's bearing; the bearing only
// decides where its corner goes.
void DrawFlyout(platform::DrawingSurface& target, const PlotSettings& plot,
                const CritPlotArea& area, AreaUpPoint tail, AreaUpPoint tip,
                const std::string& text, std::int32_t colour) {
  QFont font("Arial");
  font.setPointSizeF(10);
  font.setBold(true);
  // The extent has to be measured in the same Arial 10 bold that TextOutRotated is told to use
  // below, or the corner would be worked out for a label of another size. The surface's own font
  // is put back right after measuring.
  const QFont saved = target.Font();
  target.Font(font);
  const QString label = platform::FromWindows1252(text);
  double width = 0, height = 0;
  graphics::TextExtentOf(&target, label, width, height);
  target.Font(saved);
  const double bearing = AngleOfDelta(tip.y - tail.y, tip.x - tail.x);
  const AreaUpPoint corner = FlyoutTextCorner(tip, bearing, width, height);
  float x = 0, y = 0, px = 0, py = 0;
  AreaUpToPlot(plot, area, static_cast<float>(corner.x), static_cast<float>(corner.y), x, y);
  // Passing false reports a corner outside the area as kOutsideArea instead of pressing it onto
  // the edge, which is how such a label gets dropped.
  PlotToArea(plot, area, x, y, px, py, false);
  if (px != kOutsideArea) {
    graphics::TextOutRotated(&target, label, px, py, 0, 0, 10, "Arial", colour, true);
  }
}

} // namespace

void PutAnnotation2(platform::DrawingSurface& target, const PlotSettings& plot,
                    const CritPlotArea& area, float& x1, float& y1, float& x2, float& y2,
                    int bytChoice, const std::string& strText, float* sngAngleOut,
                    std::int32_t lngColor, int lngStyle, int lngWidth) {
  const std::uint32_t savedColour = target.ForeColor();
  const int savedWidth = target.DrawWidth();
  target.ForeColor(static_cast<std::uint32_t>(lngColor));
  float leader1x = 0, leader1y = 0, leader2x = 0, leader2y = 0;
  // The leader's pixel ends must be taken before x1 to y2 are overwritten with area units just
  // below.
  PlotToArea(plot, area, x1, y1, leader1x, leader1y, true);
  PlotToArea(plot, area, x2, y2, leader2x, leader2y, true);
  PlotToAreaUp(plot, area, x1, y1, x1, y1);
  PlotToAreaUp(plot, area, x2, y2, x2, y2);
  const AreaUpPoint p1{x1, y1}, p2{x2, y2};
  if (bytChoice == kFlyoutText) {
    graphics::PenLine(&target, leader1x, leader1y, leader2x, leader2y, lngColor, lngWidth,
                      lngStyle);
    DrawFlyout(target, plot, area, p1, p2, strText, lngColor);
  } else {
    const AircraftOutlineShape shape = AircraftOutlineOf(bytChoice, p1, p2);
    // Only aircraft have a heading to report; for a flyout the caller's variable stays as it was.
    if (sngAngleOut != nullptr) {
      *sngAngleOut = static_cast<float>(shape.heading);
    }
    target.DrawWidth(2);
    // Each side is an open chain of points joined pairwise, so a side with fewer than two points
    // draws nothing.
    for (const auto* side : {&shape.side1, &shape.side2}) {
      for (std::size_t i = 1; i < side->size(); ++i) {
        const auto [ax, ay] = AreaUpToPixels(plot, area, (*side)[i - 1]);
        const auto [bx, by] = AreaUpToPixels(plot, area, (*side)[i]);
        graphics::PenLine(&target, ax, ay, bx, by, lngColor, lngWidth, lngStyle);
      }
    }
    // The floods come after both sides are drawn, because the outline in lngColor is the border
    // that holds them in.
    for (const AreaUpPoint& seed : shape.fillPoints) {
      const auto [sx, sy] = AreaUpToPixels(plot, area, seed);
      graphics::FloodFillArea(&target, sx, sy, lngColor, lngColor);
    }
  }
  target.ForeColor(savedColour);
  target.DrawWidth(savedWidth);
}

// Blanks around the word and its case don't matter. Words not listed, "Black" among them, give
// black.
std::int32_t OverlayColour(const std::string& word) {
  const std::string key = UpperCase1252(TrimBlanks(word));
  if (key == "BLUE")
    return 0xFF0000;
  if (key == "RED")
    return 0x0000FF;
  if (key == "GREEN")
    return 0x00C000;
  if (key == "LT GRAY")
    return 0xCCCCCC;
  if (key == "DK GRAY")
    return 0x999999;
  if (key == "CRIT YEL")
    return 0x00C0C0;
  return kBlack;
}

// Words not listed, such as "Normal", give the default solid pen of width 1. The holdLine mark has
// an effect only on rows of kind "L".
OverlayPen OverlayPenOf(const std::string& word) {
  const std::string key = UpperCase1252(TrimBlanks(word));
  if (key == "DOTTED")
    return {2, 1, false};
  if (key == "THICK")
    return {0, 3, false};
  if (key == "DASHED")
    return {1, 1, false};
  if (key == "CRT AREA")
    return {0, 1, true};
  return {};
}

OverlayAreaPixels DrawOverlayItems(platform::DrawingSurface& target, const PlotSettings& plot,
                                   const CritPlotArea& area, const OverlayDrawingInput& input) {
  const auto pixels = [&](double x, double y) {
    float px = 0, py = 0;
    PlotToArea(plot, area, static_cast<float>(x), static_cast<float>(y), px, py, true);
    return std::pair<float, float>{px, py};
  };
  const auto [cx1, cy1] = pixels(plot.dblCritXLeft, plot.dblCritYBottom);
  const auto [cx2, cy2] = pixels(plot.dblCritXRight, plot.dblCritYTop);
  OverlayAreaPixels size;
  // Each corner is rounded before subtracting so that the size matches the rounded rectangle the
  // picture is stretched into. Corners at 10.4 and 20.6 become 10 and 21, a width of 11, although
  // the plain difference of 10.2 would round to 10.
  size.lngAreaWidthPx = std::lround(std::fabs(std::nearbyint(cx2) - std::nearbyint(cx1)));
  size.lngAreaHeightPx = std::lround(std::fabs(std::nearbyint(cy2) - std::nearbyint(cy1)));
  const QImage* picture = input.backgroundPicture;
  if (picture != nullptr && !picture->isNull()) {
    const QRect into(static_cast<int>(std::nearbyint(cx1)), static_cast<int>(std::nearbyint(cy2)),
                     static_cast<int>(size.lngAreaWidthPx), static_cast<int>(size.lngAreaHeightPx));
    const QRect from(static_cast<int>(input.lngPicSrcX), static_cast<int>(input.lngPicSrcY),
                     static_cast<int>(input.lngPicSrcW), static_cast<int>(input.lngPicSrcH));
    // The picture's pixels are copied as they are, transparent ones included.
    QPainter& dc = target.hDC();
    const QPainter::CompositionMode mode = dc.compositionMode();
    dc.setCompositionMode(QPainter::CompositionMode_Source);
    dc.drawImage(into, *picture, from);
    dc.setCompositionMode(mode);
  }
  // Without rows the frame is left out as well, but the caller still gets the size.
  if (input.rows == nullptr) {
    return size;
  }
  const float left = area.sngAreaLeft, top = area.sngAreaTop;
  const float right = area.sngAreaRight, bottom = area.sngAreaBottom;
  graphics::PenLine(&target, left, top, right, top, kBlack, 1, 0);
  graphics::PenLine(&target, right, top, right, bottom, kBlack, 1, 0);
  graphics::PenLine(&target, right, bottom, left, bottom, kBlack, 1, 0);
  graphics::PenLine(&target, left, bottom, left, top, kBlack, 1, 0);

  const double spanX = plot.dblCritXRight - plot.dblCritXLeft;
  const double spanY = plot.dblCritYTop - plot.dblCritYBottom;
  const float w = area.sngAreaWidth, h = area.sngAreaHeight;
  bool noticeWritten = false;
  for (std::size_t r = 0; r < input.rows->size(); ++r) {
    const OverlayGridRow& row = (*input.rows)[r];
    std::array<float, 4> v{};
    bool complete = true;
    for (std::size_t k = 0; k < v.size() && complete; ++k) {
      const std::optional<double> value = ReadOverlayNumber(row.Cells[k + 1]);
      complete = value.has_value();
      v[k] = static_cast<float>(value.value_or(0));
    }
    // This comes before the kind is looked at, so even a fill, which uses only its first point,
    // needs four readable numbers. The first blank row ends the loop here too.
    if (!complete) {
      break;
    }
    // These are copies of the values, which PutAnnotation2 is free to overwrite with area units.
    auto [x1, y1, x2, y2] = v;
    const OverlayPen pen = OverlayPenOf(row.Cells[5]);
    // currentRow counts from 1 and r from 0; a currentRow of 0 highlights nothing.
    const std::int32_t colour =
        static_cast<int>(r) + 1 == input.currentRow ? kCyan : OverlayColour(row.Cells[6]);
    const std::string kind = TrimBlanks(row.Kind());
    if (kind == "F") {
      const auto [px, py] = pixels(x1, y1);
      graphics::FloodFillSurface(&target, px, py, colour, input.colourUnderMouse);
    } else if (kind == "L" && pen.holdLine) {
      // Distance between neighbouring copies in pixels: a size of 50 and a plotter height of 565
      // give 50 * 2 / 100 * 5.65 = 5.65.
      const double d = plot.bytCritHoldLineSize * 2.0 / 100 * (input.plotterHeightPx * 0.01);
      // The direction is taken in pixels because the two axes may have different scales; a right
      // angle in plot units would not look like one on the surface. The added 90 degrees point to
      // the right of the drawing direction, and the offset is then turned back into plot units for
      // pixels().
      const double dx = (x2 - x1) / spanX * w;
      const double dy = (y2 - y1) / spanY * h;
      const double bearing = AngleOfDelta(dy, dx) * kDegreesPerRadian + 90;
      float ox = 0, oy = 0;
      PolarToXY(static_cast<float>(d), static_cast<float>(bearing), ox, oy);
      const double offX = ox / w * spanX, offY = oy / h * spanY;
      // Copy 0 lies on the line itself; copies 0 and 1 are solid, 2 and 3 dotted.
      for (int k = 0; k < 4; ++k) {
        const auto [ax, ay] = pixels(x1 + k * offX, y1 + k * offY);
        const auto [bx, by] = pixels(x2 + k * offX, y2 + k * offY);
        graphics::PenLine(&target, ax, ay, bx, by, colour, pen.width, k < 2 ? 0 : 2);
      }
    } else if (kind == "L") {
      // Clipping in plot units comes first because pixels() presses each end onto the area
      // separately, which would change the slope of a slanted line. A line wholly outside comes
      // back with its first x at kHiddenSegmentX or more and is skipped.
      double a = x1, b = y1, c = x2, e = y2;
      imaging::ClipLine(a, b, c, e, plot.dblCritXLeft, plot.dblCritXRight, plot.dblCritYBottom,
                        plot.dblCritYTop, 0);
      if (a < imaging::kHiddenSegmentX) {
        const auto [ax, ay] = pixels(a, b);
        const auto [bx, by] = pixels(c, e);
        graphics::PenLine(&target, ax, ay, bx, by, colour, pen.width, pen.style);
      }
    } else if (kind == "T") {
      PutAnnotation2(target, plot, area, x1, y1, x2, y2, kFlyoutText, TrimBlanks(row.Cells[7]),
                     nullptr, colour, pen.style, pen.width);
    } else if (kind == "A") {
      const std::string type = TrimBlanks(row.Cells[7]);
      // Another type draws no outline, but the rows after it are still drawn.
      const int choice = type == "727"   ? kOutline727
                         : type == "747" ? kOutline747
                         : type == "767" ? kOutline767
                                         : 0;
      if (choice != 0) {
        PutAnnotation2(target, plot, area, x1, y1, x2, y2, choice, type, nullptr, colour, pen.style,
                       pen.width);
      }
      // Written at most once per drawing, at the first aircraft row, when the lowest flag bit is
      // set.
      if ((plot.bytPlotFlags & 1) != 0 && !noticeWritten) {
        noticeWritten = true;
        graphics::TextOutRotated(&target, "Aircraft Scale May Be Skewed For Illustration",
                                 left - 0.015f * w, top + 1.55f * h, 0, 0, 10, "Arial", kBlack,
                                 true);
      }
    } else if (kind == "C" || kind == "CF") {
      // Point 1 is the centre, and x2 and y2 are the half-axes. The curve starts at the top and
      // runs clockwise: centre (0, 250) with half-axes 200 and 100 starts at (0, 350).
      auto [px, py] = pixels(x1, y1 + y2);
      const auto [mx, my] = pixels(x1, y1);
      for (float a = 0; a <= 360; a += 0.1f) {
        const double rad = a * kPi / 180;
        const auto [qx, qy] = pixels(x1 + x2 * std::sin(rad), y1 + y2 * std::cos(rad));
        graphics::PenLine(&target, px, py, qx, qy, colour, 3, 0);
        // The fill is made of spokes from the centre. At a radius of 500 pixels, steps of 0.1
        // degree lie about 0.87 pixels apart, so spokes of width 2 overlap.
        if (kind == "CF") {
          graphics::PenLine(&target, mx, my, qx, qy, colour, 2, 0);
        }
        px = qx;
        py = qy;
      }
    } else {
      break;
    }
  }
  return size;
}

} // namespace tessaly

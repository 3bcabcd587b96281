#include "critical_area/overlay_drawing.h"

#include <QString>

#include <cmath>
#include <optional>

#include "common/geometry.h"
#include "common/imaging/clip_line.h"
#include "common/text_basics.h"
#include "platform/drawing_surface.h"
#include "render/flood_fill.h"
#include "render/line_primitives.h"
#include "render/text_primitives.h"

namespace tessaly {
namespace {

constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kCyan = 0xFFFF00; // RGB(0, 255, 255)
constexpr double kDegreesPerRadian = 57.29577951308238;
constexpr double kPi = 3.14159265358979;

// Text items and aircraft outlines are drawn by the flyout and outline drawing, which joins
// the plot with the mouse drawing of overlays; until then they show nothing.
void PutAnnotation2(platform::DrawingSurface&, float, float, float, float, int, const std::string&,
                    std::int32_t) {}

} // namespace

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
  size.lngAreaWidthPx = std::lround(std::fabs(std::nearbyint(cx2) - std::nearbyint(cx1)));
  size.lngAreaHeightPx = std::lround(std::fabs(std::nearbyint(cy2) - std::nearbyint(cy1)));
  // The background picture joins this step with the picture loading.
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
    if (!complete) {
      break;
    }
    const auto [x1, y1, x2, y2] = v;
    const OverlayPen pen = OverlayPenOf(row.Cells[5]);
    const std::int32_t colour =
        static_cast<int>(r) + 1 == input.currentRow ? kCyan : OverlayColour(row.Cells[6]);
    const std::string kind = TrimBlanks(row.Kind());
    if (kind == "F") {
      const auto [px, py] = pixels(x1, y1);
      graphics::FloodFillSurface(&target, px, py, colour, input.colourUnderMouse);
    } else if (kind == "L" && pen.holdLine) {
      const double d = plot.bytCritHoldLineSize * 2.0 / 100 * (input.plotterHeightPx * 0.01);
      const double dx = (x2 - x1) / spanX * w;
      const double dy = (y2 - y1) / spanY * h;
      const double bearing = AngleOfDelta(dy, dx) * kDegreesPerRadian + 90;
      float ox = 0, oy = 0;
      PolarToXY(static_cast<float>(d), static_cast<float>(bearing), ox, oy);
      const double offX = ox / w * spanX, offY = oy / h * spanY;
      for (int k = 0; k < 4; ++k) {
        const auto [ax, ay] = pixels(x1 + k * offX, y1 + k * offY);
        const auto [bx, by] = pixels(x2 + k * offX, y2 + k * offY);
        graphics::PenLine(&target, ax, ay, bx, by, colour, pen.width, k < 2 ? 0 : 2);
      }
    } else if (kind == "L") {
      double a = x1, b = y1, c = x2, e = y2;
      imaging::ClipLine(a, b, c, e, plot.dblCritXLeft, plot.dblCritXRight, plot.dblCritYBottom,
                        plot.dblCritYTop, 0);
      if (a < imaging::kHiddenSegmentX) {
        const auto [ax, ay] = pixels(a, b);
        const auto [bx, by] = pixels(c, e);
        graphics::PenLine(&target, ax, ay, bx, by, colour, pen.width, pen.style);
      }
    } else if (kind == "T") {
      PutAnnotation2(target, x1, y1, x2, y2, 1, TrimBlanks(row.Cells[7]), colour);
    } else if (kind == "A") {
      const std::string type = TrimBlanks(row.Cells[7]);
      const int choice = type == "727" ? 2 : type == "747" ? 3 : type == "767" ? 4 : 0;
      if (choice != 0) {
        PutAnnotation2(target, x1, y1, x2, y2, choice, type, colour);
      }
      if ((plot.bytPlotFlags & 1) != 0 && !noticeWritten) {
        noticeWritten = true;
        graphics::TextOutRotated(&target, "Aircraft Scale May Be Skewed For Illustration",
                                 left - 0.015f * w, top + 1.55f * h, 0, 0, 10, "Arial", kBlack,
                                 true);
      }
    } else if (kind == "C" || kind == "CF") {
      auto [px, py] = pixels(x1, y1 + y2);
      const auto [mx, my] = pixels(x1, y1);
      for (float a = 0; a <= 360; a += 0.1f) {
        const double rad = a * kPi / 180;
        const auto [qx, qy] = pixels(x1 + x2 * std::sin(rad), y1 + y2 * std::cos(rad));
        graphics::PenLine(&target, px, py, qx, qy, colour, 3, 0);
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

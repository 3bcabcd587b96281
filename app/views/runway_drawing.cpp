#include "views/runway_drawing.h"

#include <algorithm>
#include <cmath>

#include "common/imaging/colour_value.h"
#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "views/runway_designator.h"

namespace tessaly {

namespace {

using imaging::RGB;

constexpr uint32_t kWhite = RGB(255, 255, 255);
// Markings on a white runway would vanish; they turn dark grey.
constexpr uint32_t kMarkingOnWhite = RGB(85, 85, 85);

struct Box {
  float x1, y1, x2, y2;
};

enum class Copies { Mirror, FarCopy, MirrorAndFarCopies };

// The box, then its copies: the mirror lies across the centre line, the far copy at the
// same distance from the stop end, then the far copy's mirror.
void DrawBoxWithCopies(RunwayCanvas& canvas, const Box& b, float runway_length, Copies copies) {
  canvas.FilledBox(b.x1, b.y1, b.x2, b.y2);
  if (copies != Copies::FarCopy)
    canvas.FilledBox(b.x1, -b.y1, b.x2, -b.y2);
  if (copies == Copies::Mirror)
    return;
  const float far_x1 = -runway_length - b.x1;
  const float far_x2 = -runway_length - b.x2;
  canvas.FilledBox(far_x1, b.y1, far_x2, b.y2);
  if (copies == Copies::MirrorAndFarCopies)
    canvas.FilledBox(far_x1, -b.y1, far_x2, -b.y2);
}

// The count of the first limit (feet) that `value` (display units) reaches, in
// single precision: reaching a limit exactly counts.
template <std::size_t N>
int CountByLimits(float value, float feet_per_unit, const int (&limits_ft)[N],
                  const int (&counts)[N], int below) {
  for (std::size_t i = 0; i < N; ++i)
    if (value >= static_cast<float>(limits_ft[i]) / feet_per_unit)
      return counts[i];
  return below;
}

int ThresholdBarCount(float width, float u) {
  static const int kLimitsFt[] = {200, 150, 100, 75};
  static const int kBars[] = {16, 12, 8, 6};
  return CountByLimits(width, u, kLimitsFt, kBars, 4);
}

int TouchdownRowCount(float length, float u) {
  static const int kLimitsFt[] = {7990, 6990, 5990, 4990};
  static const int kRows[] = {6, 5, 4, 3};
  return CountByLimits(length, u, kLimitsFt, kRows, 0);
}

// Bars 150 ft long and 5.75 ft wide alternating with gaps of the same width, the innermost
// 5.75 ft from the centre line, half on each side.
void DrawThresholdBars(RunwayCanvas& canvas, float L, float W, float u) {
  const int bars = ThresholdBarCount(W, u);
  for (int i = 1; i <= bars / 2; ++i) {
    const Box bar{-20 / u, (11.5f * static_cast<float>(i - 1) + 5.75f) / u, -170 / u,
                  11.5f * static_cast<float>(i) / u};
    DrawBoxWithCopies(canvas, bar, L, Copies::MirrorAndFarCopies);
  }
}

// Stripes 160 ft long with 80-ft gaps, the first 450 ft from each end; none reaches past
// the middle, so the two ends' stripes never overlap.
void DrawCentreLine(RunwayCanvas& canvas, float L, float u) {
  float x0 = -370 / u;
  for (int n = 0; n < 20; ++n) {
    const float x1 = x0 - 80 / u;
    const float x2 = x1 - 160 / u;
    if (L / 2 >= std::abs(x2))
      DrawBoxWithCopies(canvas, {x1, -1.5f / u, x2, 1.5f / u}, L, Copies::FarCopy);
    x0 = x2;
  }
}

// Bar j of a touchdown-zone row, 75 ft long from `start_ft`, across at 36 + 11 (j - 1) to
// 6 ft further, narrowed with the runway by `s`.
void DrawTouchdownBar(RunwayCanvas& canvas, float L, float u, float s, float start_ft, int j) {
  const float y1 = (36 * s + 11 * s * static_cast<float>(j - 1)) / u;
  const Box bar{start_ft / u, y1, (start_ft - 75) / u, y1 + 6 * s / u};
  DrawBoxWithCopies(canvas, bar, L, Copies::Mirror);
}

// Rows at 500, 1500, 2000, 2500 and 3000 ft from the threshold as far as the length allows;
// the aiming point takes the place of a row at 1000 ft.
void DrawTouchdownZone(RunwayCanvas& canvas, float L, float u, float s) {
  const int rows = TouchdownRowCount(L, u);
  for (int r = 1; r <= rows; ++r) {
    if (r == 1) {
      for (int j = 1; j <= 3; ++j)
        DrawTouchdownBar(canvas, L, u, s, -500, j);
    } else if (r == 3 || r == 4) {
      for (int j = 1; j <= 2; ++j)
        DrawTouchdownBar(canvas, L, u, s, -1000 - 500 * static_cast<float>(r - 2), j);
    } else if (r >= 5) {
      DrawTouchdownBar(canvas, L, u, s, -2000 - 500 * static_cast<float>(r - 4), 2);
    }
  }
}

void DrawAimingPoints(RunwayCanvas& canvas, float L, float u, float s) {
  const Box bar{-1000 / u, 36 * s / u, -1150 / u, 66 * s / u};
  DrawBoxWithCopies(canvas, bar, L, Copies::MirrorAndFarCopies);
}

void DrawGlyphs(RunwayCanvas& canvas, const RunwayDesigPoints& points, float u, bool stop_end,
                float L) {
  int k = 0;
  for (int c = 0; c < points.intNumChars; ++c) {
    for (int p = 0; p < points.intNumPolys[c]; ++p) {
      const int count = points.intPointsPerPoly[c][p];
      double first_x = 0, first_y = 0, last_x = 0, last_y = 0;
      for (int n = 0; n < count; ++n, ++k) {
        if (u == 0)
          RaiseRunTimeError(kErrDivisionByZero);
        double x = (points.sngXBias[c] + points.sngXdes[k]) / u;
        double y = (points.sngYBias[c] + points.sngYdes[k]) / u;
        if (stop_end) {
          x = -L - x;
          y = -y;
        }
        if (n == 0) {
          first_x = x;
          first_y = y;
        } else {
          canvas.Segment(last_x, last_y, x, y);
        }
        last_x = x;
        last_y = y;
      }
      if (count > 0)
        canvas.Segment(last_x, last_y, first_x, first_y);
    }
  }
}

} // namespace

int16_t DrawRunwayDesig(RunwayCanvas& canvas, const std::string& designator, float runway_length,
                        float feet_per_unit) {
  RunwayDesigPoints points;
  GetRunwayDesigPoints(designator, points);
  canvas.DrawWidth(2);
  canvas.DrawStyle(0);
  DrawGlyphs(canvas, points, feet_per_unit, false, runway_length);
  const int16_t code = points.intFlag;
  std::string opposite = designator;
  GetRwyOppEndDesig(opposite);
  GetRunwayDesigPoints(opposite, points);
  canvas.DrawWidth(2);
  canvas.DrawStyle(0);
  DrawGlyphs(canvas, points, feet_per_unit, true, runway_length);
  return code;
}

void DrawRunway(RunwayCanvas& canvas, uint8_t /*category*/, float runway_length, float runway_width,
                float heading_deg, const std::string& side_letter, uint32_t runway_colour,
                uint32_t stripe_colour, float feet_per_unit) {
  const float L = runway_length;
  const float W = runway_width;
  const float u = feet_per_unit;
  const uint32_t marking = runway_colour == kWhite ? kMarkingOnWhite : stripe_colour;
  canvas.DrawStyle(0);
  canvas.DrawWidth(1);
  canvas.ForeColor(runway_colour);
  canvas.FilledBox(0, W / 2, -L, -W / 2);
  if (u == 0)
    RaiseRunTimeError(kErrDivisionByZero);
  canvas.ForeColor(marking);
  canvas.DrawStyle(0);
  DrawThresholdBars(canvas, L, W, u);
  const std::string designator = RunwayDesignatorText(heading_deg, side_letter);
  Shared().udtScenario.RunwayDesignator = designator;
  DrawRunwayDesig(canvas, designator, L, u);
  DrawCentreLine(canvas, L, u);
  const float s = std::min(W / (150 / u), 1.0f);
  DrawTouchdownZone(canvas, L, u, s);
  DrawAimingPoints(canvas, L, u, s);
}

} // namespace tessaly

// Tolerance markers and symbols of the critical-area plot.
#include "critical_area/plot_markers.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/number_helpers.h"
#include "render/flood_fill.h"
#include "render/line_primitives.h"
#include "render/text_primitives.h"

namespace tessaly {
namespace {

// Colours are 0x00BBGGRR, so red sits in the low byte and blue in the high one. kNearBlack looks
// black but has its own value, so a fill can tell its border from kBlack lines.
constexpr std::uint32_t kBlack = 0, kWhite = 0xFFFFFF, kRed = 0xFF, kBlue = 0xFF0000,
                        kDarkGreen = 0x8000, kGreen = 0xFF00, kNearBlack = 1, kDarkRed = 192;

void Line(platform::DrawingSurface& t, float x1, float y1, float x2, float y2, std::uint32_t c,
          int width = 1, int style = 0) {
  graphics::PenLine(&t, x1, y1, x2, y2, static_cast<std::int32_t>(c), width, style);
}

void Text(platform::DrawingSurface& t, const std::string& text, float x, float y, double points,
          std::uint32_t colour, bool bold) {
  graphics::TextOutRotated(&t, QString::fromStdString(text), x, y, 4, 0, points, "Arial",
                           static_cast<std::int32_t>(colour), bold);
}

// The four strokes join end to end into a closed outline, which the fill in Bands relies on.
void Square(platform::DrawingSurface& t, float x1, float y1, float x2, float y2, std::uint32_t c) {
  Line(t, x1, y1, x2, y1, c);
  Line(t, x2, y1, x2, y2, c);
  Line(t, x2, y2, x1, y2, c);
  Line(t, x1, y2, x1, y1, c);
}

// Vertical white strokes behind a text or inside a square, so markers stay readable over
// grid lines and overlays.
void WhitePatch(platform::DrawingSurface& t, float x1, float x2, float top, float bottom,
                int strokes, int width) {
  // Starting at 1 leaves both edges free: 10 strokes give 9 lines, at one to nine tenths of the
  // width.
  for (int i = 1; i < strokes; ++i) {
    const float x = x1 + static_cast<float>(i) / static_cast<float>(strokes) * (x2 - x1);
    Line(t, x, top, x, bottom, kWhite, width);
  }
}

// The result is a divisor in Bands and TensMarker, so it must stay above zero for each category;
// anything other than 1 or 2 gets 9.
double AngleTolerance(int bytAnalysisCat) {
  return bytAnalysisCat == 1 ? 15 : bytAnalysisCat == 2 ? 11 : 9;
}

// Tenths ".1" .. ".9" with the locale's decimal sign, held in a field of 3 characters.
std::string Tenths(int tenth) {
  // The padding gives ".3 " the same length as the "1  " that TenthsMarker starts with, so the
  // texts line up.
  std::string text = DecimalSymbol() + std::to_string(tenth);
  text.resize(3, ' ');
  return text;
}

// Draws the value as one of five bands, cut at one to four times sngCritBasePct. The comparisons
// are strict, so a value on a limit belongs to the lower band: with a base of 25, exactly 100 is
// still the red band and only more than 100 is the top one.
void Bands(platform::DrawingSurface& t, const CritMarkerContext& c, float x0, float y0, float v,
           int digit, int code, int rule95) {
  const PlotSettings& plot = c.shared.udtPlotSettings;
  // The marker box is a sixtieth of the area, scaled by the size in percent: 600 pixels of width
  // at size 50 give 5 pixels.
  const float w = c.area.sngAreaWidth / 60 * plot.bytCritMarkerSize / 100;
  const float h = c.area.sngAreaHeight / 60 * plot.bytCritMarkerSize / 100;
  float x1 = x0 - w / 2, x2 = x0 + w / 2;
  const float y1 = y0 - h / 2, y2 = y0 + h / 2;
  if (code == 5) {
    // Code 5 brings an angle, which becomes a percentage of the tolerance before the bands are
    // chosen: 3 degrees off the reference in category 1 is 3 / 15 * 100 = 20.
    v = static_cast<float>(std::fabs(c.dblRefAngle - v) /
                           AngleTolerance(c.shared.udtRunSettings.bytAnalysisCat) * 100);
  }
  const float n = plot.sngCritBasePct;
  const float n4 = 4 * n, n3 = 3 * n, n2 = 2 * n;
  if (v > n4) {
    if (code == 2) {
      PutZoneDigit(t, x1, y1, x2, y2, digit, kBlack);
      return;
    }
    // The outline has to be there before the fill starts at the centre, because its colour is the
    // border that holds the fill. With the 95 % bit set the inside turns green and the frame stays
    // near black.
    Square(t, x1, y1, x2, y2, kNearBlack);
    graphics::FloodFillArea(&t, x0, y0, static_cast<std::int32_t>(rule95 & 1 ? kGreen : kNearBlack),
                            static_cast<std::int32_t>(kNearBlack));
  } else if (v > n3) {
    if (code == 2) {
      PutZoneDigit(t, x1, y1, x2, y2, digit, kRed);
    } else {
      Square(t, x1, y1, x2, y2, kRed);
    }
  } else if (v > n2) {
    if (code == 2) {
      PutZoneDigit(t, x1, y1, x2, y2, digit, kBlue);
    } else {
      Line(t, x1, y1, x2, y2, kBlue);
      Line(t, x1, y2, x2, y1, kBlue);
    }
  } else if (v > n) {
    // The lowest coloured band is narrowed to 0.8 of the box width, for the digit and the plus
    // sign alike; the height is unchanged.
    x1 = x0 - w / 2.5F;
    x2 = x0 + w / 2.5F;
    if (code == 2) {
      PutZoneDigit(t, x1, y1, x2, y2, digit, kDarkGreen);
    } else {
      Line(t, x0, y1, x0, y2, kDarkGreen);
      Line(t, x1, y0, x2, y0, kDarkGreen);
    }
  } else if (code != 2 && (c.shared.udtIterSettings.bytAnalysisOptions & 4) != 0) {
    // The patch comes first so that its 3-pixel strokes can't cover the outline.
    WhitePatch(t, x1, x2, y1 + h / 9, y2 - h / 9, 10, 3);
    Square(t, x1, y1, x2, y2, kBlack);
  }
}

} // namespace

void PutNotComputedMarker(platform::DrawingSurface& target, const CritMarkerContext& context,
                          float x0, float y0) {
  const PlotSettings& plot = context.shared.udtPlotSettings;
  const float w = context.area.sngAreaWidth / 60 * plot.bytCritMarkerSize / 100;
  const float h = context.area.sngAreaHeight / 60 * plot.bytCritMarkerSize / 100;
  constexpr float kSmallestRadiusPx = 3;
  // The larger box side sets the radius in both directions, so the ring stays round in a wide or
  // tall area. A box of 10 by 4 gives 5; one of 4 by 2 would give 2 and is raised to 3.
  const float r = std::max(std::max(w, h) / 2, kSmallestRadiusPx);
  constexpr int kSides = 16;
  constexpr double kTurn = 6.283185307179586;
  // Sixteen chords make the ring; the last one ends at a full turn, where the first began.
  for (int k = 0; k < kSides; ++k) {
    const double a1 = kTurn * k / kSides, a2 = kTurn * (k + 1) / kSides;
    Line(target, x0 + r * static_cast<float>(std::cos(a1)),
         y0 + r * static_cast<float>(std::sin(a1)), x0 + r * static_cast<float>(std::cos(a2)),
         y0 + r * static_cast<float>(std::sin(a2)), kNotComputedColour, 2);
  }
}

namespace {

// The look chosen for a value; each marker function starts from its top step and replaces it when
// a lower limit applies.
struct Step {
  std::uint32_t colour;
  std::string text;
};

// Writes the value, in percent, as tenths of the tolerance, cut down and not rounded: 35 passes
// the limits 20 and 30, stops at 40 and becomes ".3" in 0x90FF. Below 10 nothing is drawn, and
// from 100 up the "1" remains.
void TenthsMarker(platform::DrawingSurface& t, const CritMarkerContext& c, float x0, float y0,
                  float v) {
  static const std::uint32_t kColours[] = {0xF0F0, 0xC0F0,   0x90FF,   0x60FF,  0x30FF,
                                           0xFF,   0x808080, 0x606060, 0x404040};
  if (v < 10.0F) {
    return;
  }
  Step step{kBlack, "1  "};
  for (int k = 1; k <= 9; ++k) {
    if (v < static_cast<float>(10 * (k + 1))) {
      step = {kColours[k - 1], Tenths(k)};
      // Without this break the higher limits would match as well, and the last one would win.
      break;
    }
  }
  const PlotSettings& plot = c.shared.udtPlotSettings;
  const float w = c.area.sngAreaWidth / 60 * plot.bytCritMarkerSize / 100;
  const float h = c.area.sngAreaHeight / 60 * plot.bytCritMarkerSize / 100;
  // The box reaches half a width to the left but only a third to the right, and its right side
  // gets no line.
  const float x1 = x0 - w / 2, x2 = x0 + w / 3, y1 = y0 - h / 2, y2 = y0 + h / 2;
  Line(t, x1, y1, x2, y1, kWhite);
  Line(t, x2, y2, x1, y2, kWhite);
  Line(t, x1, y2, x1, y1, kWhite);
  // The stroke ends work out to y0 + h and y0 - h, twice the box height. The text must follow, or
  // the patch would cover it.
  WhitePatch(t, x1, x2, y1 + 1.5F * h, y2 - 1.5F * h, 20, 3);
  Text(t, step.text, x0, y0, 12, step.colour, true);
}

// Codes 3 and 4: a coloured text right of a white patch.
void AngleText(platform::DrawingSurface& t, const CritMarkerContext& c, float x0, float y0,
               const Step& step, double points) {
  const PlotSettings& plot = c.shared.udtPlotSettings;
  const float w = c.area.sngAreaWidth / 60 * plot.bytCritMarkerSize / 100;
  const float h = c.area.sngAreaHeight / 60 * plot.bytCritMarkerSize / 100;
  // The patch is only a quarter of the marker width, so its 8-pixel strokes overlap at usual
  // sizes. The text starts about half a marker width from the centre, clear of the patch's middle.
  WhitePatch(t, x0 - w / 8, x0 + w / 8, y0 - h / 2 + h / 9, y0 + h / 2 - h / 9, 10, 8);
  Text(t, step.text, x0 + w / 1.96F, y0, points, step.colour, true);
}

// Scales the value by the course width over 150 or 300 and shows the size of the result in tenths,
// without its sign. With a width of 600, a value of 0.25 gives 0.5 and ".5" at divisor 300, but
// 1.0 and " 1" at divisor 150.
void ShiftMarker(platform::DrawingSurface& t, const CritMarkerContext& c, float x0, float y0,
                 float v) {
  static const std::uint32_t kColours[] = {0xD0FF, 0xA0FF,   0x90FF,   0x60FF,  0x30FF,
                                           0xFF,   0x606060, 0x404040, 0x202020};
  const double width = c.shared.udtPlotSettings.dblTraceCrsWidth[1];
  const auto a =
      static_cast<float>(std::fabs(v * width / (c.shared.udtScenario.NavaidType == 1 ? 150 : 300)));
  if (a < 0.1F) {
    return;
  }
  Step step{kBlack, " 1"};
  for (int k = 1; k <= 9; ++k) {
    if (a < static_cast<float>(k + 1) / 10.0F) {
      step = {kColours[k - 1], Tenths(k)};
      break;
    }
  }
  AngleText(t, c, x0, y0, step, 14);
}

// Shows the angle's distance from the reference in tens of percent of the tolerance. With a
// tolerance of 9, a distance of 4.5 is 50 %, which gives "5" in 0x60FF; 100 % or more gives "X".
void TensMarker(platform::DrawingSurface& t, const CritMarkerContext& c, float x0, float y0,
                float v) {
  static const std::uint32_t kColours[] = {0xD0FF, 0xA0FF, 0x90FF,   0x60FF,
                                           0x30FF, 0xFF,   0x808080, 0x404040};
  v = static_cast<float>(std::fabs(c.dblRefAngle - v) /
                         AngleTolerance(c.shared.udtRunSettings.bytAnalysisCat) * 100);
  if (v < 20.0F) {
    return;
  }
  Step step{kBlack, "X"};
  // Values below 20 have already left, so the digits start at 2 and the eight colours are indexed
  // by k - 2.
  for (int k = 2; k <= 9; ++k) {
    if (v < static_cast<float>(10 * (k + 1))) {
      step = {kColours[k - 2], std::to_string(k)};
      break;
    }
  }
  AngleText(t, c, x0, y0, step, 12);
}

} // namespace

// The meaning of sngPerTol depends on the code: a percentage for 0, 1 and 2, an angle for 4 and 5,
// and for 3 a value still to be scaled by the course width. Unknown codes draw nothing.
void PutMarker(platform::DrawingSurface& target, const CritMarkerContext& context, float x0,
               float y0, float sngPerTol, int bytDigit, int bytCode, int byt95Rule) {
  switch (bytCode) {
  case 0:
    TenthsMarker(target, context, x0, y0, sngPerTol);
    break;
  case 1:
  case 2:
  case 5:
    Bands(target, context, x0, y0, sngPerTol, bytDigit, bytCode, byt95Rule);
    break;
  case 3:
    ShiftMarker(target, context, x0, y0, sngPerTol);
    break;
  case 4:
    TensMarker(target, context, x0, y0, sngPerTol);
    break;
  default:
    break;
  }
}

void PutZoneDigit(platform::DrawingSurface& t, float x1, float y1, float x2, float y2, int bytDigit,
                  std::uint32_t c) {
  // Rows grow downwards, so y1 is the top bar, m the middle one and y2 the bottom one. Swapping y1
  // and y2 would turn the digits upside down.
  const float m = y1 + (y2 - y1) / 2;
  switch (bytDigit) {
  case 2:
    Line(t, x1, y1, x2, y1, c);
    Line(t, x2, y1, x2, m, c);
    Line(t, x2, m, x1, m, c);
    Line(t, x1, m, x1, y2, c);
    Line(t, x1, y2, x2, y2, c);
    break;
  case 3:
    Line(t, x1, y1, x2, y1, c);
    Line(t, x2, y1, x2, y2, c);
    Line(t, x2, y2, x1, y2, c);
    Line(t, x2, m, x1, m, c);
    break;
  case 4:
    Line(t, x1, y1, x1, m, c);
    Line(t, x1, m, x2, m, c);
    Line(t, x2, y1, x2, y2, c);
    break;
  case 5:
    Line(t, x2, y1, x1, y1, c);
    Line(t, x1, y1, x1, m, c);
    Line(t, x1, m, x2, m, c);
    Line(t, x2, m, x2, y2, c);
    Line(t, x1, y2, x2, y2, c);
    break;
  default:
    break;
  }
}

void PutArraySymbol(platform::DrawingSurface& t, const CritMarkerContext& c, double x, double y) {
  const PlotSettings& plot = c.shared.udtPlotSettings;
  // Size 50 is the neutral scale of 1. The offsets are shares of the window's spans, so the symbol
  // keeps its pixel size under zoom: with an X span of 2000 the tip lies 40 units below x.
  const float s = static_cast<float>(plot.bytCritFacilitySize) / 50;
  const auto W = static_cast<float>(plot.dblCritXRight - plot.dblCritXLeft);
  const auto H = static_cast<float>(plot.dblCritYTop - plot.dblCritYBottom);
  const float corners[3][2] = {{static_cast<float>(x), static_cast<float>(y + 0.02 * H * s)},
                               {static_cast<float>(x), static_cast<float>(y - 0.02 * H * s)},
                               {static_cast<float>(x - 0.02 * W * s), static_cast<float>(y)}};
  float px[3], py[3];
  for (int k = 0; k < 3; ++k) {
    // Passing true presses each corner onto the edge on its own, so a far-off array shrinks to a
    // flat mark there.
    PlotToArea(plot, c.area, corners[k][0], corners[k][1], px[k], py[k], true);
  }
  for (int k = 0; k < 3; ++k) {
    const int n = (k + 1) % 3;
    Line(t, px[k], py[k], px[n], py[n], kDarkRed, 4);
  }
}

void PutVORSymbol(platform::DrawingSurface& t, const CritMarkerContext& c, double x, double y,
                  std::uint32_t colour) {
  float cx = 0, cy = 0;
  // Only the centre is converted; all later offsets are pixels, so neither zoom nor the size
  // setting changes this symbol.
  PlotToArea(c.shared.udtPlotSettings, c.area, static_cast<float>(x), static_cast<float>(y), cx, cy,
             false);
  constexpr double kPi = 3.14159265358979;
  float kx[6], ky[6]; // corners at 30, 90, ..., 330 degrees
  for (int k = 0; k < 6; ++k) {
    const double a = kPi / 6 * (2 * k + 1);
    // Sine goes with x and cosine with y, so angles count from straight down. Corners 0 and 5 form
    // the lower side, 1 and 2 the upper right one, 3 and 4 the upper left one.
    kx[k] = static_cast<float>(cx + 3.3 * std::sin(a));
    ky[k] = static_cast<float>(cy + 3.3 * std::cos(a));
  }
  for (int k = 0; k < 6; ++k) {
    Line(t, kx[k], ky[k], kx[(k + 1) % 6], ky[(k + 1) % 6], colour);
  }
  const auto s120 = static_cast<float>(std::sin(2 * kPi / 3));
  const auto c120 = static_cast<float>(std::cos(2 * kPi / 3));
  auto fin = [&](int a, int b, float dx, float dy) {
    Line(t, kx[a], ky[a], kx[a] + dx, ky[a] + dy, colour);
    Line(t, kx[a] + dx, ky[a] + dy, kx[b] + dx, ky[b] + dy, colour);
    Line(t, kx[b] + dx, ky[b] + dy, kx[b], ky[b], colour);
  };
  // Seven outlines of shrinking depth, from 1.98 down to about 0.28 pixels, fill each fin without
  // a flood fill.
  for (int k = 1; k <= 7; ++k) {
    const float g = 3.0F / static_cast<float>(k) * 0.66F;
    fin(0, 5, 0, g);
    fin(1, 2, g * s120, g * c120);
    fin(3, 4, -g * s120, g * c120);
  }
}

void PutObjectSymbol(platform::DrawingSurface& t, const CritMarkerContext& c) {
  const PlotSettings& plot = c.shared.udtPlotSettings;
  const float s = static_cast<float>(plot.bytCritFacilitySize) / 50;
  const auto W = static_cast<float>(plot.dblCritXRight - plot.dblCritXLeft);
  const auto H = static_cast<float>(plot.dblCritYTop - plot.dblCritYBottom);
  const float x0 = plot.sngCritObjX, y0 = plot.sngCritObjY;
  // Points 0 to 3 are the diamond's corners in drawing order, 4 is the label position, twice as
  // far down as the lower corner, and 5 is the centre where the fill starts.
  const float pts[6][2] = {{x0, y0 - 0.02F * H * s}, {x0 + 0.01F * W * s, y0},
                           {x0, y0 + 0.02F * H * s}, {x0 - 0.01F * W * s, y0},
                           {x0, y0 - 0.04F * H * s}, {x0, y0}};
  float px[6], py[6];
  for (int k = 0; k < 6; ++k) {
    PlotToArea(plot, c.area, pts[k][0], pts[k][1], px[k], py[k], false);
  }
  for (int k = 0; k < 4; ++k) {
    // One corner outside ends the loop, so the fill is reached only when all four lie inside and
    // the outline is closed; otherwise it could run out over the plot.
    if (px[k] == kOutsideArea) {
      break;
    }
    if (k < 3) {
      Line(t, px[k], py[k], px[k + 1], py[k + 1], kBlack, 2);
    } else {
      Line(t, px[3], py[3], px[0], py[0], kBlack, 2);
      graphics::FloodFillArea(&t, px[5], py[5], static_cast<std::int32_t>(kBlack),
                              static_cast<std::int32_t>(kBlack));
    }
  }
  // The label is drawn even when the loop stopped early.
  Text(t, plot.strCritObjLabel.Trimmed(), px[4], py[4], 10, kBlack, false);
}

} // namespace tessaly

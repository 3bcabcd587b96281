/*
 * Works out the legend of a plot as plain lists of texts, lines and samples, without drawing
 * anything. LegendKind picks the kind from the plot form, the X axis parameter and the display
 * code; PlotLegendLayout then fills the lists through Builder. Positions are fractions of the plot
 * area's width and height, so the legend scales with the plot and hangs below its bottom edge. The
 * order of entries in each list is the order in which they were added, and it is also the drawing
 * order.
 */
#include "critical_area/plot_legend_layout.h"

#include "common/number_text.h"

namespace tessaly {
namespace {

// Colours hold red in the lowest byte and blue in the third, so 0xFF is red and 0xFF0000 is blue.
constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kBlue = 0xFF0000; // RGB(0, 0, 255)
constexpr std::uint32_t kRed = 0xFF;      // RGB(255, 0, 0)
constexpr std::uint32_t kDarkRed = 0xC0;  // RGB(192, 0, 0)

// Keeps one decimal even for whole numbers: 25 becomes "25.0%".
std::string Percent(double value) { return FormatWithPattern(value, "##0.0") + "%"; }

// Appends to a layout it holds by reference, so that layout has to outlive the builder.
class Builder {
public:
  explicit Builder(CritLegendLayout& layout) : layout_(layout) {}
  void Text(std::string text, float x, float y, int anchor, int points) {
    layout_.texts.push_back({std::move(text), x, y, anchor, points});
  }
  void Line(float x1, float y1, float x2, float y2, std::uint32_t colour, int width) {
    layout_.lines.push_back({x1, y1, x2, y2, colour, width});
  }
  // Adds four separate lines, going round from the top left corner and ending with the left side.
  void Box(float x1, float y1, float x2, float y2) {
    Line(x1, y1, x2, y1, kBlack, 1);
    Line(x2, y1, x2, y2, kBlack, 1);
    Line(x2, y2, x1, y2, kBlack, 1);
    Line(x1, y2, x1, y1, kBlack, 1);
  }
  void Sample(const CritLegendSample& sample) { layout_.samples.push_back(sample); }
  static constexpr int kLeftMiddle = 1; // anchor: left edge, vertical middle
  // The not-computed sample at (x, y) with its words starting `gap` to its right.
  void NotComputed(float x, float y, float gap) {
    // Only the position and the mark are set; the drawing step tests the mark before it looks at
    // value or code.
    CritLegendSample sample;
    sample.x = x;
    sample.y = y;
    sample.notComputed = true;
    Sample(sample);
    // Left-aligned and level with the ring: centred on the gap, the words ran back over it.
    Text(kNotComputedLegend, x + gap, y, kLeftMiddle, 8);
  }

private:
  CritLegendLayout& layout_;
};

} // namespace

// The order of the tests decides. Form 2 wins whatever the axis is, and form 4 with parameter 13
// or 14 is taken out before the display code is looked at. Form 0 with parameter 13 meets none of
// the early returns and falls through to the code, so code 1 gives Band.
CritLegendKind LegendKind(int FormSwitch, int xParam, int bytTolDisplay) {
  const bool result_axis = xParam == 13 || xParam == 14;
  if (FormSwitch == 2) {
    return CritLegendKind::AllowableError;
  }
  if (FormSwitch == 3 || (FormSwitch == 4 && result_axis)) {
    return CritLegendKind::Combined;
  }
  if (FormSwitch == 1 && result_axis) {
    return CritLegendKind::None;
  }
  switch (bytTolDisplay) {
  case 1:
  case 2:
  case 5:
  case 6:
  case 7:
    return CritLegendKind::Band;
  case 3:
    return CritLegendKind::PathAngle;
  case 4:
    return CritLegendKind::PercentDigit;
  default:
    return CritLegendKind::None;
  }
}

CritLegendLayout PlotLegendLayout(const CritPlotArea& a, const CritLegendInput& in,
                                  const SharedState& shared) {
  CritLegendLayout layout;
  layout.kind = LegendKind(in.FormSwitch, in.xParam, in.bytTolDisplay);
  Builder b(layout);
  const PlotSettings& plot = shared.udtPlotSettings;
  const float w = a.sngAreaWidth, h = a.sngAreaHeight;
  const float left = a.sngAreaLeft, bottom = a.sngAreaBottom;
  // Without the model-parameter box the legends under the plot stand in its middle.
  const float cx = left + ((plot.bytPlotFlags & 16) != 0 ? 0.5F : 0.2F) * w;
  // Reference height for the heading; most rows are offsets from it, so a row at cy + 0.1h lies
  // 0.32h below the plot area.
  const float cy = bottom + 0.22F * h;
  const bool filled = plot.bytCritContour == 1;
  const int code = in.bytTolDisplay;
  // Codes other than 1 and 2 borrow the symbols of code 1 for their samples.
  const int sample_code = code == 1 || code == 2 ? code : 1;
  const std::string category = in.strCategory;

  switch (layout.kind) {
  case CritLegendKind::None:
    // No symbol needs words but the one of the cases without a value.
    if (in.notComputed) {
      b.NotComputed(cx - 0.21F * w, cy + 0.1F * h, 0.03F * w);
      // The box runs from 0.27h to 0.37h below the plot area, which leaves the sample at 0.32h in
      // its middle.
      b.Box(cx - 0.26F * w, bottom + 0.27F * h, cx + 0.28F * w, cy + 0.15F * h);
    }
    break;
  case CritLegendKind::Band: {
    const float n = plot.sngCritBasePct;
    std::string header;
    if ((code == 1 || code == 2) && (shared.udtScenario.NavaidType == kNavaidVor ||
                                     shared.udtScenario.NavaidType == kNavaidTacan)) {
      header = "Percent of Rougness Tolerance";
    } else if (code == 5 || code == 7) {
      header = "Percent of Category " + category + " Align. Tols.";
    } else {
      header = "Percent of Category " + category + " Tolerances";
    }
    b.Text(header, cx + 0.027F * w, cy, 4, 10);
    float y = cy + 0.1F * h;
    for (int k = 1; k <= 4; ++k) {
      const float x = cx - 0.21F * w + static_cast<float>(k - 1) * 0.125F * w;
      const float kn = static_cast<float>(k) * n;
      // Each sample value lies 1 above its limit so that it falls into the band it explains: a
      // base of 25 gives 26, 51, 76 and 101.
      b.Sample({x, y, kn + 1, 0, sample_code, sample_code, filled});
      b.Text("> " + Percent(kn), x + 0.05F * w, y, 4, 8);
    }
    y = cy + 0.17F * h;
    float x = cx - 0.21F * w;
    // Same value as the last band but with flag 1. Without this entry x stays where it is, so the
    // below-base sample that follows moves left into the gap.
    if (shared.udtScenario.NavaidType != kNavaidVor) {
      b.Sample({x, y, 4 * n + 1, 1, sample_code, sample_code, filled});
      b.Text("> " + Percent(4 * n) + " But Passes 95% Rule", x + 0.146F * w, y, 4, 8);
      x += 0.146F * w;
    }
    if ((shared.udtIterSettings.bytAnalysisOptions & 4) != 0) {
      // The value 0 stands for a case under the base, and it is not filled even in contour style.
      b.Sample({x + 0.185F * w, y, 0, 0, sample_code, sample_code, false});
      b.Text(" <= " + Percent(n), x + 0.235F * w, y, 4, 8);
    }
    // A third row for the cases without a value, the box grown to hold it.
    if (in.notComputed) {
      b.NotComputed(cx - 0.21F * w, cy + 0.24F * h, 0.03F * w);
    }
    b.Box(cx - 0.26F * w, bottom + 0.27F * h, cx + 0.28F * w,
          cy + (in.notComputed ? 0.29F : 0.22F) * h);
    break;
  }
  case CritLegendKind::PathAngle:
    b.Text(" # = Path Angle Shift in Degrees", cx, cy + 0.1F * h, 4, 8);
    if (in.notComputed) {
      b.NotComputed(cx - 0.21F * w, cy + 0.17F * h, 0.03F * w);
    }
    // The lower edge moves from 0.17h to 0.22h, because the extra row sits exactly at 0.17h and
    // would otherwise lie on the line.
    b.Box(cx - 0.26F * w, bottom + 0.25F * h, cx + 0.28F * w,
          cy + (in.notComputed ? 0.22F : 0.17F) * h);
    break;
  case CritLegendKind::PercentDigit: {
    b.Text("Percent of Category " + category + " Alignment Tolerance", cx + 0.027F * w, cy, 4, 10);
    b.Box(cx - 0.26F * w, bottom + 0.25F * h, cx + 0.28F * w,
          cy + (in.notComputed ? 0.35F : 0.3F) * h);
    // Each row pairs a low step with the one 50 points or more above it; the texts are fixed and
    // do not follow sngCritBasePct.
    static const char* const kRows[5][2] = {{" _ -   <20%", "6 - >=60%"},
                                            {" 2 - >=20%", "7 - >=70%"},
                                            {" 3 - >=30%", "8 - >=80%"},
                                            {" 4 - >=40%", "9 - >=90%"},
                                            {" 5 - >=50%", "X - >=100%"}};
    const float x1 = cx - 0.175F * w, x2 = x1 + 0.25F * w;
    for (int r = 0; r < 5; ++r) {
      // Rows are 0.05h apart, the last at 0.46h. The not-computed row at 0.535h therefore needs
      // the taller box, which ends at 0.57h instead of 0.52h.
      const float y = bottom + 0.26F * h + static_cast<float>(r) * 0.05F * h;
      b.Text(kRows[r][0], x1, y, 0, 10);
      b.Text(kRows[r][1], x2, y, 0, 10);
    }
    if (in.notComputed) {
      b.NotComputed(x1, bottom + 0.535F * h, 0.03F * w);
    }
    break;
  }
  case CritLegendKind::AllowableError: {
    // Anchored at 0.2w from the left whatever bytPlotFlags says; cx is not used here. This kind
    // does not look at notComputed either.
    const float ax = left + 0.2F * w, ay = bottom + 0.24F * h;
    const float y = ay + 0.025F * h;
    b.Line(ax - 0.16F * w, y, ax - 0.1F * w, y, kBlue, 1);
    b.Text("Zone 2", ax - 0.06F * w, y, 4, 8);
    b.Line(ax + 0.06F * w, y, ax + 0.12F * w, y, kRed, 1);
    b.Text("Zone 3", ax + 0.16F * w, y, 4, 8);
    b.Box(ax - 0.26F * w, bottom + 0.168F * h, ax + 0.39F * w, ay + 0.085F * h);
    b.Text("Legend", ax + 0.05F * w, ay - 0.04F * h, 4, 10);
    // The second box gets just its heading here, inside its upper edge: the box begins at 0.385h
    // and the heading stands at 0.42h.
    b.Box(ax - 0.26F * w, bottom + 0.385F * h, ax + 0.39F * w, ay + 0.46F * h);
    b.Text("Results", ax + 0.05F * w, ay + 0.18F * h, 7, 10);
    break;
  }
  case CritLegendKind::Combined: {
    const float ax = left + 0.2F * w;
    const float y = cy + 0.1F * h;
    // Strips spaces at both ends, so " 50 " becomes "50". A field of blanks needs its own branch,
    // since substr starting at npos would throw.
    std::string third = in.strHeaderField3;
    const auto first = third.find_first_not_of(' ');
    third = first == std::string::npos
                ? std::string()
                : third.substr(first, third.find_last_not_of(' ') - first + 1);
    b.Text("Greater than " + third + "% of Category " + category + " Tolerances", ax + 0.01F * w,
           cy, 4, 10);
    // Samples take the display code unchanged, not sample_code, and stay unfilled in contour
    // style. The values 51 and 76 are fixed and do not depend on the base percentage.
    b.Sample({ax - 0.24F * w, y, 51, 0, code, code, false});
    b.Text("- " + in.strHeaderField1, ax - 0.16F * w, y, 7, 8);
    b.Sample({ax, y, 76, 0, code, code, false});
    b.Text("- " + in.strHeaderField2, ax + 0.08F * w, y, 7, 8);
    b.Box(ax - 0.26F * w, bottom + 0.27F * h, ax + 0.28F * w, cy + 0.22F * h);
    if (plot.bytShowRunway == 1) {
      const float sx = ax - 0.03F * w, sy = cy + 0.15F * h;
      // Three thick lines that must share their end points to close the triangle. They follow the
      // box in the list, so they are entries 4 to 6.
      b.Line(sx, sy, sx, cy + 0.19F * h, kDarkRed, 4);
      b.Line(sx, cy + 0.19F * h, ax - 0.05F * w, cy + 0.17F * h, kDarkRed, 4);
      b.Line(ax - 0.05F * w, cy + 0.17F * h, sx, sy, kDarkRed, 4);
      b.Text("- Array", ax + 0.06F * w, cy + 0.17F * h, 7, 12);
    }
    if (in.notComputed) {
      b.NotComputed(ax - 0.24F * w, cy + 0.17F * h, 0.03F * w);
    }
    break;
  }
  }
  return layout;
}

} // namespace tessaly

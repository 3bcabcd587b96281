// Frame drawing of the critical-area plot.
#include "critical_area/plot_frame.h"

#include <QString>

#include <cmath>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/text_basics.h"
#include "critical_area/plot_legend.h"
#include "critical_area/study_rows.h"
#include "platform/drawing_surface.h"
#include "platform/text_1252.h"
#include "render/line_primitives.h"
#include "render/text_primitives.h"

namespace tessaly {
namespace {

constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kGrey = 0x999999; // RGB(153, 153, 153)

void Line(platform::DrawingSurface& t, float x1, float y1, float x2, float y2, std::int32_t c,
          int width, int style) {
  graphics::PenLine(&t, x1, y1, x2, y2, c, width, style);
}

void Text(platform::DrawingSurface& t, const std::string& text, float x, float y, int anchor,
          double points, bool bold, float angle = 0) {
  // The plot's texts are Windows-1252, as the table and the scenario give them ("°").
  graphics::TextOutRotated(&t, platform::FromWindows1252(text), x, y, anchor, angle, points,
                           "Arial", kBlack, bold);
}

void Box(platform::DrawingSurface& t, float x1, float y1, float x2, float y2, int width) {
  Line(t, x1, y1, x2, y1, kBlack, width, 0);
  Line(t, x2, y1, x2, y2, kBlack, width, 0);
  Line(t, x2, y2, x1, y2, kBlack, width, 0);
  Line(t, x1, y2, x1, y1, kBlack, width, 0);
}

// The names along an axis, held as a pointer into the header, which must outlive this object. The
// two tables differ in size and so in type, hence two pointers, of which NameAxisOf sets exactly
// one; Name() reads `other` when `scat` is null.
struct NameAxis {
  const char* title;
  const IndexedTable<std::string, 1, 100>* scat = nullptr;
  const IndexedTable<std::string, 1, 50>* other = nullptr;
  int count = 0;
  std::string Name(int k) const {
    std::string name = scat != nullptr ? (*scat)[k] : (*other)[k];
    // An all-blank name is returned as empty at once, since substr with npos as its start would
    // throw.
    const auto first = name.find_first_not_of(' ');
    return first == std::string::npos ? std::string()
                                      : name.substr(first, name.find_last_not_of(' ') - first + 1);
  }
};

// No value means that the axis is labelled with numbers: so without a header, and for a parameter
// other than 5, 6 and 10.
std::optional<NameAxis> NameAxisOf(int param, const CASHeader* header) {
  if (header == nullptr) {
    return std::nullopt;
  }
  switch (param) {
  case 5:
    return NameAxis{"Scatterer Name", &header->strScatNames, nullptr, header->intScatNameCount};
  case 6:
    return NameAxis{"Array Name", nullptr, &header->strArrayNames, header->intArrayNameCount};
  case 10:
    return NameAxis{"Antenna Element or Pair", nullptr, &header->strAntPairNames,
                    header->intAntPairNameCount};
  default:
    return std::nullopt;
  }
}

std::string Label(double v, int param, const std::optional<NameAxis>& names) {
  if (names) {
    // Grid values are floating point, so they are rounded to an index. With 3 names the axis runs
    // 0..4: 1 to 3 get their names and the two ends stay blank.
    const auto k = static_cast<int>(std::nearbyint(v));
    return k >= 1 && k <= names->count ? names->Name(k) : std::string();
  }
  return AxisNumberLabel(v, param);
}

// One model-parameter entry: title and value, cut to 20 characters.
void Entry(platform::DrawingSurface& t, const PlotSettings& plot, int pair, float x, float y) {
  // Pair 1 is written even when its standard label is empty; the other pairs are then left out,
  // whatever their user label holds.
  if (pair != 1 && plot.strCritStdLabel[pair].empty()) {
    return;
  }
  std::string text = plot.strCritStdLabel[pair] + plot.strCritUserLabel[pair];
  // The text is still Windows-1252 here, one byte per character, so cutting at 20 bytes cannot
  // split one.
  if (text.size() > 20) {
    text.resize(20);
  }
  Text(t, text, x, y, 0, 8, false);
}

} // namespace

int TolDisplayCode(bool structure, int first_tol_option, int previous) {
  // An option outside 1..4 leaves the earlier code in force, and would also index past the table
  // below.
  if (first_tol_option < 1 || first_tol_option > 4) {
    return previous;
  }
  // The first row is for a structure, the second for the rest: option 2 without a structure gives
  // 4. The fourth option has 6 and 7, outside the run 0 to 5.
  static const int kCodes[2][4] = {{0, 1, 2, 6}, {3, 4, 5, 7}};
  return kCodes[structure ? 0 : 1][first_tol_option - 1];
}

std::string AnalysisTitle(double dblRestrictNear, double dblRestrictFar) {
  // The near limit is asked first, so 12152 in both gives the critical title. The comparison is
  // exact: 12151.9 would not match. 12152 is 2 * 6076, which EvaluationText writes as 2.00nmi.
  if (dblRestrictNear == 12152) {
    return "Critical Area Analysis";
  }
  if (dblRestrictFar == 12152) {
    return "Sensitive Area Analysis";
  }
  return "Abbreviated Analysis";
}

std::string EvaluationText(double dblRestrictNear, double dblRestrictFar, int bytDistUnits) {
  const bool nmi = bytDistUnits == 0;
  const double u = nmi ? 6076 : 1000;
  const std::string unit = nmi ? "nmi" : "km";
  return "Evaluation from " + FormatWithPattern(dblRestrictFar / u, "##0.00") + unit + " to " +
         FormatWithPattern(dblRestrictNear / u, "##0.00") + unit;
}

namespace {

// The Options store "(none)" for a title left empty; the plot shows no title there.
std::string ShownTitle(const std::string& stored) {
  // Trimmed before the comparison, so that blanks around "(none)" do not turn it into a title.
  const std::string trimmed = TrimBlanks(stored);
  return trimmed == "(none)" ? std::string() : trimmed;
}

} // namespace

// Draws from back to front: titles, overlay, grids, border, boxes, legend, so later parts lie over
// earlier ones. For a name axis it writes the limits and the step into the shared plot settings,
// and they stay changed after the call. The returned area is the one the frame was drawn for.
CritPlotArea DrawCAPlotFrame(platform::DrawingSurface& t, bool bytNoClear,
                             const CritFrameInput& input, SharedState& shared) {
  PlotSettings& plot = shared.udtPlotSettings;
  std::string x_title = ShownTitle(plot.strCritXTitle.Trimmed());
  std::string y_title = ShownTitle(plot.strCritYTitle.Trimmed());
  if (!bytNoClear) {
    t.Cls();
  }
  const CritPlotArea a = PlotAreaOf(t.ScaleLeft(), t.ScaleTop(), t.ScaleWidth(), t.ScaleHeight());
  const float w = a.sngAreaWidth, h = a.sngAreaHeight;
  Text(t, ShownTitle(plot.strPlotTitle1.Trimmed()), a.sngAreaLeft + w / 2, a.sngAreaTop / 3, 4, 12,
       true);
  Text(t, ShownTitle(plot.strPlotTitle2.Trimmed()), a.sngAreaLeft + w / 2, 2 * a.sngAreaTop / 3, 4,
       10, true);
  DrawOverlayItems(t, plot, a, input.overlay);

  const int xp = input.bytAxisParam[1];
  const std::optional<NameAxis> x_names = NameAxisOf(xp, input.header);
  if (x_names) {
    x_title = x_names->title;
    plot.dblCritXLeft = 0;
    // The names stand at 1..count, so limits of 0 and count + 1 keep a free step at either end.
    plot.dblCritXRight = x_names->count + 1;
    plot.dblCritXInc = 1;
  }
  for (const double v : GridValues(plot.dblCritXLeft, plot.dblCritXRight, plot.dblCritXInc)) {
    // With limits of 50 and 500, v = 200 lies 150 / 450, a third of the width, from the left edge.
    const auto x = static_cast<float>(a.sngAreaLeft + w * (v - plot.dblCritXLeft) /
                                                          (plot.dblCritXRight - plot.dblCritXLeft));
    Line(t, x, a.sngAreaTop, x, a.sngAreaBottom, kGrey, 1, 2);
    Line(t, x, a.sngAreaBottom, x, a.sngAreaBottom - 0.01F * h, kGrey, 1, 0);
    Text(t, Label(v, xp, x_names), x, a.sngAreaTop + 1.04F * h, 4, 8, false);
  }
  Text(t, x_title, a.sngAreaLeft + 0.5F * w, a.sngAreaBottom + 0.1F * h, 4, 10, true);

  const int yp = input.bytAxisParam[2];
  const std::optional<NameAxis> y_names = NameAxisOf(yp, input.header);
  if (y_names) {
    y_title = y_names->title;
    plot.dblCritYBottom = 0;
    plot.dblCritYTop = y_names->count + 1;
    plot.dblCritYInc = 1;
  }
  for (const double v : GridValues(plot.dblCritYBottom, plot.dblCritYTop, plot.dblCritYInc)) {
    // Taking the fraction from 1 turns the axis over, since pixel rows grow downward: the bottom
    // limit gives top + h, the lower edge.
    const auto y =
        static_cast<float>(a.sngAreaTop + h * (1 - (v - plot.dblCritYBottom) /
                                                       (plot.dblCritYTop - plot.dblCritYBottom)));
    Line(t, a.sngAreaLeft, y, a.sngAreaRight, y, kGrey, 1, 2);
    // This tick points outward, toward its label, whereas the X ticks point up into the area.
    Line(t, a.sngAreaLeft, y, a.sngAreaLeft - 0.01F * w, y, kGrey, 1, 0);
    Text(t, Label(v, yp, y_names), a.sngAreaLeft - 0.015F * w, y, 7, 8, false);
  }
  if (input.FormSwitch == 2) {
    Text(t, y_title, a.sngAreaLeft - 0.11F * w, a.sngAreaTop + 1.3F * h, 4, 10, true, 90);
    Text(t, "Allowable Error (RSS)", a.sngAreaLeft + 0.015F * w, a.sngAreaTop + 0.5F * h, 4, 10,
         true, 90);
  } else {
    Text(t, y_title, a.sngAreaLeft - 0.11F * w, a.sngAreaBottom - 0.53F * h, 3, 10, true, 90);
  }

  // Drawn after the grids, so that the border covers the grey lines that fall on the limits.
  Line(t, a.sngAreaLeft, a.sngAreaTop, a.sngAreaRight, a.sngAreaTop, kBlack, 2, 0);
  Line(t, a.sngAreaRight, a.sngAreaTop, a.sngAreaRight, a.sngAreaBottom, kBlack, 2, 0);
  Line(t, a.sngAreaRight, a.sngAreaBottom, a.sngAreaLeft, a.sngAreaBottom, kBlack, 2, 0);
  Line(t, a.sngAreaLeft, a.sngAreaBottom, a.sngAreaLeft, a.sngAreaTop, kBlack, 2, 0);

  // A composite joins two tables whose analyses may differ (a critical-area and a
  // sensitive-area one); the restriction set now describes neither, so it is not shown.
  const IterSettings& iter = shared.udtIterSettings;
  const bool composite = input.FormSwitch == 3 || input.FormSwitch == 4;
  if ((iter.bytAnalysisOptions & 32) != 0 && !composite) {
    const float cx = a.sngAreaLeft + 0.21F * w, cy = a.sngAreaBottom + 0.51F * h;
    Box(t, cx - 0.2F * w, cy, cx + 0.2F * w, cy + 0.15F * h, 1);
    Text(t, AnalysisTitle(iter.dblRestrictNear, iter.dblRestrictFar), cx, cy + 0.04F * h, 4, 10,
         true);
    Text(t,
         EvaluationText(iter.dblRestrictNear, iter.dblRestrictFar,
                        shared.udtRunSettings.bytDistUnits),
         cx, cy + 0.1F * h, 4, 10, true);
  }

  // This flag hides its box, unlike bit 32 above, which shows one.
  if ((plot.bytPlotFlags & 16) == 0) {
    const float cx = a.sngAreaLeft + 0.8F * w, cy = a.sngAreaBottom + 0.2F * h;
    Text(t, "Model Parameters", cx + 0.027F * w, cy, 4, 10, true);
    Box(t, cx - 0.165F * w, a.sngAreaBottom + 0.165F * h, cx + 0.21F * w, cy + 0.54F * h, 1);
    const bool vor = shared.udtScenario.NavaidType == 2;
    // Pairs 1 to 7 fill the left column and 8 to 14 the right one; for navaid type 2 the right
    // column stops after pairs 8 and 9. The last row, at 0.2 + 7 * 0.07 = 0.69 of the height below
    // the area, stays above the box's lower line at 0.74.
    for (int r = 1; r <= 7; ++r) {
      const float y = cy + 0.07F * static_cast<float>(r) * h;
      Entry(t, plot, r, cx - 0.15F * w, y);
      if (!vor || r <= 2) {
        Entry(t, plot, r + 7, cx + 0.025F * w, y);
      }
    }
  }
  if (input.legend != nullptr) {
    DrawPlotLegend(t, a, *input.legend, shared);
  }
  return a;
}

std::string AxisNumberLabel(double v, int param) {
  // Grid values summed step by step in single precision miss 0 by a little; the zero line is
  // labelled "0.00", not "-0.00".
  const double shown_step = param == 15 ? 1e-4 : 1e-2;
  // The limit is half of the last shown digit: 0.005, or 0.00005 for parameter 15. Values inside
  // it would be shown as zero anyway, so no visible digit is lost.
  if (std::fabs(v) < shown_step / 2)
    v = 0;
  return FormatWithPattern(v, param == 15 ? "#0.0000" : "####0.00");
}

// The total picks the wording, not the number outside: "1 of 1 case lies" but "1 of 5 cases lie".
// With none outside the note is empty.
std::string OutsideCasesNote(int outside, int total) {
  if (outside <= 0) {
    return {};
  }
  return std::to_string(outside) + " of " + std::to_string(total) +
         (total == 1 ? " case lies" : " cases lie") +
         " outside the axes; Options, Scale \"Manual\" with wider limits shows them all.";
}

// The colour 0x0000FF is red, since colours here hold red in the low byte.
void DrawOutsideCasesNote(platform::DrawingSurface& t, const CritPlotArea& a,
                          const std::string& note) {
  // Above the plot area's right end (anchored right and bottom): the area itself shows only
  // what was computed.
  graphics::TextOutRotated(&t, platform::FromWindows1252(note), a.sngAreaRight,
                           a.sngAreaTop - 0.01F * a.sngAreaHeight, 8, 0, 8, "Arial", 0x0000FF,
                           true);
}

} // namespace tessaly

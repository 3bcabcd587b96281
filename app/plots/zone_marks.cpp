/*
 * Draws the marks of one approach evaluation onto a plot in its world units. DrawZoneMarks picks
 * one of three layouts from the navaid type and the offset mode, sets the grey pen and packs the
 * evaluation's values into LayoutInputs. The layout draws through a ZoneMarkPainter, which turns
 * nautical miles into plot units and remembers the last zone limit. Because a zone name is centred
 * against that remembered limit, a layout has to name a zone before it moves the limit on. Zones
 * found to be ruled out are reported through PanelLabels instead of being drawn.
 */
#include "plots/zone_marks.h"

#include <cmath>

#include "common/run_time_error.h"
#include "platform/drawing_surface.h"
#include "platform/text_1252.h"
#include "render/line_primitives.h"

namespace tessaly {

namespace {

constexpr uint8_t kIcaoOption = 128;
constexpr uint8_t kAlignmentBiasesRemoved = 2;
constexpr double kPointBFeet = 3500; // point B, 3500 ft before the threshold
// Half-width in feet of the window about point B in which a restriction gets no mark of its own on
// the localizer layout.
constexpr double kAtPointBFeet = 50;
constexpr float kFarTolerance = 30; // uA at point A

// Point A keeps its letter when the restriction moves it to the far end of the analysed range;
// the near end of the range is marked as the restriction's own limit R.
constexpr const char* kPointA = "A";
constexpr const char* kRestrictionLimit = "R";

// Draws in world units from distances in nmi along one layout.
class ZoneMarkPainter {
public:
  // The shares count from the top of the axis scale downwards, so the larger one gives the lower
  // end. On a scale of 20 to -20, shares of 0.92 and 0.08 give marks from -16.8 to 16.8.
  ZoneMarkPainter(platform::DrawingSurface& plot, const CourseStructureEvaluation& evaluation,
                  const SharedState& state, int axis, double low_share, double high_share)
      : plot_(plot), g_(evaluation.udtZones) {
    // Has to come before the reads below, which index the scale arrays with axis.
    if (axis < 1 || axis > 2)
      throw RunTimeError(kErrSubscriptOutOfRange);
    const double top = state.udtPlotSettings.dblYTop[axis];
    const double bottom = state.udtPlotSettings.dblYBottom[axis];
    low_ = static_cast<float>(top + low_share * (bottom - top));
    high_ = static_cast<float>(top + high_share * (bottom - top));
    c_mark_low_ = static_cast<float>(top + 0.86 * (bottom - top));
    previous_ = X(g_.dblPtA);
  }

  // The factor is the nautical miles in one plot unit: at 1/6076 the plot is in feet and 4 nmi
  // lands at 24304.
  float X(double nmi) const { return static_cast<float>(nmi / g_.dblXUnitFactor); }
  float Low() const { return low_; }
  float Previous() const { return previous_; }
  void Previous(double nmi) { previous_ = X(nmi); }

  void Limit(double nmi) { graphics::PlotLine(&plot_, X(nmi), low_, X(nmi), high_); }
  void LimitBetween(double nmi, float from, float to) {
    graphics::PlotLine(&plot_, X(nmi), from, X(nmi), to);
  }
  // A limit that the next zone name is centred against, with its letter beside it.
  void Boundary(double nmi, const char* letter) {
    // Moves the remembered limit to nmi, so the zone that ends here must be named before this
    // call; afterwards its gap would be zero and the name would vanish.
    Limit(nmi);
    Previous(nmi);
    Letter(nmi, letter, true);
  }
  void ShortCMark(double nmi) { LimitBetween(nmi, c_mark_low_, high_); }
  void Letter(double nmi, const char* letter, bool shifted) {
    // The shift is half a percent of the visible width, 150 units on a plot 30000 wide, which
    // keeps the letter off its line.
    plot_.CurrentX(X(nmi) + (shifted ? 0.005 * plot_.ScaleWidth() : 0));
    plot_.CurrentY(high_);
    plot_.Print(letter);
  }
  // The gap is previous_ minus X(nmi), so the remembered limit must lie farther out than nmi; a
  // negative gap leaves no room for text.
  void ZoneName(double nmi, uint8_t zone) { DrawZoneLabel(plot_, X(nmi), previous_, low_, zone); }
  // t1 and t2 are half-widths at d1 and d2, so unequal values give a band that widens along its
  // length.
  void Band(double d1, double t1, double d2, double t2, double centre) {
    const auto line = [&](double y1, double y2) {
      graphics::PlotLine(&plot_, X(d1), static_cast<float>(y1), X(d2), static_cast<float>(y2));
    };
    line(centre, centre);
    line(centre + t1, centre + t2);
    line(centre - t1, centre - t2);
  }
  void ReferenceTrace(const ZoneList& list, float tolerance) {
    // Takes a negative count as empty and stops at the shorter of the two arrays, so the indexing
    // below stays in range.
    const auto count =
        std::min<std::size_t>(static_cast<std::size_t>(std::max<int16_t>(list.intCount, 0)),
                              std::min(list.sngX.size(), list.sngY.size()));
    if (count == 0)
      return;
    float px = X(list.sngX[0]), py = list.sngY[0];
    for (std::size_t i = 0; i < count; ++i) {
      const float x = X(list.sngX[i]), y = list.sngY[i];
      for (const float shift : {0.0f, tolerance, -tolerance})
        graphics::PlotLine(&plot_, px, py + shift, x, y + shift);
      px = x;
      py = y;
    }
  }

private:
  platform::DrawingSurface& plot_;
  const IlsZoneGeometry& g_;
  float low_ = 0, high_ = 0, c_mark_low_ = 0, previous_ = 0;
};

// Holds references into the evaluation and must not outlive it. DrawZoneMarks fills the members by
// position, so their order has to match that list.
struct LayoutInputs {
  const CourseStructureEvaluation& ev;
  const IlsZoneGeometry& g;
  // Compared with the zone points even when restricted is false, so an unrestricted evaluation
  // needs a value below every point that should be marked.
  double r;
  bool restricted;
  uint8_t category;
  bool labels;
  double centre; // reference of the approach zones, 0 while the biases are removed
  bool biases_removed;
};

// Zone-2 band: near tolerance at B growing to far at 4 nmi.
void Zone2Band(ZoneMarkPainter& painter, const LayoutInputs& in, double near) {
  const double b = in.g.dblPtB, a = in.g.dblPtA;
  const auto tolerance = [&](double d) {
    // Linear in distance: with near at 15 and B at 0.576 nmi, 2 nmi gives 15 + 1.424 / 3.424 * 15,
    // about 21.2.
    return near + (d - b) / (4 - b) * (kFarTolerance - near);
  };
  // The band starts at the restriction when that lies at or outside B, otherwise at B.
  const double u = in.restricted ? (in.r >= b ? in.r : b) : b;
  painter.Band(u, tolerance(u), a, tolerance(a), in.centre);
}

void PointCOrThreshold(ZoneMarkPainter& painter, const LayoutInputs& in, const SharedState& state) {
  const double c_mark = in.ev.dblPointCMark;
  // Category 1 ends zone 3 at the C mark. The other categories end it at the threshold and show C
  // at most as a short extra mark.
  if (in.category == 1) {
    if (in.r < c_mark) {
      if (in.labels)
        painter.ZoneName(c_mark, 3);
      painter.Boundary(c_mark, "C");
    }
    return;
  }
  if (state.udtPlotSettings.bytShowPtC != 0 && in.r < c_mark) {
    // Neither call touches the remembered limit, so the zone 3 name below is still centred between
    // B and the threshold.
    painter.ShortCMark(c_mark);
    painter.Letter(c_mark, "C", true);
  }
  const double threshold = in.g.dblPtC;
  if (in.r < threshold) {
    if (in.labels)
      painter.ZoneName(threshold, 3);
    painter.Boundary(threshold, "T");
  }
}

void LocalizerLayout(ZoneMarkPainter& painter, const LayoutInputs& in, const SharedState& state,
                     PanelLabels& panel) {
  const IlsZoneGeometry& g = in.g;
  if (!in.restricted && in.ev.udtZoneLists[1].intCount > 2)
    painter.ReferenceTrace(in.ev.udtZoneLists[1], kFarTolerance);
  painter.Boundary(g.dblPtA, kPointA);
  // This close to B the two lines and letters would crowd each other, so B's mark alone is drawn.
  if (in.restricted && std::fabs(in.r * kFeetPerNauticalMile - kPointBFeet) > kAtPointBFeet)
    painter.Boundary(in.r, kRestrictionLimit);
  if (in.r < g.dblPtB && in.labels)
    painter.ZoneName(g.dblPtB, 2);
  painter.Boundary(g.dblPtB, "B");
  const double near = in.category == 1 ? 15 : 5;
  Zone2Band(painter, in, near);
  PointCOrThreshold(painter, in, state);
  if (in.r > g.dblPtB) {
    panel.SetCaption("lblZone3", "n/a");
  } else {
    // Zone 3 is cut at the restriction when that falls between C and B; its tolerance stays
    // constant over the zone.
    const double u = in.r > g.dblPtC ? in.r : g.dblPtC;
    painter.Band(u, near, g.dblPtB, near, in.centre);
  }
  if (in.r >= g.dblPtC) {
    panel.SetCaption("lblZone4", "n/a");
    panel.SetCaption("lblZone5", "n/a");
    return;
  }
  // Navaid type 4 and category 1 stop here without touching the captions of zones 4 and 5.
  if (state.udtScenario.NavaidType != 0 || in.category < 2)
    return;
  if (in.category == 2 && (state.udtIterSettings.bytAnalysisOptions & kIcaoOption) != 0) {
    panel.SetCaption("lblZone4", "n/a");
    panel.SetCaption("lblZone5", "n/a");
    return;
  }
  const double d = g.dblPtD, e = g.dblPtE;
  if (in.r < d) {
    if (in.labels)
      painter.ZoneName(d, 4);
    painter.Boundary(d, "D");
  }
  // Zones 4 and 5 each have their own reference rather than the approach reference in centre;
  // removing the biases puts them about zero too.
  const double zone4_centre = in.biases_removed ? 0 : in.ev.dblZone4Reference;
  painter.Band(g.dblPtC, 5, in.r >= d ? in.r : d, 5, zone4_centre);
  if (in.category != 3)
    return;
  if (in.r < e) {
    if (in.labels)
      painter.ZoneName(e, 5);
    painter.Boundary(e, "E");
  }
  if (in.r >= d) {
    panel.SetCaption("lblZone5", "n/a");
    return;
  }
  const double zone5_centre = in.biases_removed ? 0 : in.ev.dblZone5Reference;
  if (!in.restricted) {
    painter.Band(d, 5, e, 10, zone5_centre);
  } else {
    // Stops the widening band at the restriction with the tolerance reached there: with D at -2000
    // ft, E at -3000 ft and the restriction at -2500 ft, it ends at 5 + 0.5 * 5 = 7.5.
    const double u = in.r >= e ? in.r : e;
    painter.Band(d, 5, u, 5 + (u - d) / (e - d) * 5, zone5_centre);
  }
}

void GlideSlopeLayout(ZoneMarkPainter& painter, ZoneMarkPainter& restriction_painter,
                      const LayoutInputs& in, const SharedState& state, PanelLabels& panel) {
  const IlsZoneGeometry& g = in.g;
  if (!in.restricted && in.ev.udtZoneLists[1].intCount > 2)
    painter.ReferenceTrace(in.ev.udtZoneLists[1], kFarTolerance);
  if (in.r < g.dblPtA) {
    painter.Limit(g.dblPtA);
    painter.Letter(g.dblPtA, kPointA, false);
  }
  painter.Previous(g.dblPtA);
  if (in.restricted) {
    // This painter's shares are 0.85 and 0.15, so the restriction's line is shorter than the zone
    // limits and its letter hangs lower.
    restriction_painter.Limit(in.r);
    restriction_painter.Letter(in.r, kRestrictionLimit, false);
    painter.Previous(in.r);
  }
  if (in.r < g.dblPtB) {
    painter.Limit(g.dblPtB);
    painter.Letter(g.dblPtB, "B", false);
    if (in.labels)
      painter.ZoneName(g.dblPtB, 2);
  }
  // PointCOrThreshold centres the zone 3 name against this limit, so it has to be B before that
  // call.
  painter.Previous(g.dblPtB);
  PointCOrThreshold(painter, in, state);
  // Starting at 30 equals the far tolerance, so the category 1 band runs level; the others widen
  // from 20 at B to 30 at 4 nmi.
  Zone2Band(painter, in, in.category == 1 ? 30 : 20);
  if (in.ev.udtZoneLists[3].intCount > 2)
    painter.ReferenceTrace(in.ev.udtZoneLists[3], in.ev.sngPathTolerance);
  else
    panel.SetCaption("lblZone3", "n/a");
}

void OffsetCourseLayout(ZoneMarkPainter& painter, const LayoutInputs& in) {
  const IlsZoneGeometry& g = in.g;
  painter.Limit(g.dblPtA);
  if (!in.restricted)
    painter.Letter(g.dblPtA, kPointA, false);
  painter.Limit(g.dblPtB);
  painter.Letter(g.dblPtB, "B", false);
  painter.Limit(g.dblPtC);
  painter.Letter(g.dblPtC, "C", false);
  const float path = in.ev.sngPathTolerance;
  // Mode 2 has a traced reference only for zone 1 and straight bands about the zone 2 reference
  // from A to C. Mode 1 traces each of the three zones that has more than two points.
  if (g.bytOffsetMode == 2) {
    if (in.ev.udtZoneLists[1].intCount > 2)
      painter.ReferenceTrace(in.ev.udtZoneLists[1], path);
    painter.Band(g.dblPtA, 30, g.dblPtB, 15, in.ev.dblZone2Reference);
    painter.Band(g.dblPtC, 15, g.dblPtB, 15, in.ev.dblZone2Reference);
    return;
  }
  for (int zone = 1; zone <= 3; ++zone)
    if (in.ev.udtZoneLists[static_cast<std::size_t>(zone)].intCount > 2)
      painter.ReferenceTrace(in.ev.udtZoneLists[static_cast<std::size_t>(zone)], path);
}

} // namespace

void DrawZoneLabel(platform::DrawingSurface& plot, float x1, float x2, float y, uint8_t zone) {
  const uint32_t colour = plot.ForeColor();
  QFont font = plot.Font();
  const bool bold = font.bold();
  plot.ForeColor(kZoneMarkGrey);
  font.setBold(true);
  plot.Font(font);
  QString text = "Zone " + QString::number(zone);
  // The text may fill 90 % of the gap: a gap of 2500 units allows a width of 2250.
  const float gap = 0.9f * (x2 - x1);
  double width = plot.TextWidth(text);
  if (gap < width) {
    text = "Z" + QString::number(zone);
    width = plot.TextWidth(text);
    if (gap < width)
      text.clear();
  }
  plot.CurrentX(x1 + (x2 - x1) / 2 - width / 2);
  plot.CurrentY(y);
  plot.Print(text);
  font.setBold(bold);
  plot.Font(font);
  plot.ForeColor(colour);
}

void DrawZoneMarks(platform::DrawingSurface& plot, const CourseStructureEvaluation& evaluation,
                   const SharedState& state, int axis, bool zone_labels, PanelLabels& panel) {
  const uint8_t navaid = state.udtScenario.NavaidType;
  const IlsZoneGeometry& g = evaluation.udtZones;
  const bool offset_course = g.bytOffsetMode == 1 || g.bytOffsetMode == 2;
  if (navaid != 0 && navaid != 1 && navaid != 4 && !offset_course)
    return;
  const bool biases_removed = (state.udtPlotSettings.bytPlotFlags & kAlignmentBiasesRemoved) != 0;
  const LayoutInputs in{evaluation,
                        g,
                        g.dblRestrictLow,
                        g.blnRestricted,
                        state.udtRunSettings.bytAnalysisCat,
                        zone_labels,
                        biases_removed ? 0 : evaluation.dblAlignmentReference,
                        biases_removed};
  const uint32_t colour = plot.ForeColor();
  plot.ForeColor(kZoneMarkGrey);
  // The navaid type is tested before the offset mode, so types 0, 1 and 4 keep their own layout
  // even when an offset mode is set.
  if (navaid == 0 || navaid == 4) {
    ZoneMarkPainter painter(plot, evaluation, state, axis, 0.92, 0.08);
    LocalizerLayout(painter, in, state, panel);
  } else if (navaid == 1) {
    ZoneMarkPainter painter(plot, evaluation, state, axis, 0.92, 0.08);
    ZoneMarkPainter restriction(plot, evaluation, state, axis, 0.85, 0.15);
    GlideSlopeLayout(painter, restriction, in, state, panel);
  } else {
    ZoneMarkPainter painter(plot, evaluation, state, axis, 0.85, 0.15);
    OffsetCourseLayout(painter, in);
  }
  plot.ForeColor(colour);
}

} // namespace tessaly

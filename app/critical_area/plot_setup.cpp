// Axis, title and control set-up of the critical-area plot.
#include "critical_area/plot_setup.h"

#include <cstdlib>

#include "common/text_fields.h"

namespace tessaly {
namespace {

// NavaidType 2 takes its titles and ranges from VOREntry; the other types take them from ILSEntry.
constexpr int kVOR = 2;

// lo is the left or bottom end, not always the smaller number: the magnitude axis runs from 0 to
// -120 with a step of -20.
struct Range {
  double lo, hi, step;
};

// Default ranges by display unit: feet, metres, nmi (km has none).
struct UnitRanges {
  // An empty entry means no default for that unit, and SetX and SetY then leave the axis as it
  // was.
  std::optional<Range> ft, m, nmi;
};

UnitRanges Same(Range r) { return {r, r, r}; }

// For units other than 0, 1 and 2, a parameter that does not depend on distance still gets its
// range through unit_free: rotation in kilometres gives 0 to 360 step 30. A distance parameter
// gets nothing there, so the limits stay as they were.
std::optional<Range> ForUnit(const UnitRanges& ranges, int units, bool unit_free) {
  switch (units) {
  case 0:
    return ranges.ft;
  case 1:
    return ranges.m;
  case 2:
    return ranges.nmi;
  default:
    return unit_free ? ranges.ft : std::nullopt;
  }
}

// Strips blanks only, not tabs; text made up of blanks gives an empty string.
std::string TrimRight(const std::string& text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// Writes the three X values together or not at all. Scale mode 0 is Default; in any other mode the
// limits belong to the user and must survive a new set-up.
void SetX(PlotSettings& plot, const std::optional<Range>& r) {
  if (r && plot.bytCritXScaleMode == 0) {
    plot.dblCritXLeft = r->lo;
    plot.dblCritXRight = r->hi;
    plot.dblCritXInc = r->step;
  }
}

void SetY(PlotSettings& plot, const std::optional<Range>& r) {
  if (r && plot.bytCritYScaleMode == 0) {
    plot.dblCritYBottom = r->lo;
    plot.dblCritYTop = r->hi;
    plot.dblCritYInc = r->step;
  }
}

// One study parameter's titles and default range for a result-plot axis.
struct AxisEntry {
  std::string x_title, x_subtitle, y_title, y_subtitle;
  // False for a parameter that can stand on the X axis only. Its Y texts are empty, and
  // SetupResultPlot gives the Y axis the bearing error instead.
  bool has_y = true;
  UnitRanges ranges;
  // True where the values are angles, counts or decibels, so the feet range also serves a unit
  // that has no range of its own.
  bool unit_free = false;
};

// Looks up a parameter number for the VOR study; u is the unit tag put into the titles, such as
// "(m)". A number without a case gives nullopt, and the caller then leaves that axis's titles and
// limits alone.
std::optional<AxisEntry> VOREntry(int number, const std::string& u, double dblItMaxRangeInc) {
  const UnitRanges kPlane{Range{-5000, 5000, 1000}, Range{-2000, 2000, 500}, Range{-1, 1, 0.25}};
  const UnitRanges kHeight{Range{0, 100, 10}, Range{0, 30, 5}, Range{0, 0.016, 0.002}};
  const UnitRanges kTurn = Same({0, 360, 30});
  switch (number) {
  case 1:
    return AxisEntry{
        "Offset East " + u, "Scat. East vs. ", "Offset East" + u, "Scat. East", true, kPlane};
  case 2:
    return AxisEntry{
        "Offset North " + u, "Scat. North vs. ", "Offset North" + u, "Scat. North", true, kPlane};
  case 3:
    return AxisEntry{"Height " + u, "Scat. Height vs. ", "Height" + u, "Scat. Height", true,
                     kHeight};
  case 4:
    return AxisEntry{"Rotation (Deg)",
                     "Scat. Rotation vs. ",
                     "Rotation (Deg)",
                     "Scat. Rotation",
                     true,
                     kTurn,
                     true};
  case 5:
    return AxisEntry{"Scatterer", "Scatterer vs. ", "Scatterer", "Scatterer",
                     true,        Same({0, 6, 1}),  true};
  case 13:
    return AxisEntry{
        "Rotation (Deg)", "Scat. Rotation vs. Max Bearing Error %", "", "", false, kTurn, true};
  case 14: {
    // The sign of the increment tells which end of the range was varied: below 0 the titles speak
    // of the minimum, at 0 or above of the maximum.
    const bool min = dblItMaxRangeInc < 0;
    return AxisEntry{(min ? "Min Range " : "Max Range ") + u,
                     min ? "Min Scat. Range vs. Max Bearing Error %"
                         : "Max Scat. Range vs. Max Bearing Error %",
                     "",
                     "",
                     false,
                     {Range{0, 1000, 100}, Range{0, 300, 50}, Range{0, 1, 0.1}}};
  }
  default:
    return std::nullopt;
  }
}

// ILS counterpart of VOREntry, where every entry can stand on either axis. NavaidType matters for
// parameter 1 only: type 1 gets the short setback range, in feet -1200 to 200 instead of -12000 to
// 2000.
std::optional<AxisEntry> ILSEntry(int number, const std::string& u, int NavaidType) {
  const UnitRanges kSetback{Range{-12000, 2000, 2000}, Range{-4000, 500, 500},
                            Range{-2, 0.25, 0.25}};
  const UnitRanges kGlideSetback{Range{-1200, 200, 200}, Range{-400, 100, 50},
                                 Range{-0.2, 0.025, 0.025}};
  const UnitRanges kTurn = Same({0, 360, 30});
  const std::string kAlong = "Distance From Threshold " + u;
  const std::string kAcross = "Distance From Centerline " + u;
  auto entry = [](std::string title, std::string x_sub, std::string y_sub, UnitRanges r,
                  bool unit_free = false) {
    // The title serves both axes and so is copied, while each subtitle is used once and can be
    // moved.
    return AxisEntry{title, std::move(x_sub), title, std::move(y_sub), true, r, unit_free};
  };
  switch (number) {
  case 1:
    return entry(kAlong, "Scat. Setback vs. ", "Scat. Setback",
                 NavaidType == 1 ? kGlideSetback : kSetback);
  case 2:
    return entry(kAcross, "Scat. Offset vs. ", "Scat. Offset",
                 {Range{0, 600, 100}, Range{0, 200, 25}, Range{0, 0.1, 0.01}});
  case 3:
    return entry("Height " + u, "Scat. Height vs. ", "Scat. Height",
                 {Range{0, 100, 10}, Range{0, 30, 5}, Range{0, 0.016, 0.002}});
  case 4:
    return entry("Rotation (Deg)", "Scat. Rotation vs. ", "Scat. Rotation", kTurn, true);
  case 7:
    return entry(kAlong, "Fac. Setback vs. ", "Fac. Setback", kSetback);
  case 8:
    return entry(kAcross, "Fac. Offset vs. ", "Fac. Offset",
                 {Range{0, 1000, 200}, Range{0, 400, 50}, Range{0, 0.25, 0.05}});
  case 9:
    return entry("Rotation (Deg)", "Fac. Rotation vs. ", "Fac. Rotation", kTurn, true);
  case 10:
    return entry("Antenna or Pair", "Ant./Pair vs. ", "Ant/Pair", Same({0, 25, 5}), true);
  case 11:
    return entry("Magnitude (dB)", "Magnitude vs. ", "Magnitude", Same({0, -120, -20}), true);
  case 12:
    return entry("Phase Shift (Deg)", "Phase vs. ", "Phase", kTurn, true);
  case 15:
    return entry("Antenna dX " + u, "Antenna dX vs. ", "Antenna dX",
                 {Range{-3, 3, 0.5}, Range{-1, 1, 0.25}, Range{-1, 1, 0.25}});
  default:
    return std::nullopt;
  }
}

// Titles change even when the scale mode or the unit keeps SetX from writing the limits. This
// overwrites the second plot title with the first half of the pair, so it has to run before
// ApplyY.
void ApplyX(const AxisEntry& e, int units, PlotSettings& plot) {
  plot.strCritXTitle = e.x_title;
  plot.strPlotTitle2 = e.x_subtitle;
  SetX(plot, ForUnit(e.ranges, units, e.unit_free));
}

void ApplyY(const AxisEntry& e, int units, PlotSettings& plot) {
  plot.strCritYTitle = e.y_title;
  // Completes the subtitle that ApplyX began: "Scat. Setback vs. " becomes "Scat. Setback vs.
  // Scat. Height". The stored text can end in blanks, so they are cut first and exactly one is put
  // back; otherwise the second name would follow the padding.
  plot.strPlotTitle2 = TrimRight(plot.strPlotTitle2.Padded()) + " " + e.y_subtitle;
  SetY(plot, ForUnit(e.ranges, units, e.unit_free));
}

void ReadModel(const CritPlotSetupInput& input) {
  // The callback is optional; without one the set-up goes on with the values already held.
  if (input.ReadModelParameters) {
    input.ReadModelParameters();
  }
}

// Whether the scan gave parameter `i` a range: a missing table or one whose scan ended before
// the parameter was seen keeps the 999999 / -999999 start values, which are no range.
bool HasStatistics(const CASHeader& header, int i) {
  // The index test must come before the array reads, because parameter numbers can be 0 or as high
  // as 255.
  return header.bytTableRead && i >= 1 && i <= 15 && header.dblStatMin[i] <= header.dblStatMax[i];
}

// A step of 0 would make every frame drawing divide by zero or never end.
double UsableStep(double step) { return step == 0 ? 1 : step; }

// Takes the limits from the scanned table, widened by one step at each end so that the outermost
// points do not lie on the frame: 100 to 500 with step 50 gives 50 to 550. A single value 200 with
// step 0 gives 199 to 201, so the range does not collapse. Each axis is decided by itself, and the
// scale modes are not consulted.
void FallbackRange(const CritPlotSetupInput& input, const CASHeader& header, PlotSettings& plot) {
  const int p = input.bytAxisParam[1];
  const int q = input.bytAxisParam[2];
  if (HasStatistics(header, p)) {
    const double step = UsableStep(header.dblStatInc[p]);
    plot.dblCritXLeft = header.dblStatMin[p] - step;
    plot.dblCritXRight = header.dblStatMax[p] + step;
    plot.dblCritXInc = step;
  }
  if (HasStatistics(header, q)) {
    const double step = UsableStep(header.dblStatInc[q]);
    plot.dblCritYBottom = header.dblStatMin[q] - step;
    plot.dblCritYTop = header.dblStatMax[q] + step;
    plot.dblCritYInc = step;
  }
}

// Shared by SetupForm and SetupForm2. Limits are renewed on every call while an axis is in Default
// mode, and the Y title is always replaced. The X title is written for feet and metres only and
// stays as it was in other units.
void SetupAllowableError(const CritPlotSetupInput& input, PlotSettings& plot,
                         CritPlotControls& controls) {
  const int units = input.bytDistUnits;
  const UnitRanges x{Range{-2000, 1000, 600}, Range{-6000, 3000, 1500}, Range{-0.5, 0.25, 0.05}};
  const UnitRanges y{Range{0, 100, 20}, Range{0, 400, 50}, Range{0, 0.25, 0.05}};
  SetX(plot, ForUnit(x, units, false));
  SetY(plot, ForUnit(y, units, false));
  controls.optPlotMode0Caption = "Parallel";
  controls.optPlotMode1Caption = "Perpendicular";
  controls.Label13Caption = "Direction:";
  controls.Label10Visible = false;
  static const std::optional<std::vector<std::string>> kNoTable;
  // Offers the distinct values of the table's second field; without a table the list is empty.
  controls.cmbOSSB = GetListChoices(input.table ? *input.table : kNoTable, 2, input.strDelimiter);
  controls.cmbOSSBVisible = true;
  controls.lblOSSBCaption = "Offset:";
  controls.bytPersistentDrawing = true;
  ReadModel(input);
  if (units == 0) {
    plot.strCritXTitle = "Setback From Threshold (ft)";
  } else if (units == 1) {
    plot.strCritXTitle = "Setback From Threshold (m)";
  }
  plot.strCritYTitle = "Dynamic Error (% Tolerance)";
}

// Touches axis titles and limits only while the X limits are unset, so a later call keeps the
// ranges in use. In kilometres there is no default range, the limits stay 0, and the model is read
// again on each call. The captions and visibility flags are set every time.
void SetupCombined(const CritPlotSetupInput& input, const std::string& u, PlotSettings& plot,
                   CritPlotControls& controls) {
  const bool localizer = input.NavaidType == 0 || input.NavaidType == 4;
  // The special title needs both a localizer type (0 or 4) and form 4; the other combinations keep
  // the title they had.
  if (localizer && input.FormSwitch == 4) {
    plot.strPlotTitle1 = "ILS Critical Area - Max Combined Plot";
  }
  if (plot.dblCritXLeft == 0 && plot.dblCritXRight == 0) {
    ReadModel(input);
    plot.strCritXTitle = "Distance From Threshold" + u;
    plot.strCritYTitle = "Distance From Runway Centerline" + u;
    const UnitRanges x =
        localizer
            ? UnitRanges{Range{-12000, 2000, 2000}, Range{-4000, 500, 500}, Range{-2, 0.25, 0.25}}
            : UnitRanges{Range{-2000, 1000, 500}, Range{-700, 300, 100}, Range{-2, 0.25, 0.25}};
    const UnitRanges y{Range{0, 1000, 200}, Range{0, 400, 50}, Range{0, 0.25, 0.05}};
    SetX(plot, ForUnit(x, input.bytDistUnits, false));
    SetY(plot, ForUnit(y, input.bytDistUnits, false));
  }
  controls.optPlotMode0Caption = "Structure";
  controls.optPlotMode1Caption = "Angle";
  controls.optPlotModeVisible = false;
  controls.Label13Caption = "Analysis:";
  controls.Label13Visible = false;
  controls.Label10Visible = false;
}

// Fills titles and limits for the pair in bytAxisParam, where index 1 is the X parameter and index
// 2 the Y parameter. The X limits both being 0 marks a plot that has not been set up yet. The VOR
// branch returns early and shares nothing with the ILS steps below it.
void SetupResultPlot(const CritPlotSetupInput& input, const std::string& u, PlotSettings& plot,
                     CritPlotControls& controls) {
  const int units = input.bytDistUnits;
  const int p = input.bytAxisParam[1];
  const int q = input.bytAxisParam[2];
  const bool x_unset = plot.dblCritXLeft == 0 && plot.dblCritXRight == 0;
  if (input.NavaidType == kVOR) {
    // An existing VOR plot is left alone unless a rebuild was asked for. The flag is cleared at
    // once, so one request causes one rebuild.
    if (plot.bytCritPlotRebuild != 1 && !x_unset) {
      return;
    }
    plot.bytCritPlotRebuild = 0;
    ReadModel(input);
    plot.strPlotTitle1 = "Results Comparison";
    plot.strPlotTitle2 = "";
    if (auto x = VOREntry(p, u, input.dblItMaxRangeInc)) {
      ApplyX(*x, units, plot);
      if (!x->has_y) {
        plot.strCritYTitle = "Max Bearing Error (%)";
        // The error is a percentage, so 0 to 120 step 20 holds for every distance unit.
        SetY(plot, Range{0, 120, 20});
      }
    }
    // Parameter 0 on Y means a single-parameter study. A second parameter that has no Y form, such
    // as 13, is skipped too.
    if (q != 0) {
      if (auto y = VOREntry(q, u, input.dblItMaxRangeInc); y && y->has_y) {
        ApplyY(*y, units, plot);
      }
    }
    return;
  }
  if (x_unset) {
    // Both axes go back to Default before the entries are applied; otherwise SetX and SetY would
    // refuse to write and a Manual axis would keep its old limits.
    plot.bytCritXScaleMode = 0;
    plot.bytCritYScaleMode = 0;
    ReadModel(input);
    plot.strPlotTitle1 = "Results Comparison";
    plot.strPlotTitle2 = "";
    if (auto x = ILSEntry(p, u, input.NavaidType)) {
      ApplyX(*x, units, plot);
    }
  }
  // New X titles start the second title with "Setback vs."; the Y entry ends it and names
  // the pair, so it follows them even where a Y range is still set (both modes are Default
  // then), or the map kept the title of another pair under a subtitle cut short.
  if (x_unset || (plot.dblCritYBottom == 0 && plot.dblCritYTop == 0)) {
    if (auto y = ILSEntry(q, u, input.NavaidType)) {
      ApplyY(*y, units, plot);
      // Setback against offset is the map of the critical area itself, not a comparison. Its
      // titles therefore replace what ApplyY has just written, and this must stay after that call.
      if (p == 1 && q == 2) {
        plot.strPlotTitle1 = "ILS Critical Area";
        plot.strPlotTitle2 = "";
        controls.optPlotMode0Caption = "Structure";
        controls.optPlotMode1Caption = "Angle";
        controls.Label13Caption = "Analysis:";
        controls.Label10Visible = true;
        controls.cmbOSSBVisible = false;
      } else {
        plot.strPlotTitle1 = "Results Comparison";
      }
    }
  }
}

} // namespace

// The tag is joined without a blank, giving "Distance From Threshold(m)". Rotation is in degrees
// and takes no tag. A Y parameter other than 0, 1 or 2 keeps the Y title it had, while the other
// three titles are still replaced.
void SetResultPlotTitles(PlotSettings& plot, const std::string& unit_tag) {
  plot.strPlotTitle1 = "ILS Critical Area";
  plot.strPlotTitle2 = "";
  plot.strCritXTitle = "Distance From Threshold" + unit_tag;
  switch (plot.bytAllowErrYParam) {
  case 0:
    plot.strCritYTitle = "Distance From Runway Centerline" + unit_tag;
    break;
  case 1:
    plot.strCritYTitle = "Scatterer Height Delta" + unit_tag;
    break;
  case 2:
    plot.strCritYTitle = "Scatterer Rotation(deg)";
    break;
  default:
    break;
  }
}

// Settles the unit factor, reads the table header, then hands over by FormSwitch: 2 is the
// allowable-error plot, 3 and above the combined plot, anything lower the result plot. The factor
// is returned to the caller and not stored in the plot settings.
CritPlotSetupResult SetupForm(const CritPlotSetupInput& input, PlotSettings& plot,
                              CritPlotControls& controls, CASHeader& header) {
  CritPlotSetupResult result;
  std::string u;
  switch (input.bytDistUnits) {
  case 1:
    u = "(m)";
    result.dblFeetPerUnit = 3.28083989501;
    break;
  case 2:
    u = "(nmi)";
    result.dblFeetPerUnit = 6076;
    break;
  case 4:
    u = "(km)";
    result.dblFeetPerUnit = 3280.83989501;
    break;
  // Units without a case count as feet here, although ForUnit gives them no default distance
  // range.
  default:
    u = "(ft)";
    result.dblFeetPerUnit = 1;
    break;
  }
  static const std::optional<std::vector<std::string>> kNoTable;
  // Has to run before the result plot branch, since FallbackRange reads the statistics filled in
  // here.
  ReadCASHeader(input.table ? *input.table : kNoTable, input.NavaidType, input.strDelimiter,
                header);
  const bool vor = input.NavaidType == kVOR;
  // Set before the branches because SetupCombined hides both controls again for its own forms.
  controls.Label13Visible = !vor;
  controls.optPlotModeVisible = !vor;

  // Returns early because the common ending below would hide the offset list that
  // SetupAllowableError has just filled and shown.
  if (input.FormSwitch == 2) {
    SetupAllowableError(input, plot, controls);
    controls.optTolMode4Visible = controls.Label10Visible;
    return result;
  }
  if (input.FormSwitch >= 3) {
    SetupCombined(input, u, plot, controls);
  } else {
    SetupResultPlot(input, u, plot, controls);
    // Still unset means that no default applied, for example setback in kilometres, which has
    // titles but no range. The table's own statistics are then the last source of limits.
    if (plot.dblCritXLeft == 0 && plot.dblCritXRight == 0) {
      FallbackRange(input, header, plot);
    }
    controls.Label10Visible = true;
  }
  // Follows Label10Visible, so it comes after the branches have decided: shown for the result
  // plot, hidden for the combined one.
  controls.optTolMode4Visible = controls.Label10Visible;
  controls.cmbOSSBVisible = false;
  controls.bytPersistentDrawing = true;
  return result;
}

// Unlike SetupForm, this reads no table header, returns no unit factor and has no fallback to
// statistics. For the combined and result plots, titles and model are renewed only while the X
// limits are unset, but Default limits are rewritten on every call, so a change of unit reaches
// the axes.
void SetupForm2(const CritPlotSetupInput& input, PlotSettings& plot, CritPlotControls& controls) {
  const int units = input.bytDistUnits;
  const std::string u = units == 1 ? "(m)" : units == 2 ? "(nmi)" : "(Ft)";
  // Each applied Y default also records its unit as the axis unit.
  auto set_y = [&](const std::optional<Range>& r) {
    if (r && plot.bytCritYScaleMode == 0) {
      SetY(plot, r);
      plot.bytXUnits = static_cast<uint8_t>(units);
    }
  };
  const bool localizer = input.NavaidType == 0 || input.NavaidType == 4;
  const UnitRanges combined_x =
      localizer
          ? UnitRanges{Range{-12000, 2000, 2000}, Range{-4000, 500, 500}, Range{-2, 0.25, 0.25}}
          : UnitRanges{Range{-2000, 1000, 500}, Range{-700, 300, 100}, Range{-2, 0.25, 0.25}};
  const UnitRanges combined_y{Range{0, 1000, 200}, Range{0, 400, 50}, Range{0, 0.25, 0.05}};
  const bool x_unset = plot.dblCritXLeft == 0 && plot.dblCritXRight == 0;
  if (input.FormSwitch == 2) {
    SetupAllowableError(input, plot, controls);
    // SetupAllowableError writes Y through SetY, which records no unit. This repeats the record
    // under the same conditions: Default mode and a unit that has a range.
    if (plot.bytCritYScaleMode == 0 && units <= 2) {
      plot.bytXUnits = static_cast<uint8_t>(units);
    }
  } else if (input.FormSwitch >= 3) {
    if (x_unset) {
      ReadModel(input);
      plot.strCritXTitle = "Distance From Threshold" + u;
      plot.strCritYTitle = "Distance From Runway Centerline" + u;
    }
    SetX(plot, ForUnit(combined_x, units, false));
    set_y(ForUnit(combined_y, units, false));
    controls.optPlotMode0Caption = "Structure";
    controls.optPlotMode1Caption = "Angle";
    controls.optPlotModeVisible = false;
    controls.Label13Caption = "Analysis:";
    controls.Label13Visible = false;
    controls.Label10Visible = false;
  } else {
    if (x_unset) {
      ReadModel(input);
      SetResultPlotTitles(plot, u);
    }
    SetX(plot, ForUnit(combined_x, units, false));
    switch (plot.bytAllowErrYParam) {
    case 0:
      set_y(ForUnit(combined_y, units, false));
      break;
    case 1:
      // Passed directly instead of through ForUnit, so the height range 0 to 100 step 10 applies
      // in every unit, and the rotation range below likewise.
      set_y(Range{0, 100, 10});
      break;
    case 2:
      set_y(Range{0, 180, 30});
      break;
    default:
      break;
    }
    controls.optPlotMode0Caption = "Structure";
    controls.optPlotMode1Caption = "Angle";
    controls.Label13Caption = "Analysis:";
    controls.Label10Visible = true;
    controls.cmbOSSBVisible = false;
    controls.bytPersistentDrawing = true;
  }
  // A factor of 0 counts as not yet set and becomes the neutral 1 with unit 0. Coming last, this
  // also replaces a unit recorded earlier in the same call.
  if (plot.sngCritXUnitFactor == 0) {
    plot.sngCritXUnitFactor = 1;
    plot.bytXUnits = 0;
  }
  if (plot.sngCritYUnitFactor == 0) {
    plot.sngCritYUnitFactor = 1;
    plot.bytY1Units = 0;
  }
}

// Collects the distinct values of one field in the order they first appear. Fields " 0", "50" and
// "0 " give "0" and "50"; an empty field counts as a value and is listed once.
std::vector<std::string> GetListChoices(const std::optional<std::vector<std::string>>& table,
                                        int bytChoice, const std::string& strDelimiter) {
  std::vector<std::string> values;
  if (!table) {
    return values;
  }
  // The first two rows are not data and are skipped; a table of two rows or fewer gives an empty
  // list.
  for (std::size_t row = 2; row < table->size(); ++row) {
    // Works on a copy because GetField trims the line it is given, and the caller's table must
    // stay unchanged.
    std::string line = (*table)[row];
    std::string value = GetField(line, bytChoice, strDelimiter);
    // GetField trims the line, not the field taken from it.
    const auto first = value.find_first_not_of(' ');
    value = first == std::string::npos
                ? std::string()
                : value.substr(first, value.find_last_not_of(' ') - first + 1);
    bool seen = false;
    for (const std::string& v : values) {
      seen = seen || v == value;
    }
    if (!seen) {
      values.push_back(value);
    }
  }
  return values;
}

// Turns the selection text into the layout of bytAxisParam, with index 0 unused. "3;1" gives {0,
// 3, 1} and "0;13" gives {0, 13, 0}. Text that is not two whole numbers from 0 to 255 falls back
// to parameters 1 and 2.
std::array<int, 3> AxisParamsFromSelection(const std::string& lblParamSelect) {
  std::string text = lblParamSelect;
  if (CountFields(text, ";") == 2) {
    std::string a = GetField(text, 1, ";");
    std::string b = GetField(text, 2, ";");
    char* end_a = nullptr;
    char* end_b = nullptr;
    const long x = std::strtol(a.c_str(), &end_a, 10);
    const long y = std::strtol(b.c_str(), &end_b, 10);
    // strtol clamps a number too long for it to the limits of long, so such input fails this range
    // check as well.
    const bool bytes = x >= 0 && x <= 255 && y >= 0 && y <= 255;
    // The empty checks are needed because strtol turns an empty field into 0 with the end pointer
    // on the terminator, which would pass as a real 0. The end checks refuse trailing text such as
    // "3x".
    if (!a.empty() && !b.empty() && *end_a == '\0' && *end_b == '\0' && bytes) {
      // A single-parameter study names its parameter second: it goes on the X axis.
      if (x == 0) {
        return {0, static_cast<int>(y), 0};
      }
      return {0, static_cast<int>(x), static_cast<int>(y)};
    }
  }
  return {0, 1, 2};
}

} // namespace tessaly

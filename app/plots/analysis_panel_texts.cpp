/*
 * Turns the figures of a finished analysis into the wording of the results panel, and computes the
 * statistics of a summed run from its file. One writer per kind of flight formats fields of the
 * result record and passes them to PanelLabels by label name. The labels themselves carry state
 * between calls: a zone that reads "n/a" is skipped by later approach writes until ClearResults
 * empties it. The level-run and localizer-orbit writers clear the panel themselves, while the
 * approach and VOR writers leave that to their caller. Apart from this, the statistics go from
 * SumFileOf through ReadSumFile to the clipboard text.
 */
#include "plots/analysis_panel_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/platform_hooks.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "plots/zone_biases.h"

namespace tessaly {

namespace {

// More than wording: WriteZoneUnlessNotApplicable compares captions with it to decide whether a
// zone may be written.
constexpr const char* kNotApplicable = "n/a";
// A single byte, the degree sign in Latin-1, so texts holding it are not valid UTF-8.
constexpr const char* kDegree = "\xB0";
// A bit within bytAnalysisOptions, to be tested with a mask, as other bits may be set beside it.
constexpr uint8_t kIcaoOption = 128;
constexpr uint8_t kAlignmentBiasesRemoved = 2;
// Tolerances behind the VOR percentages, degrees.
constexpr float kVorAlignTolerance = 2.5f;
// Serves the orbit's and the radial's RS figures alike: 1.5 degrees is 50 % of it.
constexpr float kVorStructureTolerance = 3.0f;
constexpr float kVorBendTolerance = 3.5f;
// Header lines of a plot-point file between the count line and the first row.
constexpr int kSumHeaderLines = 12;

struct ZoneFields {
  float dev, pct, pos;
};

// Picks the three fields that belong to one zone, so callers can loop over zone numbers.
ZoneFields ZoneOf(const AnalysisResult& r, int zone) {
  switch (zone) {
  case 1:
    return {r.sngZone1Dev, r.sngZone1Pct, r.sngZone1Pos};
  case 2:
    return {r.sngZone2Dev, r.sngZone2Pct, r.sngZone2Pos};
  case 3:
    return {r.sngZone3Dev, r.sngZone3Pct, r.sngZone3Pos};
  case 4:
    return {r.sngZone4Dev, r.sngZone4Pct, r.sngZone4Pos};
  // Takes in 5 and every number outside 1 to 4, so the caller must keep the zone within 1 to 5.
  default:
    return {r.sngZone5Dev, r.sngZone5Pct, r.sngZone5Pos};
  }
}

std::string ZoneLabel(int zone) { return "lblZone" + std::to_string(zone); }

void WriteZoneUnlessNotApplicable(PanelLabels& panel, const AnalysisResult& result, int zone,
                                  const std::string& unit) {
  const std::string label = ZoneLabel(zone);
  // The match is on the exact text. An empty label or old figures are overwritten; "n/a" stays.
  if (panel.Caption(label) == kNotApplicable)
    return;
  const ZoneFields fields = ZoneOf(result, zone);
  panel.SetCaption(label, ZoneText(fields.dev, fields.pct, fields.pos, unit));
}

// A percentage of a tolerance that keeps the sign, the quotient held as a Single first.
std::string SignedPercent(float value, float tolerance) {
  // -1.25 over a tolerance of 2.5 gives -0.5 and so -50 %, where MagnitudePercent gives 50.0 for
  // the same input.
  const float quotient = value / tolerance;
  return FloorToText(quotient * 100, 1);
}

// Drops the sign before dividing, for the radial texts, which state how much of the tolerance is
// used and not on which side.
std::string MagnitudePercent(float value, float tolerance) {
  return FormatWithPattern(std::fabs(value) / tolerance * 100, "###0.0");
}

// Zones 4 and 5 are marked whatever they held before, and the mark then blocks a later localizer
// write until the panel is cleared.
void WriteGlideSlopeFigures(PanelLabels& panel, const AnalysisResult& result) {
  panel.SetCaption("lblZone4", kNotApplicable);
  panel.SetCaption("lblZone5", kNotApplicable);
  panel.SetCaption("lblRDH", FormatWithPattern(result.sngRDH, "##0.0"));
  panel.SetCaption("lblARDH", FormatWithPattern(result.sngARDH, "##0.0"));
  panel.SetCaption("lblAveAng", FormatWithPattern(result.sngAvgPathAngle, "#0.00"));
  panel.SetCaption("lblTCH", FormatWithPattern(result.sngTCH, "##0.0"));
  panel.SetCaption("lblBFSL", FormatWithPattern(result.sngBFSL, "#0.00"));
  panel.SetCaption("lblThAdjust", FormatWithPattern(result.sngThAdjustHz, "###0.0"));
  panel.SetCaption("lblThVAdjust", FormatWithPattern(result.sngThAdjustVrt, "##0.0"));
}

// Here lblAngle receives the average path angle as a bare number, while WriteApproachTexts puts
// the alignment with its unit into the same label.
void WriteSectorFigures(PanelLabels& panel, const AnalysisResult& result) {
  panel.SetCaption("lblAngle", FormatWithPattern(result.sngAvgPathAngle, "#0.00"));
  panel.SetCaption("lblWidth", FormatWithPattern(result.sngWidth, "##0.00"));
  panel.SetCaption("lblSymmetry", FormatWithPattern(result.sngSymmetry, "##0.00"));
}

// 188 at 12.5 degrees reads "188uA @12.5" and the degree sign. The pattern gives the clearance at
// least two digits, so 5 reads "05".
std::string ClearanceText(float clearance_ua, float at_deg) {
  return FormatWithPattern(clearance_ua, "#00") + "uA @" + FormatWithPattern(at_deg, "##0.0") +
         kDegree;
}

} // namespace

// Built on the first call and kept for the life of the program, so the reference stays valid. The
// list holds 36 names: 17 single ones, five zones, the 95 % verdict, twelve quadrant labels and
// the total alignment.
const std::vector<std::string>& ClearedResultLabels() {
  static const std::vector<std::string> labels = [] {
    std::vector<std::string> names{
        "lbl150HzCLR",  "lbl90HzCLR",   "lblAngle",     "lblARDH",      "lblAveAng",
        "lblBFSL",      "lblRDH",       "lblReversal1", "lblReversal2", "lblReversalRatio",
        "lblRPI",       "lblStructure", "lblSymmetry",  "lblTCH",       "lblThAdjust",
        "lblThVAdjust", "lblWidth"};
    for (int zone = 1; zone <= 5; ++zone)
      names.push_back(ZoneLabel(zone));
    names.emplace_back("lbl95");
    // Gives lblAlign1 to lblScallop4. The lblQuad labels are not among them, although
    // WriteVorQuadrantTexts puts the scallop text there too, so that text survives a clearing.
    for (const char* group : {"lblAlign", "lblBend", "lblScallop"})
      for (int quadrant = 1; quadrant <= 4; ++quadrant)
        names.push_back(group + std::to_string(quadrant));
    // The name without a number is a label of its own, the total alignment under the quadrant
    // rows.
    names.emplace_back("lblAlign");
    return names;
  }();
  return labels;
}

// Emptying a zone label also removes an "n/a", which opens that zone to the next approach write.
void ClearResults(PanelLabels& panel) {
  for (const std::string& label : ClearedResultLabels())
    panel.SetCaption(label, "");
}

std::string AnalysisUnitText(uint8_t bytXUnits) {
  static constexpr std::array<const char*, 5> kUnits{"ft", "m", "nmi", "", "km"};
  // Codes of 5 and above give an empty unit as code 3 does, so an unknown code never reads past
  // the table.
  return bytXUnits < kUnits.size() ? kUnits[bytXUnits] : "";
}

uint8_t TraceAxisOf(const PlotSettings& plot, int trace) {
  // Traces count from 1 and index the array directly, without an offset.
  const uint8_t axis = plot.bytTraceAxis[trace];
  return axis == 0 ? uint8_t{1} : axis;
}

int AnalysisSlot(const PlotSettings& plot, int trace) {
  // Trace 2 on axis 1 gives slot 1 and so shares the window of trace 1; trace 3 on the same axis
  // gives slot 3.
  return trace <= 2 ? TraceAxisOf(plot, trace) : trace;
}

// The position drops trailing zeros after the first decimal: 5.1 stays "5.1" and 5.125 is shown in
// full. A percentage of 99.96 reads 100.0.
ZoneFigureTexts ZoneFigures(float dev, float pct, float pos) {
  // Rounded, not cut: a cut percentage would read 99.9 on the panel where the block reads
  // 100.0 for the same zone.
  return {FormatSingleWithPattern(dev, "#0.0"), FormatSingleWithPattern(pct, "#0.0"),
          FormatSingleWithPattern(pos, "#0.0##")};
}

// The unit follows the position without a space, and an empty unit leaves the number bare.
std::string ZoneText(float dev, float pct, float pos, const std::string& unit) {
  const ZoneFigureTexts figures = ZoneFigures(dev, pct, pos);
  return figures.dev + "uA(" + figures.pct + "%) @" + figures.pos + unit;
}

bool IcaoTolerances(const SharedState& state) {
  return (state.udtIterSettings.bytAnalysisOptions & kIcaoOption) != 0;
}

// With applies false the result is not looked at, so a stale bytPass95 cannot show. Otherwise each
// value but 1 reads as "Fail".
std::string Verdict95Text(bool applies, const AnalysisResult& result) {
  if (!applies)
    return "NA";
  return result.bytPass95 == 1 ? "Pass" : "Fail";
}

// Writes in the order verdict, alignment, zones 1 to 3, then what navaid and category add. It does
// not clear first: after a category II run has marked zone 5, a category III run leaves the "n/a"
// there unless ClearResults came between.
void WriteApproachTexts(PanelLabels& panel, const AnalysisResult& result, const SharedState& state,
                        const std::string& verdict) {
  const uint8_t navaid = state.udtScenario.NavaidType;
  const uint8_t category = state.udtRunSettings.bytAnalysisCat;
  const PlotSettings& plot = state.udtPlotSettings;
  const std::string unit = AnalysisUnitText(plot.bytXUnits);
  float alignment = result.sngAlignment;
  // Once the biases are taken out of the drawn trace, the panel still has to show the alignment of
  // the trace as read, so the removed amount replaces the record's figure. The record itself is
  // left alone.
  if ((plot.bytPlotFlags & kAlignmentBiasesRemoved) != 0)
    alignment = static_cast<float>(RemovedAlignmentInMicroamperes(state));

  panel.SetCaption("lbl95", verdict);
  const std::string alignment_ua = FormatWithPattern(alignment, "##0.0") + "uA";
  if (navaid == 0 || navaid == 4) {
    panel.SetCaption("lblAngle", alignment_ua);
  } else {
    // The alignment is scaled by the course width of trace 1 per 150 uA and added to 3 degrees.
    // With 15 uA and a width of 0.7 that is 0.07 + 3, shown as 3.07 degrees and "(15.0uA)".
    const double angle_deg = alignment / 150.0f * plot.dblTraceCrsWidth[1] + 3;
    panel.SetCaption("lblAngle",
                     FormatWithPattern(angle_deg, "#0.00") + kDegree + "(" + alignment_ua + ")");
  }
  for (int zone = 1; zone <= 3; ++zone)
    WriteZoneUnlessNotApplicable(panel, result, zone, unit);
  if (navaid == 1) {
    WriteGlideSlopeFigures(panel, result);
    // Leaves before the category is looked at, so zones 4 and 5 keep the "n/a" just written for
    // the glide slope.
    return;
  }
  const bool icao_category_2 = category == 2 && IcaoTolerances(state);
  // For category I, for other navaids and for category II under ICAO tolerances, zones 4 and 5
  // stay as the caller had them; they are neither written nor emptied.
  if (navaid != 0 || category < 2 || icao_category_2)
    return;
  WriteZoneUnlessNotApplicable(panel, result, 4, unit);
  // Reached by navaid 0 with category II or higher. II overwrites zone 5 with the mark whatever it
  // held, and higher categories write its figures.
  if (category == 2)
    panel.SetCaption("lblZone5", kNotApplicable);
  else
    WriteZoneUnlessNotApplicable(panel, result, 5, unit);
}

// Percentages keep their sign here, so the side of the error stays visible, unlike in the radial
// texts.
void WriteVorOrbitTexts(PanelLabels& panel, const AnalysisResult& result) {
  panel.SetCaption("lblOrbitAlign",
                   FormatWithPattern(result.sngVorAlign, "##0.00") + kDegree + "  (" +
                       SignedPercent(result.sngVorAlign, kVorAlignTolerance) + "%)");
  panel.SetCaption("lblOrbitRS", FormatWithPattern(result.sngVorOrbitRS, "##0.0") + kDegree + " (" +
                                     SignedPercent(result.sngVorOrbitRS, kVorStructureTolerance) +
                                     "%) at bearing " +
                                     FormatWithPattern(result.sngVorOrbitRSAt, "##0.0") + kDegree);
  panel.SetCaption("lblOrbitBend", FormatWithPattern(result.sngVorBend, "##0.00") + kDegree +
                                       "  (" + SignedPercent(result.sngVorBend, kVorBendTolerance) +
                                       "% at " + FormatWithPattern(result.sngVorBendAt, "##0.0") +
                                       kDegree + " )");
}

void WriteVorQuadrantTexts(PanelLabels& panel, const VorQuadrants& quadrants,
                           const AnalysisResult& result) {
  // Joins a peak's value and its bearing. The pattern is passed in because scalloping is shown to
  // one decimal and bends to two.
  const auto at = [](const SignedPeak& peak, const char* pattern) {
    return FormatWithPattern(peak.sngValue, pattern) + kDegree + " @" +
           FormatWithPattern(peak.sngAt, "##0.0") + kDegree;
  };
  for (int q = 1; q <= 4; ++q) {
    // Quadrants sit at index 1 to 4; element 0 is not read.
    const VorQuadrant& quadrant = quadrants[static_cast<std::size_t>(q)];
    const std::string n = std::to_string(q);
    // A quadrant without data gets "n/a" rather than zeros, which would read as a perfect result.
    // The same text goes to lblQuad and lblScallop.
    const std::string scallop =
        quadrant.blnHasData ? at(quadrant.udtScallop, "##0.0") : kNotApplicable;
    panel.SetCaption("lblQuad" + n, scallop);
    panel.SetCaption("lblScallop" + n, scallop);
    panel.SetCaption("lblAlign" + n, quadrant.blnHasData
                                         ? FormatWithPattern(quadrant.sngAlign, "##0.00") + kDegree
                                         : kNotApplicable);
    panel.SetCaption("lblBend" + n,
                     quadrant.blnHasData ? at(quadrant.udtBend, "##0.00") : kNotApplicable);
  }
  // Same wording and tolerance as lblOrbitAlign, so the two labels agree for one result.
  panel.SetCaption("lblAlign", FormatWithPattern(result.sngVorAlign, "##0.00") + kDegree + "  (" +
                                   SignedPercent(result.sngVorAlign, kVorAlignTolerance) + "%)");
}

// Positions along a radial are distances, so they take the caller's unit where the orbit texts
// have a degree sign. A structure of 1.5 at 12 nmi reads as 1.5 degrees, "(50.0%) at 12.0nmi".
void WriteVorRadialTexts(PanelLabels& panel, const AnalysisResult& result,
                         const std::string& unit) {
  const std::string structure = FormatWithPattern(result.sngVorRadialRS, "##0.0") + kDegree + "(" +
                                MagnitudePercent(result.sngVorRadialRS, kVorStructureTolerance) +
                                "%)" + " at " +
                                FormatWithPattern(result.sngVorRadialRSAt, "##0.0") + unit;
  panel.SetCaption("lblRadialStruct", structure + " ");
  panel.SetCaption("lblRadialAlign",
                   FormatWithPattern(result.sngVorAlign, "##0.00") + " " + kDegree + "(" +
                       MagnitudePercent(result.sngVorAlign, kVorAlignTolerance) + "%)");
  panel.SetCaption("lblRadialBend",
                   FormatWithPattern(result.sngVorBend, "##0.00") + " " + kDegree + "(" +
                       MagnitudePercent(result.sngVorBend, kVorBendTolerance) + "%) at " +
                       FormatWithPattern(result.sngVorBendAt, "##0.0") + unit);
}

// Sets just the title of the kind flown; the other title keeps its text.
void WriteVorFlightTitle(PanelLabels& panel, bool radial, bool part_not_computed) {
  const std::string title = radial ? "Radial  Flight" : "Orbital Flight";
  panel.SetCaption(radial ? "lblRadTitle" : "lblOrbitTitle",
                   part_not_computed ? title + ": " + kPartNotComputed : title);
}

void WriteLevelRunTexts(PanelLabels& panel, const AnalysisResult& result) {
  // Clearing comes first. Done after the writes it would empty these figures, and left out it
  // would keep zones and verdicts of an earlier approach beside them.
  ClearResults(panel);
  WriteSectorFigures(panel, result);
  panel.SetCaption("lblStructure", FormatWithPattern(result.sngStructure, "#0.00") + kDegree);
}

// Shares the sector figures with the level run and adds the clearances on the 90 and 150 Hz sides,
// each with the angle at which it was found.
void WriteLocalizerOrbitTexts(PanelLabels& panel, const AnalysisResult& result) {
  ClearResults(panel);
  WriteSectorFigures(panel, result);
  panel.SetCaption("lbl90HzCLR", ClearanceText(result.sngClr90, result.sngClr90At));
  panel.SetCaption("lbl150HzCLR", ClearanceText(result.sngClr150, result.sngClr150At));
}

std::string SumFileOf(const std::string& strCurrentDatFile) {
  const std::string folder = FolderFromPath(strCurrentDatFile);
  const std::string name = FileNameFromPath(strCurrentDatFile, 0) + ".pts";
  // A name without a folder is returned bare, since a leading "/" would point at the root of the
  // file system. "runs/approach_Sum.dat" gives "runs/approach_Sum.pts".
  return folder.empty() ? name : folder + "/" + name;
}

// All or nothing: one bad count or row makes the whole file unreadable, and no partial statistics
// are returned.
SumStatistics ReadSumFile(const std::string& path) {
  const auto lines = ReadTextLines(path);
  // Each failure leaves through here, so the message shows once and the caller gets three
  // recognisable figures instead of an error code.
  const auto unreadable = [] {
    ShowPlatformMessageBox(kSumFileError);
    return SumStatistics{kUnreadableSum, kUnreadableSum, kUnreadableSum};
  };
  if (!lines || lines->size() < 2)
    return unreadable();
  std::string count_line = (*lines)[1];
  char* end = nullptr;
  const std::string count_text = GetField(count_line, 3, " ");
  const long rows = std::strtol(count_text.c_str(), &end, 10);
  // A zero-based index: two lines, then twelve header lines, make 14. A file with 3 rows therefore
  // needs at least 17 lines.
  const std::size_t first_row = 2 + kSumHeaderLines;
  // The count must be a plain number to its last character, so "12x" is refused. It is checked to
  // be positive before the cast to an unsigned type and before it serves as a divisor below.
  if (count_text.empty() || *end != '\0' || rows <= 0 ||
      lines->size() < first_row + static_cast<std::size_t>(rows))
    return unreadable();
  // Kept in memory because the deviation needs the mean, which is known only after the last row.
  std::vector<double> sums;
  for (long row = 0; row < rows; ++row) {
    std::string text = (*lines)[first_row + static_cast<std::size_t>(row)];
    // A run under a comma locale writes its sums with a decimal comma, read in either locale.
    std::string field = GetField(text, 4, " ");
    // "1,25" becomes "1.25" before it is parsed, so the result does not hang on the locale of the
    // reader.
    std::replace(field.begin(), field.end(), ',', '.');
    const std::optional<double> value = ReadPointOrLocaleNumber(field);
    if (!value)
      return unreadable();
    sums.push_back(*value);
  }
  double total = 0, largest = 0;
  for (const double value : sums) {
    total += value;
    // Compares magnitudes, so -2.0 outranks 1.5 and is returned as 2.0.
    if (std::fabs(value) > largest)
      largest = std::fabs(value);
  }
  const double mean = total / static_cast<double>(rows);
  // The sum of squares is divided by the row count, not by one less. Sums of 1, 2 and 3 give a
  // mean of 2, a largest of 3, squares of 2 and a deviation of about 0.816.
  double squares = 0;
  for (const double value : sums)
    squares += (value - mean) * (value - mean);
  // Worked out in double and narrowed only here. The order is that of the struct, mean, largest,
  // deviation, and differs from the clipboard's.
  return {static_cast<float>(mean), static_cast<float>(largest),
          static_cast<float>(std::sqrt(squares / static_cast<double>(rows)))};
}

// One to six decimals, so a whole number still shows ".0". The deviation goes before the largest
// magnitude, unlike the order of the struct.
std::string SumStatisticsClipboardText(const SumStatistics& statistics) {
  constexpr std::string_view kPattern = "######0.0#####";
  return FormatWithPattern(statistics.sngMean, kPattern) + "\t" +
         FormatWithPattern(statistics.sngSD, kPattern) + "\t" +
         FormatWithPattern(statistics.sngMax, kPattern);
}

// Signs are dropped before comparing, and the result is never negative: -4, 3, 1 and 2 give 4.
float LargestMagnitude(float a, float b, float c, float d) {
  return std::max({std::fabs(a), std::fabs(b), std::fabs(c), std::fabs(d)});
}

} // namespace tessaly

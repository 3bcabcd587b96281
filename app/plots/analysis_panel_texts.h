// The texts of the results panel after a tolerance analysis, composed from the result
// record, and the statistics file of a flip comparison. Plain code: the panel is reached
// through PanelLabels, so the same texts serve the window and the tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/shared_state.h"
#include "plots/tolerance_vor_evaluation.h"

namespace tessaly {

// The value labels of the results panel, by control name.
class PanelLabels {
public:
  virtual ~PanelLabels() = default;
  virtual std::string Caption(std::string_view label) const = 0;
  virtual void SetCaption(std::string_view label, const std::string& text) = 0;
};

// The labels that clearing the panel empties; the quadrant, radial and orbit value labels
// keep their texts.
const std::vector<std::string>& ClearedResultLabels();
void ClearResults(PanelLabels& panel);

// The distance unit after positions: "ft", "m", "nmi", "km"; nothing for degrees (code 3).
std::string AnalysisUnitText(uint8_t bytXUnits);
// The Y axis of a trace (1 when none is set).
uint8_t TraceAxisOf(const PlotSettings& plot, int trace);
// The trace-model slot whose Y window the analysis draws in: the axis for traces 1 and 2,
// the trace's own slot for traces 3 and 4.
int AnalysisSlot(const PlotSettings& plot, int trace);

// The figures of one zone's worst point as the results panel and the block on the plot
// both print them, so the two never disagree: deviation (uA) and percent of tolerance to
// one decimal, rounded; position to up to three decimals. The locale's separator.
struct ZoneFigureTexts {
  std::string dev, pct, pos;
};
ZoneFigureTexts ZoneFigures(float dev, float pct, float pos);

// One zone's worst point on the panel: "3.2uA(21.4%) @5.125nmi".
std::string ZoneText(float dev, float pct, float pos, const std::string& unit);

bool IcaoTolerances(const SharedState& state);
// "Pass", "Fail" or "NA" for the 95 % rule of an approach.
std::string Verdict95Text(bool applies, const AnalysisResult& result);

// The approach texts: lbl95, lblAngle, zones 1 to 3, then the glide-slope figures or zones
// 4 and 5 as the category allows. A zone label that already reads "n/a" keeps it.
void WriteApproachTexts(PanelLabels& panel, const AnalysisResult& result, const SharedState& state,
                        const std::string& verdict);
void WriteVorOrbitTexts(PanelLabels& panel, const AnalysisResult& result);
// The orbit's quadrant rows (scalloping, alignment, bend; "n/a" for a quadrant not flown)
// and its total alignment, worded as the orbit's alignment.
void WriteVorQuadrantTexts(PanelLabels& panel, const VorQuadrants& quadrants,
                           const AnalysisResult& result);
void WriteVorRadialTexts(PanelLabels& panel, const AnalysisResult& result, const std::string& unit);
// The title over the VOR verdicts, "Orbital Flight" or "Radial  Flight"; when the verdicts
// take in stretches that were not computed, the title says so, since the flat bearing error
// there went into the figures as though it were clean.
inline constexpr const char* kPartNotComputed = "part not computed";
void WriteVorFlightTitle(PanelLabels& panel, bool radial, bool part_not_computed);
void WriteLevelRunTexts(PanelLabels& panel, const AnalysisResult& result);
void WriteLocalizerOrbitTexts(PanelLabels& panel, const AnalysisResult& result);

// Mean, largest magnitude and population standard deviation of the summed trace.
struct SumStatistics {
  float sngMean = 0, sngMax = 0, sngSD = 0;
};
inline constexpr float kUnreadableSum = 99999;
inline constexpr const char* kSumFileError =
    "An error was encountered while trying to read the Sum File!";
// The summed-run plot-point file beside the scenario <base>_Sum.dat.
std::string SumFileOf(const std::string& strCurrentDatFile);
// Reads the rows of a summed-run plot-point file: field 3 of line 2 is the row count, the
// 12 header lines after it are skipped, field 4 of each row is the sum. A file that cannot
// be read shows kSumFileError and gives 99999 for all three.
SumStatistics ReadSumFile(const std::string& path);
// Mean TAB SD TAB Max, as the clipboard receives them.
std::string SumStatisticsClipboardText(const SumStatistics& statistics);

float LargestMagnitude(float a, float b, float c, float d);

} // namespace tessaly

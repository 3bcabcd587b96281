// The plot and output settings saved with a scenario: the "PS" block of an ILS scenario
// file, or for VOR and TACAN the plot-parameter file <folder>/<base>.ppp beside it.
// Titles, remarks and legends are fixed-width texts between double quotes, written at
// their full width and read back by position, so a double quote inside one survives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/shared_state.h"

namespace tessaly {

// The lines of an open file as its reader walks them.
struct BlockCursor {
  const std::vector<std::string>& lines;
  std::size_t next = 0;
  bool AtEnd() const { return next >= lines.size(); }
  const std::string& Next() { return lines[next++]; }
};

// The texts a scenario brings to its plot: the two titles, date, runway, airport, remarks
// and the legends. A scenario that is made afresh or opened starts from these, so that a
// file without them shows none of the previous scenario's.
void ResetPlotTexts(PlotSettings& plot);

// Everything of the plot settings that a scenario brings, as a new scenario of a program just
// started has it: the texts above, the scales in Default mode with no values yet, the X unit
// of the distance unit, one trace of course deviation (Total, Low Pass) in the first colour,
// no alignment biases, and the plan-view options the file carries (light on dark, direction
// line, compass, arrows and runway shown, no runway letter). New and Open start from it, so
// that nothing of the scenario before stays where the new one sets nothing. The program's
// own choices (critical-area plot, arrow size, axis legend, the Other trace) are kept.
void ResetScenarioPlotSettings(PlotSettings& plot, uint8_t dist_units);

// The PS block: 8 lines and 4 per trace, each ending in CR LF.
std::string PlotParamsBlock(const PlotSettings& plot);

// The plot-parameter file: 7 lines, 2 per trace and the signal-strength unit line
// (1 dB, 2 relative).
std::string PlotParamFileText(const PlotSettings& plot, uint8_t signal_unit);

// <folder>/<name before its first dot>.ppp beside the scenario file.
std::filesystem::path PlotParamFile(const std::filesystem::path& scenario_file);

// Writes the plot-parameter file of a VOR or TACAN scenario; empty when written, else why
// not (the old file is then kept).
std::string WritePlotParamsBlock(const std::filesystem::path& strFile, const PlotSettings& plot,
                                 uint8_t signal_unit);

// Read the lines after a "PS" header. Each line is read only while the block has not
// ended; a trace count above 4 and a field that is no number raise the run-time error
// for the caller to report. ReadPlotParamsBlock also takes the place of Y axis 1
// (`sngY1AxisX`, 999999 meaning the X axis' left end); the Alt reader keeps it.
void ReadPlotParamsBlock(BlockCursor& block, PlotSettings& plot);
void ReadPlotParamsBlockAlt(BlockCursor& block, PlotSettings& plot);

// Reads the plot-parameter file of a VOR or TACAN scenario. A missing file sets bit 0 of
// `bytScaleUpdate` (default scales at the next plot) and changes nothing else.
// `signal_unit` receives the file's unit choice (1 dB, 2 relative) when it has one.
void ReadPlotParamFile(const std::filesystem::path& scenario_file, PlotSettings& plot,
                       RunSettings& run, uint8_t& signal_unit);
// The same for the plot-parameter file at `ppp_file`, found by the caller.
void ReadPlotParamFileAt(const std::filesystem::path& ppp_file, PlotSettings& plot,
                         RunSettings& run, uint8_t& signal_unit);

} // namespace tessaly

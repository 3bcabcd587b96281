// What the evaluation of an iteration study reads of one case: the case's plot file (the
// trace, scaled into the plot's X unit), the values its scenario file holds (scatterer
// placement, array name and position), and whether its list line meets the conditions
// chosen in the Iteration Processing window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/shared_state.h"

namespace tessaly {

// A plot file from its unit line on: the first line holding "(" and the lines after it up
// to the end or to a line whose first non-blank character is "[".
struct PlotFileBody {
  std::string unit_line;
  std::vector<std::string> data_lines;
};
// Returns false with `reason` set when the file cannot be read or has no unit line.
bool ReadPlotFileBody(const std::string& path, PlotFileBody& body, std::string& reason);

// Blank-separated item `index` (from 1) of a plot-file line, as GetField takes it.
std::string PlotItem(const std::string& line, int index);
// A plot-file number, written in the user's number form; false when it is none.
bool ReadPlotNumber(const std::string& text, float& value);

// Feet per unit of the plot's X axis (`bytXUnits` 0 feet, 1 metres, 2 nmi, 4 km); 1 for any
// other code, whose positions are taken as they stand.
double FeetPerPlotXUnit(uint8_t bytXUnits);

// The first trace of a case's plot file: positions in the plot's X unit (0 for an angular
// file), values in uA times the width factor.
struct CaseTrace {
  std::vector<float> sngTraceX, sngTraceY;
  int32_t lngTraceCount = 0;
};

// Reads the trace of `path`. A width factor of exactly 0 becomes 1 in the caller's
// variable. Returns false with `reason` set when the file cannot be read, has no unit line
// or holds an item that is no number.
bool ReadOutputFile(const std::string& path, double& width_factor, uint8_t bytXUnits,
                    CaseTrace& trace, std::string& reason);

// What a case's scenario file says of the case. Texts as the file holds them.
struct CaseScenarioValues {
  std::string position1, position2, height_change, rotation;
  std::string scatterer_name, array_name;
  std::string array_x, array_y, array_height, array_rotation;
};

// Reads the scenario file beside the plot file (its last three characters replaced by
// "dat"): VOR (`vor` true) the north and east offsets of line 4, height and rotation "0";
// ILS the array record after "CO" and the first included scatterer's placement. A missing
// file or one without the placement pair puts "error" into the two positions; the fields
// the file does not give keep their values.
void ReadCaseScenarioValues(const std::string& plot_path, bool vor, CaseScenarioValues& values);

// The condition entry that a list field gives in condition list `list` (0 to 12) of an ILS
// study: facility and scatterer X and Y changes (lists 0, 1, 5, 6) and the DU antenna X
// (list 12) in the display unit, "#####0.00#" and "#####0.0000#"; the array, scatterer and
// DU names (3, 4, 9) as read; the other lists as read, with an empty field or one that
// reads as 0 shown "0.00". Formed as the condition lists show their entries, so a chosen
// entry finds its cases under every display unit. Numbers are read with a point, or in the
// user's form where `locale_form` (the line has as many fields as its names line).
std::string ConditionEntryOfField(int list, const std::string& field, double dblFeetPerUnit,
                                  bool locale_form = false);

// Conditions of a pass: values 0 to 12 (ILS) or 1 to 5 (VOR), "(Any)" for no condition.
using ConditionValues = std::array<std::string, 13>;

// 1 when every condition holds for the list line: VOR compares value i (1 to 5) with field
// i + 2 as read, other navaids value i (0 to 12) with field i + 3 formed as its list shows
// it. Fields are split at `delimiter` and lose their quotes.
int16_t CaseMatchesConditions(const std::string& line, const ConditionValues& values, bool vor,
                              const std::string& delimiter, double dblFeetPerUnit,
                              bool locale_form = false);

} // namespace tessaly

// The files of the run-and-flip symmetry test: the first scatterer mirrored across the
// runway centre line, the approach plot file of both runs and their sum, and the scenario
// that plots the three traces "Original", "Flipped" and "Sum".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tessaly {

// The mirrored scatterer: the Y offset negated, the angle turned to -180 - angle and kept
// below 360 degrees. Cells hold locale numbers; an empty or unreadable cell counts as 0.
struct MirroredCells {
  std::string y_offset;
  std::string angle;
};
MirroredCells MirrorScatterer(const std::string& y_offset, const std::string& angle);

// The sum plot file's lines from the lines of the original and the mirrored plot file: the
// header lines of the original, at most 14 and none starting with a number (line 2 ending
// in "3", the count of its traces), then for every point the distance, both values and
// their single-precision sum, each in 12 characters. Blank lines and lines that do not
// start with a number are dropped.
std::vector<std::string> SumPlotLines(const std::vector<std::string>& original,
                                      const std::vector<std::string>& mirrored);

// The sum scenario's lines: the original scenario with its output-parameter block (between
// the "PS " line and the "OP " line) replaced by the three-trace comparison block.
std::vector<std::string> SumScenarioLines(const std::vector<std::string>& original);

} // namespace tessaly

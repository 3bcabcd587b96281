/*
 * Builds the inputs that plot tests read: the text of a plot-point file, a temporary folder to
 * hold it and a settings record for an approach. A test fills an IlsPlotFile, turns it into text
 * and writes that through a ScratchFolder, whose files vanish with the object. The remaining
 * functions load existing files byte for byte.
 */
#include "plots/plot_test_files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace tessaly::testing {

namespace {

// Right-aligns to 11 characters after one blank, so "(feet)" gets six blanks in front and fills
// 12. Longer text is not cut and widens its column.
std::string Column(const std::string& text) {
  std::string cell = text.size() >= 11 ? text : std::string(11 - text.size(), ' ') + text;
  return " " + cell;
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

std::string IlsPlotFile::Text() const {
  std::ostringstream out;
  char counts[80];
  // Prints point_count as the test set it; it is not derived from the rows, so a test can make the
  // two disagree.
  std::snprintf(counts, sizeof counts, "   Flight Points:  %3d       Traces:  %1d", point_count,
                static_cast<int>(trace_units.size()));
  out << "   Data File:  test          Output File:  test\r\n" << counts << "\r\n\r\n";
  out << "                   Crs Wid  Mod Bal  SBO Phs  Clr/Crs  Cpt Ang\r\n";
  for (const std::string& line : parameter_lines)
    out << "   " << line << "\r\n";
  out << "\r\n          X ";
  for (std::size_t i = 1; i <= trace_units.size(); ++i)
    out << "         Y" << i << " ";
  out << "\r\n" << Column(x_unit);
  for (const std::string& unit : trace_units)
    out << Column(unit);
  out << "\r\n\r\n";
  for (const std::vector<std::string>& row : rows) {
    for (const std::string& value : row)
      out << Column(value);
    out << "\r\n";
  }
  return out.str();
}

ScratchFolder::ScratchFolder() {
  std::random_device seed;
  // Two random numbers in the name keep test processes running side by side out of each other's
  // folders.
  path_ = std::filesystem::temp_directory_path() /
          ("plots_test_" + std::to_string(seed()) + std::to_string(seed()));
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  // With an error code remove_all reports failure instead of throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::Write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = path_ / name;
  // Binary mode keeps the "\r\n" line ends as given. The temporary stream closes at the end of
  // this statement, so the file is complete before its path is returned.
  std::ofstream(file, std::ios::binary) << bytes;
  return file.string();
}

void SetUpIlsApproach(SharedState& state, int traces) {
  // Comes first, because the reset would wipe the settings made below.
  ResetSharedRecords(state);
  PlotSettings& plot = state.udtPlotSettings;
  state.udtRunSettings.bytRunType = 1;
  state.udtRunSettings.dblFeetPerUnit = 1;
  plot.dblXUnitFactor = 1;
  plot.bytXUnits = 0;
  plot.bytYAxisCount = 1;
  plot.bytY1Kind = 1;
  plot.bytY1Units = 0;
  plot.bytScaleModeX = 3;
  plot.bytScaleModeY1 = 3;
  plot.bytScaleModeY2 = 3;
  plot.bytTraceCount = static_cast<uint8_t>(traces);
  // All four traces get axis 1, whatever number of them is in use.
  for (int trace = 1; trace <= 4; ++trace)
    plot.bytTraceAxis[trace] = 1;
}

std::string TestDataBytes(const std::string& name) {
  // Relative to the working directory, so the tests must run from the folder that holds testdata.
  return ReadBytes(std::filesystem::path("testdata") / name);
}

std::string SourceTreeBytes(const std::string& relative) {
  const char* root = std::getenv("SAROVAN_SOURCE_ROOT");
  // Without the environment variable the root is taken as two levels above the working directory.
  const std::filesystem::path base = root != nullptr ? root : "../..";
  return ReadBytes(base / relative);
}

} // namespace tessaly::testing

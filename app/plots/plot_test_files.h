// Test support: plot-point files written into a scratch folder, and a plot settings record
// set up as the plot command leaves it for a plain ILS approach.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/shared_state.h"

namespace tessaly::testing {

// An ILS plot-point file in the library's layout: counts line, trace parameter lines,
// column titles, units (12-character columns after one blank), data rows.
struct IlsPlotFile {
  int point_count = 0;
  std::vector<std::string> parameter_lines; // "Tr 1 CDI CRS: ..."
  std::string x_unit = "(feet)";
  std::vector<std::string> trace_units;
  std::vector<std::vector<std::string>> rows;
  std::string Text() const;
};

class ScratchFolder {
public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  // Writes the bytes to `name` in the folder and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  const std::filesystem::path& Path() const { return path_; }

private:
  std::filesystem::path path_;
};

// Settings of a localizer approach in feet: one Y axis in uA, automatic X and Y scales,
// traces on axis 1.
void SetUpIlsApproach(SharedState& state, int traces);

// The bytes of a file of this folder's testdata, or of the source tree given relative to
// its root.
std::string TestDataBytes(const std::string& name);
std::string SourceTreeBytes(const std::string& relative);

} // namespace tessaly::testing

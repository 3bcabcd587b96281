// The scatterers an iteration study steps through, one line each, in
// `<program folder>/SCRATCH/ScatList.tmp`: the dialog's chosen single files ("single" form:
// the offsets are the character 0) or the rows of the main table marked for use
// ("step-through" form: the row's offsets in feet and its angle). Users carry these files
// between machines, so every number is written with a point whatever the locale.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

enum class ScatListForm { Single, StepThrough };

struct ScatListEntry {
  std::string name; // scatterer file base name, without quotes
  // Feet and degrees; the single form writes none of them. The plan offsets are read in
  // single precision, the height and angle in double, as the set writer takes them.
  float dx = 0, dy = 0;
  double dz = 0, rot = 0;
};

// One line, without its line end: the quoted name and four fields joined by `delimiter`.
std::string ScatListLine(const ScatListEntry& entry, ScatListForm form,
                         const std::string& delimiter);
// The whole file: every line ended by CR LF.
std::string ScatListBytes(const std::vector<ScatListEntry>& entries, ScatListForm form,
                          const std::string& delimiter);

// One line read back; nothing when an offset is not a number. A number with a point is
// always taken; one with the locale's separator only when the line has its five fields,
// as lists written before every number had a point do.
std::optional<ScatListEntry> ReadScatListLine(const std::string& line,
                                              const std::string& delimiter);

// The file of the program folder, found whatever the letter case of its folder and name.
std::filesystem::path ScatListPath(const std::string& app_path);

} // namespace tessaly

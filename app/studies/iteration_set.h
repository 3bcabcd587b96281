// The expansion of a scenario's iteration set-up into its cases: the fourteen ranges
// (facility rotation, Y, X; scatterer Z, Y, X, angle; facility type; DU element, amplitude,
// phase, X; the selected scatterer; the maximum range), nested outermost first, every pass
// of the innermost one case. Each case gets its scenario file name, the arguments of the
// scenario writer and its lines of the iteration list. Nothing here touches a file or a
// window: the main window's driver writes what this forms, and only once the whole set
// could be formed, so a refused set costs the user nothing already on disk.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/records_settings.h"
#include "common/shared_state.h"
#include "scenario/files/dat_writer_case.h"
#include "studies/scat_list_file.h"

namespace tessaly {

// Start, stop and step 999999: the quantity is not iterated; its one pass stands for no
// change.
inline constexpr double kNotIterated = 999999;

struct IterationRange {
  double start = kNotIterated, stop = kNotIterated, step = kNotIterated;
  bool NotIterated() const {
    return start == kNotIterated && stop == kNotIterated && step == kNotIterated;
  }
};

// The passes of a range. Counted, not accumulated, so a stop reached only through rounding
// is still reached (0 to 1 by 0.1 gives 11 passes in either precision); a start beyond the
// stop in the direction of the step gives none. `single` rounds start, stop and step to
// single precision first, as the loops of the plan offsets hold them.
int64_t RangePassCount(const IterationRange& range, bool single);
// The value of pass `index` (from 0): start + index × step in the loop's precision.
double RangeValue(const IterationRange& range, int64_t index, bool single);
// A stored step of 0 would never reach the stop: it becomes 1 pointing from start to stop.
IterationRange WithUsableStep(IterationRange range);

// ILS case files keep 8 characters: the base cut so base + "_" + n fits, a case number of
// 7 digits or more leaves it whole. VOR case files keep the length of the uncut base.
std::string IlsCaseBaseName(const std::string& base, int32_t case_number);
std::string VorCaseBaseName(const std::string& base, int32_t case_number);

// What the set reads besides the iteration settings.
struct IterationSetInput {
  uint8_t navaid_type = 0;
  uint8_t array_code = 0;
  uint8_t run_type = 0;
  double feet_per_unit = 1;
  std::string strPath;          // names the study (its file name without extension)
  std::string current_dat_file; // the base scenario; the list goes to its folder
  std::string case_folder;      // where the case files go, with its trailing "/"
  const NameCatalogue* loc_arrays = nullptr;
  const NameCatalogue* gs_arrays = nullptr;
  // The panel's scatterer range boxes, start, stop, increment of X (VOR: N), Y (VOR: E),
  // Z and angle: txtInData(16) to (24) and (43) to (45).
  std::array<std::string, 12> boxes;
  // The scatterer table from row 1 down to the first row without a Scatterer name.
  std::vector<ScatGridRow> table;
  // The bytes of ScatList.tmp; nothing when the file is missing.
  std::optional<std::string> scat_list;
};

struct IterationCase {
  int32_t number = 0;
  std::string path;
  DatFileSteps steps;
  // The maximum range the table's use marks follow before this case is written.
  std::optional<double> max_range;
};

struct IterationSet {
  // Why the set was refused (the user is told this); empty when it was formed.
  std::string refusal;
  std::string list_path;
  std::vector<std::string> list_lines;
  std::vector<IterationCase> cases;
  // Group mode writes ScatList.tmp anew from the table before the cases.
  std::optional<std::string> scat_list_rewrite;
};

// Forms the set. Writes the counts, the group size, the delimiter and the zeroed ranges of
// the quantities not iterated into `settings`, as the set writer leaves them.
IterationSet ExpandIterationSet(const IterationSetInput& input, IterSettings& settings);

} // namespace tessaly

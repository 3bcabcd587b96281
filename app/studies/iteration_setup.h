// The set-up of the Scatterer Iteration dialog as plain values: the increment rule its range
// boxes share with the DU dialog, the commit of the dialog into the iteration settings, the
// panel's four scatterer ranges and ScatList.tmp, and the restore that fills the dialog from
// them again. The dialog only moves these values into and out of its controls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/records_settings.h"

namespace tessaly {

// A range box read as a number: empty gives 0, either decimal separator is taken; nothing
// when the text is not a number.
std::optional<double> RangeBoxNumber(const std::string& text);

// The message for a box whose text is not a number: the text, then where it stands.
std::string NotANumberText(const std::string& text, const std::string& where);

// The increment of a start/stop/increment trio, pointing from the start towards the stop:
// 0 or empty gives 1 or -1, any other value its magnitude with the direction's sign; shown
// "#####0.00". Which of the three boxes holds no number (0 start, 1 stop, 2 increment)
// when one does not.
struct IncrementResult {
  std::string text;
  int bad_box = -1;
};
IncrementResult CorrectIncrement(const std::string& start, const std::string& stop,
                                 const std::string& increment);

// The main window's four "Iterate Scatterer" boxes (X, Y, Z, angle) with their texts.
struct PanelScatterRanges {
  std::array<bool, 4> checked{};
  std::array<std::array<std::string, 3>, 4> boxes{};
};

// The dialog's values as the user left them. Indexes follow the dialog's controls:
// chkIterate 1 to 13, txtInData 1 to 22 and 37 to 39.
struct IterationDialogValues {
  int method = 0; // 0 Open, 1 Bind/Cycle Two Parameters, 2 Custom
  std::array<bool, 14> chkIterate{};
  std::array<std::string, 40> txtInData{};
  std::vector<bool> facilities_selected;
  std::vector<std::string> scats;
  std::vector<bool> scats_selected;
};

// One row of the main scatterer table as the commit reads it.
struct MainTableScatRow {
  std::string mark, name, x_offset, y_offset, z_offset, angle;
};

struct IterationCommitContext {
  uint8_t navaid_type = 0;
  int facility_catalogue_count = 0; // arrays of the navaid kind's catalogue
  double feet_per_unit = 1;
  std::string app_path;
  std::string delimiter; // the dialog's strDelim
  std::vector<MainTableScatRow> table;
};

// Every box is read first; a box that is not a number or a ScatList.tmp that cannot be
// written gives the message naming it, and then nothing is changed. Otherwise the settings,
// the panel ranges and (for the two stepping methods) ScatList.tmp hold the dialog's choice.
std::optional<std::string> ApplyIterationSettings(const IterationDialogValues& dialog,
                                                  const IterationCommitContext& context,
                                                  IterSettings& settings,
                                                  PanelScatterRanges& panel);

// What the restore sets, in the order it must be set: the dialog's click rules run on every
// box it checks, so a later box may clear an earlier one as a user's click would.
struct IterationRestore {
  std::string grid_angle;
  int method = 0;
  std::array<bool, 4> scatter_checked{};                     // dialog boxes 5 to 8
  std::array<std::array<std::string, 3>, 4> scatter_texts{}; // their boxes 10 to 21
  bool max_range = false;
  std::array<std::string, 3> max_range_texts{};
  bool restore_facility = false;          // not for VOR and TACAN
  std::array<bool, 3> facility_checked{}; // boxes 1, 2, 3
  std::array<std::array<std::string, 3>, 3> facility_texts{};
  std::vector<int> facility_entries;   // 0-based entries of lstFacilities to select
  int stepping_box = 0;                // 0, 9 or 10
  std::vector<std::string> scat_names; // names of ScatList.tmp, to select in lstScats
  bool du = false;
  bool dynamic = false;
};

// `scat_list` is the file's bytes, nothing when it is missing.
IterationRestore ShowIterationSettings(const IterSettings& settings,
                                       const PanelScatterRanges& panel, uint8_t navaid_type,
                                       const std::optional<std::string>& scat_list,
                                       const std::string& delimiter);

// The index of the first entry equal to `name` when both are trimmed, ignoring case.
std::optional<std::size_t> FindListEntry(const std::vector<std::string>& entries,
                                         const std::string& name);

} // namespace tessaly

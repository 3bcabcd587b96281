/*
 * Carries the iteration dialog's choices into the stored settings and back. ApplyIterationSettings
 * reads the typed numbers, builds the scatterer list and writes it, and only then changes the
 * settings and the panel's ranges; ShowIterationSettings makes the dialog's texts and check marks
 * from the stored values. Both directions rely on the same check box numbers and option bits, so a
 * change to one needs its match in the other. RangeBoxNumber is the common reader of typed
 * numbers, and refusals travel back as message texts, with nullopt for success.
 */
#include "studies/iteration_setup.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "common/atomic_file.h"
#include "common/bit_helpers.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/records_scenario.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "studies/iteration_list_file.h"
#include "studies/other_params.h"
#include "studies/scat_list_file.h"

namespace tessaly {
namespace {

// Bit numbers (value 2^(n-1)) of the option words the dialog writes.
constexpr uint8_t kBitBindCycle = 9;   // 256
constexpr uint8_t kBitCustom = 10;     // 512
constexpr uint8_t kBitStepScats = 11;  // 1024
constexpr uint8_t kRefBitGroups = 1;   // intScatRefBits 1
constexpr uint8_t kRefBitMaxRange = 6; // intScatRefBits 32
// From here on the constants are masks to test with &, while the kBit names above are one-based
// numbers for ChangeBit. kBitStepScats, number 11, and kOptionStepScats, 1024, mean the same bit.
constexpr int16_t kOptionStepScats = 1024;
constexpr int16_t kOptionDuAmplitude = 4096;
constexpr int16_t kOptionDuPhase = 8192;
constexpr int16_t kOptionDynamic = 16384;
// A mask in spite of its name: it would be bit number 7 for ChangeBit. It belongs to
// intScatRefBits, not to intItOptions.
constexpr int16_t kRefBitDuX = 64;

// Indexed by check box number. The empty texts stand at numbers that have no Start, Stop and
// Increment boxes, so NotANumber must not be called for them.
constexpr const char* kQuantities[] = {
    "",
    "Iterate Facility X Location",
    "Iterate Facility Y Location",
    "Iterate Facility Rotation",
    "",
    "Iterate Scatterer X Location",
    "Iterate Scatterer Y Location",
    "Iterate Scatterer Elevation",
    "Iterate Scatterer Angle",
    "",
    "",
    "",
    "",
    "Iterate Scat. Max Range",
};
constexpr const char* kRoles[] = {"Start", "Stop", "Increment"};

// The first entry box of check box n (1 to 8 and 13).
int FirstBox(int n) { return n == 13 ? 37 : n <= 3 ? 3 * n - 2 : 3 * n - 5; }

// For "abc" in the first box of check box 1 the message reads: "abc" in "Start" of "Iterate
// Facility X Location" is not a number.
std::string NotANumber(const std::string& text, int n, int role) {
  std::string message = "\"";
  message.append(TrimBlanks(text)).append("\" in \"").append(kRoles[role]);
  message.append("\" of \"").append(kQuantities[n]).append("\" is not a number.");
  return message;
}

// The trio of check box n as numbers, or the message naming the box that is not one.
std::optional<std::string> ReadTrio(const IterationDialogValues& dialog, int n,
                                    std::array<double, 3>& values) {
  // The trios lie in a row with no gap for check box 4: box 3 reads texts 7 to 9, box 5 reads 10
  // to 12, box 8 reads 19 to 21. Check box 13 stands apart and reads 37 to 39.
  for (int role = 0; role < 3; ++role) {
    const std::string& text = dialog.txtInData[static_cast<std::size_t>(FirstBox(n) + role)];
    // A blank box passes as 0, so a checked quantity with empty boxes is accepted as three zeros.
    const std::optional<double> value = RangeBoxNumber(text);
    if (!value)
      return NotANumber(text, n, role);
    values[static_cast<std::size_t>(role)] = *value;
  }
  return std::nullopt;
}

bool Checked(const IterationDialogValues& dialog, int n) {
  return dialog.chkIterate[static_cast<std::size_t>(n)];
}

// A table cell in the display unit: empty is 0.
std::optional<double> CellNumber(const std::string& text) { return RangeBoxNumber(text); }

} // namespace

std::string NotANumberText(const std::string& text, const std::string& where) {
  std::string message = "\"";
  message.append(TrimBlanks(text)).append("\" in ").append(where).append(" is not a number.");
  return message;
}

// Blank text is 0 and unreadable text is nullopt, so callers can tell the two apart. The number
// reader reports bad text by throwing, and the exception ends here.
std::optional<double> RangeBoxNumber(const std::string& text) {
  const std::string trimmed = TrimBlanks(text);
  if (trimmed.empty())
    return 0.0;
  try {
    return ReadLocaleNumber(WithLocaleSeparators(trimmed, DecimalIsPoint()));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Gives the increment the sign that leads from start to stop: 10 to 0 with 2.5 becomes "-2.50",
// and 0 to 10 with -2.5 becomes "2.50". If several boxes are unreadable, bad_box names the first
// of them.
IncrementResult CorrectIncrement(const std::string& start, const std::string& stop,
                                 const std::string& increment) {
  const std::optional<double> from = RangeBoxNumber(start);
  const std::optional<double> to = RangeBoxNumber(stop);
  const std::optional<double> step = RangeBoxNumber(increment);
  IncrementResult result;
  if (!from)
    result.bad_box = 0;
  else if (!to)
    result.bad_box = 1;
  else if (!step)
    result.bad_box = 2;
  if (result.bad_box >= 0)
    return result;
  // Equal start and stop count as rising, so an increment of 0 becomes 1 there and -1 only when
  // the stop lies below the start.
  const bool rising = *from <= *to;
  const double value =
      *step == 0 ? (rising ? 1.0 : -1.0) : (rising ? std::fabs(*step) : -std::fabs(*step));
  result.text = FormatWithPattern(value, "#####0.00");
  return result;
}

// Returns nullopt when the settings are stored, otherwise the message for the user. Each return
// with a message stands before the first change to settings or panel; a new check that can refuse
// belongs there too.
std::optional<std::string> ApplyIterationSettings(const IterationDialogValues& dialog,
                                                  const IterationCommitContext& context,
                                                  IterSettings& settings,
                                                  PanelScatterRanges& panel) {
  // Everything is read before anything is stored, so a refused commit changes nothing.
  std::array<std::array<double, 3>, 14> ranges{};
  // The check boxes that own a trio; 4, 9 and 10 are choices without numbers. ranges is indexed by
  // check box number, which is why it has 14 places. Unchecked boxes are not read, so bad text in
  // them does not block the commit.
  for (int n : {1, 2, 3, 5, 6, 7, 8, 13})
    if (Checked(dialog, n))
      if (auto refused = ReadTrio(dialog, n, ranges[static_cast<std::size_t>(n)]))
        return refused;
  // Text 22 follows the trio of check box 8. Unlike the ranges, an unreadable angle is not refused
  // but taken as 0.
  const double grid_angle = RangeBoxNumber(dialog.txtInData[22]).value_or(0);

  const bool single = Checked(dialog, 9);
  // Check box 9 takes precedence: with both 9 and 10 checked, only the single scatterers are used.
  const bool step_through = !single && Checked(dialog, 10);
  std::vector<ScatListEntry> entries;
  if (single) {
    // Stops at the shorter of the two lists, so names and marks of unequal length do no harm. The
    // name is cut at its first dot, "hangar.x" giving "hangar"; without a dot it stays whole.
    for (std::size_t k = 0; k < dialog.scats.size() && k < dialog.scats_selected.size(); ++k)
      if (dialog.scats_selected[k])
        entries.push_back({dialog.scats[k].substr(0, dialog.scats[k].find('.'))});
  } else if (step_through) {
    int row_number = 0;
    for (const MainTableScatRow& row : context.table) {
      // Counted before unmarked rows are skipped, so the message names the row as it stands in the
      // table and not its place among the marked ones.
      ++row_number;
      if (TrimBlanks(row.name).empty())
        break;
      if (TrimBlanks(row.mark).empty())
        continue;
      const std::array<const std::string*, 4> cells = {&row.x_offset, &row.y_offset, &row.z_offset,
                                                       &row.angle};
      std::array<double, 4> values{};
      for (std::size_t c = 0; c < cells.size(); ++c) {
        const std::optional<double> value = CellNumber(*cells[c]);
        if (!value) {
          std::string message = "Row ";
          message.append(std::to_string(row_number)).append(" of the scatterer table: \"");
          message.append(TrimBlanks(*cells[c])).append("\" is not a number.");
          return message;
        }
        values[c] = *value;
      }
      ScatListEntry entry;
      entry.name = TrimBlanks(row.name);
      // The three offsets are typed in the display unit and stored in feet: 10 at 3 feet per unit
      // becomes 30. The angle is not a length and is stored as read.
      entry.dx = static_cast<float>(values[0] * context.feet_per_unit);
      entry.dy = static_cast<float>(values[1] * context.feet_per_unit);
      entry.dz = static_cast<float>(values[2] * context.feet_per_unit);
      entry.rot = static_cast<float>(values[3]);
      entries.push_back(entry);
    }
  }
  // The count is stored as a uint8_t below, where 256 would wrap to 0.
  if (entries.size() > 255)
    return "At most 255 scatterers can be stepped through.";
  // The file comes before the settings because writing it is the last step that can fail. If it
  // does, settings and panel are still as they were.
  if (single || step_through) {
    std::string failure;
    const std::string bytes = ScatListBytes(
        entries, single ? ScatListForm::Single : ScatListForm::StepThrough, context.delimiter);
    if (!WriteFileAtomically(ScatListPath(context.app_path), bytes, failure))
      return "ScatList.tmp could not be written: " + failure;
  }

  // 1. The method.
  ChangeBit(settings.intItOptions, kBitBindCycle, dialog.method == 1 ? 1 : 0);
  // Methods 1 and 2 each set their own bit and clear the other's; any other method clears both.
  ChangeBit(settings.intItOptions, kBitCustom, dialog.method == 2 ? 1 : 0);
  // 2. The grid rotation.
  settings.dblItGridAngle = grid_angle;
  // 3. The scatterer ranges go to the panel as typed.
  for (std::size_t k = 0; k < 4; ++k) {
    // Places 0 to 3 of the panel are check boxes 5 to 8. The texts are copied and not the numbers
    // parsed above, and an unchecked quantity keeps its former texts in the panel.
    const int n = 5 + static_cast<int>(k);
    panel.checked[k] = Checked(dialog, n);
    if (panel.checked[k])
      for (std::size_t role = 0; role < 3; ++role)
        panel.boxes[k][role] = dialog.txtInData[static_cast<std::size_t>(FirstBox(n)) + role];
  }
  // 4. The maximum range.
  ChangeBit(settings.intScatRefBits, kRefBitMaxRange, Checked(dialog, 13) ? 1 : 0);
  // Unchecking clears only the flag; the three numbers stay in the settings from an earlier
  // commit.
  if (Checked(dialog, 13)) {
    settings.dblItMaxRangeStart = ranges[13][0];
    settings.dblItMaxRangeStop = ranges[13][1];
    settings.dblItMaxRangeInc = ranges[13][2];
  }
  // 5. The facility ranges.
  if (Checked(dialog, 3)) {
    settings.dblItFacRotStart = ranges[3][0];
    settings.dblItFacRotStop = ranges[3][1];
    settings.dblItFacRotInc = ranges[3][2];
  }
  // As with the rotation above, an unchecked quantity leaves its stored numbers alone.
  if (Checked(dialog, 1)) {
    settings.dblItFacXStart = ranges[1][0];
    settings.dblItFacXStop = ranges[1][1];
    settings.dblItFacXInc = ranges[1][2];
  }
  if (Checked(dialog, 2)) {
    settings.dblItFacYStart = ranges[2][0];
    settings.dblItFacYStop = ranges[2][1];
    settings.dblItFacYInc = ranges[2][2];
  }
  // 6. The facility types, by catalogue number.
  int16_t types = 0;
  if (Checked(dialog, 4)) {
    // A negative catalogue count is treated as 0, and marks beyond the end of the catalogue are
    // ignored.
    const std::size_t last = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(context.facility_catalogue_count, 0)),
        dialog.facilities_selected.size());
    // Place 0 of intItFacTypes is the count and the numbers start at place 1, one higher than the
    // list index: marking entries 0 and 4 stores 2, 1, 5. Marks after the fiftieth are dropped
    // without a message.
    for (std::size_t k = 0; k < last && types < 50; ++k)
      if (dialog.facilities_selected[k])
        settings.intItFacTypes[++types] = static_cast<int16_t>(k + 1);
  }
  settings.intItFacTypes[0] = types;
  // 7. and 8. The scatterer stepping.
  ChangeBit(settings.intItOptions, kBitStepScats, 0);
  // Sets bits 1 to 4, together 15, besides the stepping bit. Clearing the groups bit is what lets
  // ShowIterationSettings tell this choice from check box 10. A single entry counts here, whereas
  // stepping through marked rows needs two.
  if (single) {
    for (uint8_t bit = 1; bit <= 4; ++bit)
      ChangeBit(settings.intItOptions, bit, 1);
    ChangeBit(settings.intItOptions, kBitStepScats, 1);
    ChangeBit(settings.intScatRefBits, kRefBitGroups, 0);
    settings.bytItScatCount = static_cast<uint8_t>(entries.size());
  } else if (step_through) {
    ChangeBit(settings.intItOptions, kBitStepScats, 1);
    ChangeBit(settings.intScatRefBits, kRefBitGroups, 1);
    // One marked row, like none, steps through nothing.
    settings.bytItScatCount = entries.size() >= 2 ? static_cast<uint8_t>(entries.size()) : 0;
  } else {
    // Neither choice was made: the stepping bit is already cleared above, and the groups bit keeps
    // its old value, which is not looked at while stepping is off.
    settings.bytItScatCount = 0;
  }
  return std::nullopt;
}

// The way back for the dialog; it changes neither settings nor panel. Texts of quantities that are
// switched off are not filled in, even where old numbers are still stored.
IterationRestore ShowIterationSettings(const IterSettings& settings,
                                       const PanelScatterRanges& panel, uint8_t navaid_type,
                                       const std::optional<std::string>& scat_list,
                                       const std::string& delimiter) {
  IterationRestore restore;
  restore.grid_angle = FormatWithPattern(settings.dblItGridAngle, "##0.00#####");
  // Should both method bits be set, 256 wins.
  restore.method = (settings.intItOptions & 256) != 0   ? 1
                   : (settings.intItOptions & 512) != 0 ? 2
                                                        : 0;
  restore.scatter_checked = panel.checked;
  restore.scatter_texts = panel.boxes;
  restore.max_range = (settings.intScatRefBits & 32) != 0;
  if (restore.max_range)
    restore.max_range_texts = {WriteGeneralNumber(settings.dblItMaxRangeStart),
                               WriteGeneralNumber(settings.dblItMaxRangeStop),
                               WriteGeneralNumber(settings.dblItMaxRangeInc)};
  // For VOR and TACAN the facility ranges are left out, whatever the parameter mask says.
  restore.restore_facility = navaid_type != kNavaidVor && navaid_type != kNavaidTacan;
  if (restore.restore_facility) {
    // The order X, Y, rotation must match bits 0 to 2 of bytItParamMask: a mask of 5 restores X
    // and rotation.
    const std::array<std::array<double, 3>, 3> facility = {{
        {settings.dblItFacXStart, settings.dblItFacXStop, settings.dblItFacXInc},
        {settings.dblItFacYStart, settings.dblItFacYStop, settings.dblItFacYInc},
        {settings.dblItFacRotStart, settings.dblItFacRotStop, settings.dblItFacRotInc},
    }};
    for (std::size_t k = 0; k < 3; ++k) {
      restore.facility_checked[k] = (settings.bytItParamMask & (1u << k)) != 0;
      if (restore.facility_checked[k])
        for (std::size_t role = 0; role < 3; ++role)
          restore.facility_texts[k][role] = WriteGeneralNumber(facility[k][role]);
    }
  }
  // The stored count is limited to the 50 places that ApplyIterationSettings fills, so a damaged
  // record cannot lead the loop outside them. Numbers turn back into list indexes by taking off 1.
  const int types = std::clamp<int>(settings.intItFacTypes[0], 0, 50);
  for (int t = 1; t <= types; ++t)
    restore.facility_entries.push_back(settings.intItFacTypes[t] - 1);
  if ((settings.intItOptions & kOptionStepScats) != 0) {
    // The groups bit decides between the two stepping boxes. Names are taken from the list only
    // for box 9; if there is no list text, scat_names stays as it is.
    restore.stepping_box = (settings.intScatRefBits & 1) != 0 ? 10 : 9;
    if (restore.stepping_box == 9 && scat_list)
      for (const std::string& line : SplitTextLines(*scat_list))
        if (!TrimBlanks(line).empty())
          restore.scat_names.push_back(
              TrimBlanks(IterationListText(IterationListFields(line, delimiter), 1)));
  }
  // The same test as after "Choose": an X position iteration is a DU iteration too.
  restore.du = (settings.intItOptions & (kOptionDuAmplitude | kOptionDuPhase)) != 0 ||
               (settings.intScatRefBits & kRefBitDuX) != 0;
  restore.dynamic = (settings.intItOptions & kOptionDynamic) != 0;
  return restore;
}

// Compares without regard to case or surrounding blanks, so " hangar" finds "HANGAR". Among
// duplicates the first index is returned, and nullopt means that none matched.
std::optional<std::size_t> FindListEntry(const std::vector<std::string>& entries,
                                         const std::string& name) {
  const std::string wanted = TrimBlanks(name);
  for (std::size_t k = 0; k < entries.size(); ++k)
    if (EqualsIgnoringCase(TrimBlanks(entries[k]), wanted))
      return k;
  return std::nullopt;
}

} // namespace tessaly

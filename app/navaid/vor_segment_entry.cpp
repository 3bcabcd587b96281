/*
 * Turns what is typed into a grid cell into the text to store, and decides where the grid goes
 * next. On Enter the text first gets the locale's decimal sign, then takes one of three routes: a
 * compass form, a degree form with an apostrophe, or a plain number that is converted, formatted
 * and, for the step, bounded. A click uses the unit conversion alone. The flight-type key changes
 * the row's word and lets LinkSegmentCells fill a fix. The functions hold no grid state, so the
 * caller applies the results.
 */
#include "navaid/vor_segment_entry.h"

#include <cmath>
#include <limits>

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "navaid/degree_cells.h"
#include "navaid/vor_segment_file.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr int kNoConversion = 255;
constexpr int kFeet = 0;
constexpr int kNmi = 2;
constexpr int kKm = 3;
constexpr int kStepColumn = 7;
constexpr int kEndRangeColumn = 5;
constexpr float kLargestStep = 99;

const char* ColumnFormat(int col) {
  if (col == 2 || col == 5)
    return "######0.00";
  if (col == kStepColumn)
    return "######0.000";
  return "######0.0";
}

// Capitals alone count: "w45" goes on to the number route and is refused there.
bool StartsWithCompassLetter(const std::string& text) {
  return !text.empty() && std::string_view("WESN").find(text.front()) != std::string_view::npos;
}

// The text read as the single-precision number the cell holds; nothing when it is none.
std::optional<float> SingleOf(const std::string& text) {
  const std::optional<double> value = TryReadLocaleNumber(text);
  // The range is tested in double precision before the cast, since converting a value outside the
  // range of float is undefined.
  if (!value || std::fabs(*value) > std::numeric_limits<float>::max())
    return std::nullopt;
  return static_cast<float>(*value);
}

std::string ConvertedForColumn(std::string text, int col, uint8_t dist_units) {
  if (const std::optional<int> target = SegmentUnitTarget(col, dist_units))
    ConvertLengthText(text, *target);
  return text;
}

// Conversion comes before the number test and the step bounds, so "100f" in the step column is
// judged as about 0.016 nmi and not as 100.
SegmentCommit CommitNumber(const std::string& text, int col, uint8_t dist_units) {
  SegmentCommit commit;
  const std::string converted = ConvertedForColumn(text, col, dist_units);
  const std::optional<float> value = SingleOf(converted);
  if (!value) {
    // The editor gets back the text from before the conversion, so the unit letter is still there
    // to correct.
    commit.editor_text = text;
    return commit;
  }
  const std::string formatted = FormatSingleWithPattern(*value, ColumnFormat(col));
  commit.cell = formatted;
  commit.end = SegmentCommitEnd::Next;
  // The bounds look at the value before formatting: 0.0001 is accepted although its cell reads
  // 0.000.
  if (col == kStepColumn) {
    if (*value == 0)
      commit.message = "Step Must Be Non-Zero!";
    else if (*value > kLargestStep)
      commit.message = "Step Must Be Less Than 99";
    if (!commit.message.empty()) {
      // The cell text set above stays in the result, so a rejected step still carries a cell value
      // besides its message.
      commit.end = SegmentCommitEnd::StepRejected;
      commit.editor_text = formatted;
    }
  }
  return commit;
}

} // namespace

std::optional<int> SegmentUnitTarget(int col, uint8_t dist_units) {
  switch (col) {
  case 1:
    return kNoConversion;
  case 2:
  case 5:
  case 7:
    return RangesInKm(dist_units) ? kKm : kNmi;
  case 3:
  case 6:
    return kFeet;
  default:
    return std::nullopt;
  }
}

SegmentCommit CommitSegmentText(const std::string& typed, int col, uint8_t dist_units) {
  std::string text = typed;
  NormalizeDecimal(text);
  SegmentCommit commit;
  // The compass test must come first, because such a text may go on in forms that the number route
  // would refuse, such as "W45-30". ConvertCell2 works on `text` itself, and the check for an
  // empty text at the end depends on that.
  if (StartsWithCompassLetter(text)) {
    commit.cell = ConvertCell2(text) + "'";
    commit.end = SegmentCommitEnd::Next;
  } else if (text.find('\'') != std::string::npos) {
    commit.cell = ConvertCell(text) + "'";
    commit.end = SegmentCommitEnd::Next;
  } else if (col == kEndRangeColumn && text.find('<') != std::string::npos) {
    // The text goes back as typed, before the decimal sign was normalized.
    commit.editor_text = typed;
    return commit;
  } else {
    commit = CommitNumber(text, col, dist_units);
  }
  // A lone compass letter leaves nothing to move on from.
  if (commit.end == SegmentCommitEnd::Next && text.empty())
    commit.end = SegmentCommitEnd::Stay;
  return commit;
}

std::string ClickSegmentText(const std::string& typed, int col, uint8_t dist_units) {
  return ConvertedForColumn(typed, col, dist_units);
}

// The word is compared with its case after trimming, unlike SegmentTypeOfWord, so "Radial" falls
// to the last branch and becomes orbital. The returned code starts at 0 for orbital and is one
// less than the type code in the flight file.
uint8_t ToggleFlightType(VorSegmentRow& row) {
  const std::string word = TrimBlanks(row[0]);
  uint8_t code = 0;
  if (word == "orbital") {
    row[0] = "radial";
    code = 1;
  } else if (word == "radial") {
    row[0] = "RNAV";
    code = 2;
  } else if (word == "RNAV") {
    row[0] = "fix";
    code = 3;
  } else {
    row[0] = "orbital";
  }
  if (code == 3) {
    // The fix's own row rules fill it, column by column.
    if (TryReadLocaleNumber(row[1])) {
      LinkSegmentCells(row, 1);
    } else {
      // Without a plain number there is no full turn to add, so both radials become "0". An entry
      // such as "45.5'" counts as no number here.
      row[1].assign(1, '0');
      row[4] = row[1];
    }
    // Columns 2 and 3 copy the start range and altitude to the end cells, even when they are
    // empty, and column 7 sets the step to 10.
    for (const int col : {2, 3, 7})
      LinkSegmentCells(row, col);
  }
  return code;
}

// A row already past `last_row` is kept and not pulled back: with a last row of 20, row 25 column
// 7 leads to row 25 column 0.
SegmentCell NextSegmentCell(SegmentCell current, int last_row) {
  if (current.col < kStepColumn)
    return {current.row, current.col + 1};
  return {current.row < last_row ? current.row + 1 : current.row, 0};
}

std::optional<std::string> SegmentColumnTip(int col, bool km) {
  static const char* const kTips[8] = {
      " Press [Space] to toggle Flight Type", " Enter Start Radial in degrees",
      " Enter Start Distance in %",           " Enter Start Altitude in feet MSL",
      " Enter End Radial in degrees",         " Enter End Distance in %",
      " Enter End Altitude in feet MSL",      " Enter Step Size (Degrees for orbit, otherwise %)"};
  if (col < 0 || col > 7)
    return std::nullopt;
  std::string tip = kTips[col];
  // The percent sign is a placeholder for the range unit; texts without one pass unchanged.
  if (const std::size_t unit_at = tip.find('%'); unit_at != std::string::npos)
    tip.replace(unit_at, 1, km ? "km" : "nmi");
  return tip;
}

} // namespace tessaly

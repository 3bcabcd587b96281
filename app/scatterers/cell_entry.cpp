/*
 * Turns the text typed into a table cell into the text stored there and decides where the cursor
 * lands. CommitCellEdit builds one EntryCommit per edit, whose Run picks a route: arrow keys have
 * a short one, a comment by Enter or Tab is just trimmed, and the rest goes through
 * CommitTypedText. That route splits number from unit, writes row defaults, works out expressions,
 * then stores the cell before the continuation row and block fill read it back. The steps share
 * the suffix, number length and cursor kept as members. Unreadable entries throw EntryStop, which
 * Run catches.
 */
#include "scatterers/cell_entry.h"

#include <algorithm>
#include <cctype>

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/units.h"
#include "common/value_expressions.h"

namespace tessaly {

namespace {

// Ends a commit where it stands: the box keeps its text and says why.
struct EntryStop {
  std::string why;
};

// Gives nullopt for text that is no number, so callers can choose between stopping, skipping the
// cell and using a default.
std::optional<double> NumberIn(std::string_view text) {
  try {
    return ReadLocaleNumber(text);
  } catch (const RunTimeError&) {
    return std::nullopt;
  }
}

// The number in `text`, or a stop that names the entry as the user typed it.
double NumberOrStop(std::string_view text, std::string_view entry) {
  if (const auto value = NumberIn(text))
    return *value;
  throw EntryStop{"not a number: " + std::string(entry)};
}

bool IsIlsMode(uint8_t mode) { return mode == 1 || mode == 2; }

bool Contains(std::string_view text, char c, std::size_t from = 0) {
  return text.find(c, from) != std::string_view::npos;
}

// Sums, differences and products typed after the first character; a leading "<" keeps a
// text out, except for a product in the VOR modes.
void ApplyExpression(std::string& work, bool allow_product_after_angle) {
  // The search starts at the second character, so the sign of "-5" is no operator while "-5+2" is
  // worked out.
  const bool sign_op = work.find_first_of("+-", 1) != std::string::npos;
  const bool product = work.size() > 1 && Contains(work, '*', 1);
  const bool angle_first = !work.empty() && work.front() == '<';
  if (!(sign_op || product) || (angle_first && !(allow_product_after_angle && product)))
    return;
  std::string result;
  ParseValueExpression(work, result);
  work = result;
}

// Hemisphere letters: west and south are negative. True when a "-" was put in front.
bool ApplyHemisphere(std::string& work) {
  if (work.empty())
    return false;
  const char last = work.back();
  // "12W" becomes "-12" and returns true; "-12W" also becomes "-12" but returns false, since its
  // sign was there already.
  if (last == 'W' || last == 'S') {
    work.pop_back();
    if (!work.empty() && work.front() == '-')
      return false;
    work = std::string("-").append(work);
    return true;
  }
  if (last == 'E' || last == 'N')
    work.pop_back();
  return false;
}

// Maps a unit letter in either case to the code UnitFactor takes; 0 means the letter is no unit
// and leads to no conversion.
int DimensionUnitOfLetter(char letter) {
  switch (std::tolower(static_cast<unsigned char>(letter))) {
  case 'f':
    return 1;
  case 'm':
    return 2;
  case 'i':
    return 3;
  case 'w':
    return 4;
  case 'n':
    return 5;
  default:
    return 0;
  }
}

// Carries one commit from start to end. It holds references to the edit, form, cells and calls, so
// it must not outlive them; CommitCellEdit uses it as a temporary within one call.
class EntryCommit {
public:
  EntryCommit(const CellEdit& edit, CellEntryForm& form, const GridCellAccess& cells,
              const CellEntryCalls& calls)
      : edit_(edit), form_(form), cells_(cells), calls_(calls), variant_(CommitVariantOf(edit.key)),
        row_(edit.row), col_(edit.col) {}

  CellCommitResult Run() {
    CellCommitResult result;
    try {
      if (edit_.key == CellCommitKey::Up || edit_.key == CellCommitKey::Down)
        CommitByArrow();
      else if (edit_.col == form_.last_data_col && variant_.trim_comment)
        Write(edit_.row, edit_.col, TrimBlanks(edit_.box_text));
      else
        CommitTypedText(result.empty_result);
    } catch (const EntryStop& stop) {
      // Only the cursor goes back to the edited cell. Writes made before the stop, such as row
      // defaults, stay in the table.
      result.problem = stop.why;
      row_ = edit_.row;
      col_ = edit_.col;
    }
    result.row = row_;
    result.col = col_;
    return result;
  }

private:
  std::string Read(int row, int col) const { return cells_.read(row, col); }
  void Write(int row, int col, const std::string& text) const { cells_.write(row, col, text); }
  void Redraw() const {
    if (calls_.redraw)
      calls_.redraw();
  }

  void CommitTypedText(bool& empty_result) {
    // Read before the typed text can overwrite the cell, since Apply may have to put this text
    // back.
    text_before_ = Read(edit_.row, edit_.col);
    if (variant_.store_typed_text_first)
      Write(edit_.row, edit_.col, edit_.box_text);
    if (variant_.refresh_site_reference && calls_.update_site_reference)
      calls_.update_site_reference();
    std::string work = TrimBlanks(edit_.box_text);
    if (variant_.normalise_decimal)
      NormalizeDecimal(work);
    SplitWork(work);
    WriteRowDefaults();
    ReloadMagneticVariation();
    // Only a click reaches here in the Comment column: the comment is stored as typed.
    if (edit_.col == form_.last_data_col)
      return;

    const CellEntryColumns columns = CellEntryColumnsFor(form_.mode);
    std::optional<float> increment;
    if (edit_.col > columns.last_dropped_col) {
      const bool ils = IsIlsMode(form_.mode);
      // For "#2" the cell is not written here: it still holds its old number, which FillBlock
      // needs for the sum. The "2" left in `work` keeps the entry from counting as empty.
      if (variant_.increments && ils && !work.empty() && work.front() == '#') {
        work.erase(0, 1);
        try {
          increment = ReadLocaleSingle(work);
        } catch (const RunTimeError&) {
          throw EntryStop{"not a number: " + work};
        }
      } else {
        if (variant_.feet_inches_before_expressions) {
          ApplyFeetAndInches(work);
          ApplyExpression(work, !ils);
        } else {
          ApplyExpression(work, !ils);
          ApplyFeetAndInches(work);
        }
        // StoreWithUnit has to know about an added sign, because the number length was measured
        // before it.
        sign_added_ = ApplyHemisphere(work);
        StoreWorkingText(work, columns);
      }
      if (work.empty())
        empty_result = true;
      else
        Redraw();
    }
    if (variant_.continuation_row)
      ContinueOnNextRow();
    if (variant_.fill_block)
      FillBlock(increment);
    if (variant_.move_cursor && edit_.shift == 0 && !empty_result) {
      col_ += 1;
    }
  }

  // Feet, apostrophe, inches and a double quote (ILS modes) become decimal feet with the
  // unit letter "f", so the unit rule converts them into the row's unit.
  void ApplyFeetAndInches(std::string& work) {
    if (!IsIlsMode(form_.mode) || work.size() <= 1 || !Contains(work, '"', 1))
      return;
    try {
      work = FeetInchesToFeet(work) + "f";
    } catch (const RunTimeError&) {
      throw EntryStop{"not feet and inches: " + work};
    }
    SplitWork(work);
  }

  // The locale's decimal comma belongs to the number as the point does, or "12,5f"
  // would lose its unit.
  void SplitWork(const std::string& work) {
    std::string pointed = work;
    if (const std::string separator = DecimalSymbol(); separator != ".")
      std::replace(pointed.begin(), pointed.end(), separator.front(), '.');
    uint8_t position = 0;
    std::string rest;
    SplitNumberPrefix(pointed, position, rest);
    // The suffix is cut from `work`, so it keeps the characters as typed. The position counts from
    // 1, with 0 for no suffix: "12,5f" gives 5, so the number is the first 4 characters.
    rest = work.substr(work.size() - rest.size());
    suffix_ = rest;
    number_length_ = position == 0 ? work.size() : position - 1u;
  }

  // Fills in a new row, known by its blank first column, once a column after the defaults is
  // edited. StoreWithUnit may read the Units cell in column 2, so this has to come first.
  void WriteRowDefaults() const {
    const bool type_empty = TrimBlanks(Read(edit_.row, 1)).empty();
    if (form_.mode == 1 && type_empty && edit_.col >= 4) {
      Write(edit_.row, 1, "add");
      Write(edit_.row, 2, NewRowUnitsText(form_.dist_units));
      Write(edit_.row, 3, "steel");
    } else if (form_.mode == 3 && type_empty && edit_.col >= 3) {
      Write(edit_.row, 1, "add");
      Write(edit_.row, 2, "steel");
    }
  }

  void ReloadMagneticVariation() const {
    if (const auto value = NumberIn(TrimBlanks(form_.magvar_box))) {
      form_.magnetic_variation_deg = *value;
    } else if (variant_.stop_on_unreadable_magvar) {
      throw EntryStop{"the Mag Var box holds no number; type the magnetic variation in "
                      "degrees and commit again"};
    } else {
      form_.magnetic_variation_deg = 0;
      form_.magvar_box = std::string(1, '0');
    }
  }

  // A coordinate rule sees the cell as it was before the commit, whichever way it came:
  // a rule that takes nothing then leaves the cell as Enter leaves it.
  void Apply(const CellEntryCalls::CoordinateRule& rule, int row, int col,
             const std::string& work) const {
    // A rule that is not installed returns before the restore, so after a click the cell keeps the
    // typed text.
    if (!rule)
      return;
    if (variant_.store_typed_text_first)
      Write(row, col, text_before_);
    if (const std::optional<std::string> why = rule(row, col, work))
      throw EntryStop{*why};
  }

  // The cell's text from the working text: the first rule that takes it decides.
  void StoreWorkingText(std::string& work, const CellEntryColumns& columns) {
    const int row = edit_.row;
    const int col = edit_.col;
    if (Contains(work, '\'')) {
      Apply(calls_.geographic_entry, row, col, work);
      return;
    }
    const std::size_t angle = work.find('<');
    if (angle != std::string::npos) {
      // In the VOR modes a leading "<" outside the entry method column is stored as it stands,
      // while one further in goes to the angle rule. In the ILS modes only the entry method column
      // uses that rule; other columns go on to the tests below.
      if (!IsIlsMode(form_.mode)) {
        if (angle != 0 || IsEntryMethodColumn(col)) {
          Apply(calls_.angle_entry, row, col, work);
        } else {
          Write(row, col, work);
        }
        return;
      }
      if (IsEntryMethodColumn(col)) {
        Apply(calls_.angle_entry, row, col, work);
        return;
      }
    }
    if (Contains(work, 'u') && col >= columns.first_image_col && col <= columns.last_image_col) {
      StoreImageUnits(work);
      return;
    }
    if (!suffix_.empty() && DimensionUnitOfLetter(suffix_.front()) != 0) {
      StoreWithUnit(work);
      return;
    }
    if (form_.mode == 4)
      ApplyCylinderSectors(work);
    Write(row, col, work);
  }

  // The Y2 column of the plates and wires takes the "<" entry methods; the cylinder's
  // Ycenter takes its centre from range and bearing.
  bool IsEntryMethodColumn(int col) const {
    switch (form_.mode) {
    case 1:
      return col == 7;
    case 2:
      return col == 5;
    case 3:
      return col == 6;
    case 4:
      return col == 3;
    default:
      return false;
    }
  }

  void StoreImageUnits(const std::string& work) const {
    const std::string units_box = TrimBlanks(form_.image_units_box);
    const std::string length_box = TrimBlanks(form_.image_length_box);
    const double image_units = NumberOrStop(units_box, units_box);
    const double image_length = NumberOrStop(length_box, length_box);
    if (image_units == 0)
      throw EntryStop{"the image's length in image units is 0"};
    // With a length box of 50 and a units box of 200 the factor is 0.25, so "40u" is stored as 10
    // with two decimals. The form takes the factor only after the number has been read, so a bad
    // entry leaves the old one in place.
    const double factor = image_length / image_units;
    const double number = NumberOrStop(std::string_view(work).substr(0, work.size() - 1), work);
    form_.user_unit_scale = factor;
    Write(edit_.row, edit_.col, FormatWithPattern(number * factor, "#####0.00"));
  }

  void StoreWithUnit(const std::string& work) const {
    const int source = DimensionUnitOfLetter(suffix_.front());
    int target = TableDimensionUnit(form_.dist_units);
    // Mode 1 rows, unless navaid_type is 2, carry their own unit in column 2, and its first letter
    // decides the target; other cases use the display unit.
    if (form_.mode == 1 && form_.navaid_type != 2) {
      const std::string units = TrimBlanks(Read(edit_.row, 2));
      target = units.empty() ? 0 : DimensionUnitOfLetter(units.front());
    }
    // A "-" put in front for a west or south letter belongs to the number.
    const std::size_t length = number_length_ + (sign_added_ ? 1 : 0);
    // For "12fS" the number length is 2 and `work` is now "-12f", so 3 characters give -12.
    const double number = NumberOrStop(std::string_view(work).substr(0, length), work);
    double factor = 0;
    std::string pattern;
    try {
      UnitFactor(source, target, factor, pattern, form_.frequency_mhz);
    } catch (const RunTimeError&) {
      throw EntryStop{"no wavelength without a navaid frequency"};
    }
    if (source == 4 || target == 4)
      pattern.clear();
    Write(edit_.row, edit_.col, FormatWithPattern(number * factor, pattern));
  }

  // Keeps the end sector from falling below the start sector. Text that is no number is left
  // alone.
  void ApplyCylinderSectors(std::string& work) const {
    const auto value = NumberIn(work);
    if (!value)
      return;
    constexpr int kStartSector = 11;
    constexpr int kEndSector = 12;
    if (edit_.col == kEndSector) {
      // With a start of 90 a typed end of 45 is stored as 91, but a start of 360 pins the end to
      // 360 instead of 361.
      if (const auto start = NumberIn(TrimBlanks(Read(edit_.row, kStartSector)))) {
        if (*start == 360)
          work = FormatWithPattern(360, "##0.0");
        else if (*start > *value)
          work = FormatWithPattern(*start + 1, "####0.0##");
      }
    } else if (edit_.col == kStartSector) {
      // Here the typed start wins: with an end of 80, a start of 100 stays and the end cell is
      // rewritten to 101. An end of 0 instead forces the start to 0.
      if (const auto end = NumberIn(TrimBlanks(Read(edit_.row, kEndSector)))) {
        if (*end == 0)
          work = FormatWithPattern(0, "0.0");
        else if (*end < *value)
          Write(edit_.row, kEndSector, FormatWithPattern(*value + 1, "####0.0##"));
      }
    }
  }

  // Shift+Enter starts the next row where the edited one ends.
  void ContinueOnNextRow() {
    if (edit_.shift != 1 || edit_.row >= kScatTableLastRow)
      return;
    const int row = edit_.row;
    const int next = row + 1;
    if (form_.mode == 1) {
      Write(next, 1, "add");
      Write(next, 2, NewRowUnitsText(form_.dist_units));
      Write(next, 3, "steel");
      // The edited cell is stored by now, so a new value in column 6 or 7 is carried over. What
      // the next row held in columns 1 to 5 is overwritten.
      Write(next, 4, Read(row, 6));
      Write(next, 5, Read(row, 7));
      row_ = next;
      col_ = 6;
    } else if (form_.mode == 2) {
      Write(next, 1, Read(row, 4));
      Write(next, 2, Read(row, 5));
      Write(next, 3, Read(row, 6));
      row_ = next;
      col_ = 4;
    }
  }

  void FillBlock(const std::optional<float>& increment) {
    if (edit_.row_sel < edit_.row || edit_.col_sel < edit_.col)
      return;
    if (increment) {
      // With "#2" a cell of 10 becomes 12, while cells that hold no number stay as they are. A
      // selection of just the edited cell is covered too.
      for (int r = edit_.row; r <= edit_.row_sel; ++r)
        for (int c = edit_.col; c <= edit_.col_sel; ++c)
          if (const auto value = NumberIn(TrimBlanks(Read(r, c))))
            Write(r, c,
                  FormatSingleWithPattern(static_cast<float>(*value) + *increment, "######0.0000"));
      return;
    }
    const bool single_cell = edit_.row_sel == edit_.row && edit_.col_sel == edit_.col;
    if (single_cell || TrimBlanks(Read(row_, col_)).empty())
      return;
    const std::string text = TrimBlanks(Read(edit_.row, edit_.col));
    for (int r = edit_.row; r <= edit_.row_sel; ++r)
      for (int c = edit_.col; c <= edit_.col_sel; ++c)
        Write(r, c, text);
    // Filling puts the cursor back on the edited cell, even when ContinueOnNextRow had moved it.
    row_ = edit_.row;
    col_ = edit_.col;
  }

  // An arrow commit skips the row defaults, magnetic variation, hemisphere letters and coordinate
  // rules. For "u" it uses the scale already in the form and does not read the image boxes.
  void CommitByArrow() {
    std::string work = TrimBlanks(edit_.box_text);
    NormalizeDecimal(work);
    if (edit_.col >= 4 && edit_.col <= 6 && Contains(work, 'u')) {
      const double number = NumberOrStop(std::string_view(work).substr(0, work.size() - 1), work);
      Write(edit_.row, edit_.col, FormatWithPattern(form_.user_unit_scale * number, "#####0.00"));
    } else {
      ApplyExpression(work, false);
      ConvertLengthText(work, form_.dist_units == 0 ? 0 : 1);
      Write(edit_.row, edit_.col, TrimBlanks(work));
    }
    Redraw();
    if (edit_.key == CellCommitKey::Up)
      row_ = std::max(1, edit_.row - 1);
    else
      row_ = std::min(kScatTableLastRow, edit_.row + 1);
  }

  const CellEdit& edit_;
  CellEntryForm& form_;
  const GridCellAccess& cells_;
  const CellEntryCalls& calls_;
  const CellCommitVariant variant_;
  int row_;
  int col_;
  std::string text_before_; // the edited cell before the commit
  std::string suffix_;
  std::size_t number_length_ = 0;
  bool sign_added_ = false;
};

} // namespace

// The values follow the field order of CellEntryColumns. In mode 1 columns 1 to 3 run no rules,
// and "u" is read in columns 4 to 7. Mode 5 and any unlisted mode share the default.
CellEntryColumns CellEntryColumnsFor(uint8_t mode) {
  switch (mode) {
  case 1:
    return {4, 10, 3, 4, 7};
  case 2:
    return {1, 7, 0, 1, 7};
  case 3:
    return {1, 11, 0, 3, 6};
  case 4:
    return {1, 12, 0, 3, 6};
  default:
    return {1, 8, 0, 3, 6};
  }
}

CellCommitVariant CommitVariantOf(CellCommitKey key) {
  CellCommitVariant variant;
  // A click stores the box text before the rules run, so comments and text in the columns without
  // rules stay as typed. Up and Down get the Enter settings, but CommitByArrow reads none of them.
  if (key == CellCommitKey::Mouse) {
    variant.store_typed_text_first = true;
    variant.trim_comment = false;
    variant.normalise_decimal = false;
    variant.refresh_site_reference = false;
    variant.stop_on_unreadable_magvar = true;
    variant.increments = false;
    variant.feet_inches_before_expressions = false;
    variant.continuation_row = false;
    variant.fill_block = false;
    variant.move_cursor = false;
  }
  return variant;
}

int TableDimensionUnit(uint8_t dist_units) { return dist_units == 0 ? 1 : 2; }

std::string NewRowUnitsText(uint8_t dist_units) { return dist_units != 0 ? "m" : "ft"; }

CellCommitResult CommitCellEdit(const CellEdit& edit, CellEntryForm& form,
                                const GridCellAccess& cells, const CellEntryCalls& calls) {
  return EntryCommit(edit, form, cells, calls).Run();
}

} // namespace tessaly

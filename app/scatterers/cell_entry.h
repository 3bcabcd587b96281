// What the floating box over a cell of the scatterer editor's table does with the keys
// that end an edit: the small language by which typed text becomes the stored cell text
// (unit suffixes, image units, sums and products, increments over a block, feet and
// inches, hemisphere letters), the defaults of a new row, the continuation row, the copy
// over a selected block and where the cursor goes next. It works on the table through
// cell functions and links no Qt; the window only places and hides the box.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/grid_calculator.h"

namespace tessaly {

constexpr int kScatTableLastRow = 100;

// The columns whose entries run the rules, whose typed text is dropped, and which read
// "u" as image units on Enter, for an editor mode (1 ILS plate ... 5 VOR wire).
struct CellEntryColumns {
  int first_rule_col = 0;
  int last_rule_col = 0;
  int last_dropped_col = 0; // columns 1 to this keep their text
  int first_image_col = 0;
  int last_image_col = 0;
};
CellEntryColumns CellEntryColumnsFor(uint8_t mode);

// The form's state an entry reads and writes besides the table.
struct CellEntryForm {
  uint8_t mode = 1;
  int last_data_col = 11; // the Comment column
  uint8_t dist_units = 0;
  uint8_t navaid_type = 1;
  float frequency_mhz = 0;
  std::string image_units_box;  // length of the image in image units
  std::string image_length_box; // the same length in the table unit
  std::string magvar_box;
  double user_unit_scale = 0; // feet per image unit "u", kept between entries
  double magnetic_variation_deg = 0;
};

// Where the entry's calls leave this unit: the site reference refresh, the redraw of
// the close-up views, and the coordinate entries (degrees with an apostrophe, polar
// points, the "<" entry methods), each empty until installed.
struct CellEntryCalls {
  std::function<void()> update_site_reference;
  std::function<void()> redraw; // counts the complete rows and redraws that many
  // Each returns why it cannot take the text, which stops the commit with the box open.
  using CoordinateRule =
      std::function<std::optional<std::string>(int row, int col, const std::string& text)>;
  // Degrees with an apostrophe typed into (row, col); nothing when not installed.
  CoordinateRule geographic_entry;
  // A text with "<" that the coordinate rules take; nothing when not installed.
  CoordinateRule angle_entry;
};

// Mouse: the user clicked another cell of the table while the box was open.
enum class CellCommitKey { Enter, Tab, Up, Down, Mouse };

// How a commit by Enter or Tab and one by a click on another cell differ; the rules
// themselves are the same for both.
struct CellCommitVariant {
  bool store_typed_text_first = false; // the cell holds the box text, blanks included
  bool trim_comment = true;
  bool normalise_decimal = true;
  bool refresh_site_reference = true;
  // An unreadable MagVar box stops the commit; otherwise it counts 0 and shows "0".
  bool stop_on_unreadable_magvar = false;
  bool increments = true; // "#n" adds n over the block
  bool feet_inches_before_expressions = true;
  bool continuation_row = true; // Shift+Enter
  bool fill_block = true;
  bool move_cursor = true;
};
// The variant of Enter, Tab and Mouse (the arrow keys have a reduced commit of their own).
CellCommitVariant CommitVariantOf(CellCommitKey key);

struct CellEdit {
  std::string box_text;
  CellCommitKey key = CellCommitKey::Enter;
  uint8_t shift = 0; // 1 Shift, 2 Ctrl, 4 Alt
  int row = 1;       // the edited cell
  int col = 1;
  int row_sel = 1; // the far corner of the selection
  int col_sel = 1;
};

struct CellCommitResult {
  // Set when the entry could not be read; the box stays open with its text.
  std::optional<std::string> problem;
  int row = 1; // the table's current cell afterwards
  int col = 1;
  bool empty_result = false;
};

// Commits the box text into the edited cell, by Enter/Tab, an arrow key or a click. A
// click leaves the cursor on the edited cell; the window puts it back on the clicked one.
CellCommitResult CommitCellEdit(const CellEdit& edit, CellEntryForm& form,
                                const GridCellAccess& cells, const CellEntryCalls& calls);

// The display unit as a dimension code: feet for 0, metres for any other.
int TableDimensionUnit(uint8_t dist_units);
// The Units cell of a new ILS plate row: "ft" for a feet display, else "m".
std::string NewRowUnitsText(uint8_t dist_units);

} // namespace tessaly

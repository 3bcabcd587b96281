// The scatterer editor's five modes as plain data: which mode the mailbox text asks for,
// the table layout of each mode (title, data columns, scroll bars, the header format
// strings with and without units, the key columns of a complete row), and the table
// rules that other windows and tests use without the editor window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/grid_calculator.h"

namespace tessaly {

constexpr uint8_t kEditorIlsPlate = 1;
constexpr uint8_t kEditorIlsWire = 2;
constexpr uint8_t kEditorVorPlate = 3;
constexpr uint8_t kEditorVorCylinder = 4;
constexpr uint8_t kEditorVorWire = 5;

// Header row plus at most 100 scatterers.
constexpr int kScatEditorRows = 101;
constexpr int kScatEditorMaxScatterers = 100;

struct ScatEditorLayout {
  uint8_t mode;
  std::string_view title; // window caption and lblTitle
  uint8_t data_columns;
  bool both_scroll_bars; // otherwise vertical only
  // Format strings: each section's trailing blanks set its column's width, so they are
  // part of the text.
  std::string_view header_feet;
  std::string_view header_metres;
  // The cells that must hold numbers for the views to draw the row.
  std::array<int, 4> key_columns;
};

// The layout of modes 1 to 5; nothing for any other value.
const ScatEditorLayout* LayoutOfMode(uint8_t mode);

// What the mailbox text at load asks for: the VOR controls for a first character "V",
// and the mode ("VP" 3, "VC" 4, "VW" 5, "IW" 2, other texts 1). A "V" text naming no VOR
// mode gives the VOR controls and no mode (0).
struct MailboxEditorMode {
  bool vor_controls = false;
  uint8_t mode = 0;
};
MailboxEditorMode EditorModeFromMailbox(std::string_view mailbox_text);

// The scatterer file the opening text names: the text after the two-character mode code
// of an opening ("IP", "IW", "SP", "SW", "VP", "VW", "VC"), when it holds no "|" (an
// answer the editor left earlier).
std::optional<std::string> PathFromMailbox(std::string_view mailbox_text);

// Headers in feet for distance unit 0, in metres for any other unit.
std::string_view HeaderWithUnits(const ScatEditorLayout& layout, uint8_t bytDistUnits);

// A cell value the views can draw: a number in the user's locale.
bool IsNumericCell(std::string_view text);

// The leading complete rows of the table, 0 to 100: rows whose key cells all hold
// numbers. Any mode but 1 to 5 counts 0.
uint8_t CheckPlateScatterer(uint8_t mode, const GridCellAccess& cells);

// 1 when data column `intCol` of the layout that `lblTitle` names holds an X or Y
// position, else 0. `bytNavType` is not used.
uint8_t UpdateGridArray(std::string_view lblTitle, uint8_t bytNavType, int intCol);

// A reference box's text rewritten as a formatted number: boxes 8, 9, 11 and 13
// "##0.00", the others "####0.00######"; an empty text counts as 0; a text that is no
// number (a latitude with its hemisphere letter) comes back unchanged.
std::string FormatRefBoxText(int box, std::string_view text);

// A reference box's text with every decimal separator of the other convention turned
// into the locale's, trimmed.
std::string LocaliseRefBoxSeparator(std::string_view text, bool decimal_is_point);

// What the editor leaves in the mailbox after a save: name "|" description, or
// "|[none]" when the name is empty.
std::string ScatEditorResultText(std::string_view name, std::string_view description);

// Feet per user unit "u" from the scale boxes (box 11 feet per box 10 image units): 1 when
// either box is empty; the current value when box 10 is 0 or either box is no number.
double UserUnitScaleFromBoxes(std::string_view box10, std::string_view box11, double current);

} // namespace tessaly

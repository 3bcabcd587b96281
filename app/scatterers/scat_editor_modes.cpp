/*
 * Answers questions about the editor's modes from two constant tables, using free functions that
 * keep no state between calls. Mailbox text becomes a mode number in EditorModeFromMailbox,
 * LayoutOfMode turns the number into a layout, and the layout supplies the header for
 * HeaderWithUnits and the key columns for CheckPlateScatterer. UpdateGridArray finds its columns
 * by title instead, so a title has to read the same in both tables. The other functions convert
 * the text of the reference and scale boxes, or build the saved answer whose bar PathFromMailbox
 * later refuses.
 */
#include "scatterers/scat_editor_modes.h"

#include <algorithm>
#include <array>

#include "common/number_text.h"
#include "common/text_basics.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

// Entries stand in mode order because LayoutOfMode indexes with mode - 1. In each header string
// the number of bars equals data_columns, since the empty text before the first bar is the section
// of column 0. The cylinder's key columns are its centre, diameter and height; the other modes
// name two X and Y pairs.
constexpr std::array<ScatEditorLayout, 5> kLayouts{{
    {kEditorIlsPlate,
     "Create Plate Scatterer",
     11,
     false,
     "|<Type |<Units   |<Material      |<X1(ft)           |<Y1(ft)           |<X2(ft)           "
     "|<Y2(ft)           |<Base El(ft)|<Height(ft) |<Tilt Angle|<Comment                          "
     " ",
     "|<Type |<Units   |<Material      |<X1(m)            |<Y1(m)            |<X2(m)            "
     "|<Y2(m)            |<Base El(m) |<Height(m)  |<Tilt Angle|<Comment                          "
     " ",
     {4, 5, 6, 7}},
    {kEditorIlsWire,
     "Create ILS Wire Scatterer",
     8,
     false,
     "|<X1(ft)            |<Y1(ft)            |<Height 1(ft)      |<X2(ft)            |<Y2(ft)     "
     "       |<Height 2(ft)      |<Diam(ft)        |<Comment                                  ",
     "|<X1(m)             |<Y1(m)             |<Height 1(m)       |<X2(m)             |<Y2(m)      "
     "       |<Height 2(m)       |<Diam(m)         |<Comment                                  ",
     {1, 2, 4, 5}},
    {kEditorVorPlate,
     "Create VOR Plate Scatterer",
     12,
     true,
     "|<Type |<Material      |<X1(ft)         |<Y1(ft)         |<X2(ft)         |<Y2(ft)         "
     "|<Gnd Plane|<Gnd Elev(ft)|<Base Ht(ft)|<Height(ft)|<Tilt Ang|<Comment                        "
     "   ",
     "|<Type |<Material      |<X1(m)          |<Y1(m)          |<X2(m)          |<Y2(m)          "
     "|<Gnd Plane|<Gnd Elev(m) |<Base Ht(m) |<Height(m) |<Tilt Ang|<Comment                        "
     "   ",
     {3, 4, 5, 6}},
    {kEditorVorCylinder,
     "Create VOR Cylindrical Scatterer",
     13,
     true,
     "|<Material  |<Xcenter(ft)    |<Ycenter(ft)     |<Diam(ft) |<Gnd Plane  |<Gnd Elev(ft)|<Base "
     "Ht(ft)|<Height(ft)|<Rot Ang  |<Tilt Ang  |<Start Sctr  |<End Sctr    |<Comment               "
     "            ",
     "|<Material  |<Xcenter(m)     |<Ycenter(m)      |<Diam(m)  |<Gnd Plane  |<Gnd Elev(m) |<Base "
     "Ht(m) |<Height(m) |<Rot Ang  |<Tilt Ang  |<Start Sctr  |<End Sctr    |<Comment               "
     "            ",
     {2, 3, 4, 8}},
    {kEditorVorWire,
     "Create VOR Wire Scatterer",
     9,
     false,
     "|<X1(ft)           |<Y1(ft)           |<X2(ft)           |<Y2(ft)           |<Gnd Elev(ft)   "
     "|<Height 1(ft)   |<Height 2(ft)   |<Diam(ft)       |<Comment                             ",
     "|<X1(m)            |<Y1(m)            |<X2(m)            |<Y2(m)            |<Gnd Elev(m)    "
     "|<Height 1(m)    |<Height 2(m)    |<Diam(m)        |<Comment                             ",
     {1, 2, 3, 4}},
}};

// The coordinate columns by title; the complex-face title names none of them.
struct CoordinateColumns {
  std::string_view title;
  std::array<int, 4> columns; // 0 pads a shorter list
};
// Unlike key_columns, the cylinder's entry leaves out diameter and height, as neither is a
// position.
constexpr std::array<CoordinateColumns, 5> kCoordinateColumns{{
    {"Create Plate Scatterer", {4, 5, 6, 7}},
    {"Create ILS Wire Scatterer", {1, 2, 4, 5}},
    {"Create VOR Plate Scatterer", {3, 4, 5, 6}},
    {"Create VOR Wire Scatterer", {1, 2, 3, 4}},
    {"Create VOR Cylindrical Scatterer", {2, 3, 0, 0}},
}};

} // namespace

const ScatEditorLayout* LayoutOfMode(uint8_t mode) {
  // Mode 0, which EditorModeFromMailbox gives for an unknown "V" code, ends here too, so a caller
  // has to test for null before using the layout.
  if (mode < kEditorIlsPlate || mode > kEditorVorWire)
    return nullptr;
  return &kLayouts[mode - 1];
}

MailboxEditorMode EditorModeFromMailbox(std::string_view mailbox_text) {
  // Text shorter than two characters gives a shorter code that equals none of the modes' codes:
  // "V" still gets the VOR controls, "X" falls through to the ILS plate.
  const std::string_view code =
      mailbox_text.substr(0, std::min<std::size_t>(2, mailbox_text.size()));
  if (code.starts_with('V')) {
    if (code == "VP")
      return {true, kEditorVorPlate};
    if (code == "VC")
      return {true, kEditorVorCylinder};
    if (code == "VW")
      return {true, kEditorVorWire};
    return {true, 0};
  }
  return {false, code == "IW" ? kEditorIlsWire : kEditorIlsPlate};
}

std::optional<std::string> PathFromMailbox(std::string_view mailbox_text) {
  // An answer the editor left ("|[none]", name "|" description) is never a path, even
  // where its "|" falls among the first two characters.
  if (mailbox_text.size() < 2 || mailbox_text.find('|') != std::string_view::npos)
    return std::nullopt;
  // Only an opening names a file: every dialog leaves its answer in the mailbox ("T90" from
  // the rotation, the picture measurement's command word), and the editor is activated again
  // after each of them.
  static constexpr std::array<std::string_view, 7> kOpeningCodes{"IP", "IW", "SP", "SW",
                                                                 "VP", "VW", "VC"};
  // The match is exact, including case: "PullScatFromImage" fails at "Pu" and "T90" at "T9".
  if (std::find(kOpeningCodes.begin(), kOpeningCodes.end(), mailbox_text.substr(0, 2)) ==
      kOpeningCodes.end())
    return std::nullopt;
  const std::string_view path = mailbox_text.substr(2);
  // A bare code such as "IW" asks for a mode without naming a file.
  if (path.empty())
    return std::nullopt;
  return std::string(path);
}

std::string_view HeaderWithUnits(const ScatEditorLayout& layout, uint8_t bytDistUnits) {
  return bytDistUnits == 0 ? layout.header_feet : layout.header_metres;
}

bool IsNumericCell(std::string_view text) {
  // Blank text is refused before parsing, so the result for an empty cell does not depend on how
  // the number reader treats it.
  return !TrimBlanks(text).empty() && TryReadLocaleNumber(text).has_value();
}

// Counting stops at the first row with a key cell that is no number, so complete rows below a gap
// are left out: five filled rows with a word in a key cell of row 3 count 2. The limit of 100 also
// keeps the count within uint8_t.
uint8_t CheckPlateScatterer(uint8_t mode, const GridCellAccess& cells) {
  const ScatEditorLayout* layout = LayoutOfMode(mode);
  if (layout == nullptr)
    return 0;
  uint8_t count = 0;
  while (count < kScatEditorMaxScatterers) {
    // Row 0 is the header, so scatterer n stands in row n.
    const int row = count + 1;
    const bool complete = std::all_of(layout->key_columns.begin(), layout->key_columns.end(),
                                      [&](int col) { return IsNumericCell(cells.read(row, col)); });
    if (!complete)
      break;
    ++count;
  }
  return count;
}

// The test for a column above 0 is needed because of the padding: the cylinder's list is {2, 3, 0,
// 0}, and column 0 would otherwise be found there and give 1.
uint8_t UpdateGridArray(std::string_view lblTitle, uint8_t, int intCol) {
  for (const CoordinateColumns& entry : kCoordinateColumns)
    if (entry.title == lblTitle)
      return intCol > 0 && std::find(entry.columns.begin(), entry.columns.end(), intCol) !=
                               entry.columns.end()
                 ? 1
                 : 0;
  return 0;
}

std::string FormatRefBoxText(int box, std::string_view text) {
  float value = 0;
  if (!TrimBlanks(text).empty()) {
    const std::optional<double> number = TryReadLocaleNumber(text);
    if (!number)
      return std::string(text);
    // Single precision keeps about seven significant digits, so longer input is rounded before the
    // pattern applies.
    value = static_cast<float>(*number);
  }
  // Box 8 turns 123.456 into 123.46, while box 3 keeps -77.125: the longer pattern demands two
  // decimals and allows up to eight.
  const bool two_decimals = box == 8 || box == 9 || box == 11 || box == 13;
  return FormatSingleWithPattern(value, two_decimals ? "##0.00" : "####0.00######");
}

std::string LocaliseRefBoxSeparator(std::string_view text, bool decimal_is_point) {
  std::string result(text);
  // The text is not parsed as a number, so a latitude keeps its letter: "38 30 15.5N" becomes "38
  // 30 15,5N" when the locale uses a comma.
  std::replace(result.begin(), result.end(), decimal_is_point ? ',' : '.',
               decimal_is_point ? '.' : ',');
  return TrimBlanks(result);
}

std::string ScatEditorResultText(std::string_view name, std::string_view description) {
  // The name is judged after trimming, so a name of blanks counts as empty and the description is
  // dropped with it.
  const std::string trimmed_name = TrimBlanks(name);
  if (trimmed_name.empty())
    return "|[none]";
  return trimmed_name + "|" + TrimBlanks(description);
}

double UserUnitScaleFromBoxes(std::string_view box10, std::string_view box11, double current) {
  // Emptiness is tested before parsing, so one empty box resets the scale to 1 even when the other
  // holds a word.
  if (TrimBlanks(box10).empty() || TrimBlanks(box11).empty())
    return 1;
  const std::optional<double> image_units = TryReadLocaleNumber(box10);
  const std::optional<double> feet = TryReadLocaleNumber(box11);
  if (!image_units || !feet || *image_units == 0)
    return current;
  // With 4 in box 10 and 10 in box 11 the scale is 2.5. Box 10 is the divisor, which is why its
  // zero is turned away above.
  return *feet / *image_units;
}

} // namespace tessaly

/*
 * Chooses help texts for the main window from the navaid type and a field or column number.
 * QuickHelpSentence turns the type into one of three text columns, picks a row from the panel or
 * the scatterer table, and returns a pointer to a string literal, or null where no sentence
 * exists. PanelFieldToolTip has its own wording for the first fields and borrows the quick help
 * sentence for the others. The code keeps no state, so the same arguments give the same text.
 */
#include "services/quick_help.h"

#include <array>

#include "common/records_scenario.h"

namespace tessaly {
namespace {

// Columns of the sentence tables: the ILS kinds (localizer, glide slope, offset
// localizer), VOR, TACAN.
enum Column { kIls = 0, kVor = 1, kTacan = 2 };
using Row = std::array<const char*, 3>;

// Folds the three ILS kinds into one column. An unknown type gives -1, which QuickHelpSentence
// must catch before it uses the result as an array index.
int ColumnOf(uint8_t navaid_type) {
  if (navaid_type == kNavaidVor)
    return kVor;
  if (navaid_type == kNavaidTacan)
    return kTacan;
  if (navaid_type == kNavaidLocalizer || navaid_type == kNavaidGlideSlope ||
      navaid_type == kNavaidOffsetLocalizer)
    return kIls;
  return -1;
}

// The blank at the start of a sentence is relied on: PanelFieldToolTip cuts off the first
// character of the sentences it borrows, so one written without the blank would lose its first
// letter.
constexpr const char* kTraceHelp = " Click 'Expand Plot' button to return to Normal View";
// Both setbacks count in the same direction, positive from the threshold towards the stop end and
// beyond. They differ in where zero lies, so the two texts must not be swapped.
constexpr const char* kSetbackFromStopEnd =
    " Enter array setback from stop end (- = towards threshold)";
constexpr const char* kSetbackFromThreshold =
    " Enter array setback from threshold (+ = towards stop end)";
// ILS scatterers are placed along X and Y, those of VOR and TACAN along N and E; the height
// sentence serves all three columns.
constexpr const char* kStartX = " Enter start of X change relative to current scatterer location";
constexpr const char* kStartN = " Enter start of N change relative to current scatterer location";
constexpr const char* kStartY = " Enter start of Y change relative to current scatterer location";
constexpr const char* kStartE = " Enter start of E change relative to current scatterer location";
constexpr const char* kStartHeight =
    " Enter start of height change relative to current scatterer height";

// Panel fields 0 to 14 and 25, 26; field 4 of the ILS kinds depends on the kind and is
// chosen apart.
Row PanelRow(int field) {
  switch (field) {
  case 0:
    return {" Press [Space] to toggle Localizer / Glideslope / VOR / TACAN",
            " Press [Space] to toggle Localizer / Glideslope / VOR/ TACAN",
            " Press [Space] to toggle Localizer / Glideslope / VOR / TACAN"};
  case 1: {
    constexpr const char* s = " Press [Space] to increment frequency";
    return {s, s, s};
  }
  case 2:
    return {" Press [Space] to cycle array choices", " Press [Space] to cycle VOR array choices",
            " Press [Space] to cycle TACAN array choices"};
  // From here to field 8 the same field number means different things: field 3 is the element
  // choice for the ILS kinds, but the north displacement for VOR and TACAN.
  case 3:
    return {" Press [Space] to cycle element choices",
            " Enter North Displacement of VOR with respect to the origin",
            " Enter North Displacement of TACAN with respect to the origin"};
  // The ILS entry is the stop-end wording for the localizer kinds. QuickHelpSentence answers for
  // the glide slope before it gets to this row.
  case 4:
    return {kSetbackFromStopEnd, " Enter East Displacement of VOR with respect to the origin",
            " Enter East Displacement of TACAN with respect to the origin"};
  // Fields 5 and 6 trade places between VOR and TACAN: ground elevation is field 5 for VOR and
  // field 6 for TACAN, and antenna height the other way round.
  case 5:
    return {" Enter array offset from centerline (Neg. = to pilot's left)",
            " Enter the elevation above MSL of the ground at the VOR station",
            " Enter the height of the TACAN antenna above the ground"};
  case 6:
    return {" Enter array height", " Enter the height of the VOR antenna above the counterpoise",
            " Enter the elevation above MSL of the ground at the TACAN station"};
  case 7: {
    constexpr const char* s = " Enter the height above ground of the VOR counterpoise";
    return {" Enter array rotation from runway heading (+ = CCW)", s, s};
  }
  case 8: {
    constexpr const char* s = " Enter the radius of the VOR counterpoise ";
    return {" Enter runway length", s, s};
  }
  case 9: {
    constexpr const char* s =
        " Press [Space] to toggle flight type (ILS 1, ILS II, ILS 3, or User Defined)";
    return {s, s, s};
  }
  case 10: {
    constexpr const char* s = " Press [Space] to select front or back course";
    return {s, s, s};
  }
  case 11: {
    constexpr const char* s = " Press [Space] to cycle units to be used for distances";
    return {s, s, s};
  }
  case 12: {
    constexpr const char* s = " Press [Space] to cycle units to be used for velocities";
    return {s, s, s};
  }
  case 13: {
    constexpr const char* s =
        " Press [Space] to cycle near-field, far-field, or automatic field calculations";
    return {s, s, s};
  }
  case 14: {
    constexpr const char* s = " Press [Space] to change groundplane";
    return {" Press [Space] to include or omit groundplane", s, s};
  }
  // Fields 16 to 24 are three groups of three, in the order first axis, second axis, height. Field
  // 20, for example, is the second field of the second group, so it gives the Y sentence for the
  // ILS kinds and the E sentence for VOR and TACAN.
  case 16:
  case 19:
  case 22:
    return {kStartX, kStartN, kStartN};
  case 17:
  case 20:
  case 23:
    return {kStartY, kStartE, kStartE};
  case 18:
  case 21:
  case 24:
    return {kStartHeight, kStartHeight, kStartHeight};
  case 25: {
    constexpr const char* s = " Numbers of scatterers to be included. Use mouse on grid to "
                              "select, or enter here (ex. 1,2,4,6)";
    return {s, s, s};
  }
  case 26:
    return {kTraceHelp, kTraceHelp, kTraceHelp};
  // A field without a sentence, such as 15, still returns a full row, so the caller can index it
  // without a check and gets null.
  default:
    return {nullptr, nullptr, nullptr};
  }
}

// Columns count from 1, so column 0 falls to the default row of nulls.
Row TableRow(int column) {
  switch (column) {
  case 1: {
    constexpr const char* s = " Press [Space] to use(X) or, not use( ) the scatterer";
    return {s, s, s};
  }
  case 2:
    return {" Scatterer Type - I = ILS, V = VOR : P = Plate scatterer, W = Wire scatterer",
            " IP or VP = Plate scatterer, IW or VW = Wire scatterer, VC = Cylinder scatterer",
            " P or VP = Plate scatterer, W or VW = Wire scatterer, VC = Cylinder scatterer"};
  case 3: {
    constexpr const char* s =
        " Scatterer filename. Press F2 or right mouse button for list of scatterers";
    return {" Scatterer filename. Right-click for options", s, s};
  }
  case 4: {
    constexpr const char* s =
        " Scatterer comment. Press F2 or right mouse button for list of scatterers";
    return {" Scatterer comment. Right-click for options", s, s};
  }
  case 5: {
    constexpr const char* s = " Enter the N displacement of the whole scatterer from the origin "
                              "in feet";
    return {" Enter the distance to setback the scatterer from threshold (minus = towards array)",
            s, s};
  }
  case 6: {
    constexpr const char* s = " Enter the E displacement of the whole scatterer from the origin "
                              "in feet";
    return {" Enter the distance to offset the scatterer from centerline", s, s};
  }
  // TACAN has its rotation sentence here, where the other two describe raising the scatterer. Its
  // texts thus end one column earlier, and column 8 holds null for it.
  case 7:
    return {" Enter the amount to raise the scatterer above the assumed 0-foot ground",
            " Enter the amount to raise the whole scatterer above its ground elevation",
            " Enter the angle to rotate the whole scatterer (CW is positive)"};
  case 8:
    return {" Enter the angle to rotate the scatterer (CCW is positive)",
            " Enter the angle to rotate the whole scatterer (CW is positive)", nullptr};
  default:
    return {nullptr, nullptr, nullptr};
  }
}

} // namespace

// Tests run from the general to the special: an unknown navaid type ends the call first, then the
// panel decides which table is read. A panel key other than the two known ones gives null, like an
// index without a sentence.
const char* QuickHelpSentence(uint8_t navaid_type, int index, int panel) {
  const int column = ColumnOf(navaid_type);
  if (column < 0)
    return nullptr;
  if (panel == kQuickHelpPanel) {
    // The glide slope shares the ILS column with the localizers, but its array setback is measured
    // from the threshold, so this one field is decided by type before the table is read.
    if (index == 4 && navaid_type == kNavaidGlideSlope)
      return kSetbackFromThreshold;
    return PanelRow(index)[static_cast<std::size_t>(column)];
  }
  if (panel == kQuickHelpTable)
    return TableRow(index)[static_cast<std::size_t>(column)];
  return nullptr;
}

// Builds the tip from whether the type is an ILS kind and, if not, from the station name. Fields 0
// to 8 and 14 have their own wording here; fields 9 to 13 and 16 to 26 reuse the quick help.
std::string PanelFieldToolTip(uint8_t navaid_type, int index) {
  const bool ils = navaid_type == kNavaidLocalizer || navaid_type == kNavaidGlideSlope ||
                   navaid_type == kNavaidOffsetLocalizer;
  // Used for the types that are not ILS kinds; among those, anything but VOR is named TACAN.
  const std::string k = navaid_type == kNavaidVor ? "VOR" : "TACAN";
  switch (index) {
  case 0:
    return ils ? "Press [Space] to toggle Localizer / Glideslope / VOR"
               : "Press [Space] to toggle LOC / GS / VOR / TACAN";
  case 1:
    return "Press [Space] to increment frequency";
  case 2:
    return ils ? "Press [Space] to cycle array choices"
               : "Press [Space] to cycle " + k + " array choices";
  case 3:
    return ils ? "Press [Space] to cycle element choices"
               : "Enter North Displacement of " + k + " with respect to the origin";
  case 4:
    if (!ils)
      return "Enter East Displacement of " + k + " with respect to the origin";
    return navaid_type == kNavaidGlideSlope ? kSetbackFromThreshold : kSetbackFromStopEnd;
  case 5:
    return ils ? "Enter array offset from centerline (Neg. = to pilot's left)"
               : "Enter the elevation above MSL of the ground at the " + k;
  case 6:
    return ils ? "Enter array height"
               : "Enter the height of the " + k + "  antenna above the counterpoise";
  case 7:
    return ils ? "Enter array rotation from runway heading (+ = CCW)"
               : "Enter the height above ground of the VOR counterpoise";
  case 8:
    return ils ? "Enter runway length" : "Enter the radius of the VOR counterpoise ";
  case 14:
    return ils ? "Press [Space] to include or omit groundplane"
               : "Press [Space] to change groundplane";
  // Two types are enough to stand for all in this group, because the ILS kinds share a column and
  // the VOR and TACAN sentences of these fields are identical. A field added here with different
  // VOR and TACAN texts would show the VOR one for both.
  case 9:
  case 10:
  case 11:
  case 12:
  case 13:
  case 16:
  case 17:
  case 18:
  case 19:
  case 20:
  case 21:
  case 22:
  case 23:
  case 24:
  case 25:
  case 26: {
    // The quick help sentence without its leading blank.
    const char* sentence =
        QuickHelpSentence(ils ? kNavaidLocalizer : kNavaidVor, index, kQuickHelpPanel);
    // The pointer is stepped forward without a null check, so an index may join this group only if
    // PanelRow has a sentence for it in the ILS and VOR columns.
    return std::string(sentence + 1);
  }
  default:
    return {};
  }
}

} // namespace tessaly

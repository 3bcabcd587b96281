// The iteration options as the "Other Parameters" dialog shows and stores them: the state
// of every control, filled from the shared records when the dialog opens and written back
// in one pass on OK. Plain values, so the rules are tested without a window.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/shared_state.h"

namespace tessaly {

// The slider of the illumination arrows, in tenths of the arrow size.
constexpr int kArrowSliderMin = 1, kArrowSliderMax = 50, kArrowSliderLayout = 10;

struct OtherParamsForm {
  int optItOutput = 0;             // 0 ".ITL For use with Veltrane", 1 ".BAT ..."
  std::array<bool, 5> chkOption{}; // list columns 0 to 3; 4 case files in scratch
  bool chkEraseScratchFiles = true;
  bool chkEraseDATFiles = false;
  bool chkShowItOnGraph = true;
  bool chkZone3Old = false, chkICAOTolerances = false, chkLDA = false;
  bool chkRestrictAnalysis = false, chkStartPtB = false, chkZeroAlignmentRef = false;
  // The boxes by their index: 0 and 1 the scale, 3 heading, 4 width, 5 delimiter, 6 and 7
  // the restricted stretch, 8 length, 9 point C. Box 2 carries nothing.
  std::array<std::string, 10> txtInData{};
  int optDesig = 0; // 0 none, 1 R, 2 L, 3 C
  bool chkShowAllScats = false, chkShowToolTip = false;
  int optScatRef = 0; // 0 "Scat (0,0)", then Top Left ... Bot Right
  bool chkPlotStyle = false, chkShowCompass = false, chkShowAxisLegend = false;
  bool chkShowDirLine = false, chkShowRWYLoc = false, chkShowArrows = false;
  int slidArrow = kArrowSliderLayout;
  bool slidArrowEnabled = false;
};

// The controls as the records give them (the data folder and the captions that depend on
// the navaid are the window's).
OtherParamsForm ShowOtherParameters(const SharedState& shared);

// Stores the controls into the records. When a box that must hold a number does not, or
// the delimiter holds a character that the iteration files cannot be split by, nothing is
// stored and the text says why.
std::optional<std::string> SaveOtherParameters(const OtherParamsForm& form, SharedState& shared);

// The delimiter that the text of the delimiter box gives: "," for an empty box, the first
// four characters trimmed for a longer text, else the text.
std::string StoredDelimiter(const std::string& typed);
// The first character of a delimiter that would also stand inside the fields of an
// iteration file (digits, "-", a point, a double quote, a blank); nothing when it is sound.
std::optional<char> RefusedDelimiterCharacter(const std::string& delimiter);

// The runway designator of a heading: the heading in tens rounded half to even, "36" for 0.
std::string DesignatorOfHeading(double heading_deg);

// The designator letter of option `index` as the record holds it: blank, "R", "L", "C".
std::string DesignatorLetter(int index);

// The separators of a number box turned into the locale's, as the box is left.
std::string WithLocaleSeparators(const std::string& text, bool decimal_is_point);

} // namespace tessaly

// The localizer placement dialog's rules as plain functions: the setback it shows for the
// record's array X, the order in which Enter moves through its boxes, which characters a
// number box takes, the repair of a separator typed in the other convention, and the
// names under which a box is reported.
#pragma once

#include <string>

namespace tessaly {

// The dialog's boxes: 0, 2, 3 and 8 are choice boxes, the others number boxes.
constexpr int kLocParmsBoxes = 15;
constexpr int kLocArrayBox = 0;
constexpr int kLocDuErrorsBox = 2;
constexpr int kLocCourseElementBox = 3;
constexpr int kLocClearanceElementBox = 8;
constexpr int kLocClearanceFrequencyBox = 14;
// The boxes' colours: the panel's dark blue, and pure blue while a box has the focus.
constexpr const char* kLocBoxStyle = "background-color: rgb(66, 63, 122); color: white;";
constexpr const char* kLocFocusedBoxStyle = "background-color: rgb(0, 0, 255); color: white;";

// Where the focus goes after the last box: the OK button.
constexpr int kLocFocusOk = -1;

bool IsLocChoiceBox(int box);

// The array stands beyond the runway's stop end; the record holds its X from the
// threshold. The one formula serves both ways: S = -X - L and X = -S - L.
double SetbackOfArrayX(double array_x, double runway_length);

// The box after `box` for Enter and the unit letters; from box 7 the OK button follows
// when the clearance column is disabled.
int NextLocBox(int box, bool clearance_enabled);

// Backspace and the characters from comma to 9 (comma, minus, point, slash, digits).
bool LocNumberBoxTakes(int key_ascii);

// Every separator of the other convention becomes the locale's.
std::string RepairDecimalSeparators(std::string text, bool decimal_is_point);

// "Course Setback", "CLR Frequency", ...: how a message names a number box.
std::string LocBoxName(int box);

} // namespace tessaly

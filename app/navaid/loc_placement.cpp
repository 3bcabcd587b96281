/*
 * Answers the placement dialog's questions from the arguments alone: no function here keeps state
 * or calls another, so no order of calls is needed.
 */
#include "navaid/loc_placement.h"

#include <algorithm>

namespace tessaly {

bool IsLocChoiceBox(int box) {
  return box == kLocArrayBox || box == kLocDuErrorsBox || box == kLocCourseElementBox ||
         box == kLocClearanceElementBox;
}

// Written as -x - L rather than -(x + L): at the stop end 7706 - 7706 gives +0, while negating a
// zero sum would give -0.
double SetbackOfArrayX(double array_x, double runway_length) { return -array_x - runway_length; }

// The full walk is 0, 2, 3, 4, 5, 6, 1, 7, 8, 9, 10, 11, 13, 12, OK, so the next box cannot be had
// by counting up. Box 12 and unknown numbers take the default.
int NextLocBox(int box, bool clearance_enabled) {
  switch (box) {
  case 0:
    return 2;
  case 2:
    return 3;
  case 3:
    return 4;
  case 4:
    return 5;
  case 5:
    return 6;
  case 6:
    return 1;
  case 1:
    return 7;
  case 7:
    return clearance_enabled ? 8 : kLocFocusOk;
  case 8:
    return 9;
  case 9:
    return 10;
  case 10:
    return 11;
  case 11:
    return 13;
  case 13:
    return 12;
  // No box leads here; once in it, Enter goes on at box 3.
  case kLocClearanceFrequencyBox:
    return 3;
  default:
    return kLocFocusOk;
  }
}

bool LocNumberBoxTakes(int key_ascii) {
  return key_ascii == 8 || (key_ascii >= 44 && key_ascii <= 57);
}

// Works character by character without looking for digit groups: under a point locale "2,5"
// becomes "2.5" and "1,234.5" becomes "1.234.5".
std::string RepairDecimalSeparators(std::string text, bool decimal_is_point) {
  if (decimal_is_point)
    std::replace(text.begin(), text.end(), ',', '.');
  else
    std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

std::string LocBoxName(int box) {
  static const char* const kNames[kLocParmsBoxes] = {"Array Type",
                                                     "Course Array Rotation",
                                                     "Random DU Errors",
                                                     "Course Element",
                                                     "Course Setback",
                                                     "Course Offset",
                                                     "Course Height",
                                                     "Course Ant. Rotation",
                                                     "Clearance Element",
                                                     "Clearance Setback",
                                                     "Clearance Offset",
                                                     "Clearance Height",
                                                     "Clearance Ant. Rotation",
                                                     "Clearance Array Rotation",
                                                     "CLR Frequency"};
  // The box number is the index into the names, so their order must follow the boxes.
  return box >= 0 && box < kLocParmsBoxes ? kNames[box] : "";
}

} // namespace tessaly

// The SY record: navaid kind, one or two carriers, far-field and ground choices.
#pragma once

#include <string_view>

#include "array_record.h"

namespace lanvik {

class TextLineReader;
class RunListing;

struct SystemRecord {
  char system_letter = 'L'; // 'L' localizer, 'G' glide slope
  int two_frequency = 0;    // 1: course and clearance carriers
  char far_field_code = 'A';
  char ground_code = 'G';         // 'G' ground image included, 'F' free space
  double centre_wavelength = 0.0; // feet, at the SY frequency
  double clearance_weight = 1.0;  // applied to clearance fields of two-frequency systems
};

// Reads the two lines after the SY line. Returns 0, or after writing the error into the
// listing -1 (bad count, system or frequency type), 2 (far-field code) or 1 (ground code).
int read_system(TextLineReader& input, RunListing& listing, SystemRecord& system, ArraySet& arrays);

// The receiver's rejection of the clearance carrier at half the course/clearance
// separation e (kHz).
double clearance_weight_for(double half_separation_khz);

} // namespace lanvik

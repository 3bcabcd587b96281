#include "system_record.h"

#include <cmath>
#include <string>

#include "constants.h"
#include "line_scan.h"
#include "run_listing.h"
#include "text_input.h"

namespace lanvik {

double clearance_weight_for(double half_separation_khz) {
  const double e = half_separation_khz;
  if (e < 5.0)
    return 1.0;
  if (e < 15.0)
    return 1.25 - 0.05 * e;
  if (e < 42.0)
    return 0.7775 - 0.0185 * e;
  return 0.001;
}

int read_system(TextLineReader& input, RunListing& listing, SystemRecord& system,
                ArraySet& arrays) {
  input.read_line();
  std::string kind, frequency_type, far_field, ground;
  if (scan_items(input.line(), kind, frequency_type, far_field, ground) < 4) {
    listing.input_error("SY", 1, 4, input);
    return -1;
  }
  system.system_letter = first_letter(kind);
  if (system.system_letter != 'L' && system.system_letter != 'G') {
    listing.print("ERROR! Unknown system type: %s\n", kind.c_str());
    return -1;
  }
  switch (first_letter(frequency_type)) {
  case 'C':
    system.two_frequency = 1;
    break;
  case 'S':
    system.two_frequency = 0;
    break;
  default:
    listing.print("ERROR! Unknown ILS frequency type: %s.\n", frequency_type.c_str());
    return -1;
  }
  system.far_field_code = first_letter(far_field);
  if (system.far_field_code != 'A' && system.far_field_code != 'F' &&
      system.far_field_code != 'N') {
    listing.print("ERROR! Unknown far-field code: %s.\n", far_field.c_str());
    return 2;
  }
  system.ground_code = first_letter(ground);
  if (system.ground_code != 'F' && system.ground_code != 'G') {
    listing.print("ERROR! Unknown ground plane code: %s.\n", ground.c_str());
    return 1;
  }

  input.read_line();
  double frequency_hz = 0.0;
  ArrayRecord& course = arrays.record[COURSE_ARRAY];
  if (system.two_frequency == 1) {
    double frequency_mhz = 0.0, separation_khz = 0.0;
    if (scan_items(input.line(), frequency_mhz, separation_khz) < 2) {
      listing.input_error("SY", 2, 2, input);
      return -1;
    }
    system.clearance_weight = clearance_weight_for(std::fabs(separation_khz / 2.0));
    frequency_hz = frequency_mhz * 1000000.0;
    const double separation_hz = separation_khz * 1000.0;
    ArrayRecord& clearance = arrays.record[CLEARANCE_ARRAY];
    course.wavelength = C_FT_PER_S / (frequency_hz + separation_hz / 2.0);
    course.wave_number = TWO_PI / course.wavelength;
    clearance.wavelength = C_FT_PER_S / (frequency_hz - separation_hz / 2.0);
    clearance.wave_number = TWO_PI / clearance.wavelength;
  } else {
    double frequency_mhz = 0.0;
    if (scan_items(input.line(), frequency_mhz) < 1) {
      listing.input_error("SY", 2, 1, input);
      return -1;
    }
    frequency_hz = frequency_mhz * 1000000.0;
    course.wavelength = C_FT_PER_S / frequency_hz;
    course.wave_number = TWO_PI / course.wavelength;
  }
  system.centre_wavelength = C_FT_PER_S / frequency_hz;
  return 0;
}

} // namespace lanvik

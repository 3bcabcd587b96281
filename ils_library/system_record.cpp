/*
 * Turns the two lines after SY into the system's settings and the wavelength and wave number of
 * each carrier in use. The first line's words are judged by their first letter, and the resulting
 * one- or two-frequency choice decides how many numbers the second line must hold. Reading stops
 * at the first error with a line in the listing and a non-zero result. Fields set before that
 * point keep their new values, so a caller must not use the records after a failure.
 */
#include "system_record.h"

#include <cmath>
#include <string>

#include "constants.h"
#include "line_scan.h"
#include "run_listing.h"
#include "text_input.h"

namespace lanvik {

namespace {

// A wavelength or wave number the field formulas can divide by and multiply with.
bool usable_length(double value) { return std::isnormal(value) && value > 0.0; }

// Takes hertz but prints MHz, the unit of the input. The result is -1 so that read_system can
// return it directly.
int report_unusable_carrier(RunListing& listing, double carrier_hz) {
  listing.print("ERROR! SY carrier frequency %g MHz is not usable: a carrier must lie above 0 "
                "MHz and have a finite wavelength. Check the frequency and the separation.\n",
                carrier_hz / 1000000.0);
  return -1;
}

// The array's wavelength and wave number for its carrier; false after the error line when
// the carrier is 0, negative or so extreme that either is not a normal number.
bool set_carrier(RunListing& listing, ArrayRecord& array, double carrier_hz) {
  // The divisions come before the check on purpose of one common test: a carrier of 0 gives an
  // infinite wavelength, which usable_length refuses. Nothing is stored in the array until all
  // three values have passed.
  const double wavelength = C_FT_PER_S / carrier_hz;
  const double wave_number = TWO_PI / wavelength;
  // Written as a negated comparison so that a carrier that is not a number is refused too.
  if (!(carrier_hz > 0.0) || !usable_length(wavelength) || !usable_length(wave_number)) {
    report_unusable_carrier(listing, carrier_hz);
    return false;
  }
  array.wavelength = wavelength;
  array.wave_number = wave_number;
  return true;
}

} // namespace

// Expects e of 0 or more. The pieces meet at their limits: at 5 kHz the second gives 1.25 - 0.25 =
// 1, and at 15 kHz both sloping ones give 0.5. From 42 kHz on the weight stays at 0.001, so the
// clearance signal never vanishes entirely.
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
  // The result needs no check: at the end of the file the line is empty, and the count below
  // reports it.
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
    // The sign of the separation only decides which carrier is the higher one, so the weight uses
    // its size. For 110.1 MHz and 8 kHz the course carrier is 110.104 MHz, the clearance carrier
    // 110.096 MHz, and e = 4 gives weight 1.
    system.clearance_weight = clearance_weight_for(std::fabs(separation_khz / 2.0));
    frequency_hz = frequency_mhz * 1000000.0;
    const double separation_hz = separation_khz * 1000.0;
    if (!set_carrier(listing, course, frequency_hz + separation_hz / 2.0) ||
        !set_carrier(listing, arrays.record[CLEARANCE_ARRAY], frequency_hz - separation_hz / 2.0))
      return -1;
  } else {
    // With a single carrier the clearance array's record and the clearance weight keep the values
    // they had.
    double frequency_mhz = 0.0;
    if (scan_items(input.line(), frequency_mhz) < 1) {
      listing.input_error("SY", 2, 1, input);
      return -1;
    }
    frequency_hz = frequency_mhz * 1000000.0;
    if (!set_carrier(listing, course, frequency_hz))
      return -1;
  }
  system.centre_wavelength = C_FT_PER_S / frequency_hz;
  if (!usable_length(system.centre_wavelength))
    return report_unusable_carrier(listing, frequency_hz);
  return 0;
}

} // namespace lanvik

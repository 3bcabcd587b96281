/*
 * Reads one antenna array from the input: a units line, a placement line, one line per element and
 * then the element pattern. Each element line is rotated, scaled and shifted into a position in
 * feet, and its drive is turned into complex CSB and SBO currents, with random errors if asked
 * for. Everything is built in copies and stored in the ArraySet only after the pattern has been
 * read, so a failure at any step returns -1 and leaves the set unchanged. The random generator is
 * shared with the caller and may have advanced even then.
 */
#include "array_reader.h"

#include <cmath>
#include <ctime>
#include <memory>
#include <string>

#include "constants.h"
#include "gauss_random.h"
#include "line_scan.h"
#include "pattern_reader.h"
#include "run_listing.h"
#include "system_record.h"
#include "text_input.h"

namespace lanvik {
namespace {

// The first line's units; the factor turns element spacings into feet.
struct ArrayUnits {
  double spacing_factor = 1.0;
  bool amplitude_in_db = false;
  bool phase_in_radians = false;
};

// Returns 0 with count and units filled, or -1 after listing the error. Only the first letter of
// each unit code decides. D means decibels for the amplitude but degrees for the phase.
int read_units(TextLineReader& input, RunListing& listing, std::string_view command,
               const SystemRecord& system, int& count, ArrayUnits& units) {
  input.read_line();
  std::string spacing, amplitude, phase;
  if (scan_items(input.line(), count, spacing, amplitude, phase) < 4) {
    listing.input_error(command, 1, 4, input);
    return -1;
  }
  if (count >= MAX_ARRAY_ELEMENTS) {
    listing.print("ERROR! %d is too many array elements.  Limit: %d\n", count, MAX_ARRAY_ELEMENTS);
    return -1;
  }
  // Centroid and far-field distance need at least one element.
  if (count < 1) {
    listing.print("ERROR! %d is too few array elements.  Minimum: 1\n", count);
    return -1;
  }
  switch (first_letter(spacing)) {
  case 'F':
    units.spacing_factor = 1.0;
    break;
  case 'M':
    units.spacing_factor = FT_PER_M;
    break;
  case 'W':
    // Spacings are in wavelengths here, so 0.5 becomes half the centre wavelength.
    units.spacing_factor = system.centre_wavelength;
    break;
  default:
    listing.print("ERROR! Unknown antenna spacing units code: %s.\n", spacing.c_str());
    return -1;
  }
  const char amplitude_letter = first_letter(amplitude);
  if (amplitude_letter != 'D' && amplitude_letter != 'M') {
    listing.print("ERROR! Unknown antenna amplitude units code: %s\n", amplitude.c_str());
    return -1;
  }
  const char phase_letter = first_letter(phase);
  if (phase_letter != 'D' && phase_letter != 'R') {
    listing.print("ERROR! Unknown antenna phase units code: %s\n", phase.c_str());
    return -1;
  }
  units.amplitude_in_db = amplitude_letter == 'D';
  units.phase_in_radians = phase_letter == 'R';
  return 0;
}

// Holds an element line's values as read, then converted in place: the phases may be in radians
// and the amplitudes in dB until read_array has applied the units.
struct ElementDrive {
  double csb_amplitude, csb_phase_deg, sbo_amplitude, sbo_phase_deg;
};

void apply_random_errors(GaussRandom& random, ElementDrive& drive) {
  // Four draws are taken per element in a fixed order, so a given seed reproduces the same errors.
  // With g1 = 2, a CSB amplitude of 0.5 becomes 0.51.
  const double g1 = random.gauss_random();
  const double g2 = random.gauss_random();
  const double g3 = random.gauss_random();
  const double g4 = random.gauss_random();
  // 1 % in amplitude and 1 degree in phase, one standard deviation.
  drive.csb_amplitude += g1 * drive.csb_amplitude / 100.0;
  drive.sbo_amplitude += g2 * drive.sbo_amplitude / 100.0;
  drive.csb_phase_deg += g3;
  drive.sbo_phase_deg += g4;
}

// An amplitude above about 6000 dB, or a coordinate near the largest double times the
// spacing unit, is a finite number that gives an infinite current or position.
bool element_finite(const Vec3& position, const Complex& csb, const Complex& sbo) {
  // The test also rejects NaN, which an infinite amplitude times a zero component gives.
  for (const double value : {position.x, position.y, position.z, csb.re, csb.im, sbo.re, sbo.im})
    if (!std::isfinite(value))
      return false;
  return true;
}

} // namespace

// The system record must already hold its centre wavelength and letter, and the array's record its
// wave number, which is used below but not read here.
int read_array(TextLineReader& input, RunListing& listing, std::string_view command, int index,
               const SystemRecord& system, ArraySet& arrays, GaussRandom& random,
               const ArrayReadOptions& options) {
  int count = 0;
  ArrayUnits units;
  if (read_units(input, listing, command, system, count, units) != 0)
    return -1;

  input.read_line();
  double array_z = 0.0, rotation_deg = 0.0;
  int random_flag = 0;
  // Read into a copy: a failed record leaves the array as it was (undefined in a fresh run).
  auto record = std::make_unique<ArrayRecord>(arrays.record[static_cast<std::size_t>(index)]);
  // Four items are enough: the random flag may be left out and then stays 0. The array's own
  // position is taken in feet, whatever the spacing unit.
  if (scan_items(input.line(), record->array_x, record->array_y, array_z, rotation_deg,
                 random_flag) < 4) {
    listing.input_error(command, 2, 4, input);
    return -1;
  }
  const double rotation = rotation_deg * DEG_TO_RAD;
  if (random_flag == 1) {
    // Seeding happens for each array that asks for errors, so two arrays given the same seed start
    // from the same draws.
    random.seed(options.random_seed ? *options.random_seed
                                    : static_cast<std::uint32_t>(std::time(nullptr)));
  } else if (random_flag != 0) {
    listing.print("ERROR! Invalid random DU error flag: %d\n", random_flag);
    return -1;
  }

  double sum_x = 0.0, sum_y = 0.0, sum_z = 0.0;
  for (int i = 0; i < count; ++i) {
    input.read_line();
    const std::string& line = input.line();
    // The first six characters are the element's label.
    const std::string_view values =
        line.size() > 6 ? std::string_view(line).substr(6) : std::string_view();
    double x = 0.0, y = 0.0, z = 0.0;
    ElementDrive drive{};
    if (scan_items(values, x, y, z, drive.csb_amplitude, drive.csb_phase_deg, drive.sbo_amplitude,
                   drive.sbo_phase_deg) != 7) {
      listing.input_error(command, i + 3, 7, input);
      return -1;
    }
    // Turns the element about the array's own origin before the shift, so the array's position is
    // not rotated. At 90 degrees (1, 0) becomes (0, 1). Both results are computed before x is
    // overwritten, because turned_y needs the old x.
    if (rotation != 0.0) {
      const double turned_x = std::cos(rotation) * x - std::sin(rotation) * y;
      const double turned_y = std::sin(rotation) * x + std::cos(rotation) * y;
      x = turned_x;
      y = turned_y;
    }
    Vec3& position = record->element_position[static_cast<std::size_t>(i)];
    position = {x * units.spacing_factor + record->array_x,
                y * units.spacing_factor + record->array_y, z * units.spacing_factor + array_z};
    sum_x += position.x;
    sum_y += position.y;
    sum_z += position.z;
    // The conversion must come before the random errors, which are a percentage of the linear
    // amplitude. -20 dB gives 0.1, and 0 dB gives 1, not an element switched off.
    if (units.amplitude_in_db) {
      drive.csb_amplitude = std::pow(10.0, drive.csb_amplitude / 20.0);
      drive.sbo_amplitude = std::pow(10.0, drive.sbo_amplitude / 20.0);
    }
    // Phases are brought to degrees because the random error is added in degrees; phasor gets
    // radians again below.
    if (units.phase_in_radians) {
      drive.csb_phase_deg /= DEG_TO_RAD;
      drive.sbo_phase_deg /= DEG_TO_RAD;
    }
    if (random_flag == 1)
      apply_random_errors(random, drive);
    record->csb_current[static_cast<std::size_t>(i)] =
        phasor(drive.csb_phase_deg * DEG_TO_RAD) * drive.csb_amplitude;
    Complex sbo = phasor(drive.sbo_phase_deg * DEG_TO_RAD) * drive.sbo_amplitude;
    // A localizer's sidebands are radiated in quadrature with its carrier.
    if (system.system_letter == 'L')
      sbo = sbo * phasor(90.0 * DEG_TO_RAD);
    record->sbo_current[static_cast<std::size_t>(i)] = sbo;
    if (!element_finite(position, record->csb_current[static_cast<std::size_t>(i)], sbo)) {
      listing.print("ERROR! Element %d of the %.*s array has a position or current that is not "
                    "a finite number; check its coordinates, amplitudes and units.\n",
                    i + 1, static_cast<int>(command.size()), command.data());
      return -1;
    }
  }
  // A plain mean of the positions, not weighted by current. read_units has ensured that count is
  // at least 1.
  record->centroid_x = sum_x / count;
  record->centroid_y = sum_y / count;
  record->centroid_z = sum_z / count;

  const Vec3& first = record->element_position[0];
  const Vec3& last = record->element_position[static_cast<std::size_t>(count - 1)];
  const double dx = last.x - first.x, dy = last.y - first.y, dz = last.z - first.z;
  // The distance from the first listed element to the last, so it is the array's length only when
  // the elements are listed from end to end. A single element gives 0.
  const double aperture = std::sqrt(dx * dx + dy * dy + dz * dz);
  // With wave number 2 pi / wavelength this equals 2 D^2 / wavelength: 100 ft at a wavelength of 8
  // ft gives 2500 ft.
  const double far_field = aperture * aperture * record->wave_number / PI_VALUE;

  auto pattern = std::make_unique<ElementPattern>(arrays.pattern[static_cast<std::size_t>(index)]);
  if (read_pattern(input, listing, count + 3, command, rotation, *pattern) != 0)
    return -1;

  // The set keeps the largest distance of the arrays read into it, so a smaller array never lowers
  // it.
  if (far_field > arrays.far_field_distance)
    arrays.far_field_distance = far_field;
  record->element_count = count;
  arrays.record[static_cast<std::size_t>(index)] = *record;
  arrays.pattern[static_cast<std::size_t>(index)] = *pattern;
  return 0;
}

} // namespace lanvik

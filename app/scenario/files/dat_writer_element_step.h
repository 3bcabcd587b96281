// Element lines of an array block in an iteration case that steps one element's (or one
// pair's) currents or, for a localizer course array, its X position. Every element line is
// written with one leading blank; the line of the stepped element is rebuilt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "scenario/files/dat_writer.h"
#include "scenario/files/dat_writer_input.h"

namespace tessaly {

enum class ElementBlock { GlideSlopeCourse, LocalizerCourse, Clearance };

// Units of the element currents and spacing, from the block's count line.
struct ElementUnits {
  bool amplitude_in_db = true;
  bool phase_in_degrees = true;
  double spacing_per_foot = 0; // turns an X step in feet into the array's spacing unit
};
ElementUnits ElementUnitsOfCountLine(std::string count_line, float navaid_frequency_mhz);

// dB steps add; magnitudes are multiplied by the step's ratio.
double SteppedAmplitude(double amplitude, double step_db, bool amplitude_in_db);
// The stepped phase in whole degrees (halves to the even neighbour), wrapped so that it
// stays within -180 (exclusive of the values at or below -180, which stay) and 180.
double SteppedPhaseDeg(double phase_deg, double step_deg);

// The key of an element line: "P" and the element number for pairs, else the number and
// the position letter ("1U", "-3L").
std::string ElementKey(std::string line, bool pair_keys);

struct ElementStepRequest {
  ElementBlock block;
  std::string count_line;
  const DatFileSteps& steps;
  int16_t intItOptions = 0;
  float navaid_frequency_mhz = 0;
};

// Writes the block's element lines in step mode. In a course block a line beginning "CL"
// ends them; it is returned to open the clearance block.
std::optional<std::string> WriteSteppedElementLines(ParameterFile& array_file,
                                                    const ElementStepRequest& request,
                                                    std::string& out);

} // namespace tessaly

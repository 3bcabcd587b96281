/*
 * Copies the element lines of one array block into the scenario text and rebuilds each line whose
 * key matches the case's element or pair. The block's count line gives the number of lines to read
 * and the units in which the steps apply. Each array line is trimmed and turned into a key; a
 * match has the steps added to its numbers, while the others keep their text behind one blank. The
 * array file is read forward, so the caller goes on from the line where this stops.
 */
#include "scenario/files/dat_writer_element_step.h"

#include <cmath>
#include <numbers>

#include "common/text_basics.h"
#include "common/units.h"
#include "scenario/files/dat_writer_lines.h"
#include "scenario/files/scatterer_centre.h"

namespace tessaly {
namespace {

constexpr int16_t kPairKeys = 2048;

char FirstLetter(const std::string& item) {
  return item.empty() ? '\0' : UpperChar1252(item.front());
}

struct CurrentFields {
  double csb_amplitude, csb_phase, sbo_amplitude, sbo_phase;
};

// Phases in degrees come out whole, but radians are neither rounded to whole degrees nor wrapped:
// 1.0000 with a 90 degree step becomes 2.5708.
std::string PhaseField(double phase, double step_deg, bool in_degrees) {
  if (in_degrees)
    return NumberIn(SteppedPhaseDeg(phase, step_deg), "###0.00", 11);
  // A phase kept in radians takes the step in radians and keeps its finer digits.
  return NumberIn(phase + step_deg * std::numbers::pi / 180.0, "###0.0000", 11);
}

std::string CurrentText(const CurrentFields& c, const DatFileSteps& steps,
                        const ElementUnits& units) {
  return NumberIn(SteppedAmplitude(c.csb_amplitude, steps.dblItFacAmp, units.amplitude_in_db),
                  "##0.0000", 10) +
         PhaseField(c.csb_phase, steps.dblItFacPhs, units.phase_in_degrees) +
         NumberIn(SteppedAmplitude(c.sbo_amplitude, steps.dblItFacAmp, units.amplitude_in_db),
                  "##0.0000", 10) +
         PhaseField(c.sbo_phase, steps.dblItFacPhs, units.phase_in_degrees);
}

std::string RebuiltLine(const std::string& trimmed, const ParameterFile& file,
                        const ElementStepRequest& request, const ElementUnits& units) {
  const auto number = [&](int index) { return file.Number(ParameterFile::Item(trimmed, index)); };
  const CurrentFields currents{number(6), number(7), number(8), number(9)};
  const std::string number_item = ParameterFile::Item(trimmed, 1);
  if (request.block != ElementBlock::LocalizerCourse) {
    // Number, letter, X, Y and Z stand in the first 36 columns with the number right-aligned
    // in 2; trimming took the blank before a one-character number only, so the positions
    // end 34 characters after the number and Z keeps its last digit for "-1" or "12" too.
    const std::size_t position_end = 34 + number_item.size();
    return trimmed.substr(0, position_end) + CurrentText(currents, request.steps, units);
  }
  const double x = number(3) + units.spacing_per_foot * request.steps.dblItFacAntX;
  // Trimming took away the blank that right-aligns a one-character number: "3" gets it back, while
  // "-3" fills both columns.
  std::string line(number_item.size() == 1 ? 1 : 0, ' ');
  line += trimmed.substr(0, 4);
  return line + NumberIn(x, "0.000", 12) + NumberIn(number(4), "##0.000", 10) +
         NumberIn(number(5), "##0.000", 10) + CurrentText(currents, request.steps, units);
}

} // namespace

ElementUnits ElementUnitsOfCountLine(std::string count_line, float navaid_frequency_mhz) {
  ElementUnits units;
  // A missing amplitude unit counts as dB, but a missing phase unit counts as radians, because
  // only a D selects degrees.
  units.amplitude_in_db = FirstLetter(GetField(count_line, 3, " ")) != 'M';
  units.phase_in_degrees = FirstLetter(GetField(count_line, 4, " ")) == 'D';
  switch (FirstLetter(GetField(count_line, 2, " "))) {
  case 'F':
    units.spacing_per_foot = 1;
    break;
  case 'M':
    units.spacing_per_foot = 1 / kFeetPerMetre;
    break;
  case 'W':
    // Frequency over the speed of light gives wavelengths per foot: about 0.112 at 110 MHz, so a 1
    // ft step moves X by 0.112.
    units.spacing_per_foot =
        static_cast<double>(navaid_frequency_mhz) * 1000000 / kFeetPerSecondOfLight;
    break;
  default:
    // With an unknown spacing unit the X step is multiplied by 0 and the element keeps its X.
    units.spacing_per_foot = 0;
  }
  return units;
}

double SteppedAmplitude(double amplitude, double step_db, bool amplitude_in_db) {
  return amplitude_in_db ? amplitude + step_db : amplitude * std::pow(10.0, step_db / 20);
}

double SteppedPhaseDeg(double phase_deg, double step_deg) {
  // fmod keeps the sign of its argument and only the upper side is wrapped: 179 + 5 = 184 becomes
  // -176, while -190 stays.
  double phase = std::fmod(std::nearbyint(phase_deg + step_deg), 360.0);
  if (phase > 180)
    phase -= 360;
  return phase + 0.0; // a whole phase of -0 is written as 0
}

std::string ElementKey(std::string line, bool pair_keys) {
  std::string key = pair_keys ? "P" : "";
  key += GetField(line, 1, " ");
  if (!pair_keys)
    key += GetField(line, 2, " ");
  return key;
}

std::optional<std::string> WriteSteppedElementLines(ParameterFile& array_file,
                                                    const ElementStepRequest& request,
                                                    std::string& out) {
  const ElementUnits units =
      ElementUnitsOfCountLine(request.count_line, request.navaid_frequency_mhz);
  const long count = array_file.WholeNumber(ParameterFile::Item(request.count_line, 1), 0, 255);
  const bool course = request.block != ElementBlock::Clearance;
  const bool pair_keys = (request.intItOptions & kPairKeys) != 0;
  for (long i = 0; i < count; ++i) {
    // A localizer course array may hold fewer lines than its count, so the end of the file is
    // tested before Next is called.
    if (request.block == ElementBlock::LocalizerCourse && array_file.AtEnd())
      break;
    const std::string line = array_file.Next("all its element lines");
    const std::string trimmed = TrimBlanks(line);
    // The line has already been taken from the file, so the caller must go on from the returned
    // text, which is untrimmed.
    if (course && trimmed.rfind("CL", 0) == 0)
      return line;
    const bool stepped = ElementKey(trimmed, pair_keys) == request.steps.strElemPair;
    std::string written(1, ' ');
    written += stepped ? RebuiltLine(trimmed, array_file, request, units) : trimmed;
    AppendLine(out, written);
  }
  // Reached when the count is used up or the file ends; a CL line after the last counted line is
  // still unread.
  return std::nullopt;
}

} // namespace tessaly

/*
 * Moves antenna array blocks between scenario files, array files and the shared state, and derives
 * a flight range from a user profile. ExtractArrayBlocks works on lines alone and reports trouble
 * in its result, while the readers open a file themselves and write into the state they are given.
 * ReadGSARrayFile wraps the block reading, in which one line index is passed along so that each
 * step continues where the last one stopped. Errors raised there become a result code and text;
 * the other two readers let them pass to the caller.
 */
#include "scenario/files/array_extraction.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/complex.h"
#include "common/geometry.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "scenario/files/array_definition.h"
#include "scenario/files/catalogue_lookup.h"
#include "scenario/files/sim_params_file.h"

namespace tessaly {
namespace {

// Items count from 1, so the item numbered ItemCount(line) is the last one.
std::string Item(std::string line, int index) { return GetField(line, index, " "); }

int ItemCount(std::string line) { return CountFields(line, " "); }

// Leading blanks are not skipped, so an indented "CO" is no header here; ReadGsArrayLines trims
// before it calls this. A line shorter than two characters gives what it has.
std::string HeadOf(const std::string& line) { return UpperCase1252(line.substr(0, 2)); }

// The element count of a count line: a whole number from 0 to 255.
std::optional<int> ElementCount(const std::string& count_line) {
  // The digit test turns away signs and decimals such as "-37" or "2.0", and the limit of three
  // characters keeps std::stoi within range. "255" passes; "256" does not.
  const std::string text = Item(count_line, 1);
  if (text.empty() || text.size() > 3 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const int count = std::stoi(text);
  return count <= 255 ? std::optional<int>(count) : std::nullopt;
}

} // namespace

// Goes through the lines once and jumps over each block it has copied. A failure in a later block
// returns with the earlier lines still in the result, so the caller has to look at `failure`
// before using `lines`.
ExtractedArray ExtractArrayBlocks(const std::vector<std::string>& scenario_lines,
                                  const std::string& extension) {
  ExtractedArray array;
  const std::size_t n = scenario_lines.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::string head = HeadOf(scenario_lines[i]);
    if (head != "CO" && head != "CL")
      continue;
    if (i + 1 >= n) {
      array.failure = "The file ends inside the " + head + " block.";
      return array;
    }
    const std::string& count_line = scenario_lines[i + 1];
    // The writer appends the array name as the last item of the count line; a clearance
    // count line carries the two clearance values before it.
    if (head == "CO" || array.lines.empty()) {
      // The name needs at least a fifth item after count, spacing, amplitude and phase words. "1
      // feet mag deg LOC10" gives LOC10 from item 5; with the two clearance values in between, the
      // name is item 7.
      const int items = ItemCount(count_line);
      array.name = items >= 5 ? UpperCase1252(Item(count_line, items)) : std::string();
      if (array.name.empty()) {
        array.failure = "The " + head + " count line names no array: " + count_line;
        return array;
      }
      // This assignment starts the list afresh, so a "CO" block discards lines gathered before it.
      // A "CL" block after a "CO" block skips this part and keeps its name and "CM" line.
      array.lines = {"CM  " + array.name + "." + extension};
    }
    const std::optional<int> count = ElementCount(count_line);
    if (!count) {
      array.failure = "The " + head + " count line has no element count: " + count_line;
      return array;
    }
    // Cuts the name off by its length, which works because trimming leaves it at the very end: "1
    // feet mag deg LOC10" loses five characters. For a "CL" block after a "CO" block the length is
    // that of the course name, so both count lines must end in the same name. The std::min keeps
    // the unsigned subtraction from wrapping on a short line.
    const std::string counts = TrimBlanks(count_line);
    array.lines.push_back(scenario_lines[i]);
    array.lines.push_back(
        "   " + counts.substr(0, counts.size() - std::min(counts.size(), array.name.size())));
    const std::size_t first_element = i + 3; // after the position line
    // Tested before copying, so the loop below cannot index past the end. Equality passes: the
    // file may stop right after the last element line.
    if (first_element + static_cast<std::size_t>(*count) > n) {
      array.failure = "The file ends inside the " + head + " block.";
      return array;
    }
    for (int e = 0; e < *count; ++e)
      array.lines.push_back(scenario_lines[first_element + static_cast<std::size_t>(e)]);
    // Stands on the block's last line because the loop adds one. With the header at 4 and two
    // elements, the first element is at 7, i becomes 8 and the search resumes at 9, where pattern
    // lines are passed over as non-headers.
    i = first_element + static_cast<std::size_t>(*count) - 1;
  }
  if (array.lines.empty())
    array.failure = "The scenario file holds no array block.";
  return array;
}

std::string ArrayFileExtension(uint8_t navaid_type) {
  return navaid_type == kNavaidGlideSlope ? "GDU" : "LDU";
}

void ReadLocArrayInfo(SharedState& state, const std::string& strName) {
  const std::string name = TrimBlanks(strName);
  if (name.empty())
    return;
  const auto lines =
      ReadTextLines(std::filesystem::path(state.strAppPath) / "para" / (name + ".ldu"));
  // This test is case-sensitive, unlike the header search below: a first line beginning with "cm"
  // is refused.
  if (!lines || lines->empty() || lines->front().rfind("CM", 0) != 0)
    return;
  for (std::size_t i = 1; i < lines->size(); ++i) {
    if (HeadOf((*lines)[i]) != "CL")
      continue;
    if (i + 1 >= lines->size())
      return;
    const std::string& count_line = (*lines)[i + 1];
    // Items 5 and 6 follow the count and the three unit words. An empty item leaves the traces'
    // value as it was, independently of the other item.
    const std::string width = Item(count_line, 5);
    const std::string separation = Item(count_line, 6);
    // Both values are converted before either is stored.
    const std::optional<double> width_deg =
        width.empty() ? std::nullopt : std::optional<double>(ReadLocaleNumber(width));
    const std::optional<double> separation_deg =
        separation.empty() ? std::nullopt : std::optional<double>(ReadLocaleNumber(separation));
    PlotSettings& plot = state.udtPlotSettings;
    for (int trace = 1; trace <= 4; ++trace) {
      if (width_deg)
        plot.dblTraceClrWidth[trace] = *width_deg;
      if (separation_deg)
        plot.dblTraceClrCrsSep[trace] = *separation_deg;
    }
    // Only the first "CL" block counts.
    return;
  }
}

namespace {

constexpr double kFeetPerMetre = 3.280839895013123;
constexpr double kSpeedOfLight_m_per_s = 299792458;
// Added to the SBO phase of localizers, after any conversion to radians.
constexpr double kQuarterPeriod_rad = 1.570796326794895;

// Feet per spacing unit of an array file's count line ("f", "i", "w", "m"); another word
// keeps the factor of the block before.
double SpacingFactor(const std::string& word, double previous, float frequency_mhz) {
  // Only the first letter decides, and only in lower case; an empty word falls to the default.
  switch (word.empty() ? '\0' : word.front()) {
  case 'f':
    return 1;
  case 'i':
    return 1.0 / 12;
  case 'w':
    // The wavelength in feet. At 110 MHz it is 299792458 / 110000000 = 2.725 m, or about 8.94 ft;
    // the frequency must not be zero.
    return kSpeedOfLight_m_per_s / (frequency_mhz * 1000000.0) * kFeetPerMetre;
  case 'm':
    return kFeetPerMetre;
  default:
    return previous;
  }
}

// Serves both unit words of a count line: "dB" against "mag" for amplitudes, "deg" against "rad"
// for phases.
bool FirstLetterIsD(const std::string& word) {
  return !word.empty() && UpperChar1252(word.front()) == 'D';
}

// Refers to the scenario's own tables, course or clearance, so ReadGsElements fills them in place.
// All members have one type, so the compiler cannot notice a wrong order in the initializer lists.
struct ElementTables {
  ElementTable &x, &y, &z, &csb_amp, &csb_phase, &sbo_amp, &sbo_phase;
};

// The element lines of one block: positions from the file's spacing unit into display
// length units, the currents as written and as complex values for the array model.
void ReadGsElements(const std::vector<std::string>& lines, std::size_t& next, int count,
                    const std::string& count_line, double spacing_ft, SharedState& state,
                    const ElementTables& tables, AntennaArrayRecord& array) {
  const bool amplitudes_db = FirstLetterIsD(Item(count_line, 3));
  const bool phases_deg = FirstLetterIsD(Item(count_line, 4));
  const double feet_per_unit = FeetPerDisplayUnit(state.udtRunSettings);
  const bool localizer = IsLocalizerKind(state.udtScenario.NavaidType);
  // Stored before the lines are read; if they run out, the count stays with only some of the
  // elements filled.
  array.ElementCount = static_cast<uint8_t>(count);
  for (int i = 0; i < count; ++i) {
    if (next >= lines.size())
      throw InputPastEndOfFile();
    const std::string& line = lines[next++];
    double v[7];
    // Skips the first two items of the line and takes x, y, z, CSB amplitude and phase, then SBO
    // amplitude and phase.
    for (int k = 0; k < 7; ++k)
      v[k] = ReadLeadingNumber(Item(line, 3 + k));
    // Goes through feet: 14 ft with 3.28084 ft to the display unit becomes 4.267.
    tables.x[i] = v[0] * spacing_ft / feet_per_unit;
    tables.y[i] = v[1] * spacing_ft / feet_per_unit;
    tables.z[i] = v[2] * spacing_ft / feet_per_unit;
    tables.csb_amp[i] = v[3];
    tables.csb_phase[i] = v[4];
    tables.sbo_amp[i] = v[5];
    tables.sbo_phase[i] = v[6];
    double csb_amp = amplitudes_db ? std::pow(10.0, v[3] / 20) : v[3];
    double sbo_amp = amplitudes_db ? std::pow(10.0, v[5] / 20) : v[5];
    double csb_phase = phases_deg ? v[4] * kRadiansPerDegree : v[4];
    double sbo_phase =
        (phases_deg ? v[6] * kRadiansPerDegree : v[6]) + (localizer ? kQuarterPeriod_rad : 0);
    // PolarToRect works in place: afterwards the amplitude variable holds the real part and the
    // phase variable the imaginary part, which is how they are stored below.
    PolarToRect(csb_amp, csb_phase);
    PolarToRect(sbo_amp, sbo_phase);
    array.CsbCurrent[i] = {csb_amp, csb_phase};
    array.SboCurrent[i] = {sbo_amp, sbo_phase};
  }
}

void ReadGsArrayLines(SharedState& state, const std::vector<std::string>& lines,
                      GsArrayFileRead& read) {
  ScenarioRecord& scenario = state.udtScenario;
  PlotSettings& plot = state.udtPlotSettings;
  // Lives across blocks. Only a "CO" block sets it, and a "CL" block is scaled with the value left
  // there, so the course block has to come first.
  double spacing_ft = 0;
  std::size_t next = 0;
  while (next < lines.size()) {
    const std::string head = HeadOf(TrimBlanks(lines[next++]));
    if (head != "CO" && head != "CL")
      continue;
    if (next >= lines.size())
      throw InputPastEndOfFile();
    const std::string count_line = lines[next++];
    const int count = static_cast<int>(ReadLeadingNumber(Item(count_line, 1)));
    // The counts are kept in bytes, so a larger value is refused before it could be cut down by
    // the casts below.
    if (count < 0 || count > 255)
      throw RunTimeError(kErrOverflow);
    if (head == "CO") {
      scenario.CourseArrayDefined = 1;
      // Index 0 means that the name is not in the catalogue; then the fallback name replaces it
      // and the code is looked up again under that name.
      const int16_t code = FindElementIndex(state, scenario.NavaidType, scenario.CourseElementName);
      if (code == 0)
        scenario.CourseElementName = "QV-8976";
      scenario.CourseElementCode = static_cast<uint8_t>(
          code != 0 ? code : FindElementIndex(state, scenario.NavaidType, "QV-8976"));
      scenario.CourseElementCount = static_cast<uint8_t>(count);
      spacing_ft = SpacingFactor(Item(count_line, 2), spacing_ft, scenario.NavaidFrequencyMHz);
      ReadGsElements(lines, next, count, count_line, spacing_ft, state,
                     {scenario.CourseElemX, scenario.CourseElemY, scenario.CourseElemZ,
                      scenario.CourseCsbAmp, scenario.CourseCsbPhase, scenario.CourseSboAmp,
                      scenario.CourseSboPhase},
                     state.udtAntennaArray[0]);
      // Heights of 14 and 28 give 2, whatever the length unit. Fewer than two elements, a first
      // height of 0 or a ratio that is not positive leads to 2.0.
      const double ratio = count >= 2 && scenario.CourseElemZ[0] != 0
                               ? scenario.CourseElemZ[1] / scenario.CourseElemZ[0]
                               : 0;
      scenario.AntennaHeightRatio = ratio > 0 ? ratio : 2.0;
      continue;
    }
    scenario.CaptureEffect = 1;
    scenario.ClearanceArrayDefined = 1;
    scenario.ClearanceElementCount = static_cast<uint8_t>(count);
    // The text is kept before it is converted, so it is still in the result if the conversion
    // raises an error.
    read.box38 = Item(count_line, 5);
    scenario.ClearanceCourseWidthDeg = ReadLocaleNumber(read.box38);
    read.box41 = Item(count_line, 6);
    scenario.ArrayClrCrsSeparation = ReadLocaleNumber(read.box41);
    for (int trace = 1; trace <= 4; ++trace) {
      plot.dblTraceClrWidth[trace] = scenario.ClearanceCourseWidthDeg;
      plot.dblTraceClrCrsSep[trace] = scenario.ArrayClrCrsSeparation;
    }
    ReadGsElements(lines, next, count, count_line, spacing_ft, state,
                   {scenario.ClearanceElemX, scenario.ClearanceElemY, scenario.ClearanceElemZ,
                    scenario.ClearanceCsbAmp, scenario.ClearanceCsbPhase, scenario.ClearanceSboAmp,
                    scenario.ClearanceSboPhase},
                   state.udtAntennaArray[1]);
  }
}

} // namespace

GsArrayFileRead ReadGSARrayFile(SharedState& state, const std::string& strPath) {
  GsArrayFileRead read;
  // Cleared before the file is opened, so it is also 0 after a missing file; only a "CL" block
  // sets it again.
  state.udtScenario.CaptureEffect = 0;
  const auto lines = ReadTextLines(strPath);
  if (!lines) {
    read.failure = "'File not found: " + strPath + "' in ReadGSARrayFile";
    return read;
  }
  // Assumes failure until the reading has finished: an error skips the assignment of 0 and leaves
  // 2. Values already stored in the state are not taken back.
  read.result = 2;
  try {
    ReadGsArrayLines(state, *lines, read);
    read.result = 0;
  } catch (const std::exception& failure) {
    read.failure = std::string("'") + failure.what() + "' in ReadGSARrayFile";
  }
  return read;
}

std::string GetGSArray(int varType) {
  switch (varType) {
  case 1:
    return "Null_Ref";
  case 2:
    return "SB_Ref";
  case 3:
    return "Capt_Eff";
  default:
    return "Error";
  }
}

void GetUserFlightRange(RunSettings& run, const std::string& strPath) {
  const auto lines = ReadTextLines(strPath);
  if (!lines || lines->empty())
    return;
  const int count = static_cast<int>(ReadLocaleNumber(Item(lines->front(), 1)));
  const int code = static_cast<int>(ReadLocaleNumber(Item(lines->front(), 2)));
  if (code < 0 || code > 255)
    throw RunTimeError(kErrOverflow);
  // Starting limits that the first point normally replaces. Without any point they go into the run
  // settings as they are.
  float largest = -1000000.0f;
  float smallest = 1000000.0f;
  double value = 0;
  for (int p = 1; p <= count && p < static_cast<int>(lines->size()); ++p) {
    const std::string& line = (*lines)[static_cast<std::size_t>(p)];
    const double x = static_cast<float>(ReadLocaleNumber(Item(line, 1)));
    const double y = static_cast<float>(ReadLocaleNumber(Item(line, 2)));
    const double z = ReadLocaleNumber(Item(line, 3));
    // For the point (3, 4, 12), code 10 gives the distance 13, code 20 the horizontal distance 5,
    // and codes 2 and 22 the height 12.
    switch (code) {
    case 0:
      value = x;
      break;
    case 1:
      value = y;
      break;
    case 2:
    case 22:
      value = z;
      break;
    case 10:
      value = std::sqrt(x * x + y * y + z * z);
      break;
    case 11:
      value = AngleOfVector(z, std::sqrt(x * x + y * y)) * kDegreesPerRadian;
      break;
    case 12:
    case 21:
      // A point on the z axis has no horizontal direction, so its angle is set to 0.
      value = (x == 0 && y == 0) ? 0 : AngleOfVector(y, x) * kDegreesPerRadian;
      break;
    case 20:
      value = std::sqrt(x * x + y * y);
      break;
    // An unlisted code leaves the value at its initial 0 for every point, so start and stop both
    // become 0.
    default:
      break;
    }
    largest = std::max(largest, static_cast<float>(value));
    smallest = std::min(smallest, static_cast<float>(value));
  }
  // Code 21 splits into coordinate system 2 and variable 1. The settings are written only here, so
  // an error raised earlier leaves them unchanged.
  run.bytFlightCoordSys = static_cast<uint8_t>(code / 10);
  run.bytFlightRefVar = static_cast<uint8_t>(code % 10);
  run.dblFlightStart = code == 0 ? largest : smallest;
  run.dblFlightStop = code == 0 ? smallest : largest;
}

} // namespace tessaly

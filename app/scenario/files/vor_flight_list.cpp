/*
 * Turns a flight text into list lines and table rows in one pass. ChooseSource settles which file
 * supplies the lines; FillVorFlightList then finds the segment count and takes one line per
 * segment. Each segment of the chosen type is converted to the range unit on display, worded by
 * VorSegmentEntry and stored by WriteRow. A failed count or item is noted in one error string and
 * the work goes on, so a filled result can carry an error as well. Table rows beyond the listed
 * entries are not cleared.
 */
#include "scenario/files/vor_flight_list.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include "common/file_resolver.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "navaid/vor_segment_file.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDegree = "\xB0";

// Pads on the left: 10 with "###0.0" and width 7 gives three blanks and "10.0". The decimal sign
// is the locale's.
std::string Piece(double value, const char* pattern, int width) {
  return PadToWidth(FormatWithPattern(value, pattern), width);
}

std::string Number(int running) { return PadToWidth(std::to_string(running), 3); }

// Looks at the last three characters only, in either case, so the dot is not required.
bool EndsWithItl(const std::string& name) {
  return name.size() >= 3 && EqualsIgnoringCase(name.substr(name.size() - 3), "itl");
}

// The lines the flight is read from, or nothing when the list is to stay as it is.
struct FlightSource {
  // For a scenario file the first line is already taken off.
  std::vector<std::string> lines;
  // Only a scenario file is searched for an FP line; the scratch file starts with the segment
  // count.
  bool scenario_file = false;
};

// The one-orbit flight the run settings describe when the scratch flight file is new.
void SetDefaultOrbitSettings(RunSettings& run) {
  run.bytRunType = 1;
  run.dblVorStartAlt = 3000;
  run.dblVorEndAlt = 3000;
  run.dblVorStartRadial = 0;
  run.dblVorEndRadial = 360;
  run.dblVorStartRange = 40;
  run.dblVorStep = 0.01;
}

// The name passed in only decides between the two sources: if it exists, the file read is
// strCurrentDatFile, not strFilename. Nothing is returned when the list must stay as it is, and
// `error` is set then only if the scenario could not be read.
std::optional<FlightSource> ChooseSource(SharedState& state, const std::string& strFilename,
                                         std::string& error) {
  FlightSource source;
  if (!strFilename.empty() && fs::exists(ResolveCaseInsensitive(strFilename))) {
    const std::string& scenario = state.strCurrentDatFile;
    if (scenario.empty() || EndsWithItl(scenario))
      return std::nullopt;
    const fs::path path = ResolveCaseInsensitive(scenario);
    if (!fs::exists(path))
      return std::nullopt;
    std::optional<std::vector<std::string>> lines = ReadTextLines(path);
    if (!lines) {
      error = "File not found";
      return std::nullopt;
    }
    // Tests the start of the line only. A file that begins with an SY record is in the command
    // form and gives no flight here.
    if (!lines->empty() && lines->front().rfind("SY", 0) == 0)
      return std::nullopt;
    // Drops the site line, so that the count, or the search for FP, starts on the second line.
    if (!lines->empty())
      lines->erase(lines->begin());
    source.lines = std::move(*lines);
    source.scenario_file = true;
    return source;
  }
  const fs::path scratch = VorFlightFilePath(state.strAppPath);
  if (!fs::exists(scratch)) {
    const std::string failure = WriteTextLines(scratch, DefaultVorFlightLines());
    if (!failure.empty())
      error = failure;
    SetDefaultOrbitSettings(state.udtRunSettings);
  }
  std::optional<std::vector<std::string>> lines = ReadTextLines(scratch);
  if (!lines) {
    // A failed write above is the cause of a failed read here, so its message is kept.
    if (error.empty())
      error = "File not found";
    // Returns a source without lines rather than nothing: the caller then empties the list and
    // still shows the error.
    return source;
  }
  source.lines = std::move(*lines);
  return source;
}

// Reads a number item; a failed item keeps the value it held and records the failure.
void ReadItem(const std::string& line, int index, double& value, std::string& error) {
  if (const std::optional<double> number = ReadVorSegmentItem(line, index))
    value = *number;
  else if (error.empty())
    error = RunTimeErrorDescription(kErrTypeMismatch);
}

// The ninth item wins over the first: "3 10 5 2000 20 8 2500 0.5 fix" is type 4, not 3. Otherwise
// the first item must be exactly one digit from 1 to 4; "5" or "01" gives 0, and the caller passes
// the line over.
uint8_t SegmentType(std::string& line) {
  if (CountFields(line, " ") > 8 && GetField(line, 9, " ") == "fix")
    return 4;
  const std::string first = GetField(line, 1, " ");
  if (first == "1" || first == "2" || first == "3" || first == "4")
    return static_cast<uint8_t>(first[0] - '0');
  return 0;
}

// `row` must be below kRows, which the caller checks. `number` is the segment's place in the whole
// flight, at most 255 because the count is checked as a byte.
void WriteRow(VorSegmentTables& tables, int row, const VorSegment& s, int number) {
  const auto r = static_cast<std::size_t>(row);
  tables.dblSegStartRadial[r] = s.start_radial;
  tables.dblSegStartRange[r] = s.start_range;
  tables.dblSegStartAlt[r] = s.start_alt;
  tables.dblSegEndRadial[r] = s.end_radial;
  tables.dblSegEndRange[r] = s.end_range;
  tables.dblSegEndAlt[r] = s.end_alt;
  tables.dblSegStep[r] = s.step;
  tables.bytSegType[r] = s.type;
  tables.bytSegNumber[r] = static_cast<uint8_t>(number);
}

} // namespace

// `km` changes the words only, so the ranges must be converted already. An orbit shows one range,
// the start's, and one altitude, the end's; a type other than 1 to 3 is worded as a fix.
std::string VorSegmentEntry(const VorSegment& s, int number, bool km) {
  const char* range_and = km ? " km and" : " nmi and";
  switch (s.type) {
  case 1:
    return "Orbital" + Number(number) + Piece(s.start_range, "###0.0", 7) +
           (km ? " km radius from " : " nmi radius from ") + Piece(s.start_radial, "##0.0", 6) +
           kDegree + "  to " + Piece(s.end_radial, "##0.0", 6) + kDegree + " at" +
           Piece(s.end_alt, "####0.0", 8) + " ft";
  case 2:
    return "Radial" + Number(number) + Piece(s.start_radial, "##0.0", 7) + kDegree +
           " radial from" + Piece(s.start_range, "###0.0", 7) + range_and +
           Piece(s.start_alt, "####0.0", 8) + " ft,  to" + Piece(s.end_range, "###0.0", 7) +
           range_and + Piece(s.end_alt, "####0.0", 8) + " ft";
  case 3:
    return "RNAV" + Number(number) + Piece(s.start_range, "###0.0", 7) + range_and +
           Piece(s.start_radial, "##0.0", 6) + kDegree + " at" + Piece(s.start_alt, "####0.0", 8) +
           " ft,  to" + Piece(s.end_range, "###0.0", 7) + range_and +
           Piece(s.end_radial, "##0.0", 6) + kDegree + " at" + Piece(s.end_alt, "####0.0", 8) +
           " ft";
  default:
    return "Fix" + Number(number) + Piece(s.start_range, "###0.0", 7) +
           (km ? " km radius and " : " nmi radius and ") + Piece(s.start_radial, "##0.0", 6) +
           kDegree + " at" + Piece(s.start_alt, "####0.0", 8) + " ft";
  }
}

VorFlightFill FillVorFlightList(SharedState& state, const std::string& strFilename,
                                uint8_t chosen_type, VorSegmentTables& tables) {
  VorFlightFill fill;
  RunSettings& run = state.udtRunSettings;
  const uint8_t units = run.bytDistUnits;
  const bool km = RangesInKm(units);
  // The files hold nautical miles, and dividing by this gives the range unit on display: 10 nmi
  // become about 18.52 km.
  const double f = NmiPerRangeUnit(units);
  if (run.dblFeetPerUnit == 0)
    run.dblFeetPerUnit = 1;

  std::string error;
  const std::optional<FlightSource> source = ChooseSource(state, strFilename, error);
  if (!source) {
    if (!error.empty())
      fill.error = "'" + error + "' in FillVORFlightTypeList";
    return fill;
  }
  fill.result = VorFlightFillResult::Filled;
  const std::vector<std::string>& lines = source->lines;
  std::size_t next = 0;
  // A TACAN scenario has other records before its flight, so the FP line is looked for, in either
  // case and with blanks before it. An empty file skips the search and counts as a flight without
  // segments.
  if (state.udtScenario.NavaidType == kNavaidTacan && source->scenario_file && !lines.empty()) {
    while (next < lines.size() && UpperCase1252(TrimBlanks(lines[next])).rfind("FP", 0) != 0)
      ++next;
    if (next == lines.size()) {
      fill.result = VorFlightFillResult::TacanFlightMissing;
      return fill;
    }
    // Steps over the FP line itself to the count behind it.
    ++next;
  }
  int count = 0;
  if (next < lines.size()) {
    try {
      // The count must fit a byte: 300 raises an overflow. `count` then stays 0, so the error is
      // reported and no segment is listed.
      count = CheckedByte(std::llround(ReadLocaleNumber(lines[next])));
    } catch (const RunTimeError& failure) {
      ProgramError().Clear();
      error = RunTimeErrorDescription(failure.Number());
    }
    ++next;
  }

  std::array<int, 5> running{};
  // Declared outside the loop, so an item that fails keeps the number of the line before, or 0 on
  // the first line.
  VorSegment values;
  for (int n = 1; n <= count; ++n) {
    if (next >= lines.size()) {
      // A count that promises more lines than the flight holds lists what is there.
      if (error.empty())
        error = "Input past end of file";
      break;
    }
    // A copy, because SegmentType takes a line it may change and the source's lines are const.
    std::string line = lines[next++];
    double* items[] = {&values.start_radial, &values.start_range, &values.start_alt,
                       &values.end_radial,   &values.end_range,   &values.end_alt,
                       &values.step};
    // Item 1 is the type, so items 2 to 8 go to places 0 to 6. This runs before the type is known:
    // lines of other types also feed the carried values and can set the error.
    for (int item = 2; item <= 8; ++item)
      ReadItem(line, item, *items[item - 2], error);
    const uint8_t type = SegmentType(line);
    if (type == 0)
      continue;
    // Counts within the type, for the list text and the table row; `n` counts all lines of the
    // flight.
    const int number = ++running[type];
    // The first line with a known type fixes the choice for the rest of the flight.
    if (chosen_type == kFirstSegmentsType)
      chosen_type = type;
    if (type != chosen_type)
      continue;
    // Works on a copy so that `values` stays in the file's units; a converted range would
    // otherwise carry over to a later line whose item fails.
    VorSegment segment = values;
    segment.type = type;
    segment.start_range /= f;
    segment.end_range /= f;
    // Only an orbit steps in degrees; the other steps are distances and are converted like the
    // ranges.
    if (chosen_type != 1)
      segment.step /= f;
    // A fix has no end of its own, so whatever the line holds there is replaced: radial 10 and
    // range 5 end at 10.1 and 5.1. The 0.1 is added after the conversion, so it is in the display
    // unit.
    if (type == 4) {
      segment.end_radial = segment.start_radial + 0.1;
      segment.end_range = segment.start_range + 0.1;
      segment.end_alt = segment.start_alt;
    }
    // Further segments are counted but neither listed nor stored, so entry i keeps describing
    // table row i.
    if (number > VorSegmentTables::kRows) {
      ++fill.left_out;
      continue;
    }
    fill.entries.push_back(VorSegmentEntry(segment, number, km));
    WriteRow(tables, number - 1, segment, n);
  }
  fill.listed_type = chosen_type;
  if (!error.empty())
    fill.error = "'" + error + "' in FillVORFlightTypeList";
  return fill;
}

} // namespace tessaly

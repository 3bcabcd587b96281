/*
 * Reads what the evaluation of an iteration study needs of one case and tests the case's list line
 * against chosen conditions. A plot file goes through ReadPlotFileBody, which finds the unit line
 * and the rows below it, and ReadOutputFile then scales those rows into a trace. The scenario file
 * beside it is scanned separately for placement texts, which stay strings. CaseMatchesConditions
 * splits a list line with the list-file functions and forms its ILS fields through
 * ConditionEntryOfField, so the comparison is one of displayed text. File failures come back as a
 * false result with a reason, or as the word "error" in the positions.
 */
#include "studies/iteration_case_files.h"

#include <cctype>

#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "studies/iteration_list_file.h"

namespace tessaly {

namespace {

constexpr double kFeetPerMetre = 3.280839895013123;
// Both directions of the conversion use this same whole number, so a file in nautical miles shown
// in nautical miles gets a factor of exactly 1.
constexpr double kFeetPerNauticalMile = 6076;

bool StartsWithBracket(const std::string& line) {
  const std::string trimmed = TrimBlanks(line);
  return !trimmed.empty() && trimmed[0] == '[';
}

// Feet per unit of the plot file's positions, by the second character of the unit
// line's first item: 0 for an angular file.
double FeetPerFileUnit(const std::string& unit_line) {
  const std::string item = PlotItem(unit_line, 1);
  // Character 0 is the opening bracket, as in "(feet)", so a shorter item holds no unit letter and
  // counts as angular.
  if (item.size() < 2)
    return 0;
  switch (std::toupper(static_cast<unsigned char>(item[1]))) {
  case 'N':
    return kFeetPerNauticalMile;
  case 'F':
    return 1;
  case 'M':
    return 1 / 0.3048;
  default:
    return 0;
  }
}

// The path with its last three characters replaced, as the case files are named.
std::string ReplaceExtension3(const std::string& path, const char* extension) {
  // The dot is among the characters kept: "RUNWAY_1.PTS" gives "RUNWAY_1." and then "dat". A path
  // shorter than three characters yields the extension alone.
  return (path.size() >= 3 ? path.substr(0, path.size() - 3) : std::string()) + extension;
}

// A list number: as IterationListNumber reads it, else as far as it reads with a point.
double ListNumber(const std::string& field, bool locale_form) {
  // The field is wrapped as a list of one because IterationListNumber picks its field by position,
  // from 1.
  return IterationListNumber({field}, 1, locale_form).value_or(ReadLeadingNumber(field));
}

} // namespace

bool ReadPlotFileBody(const std::string& path, PlotFileBody& body, std::string& reason) {
  const auto lines = ReadTextLines(ResolveCaseInsensitive(path));
  if (!lines) {
    reason = "plot file " + path + " not found";
    return false;
  }
  std::size_t i = 0;
  // Title lines ahead of the unit line are passed over; a "(" anywhere in a line ends the search.
  while (i < lines->size() && (*lines)[i].find('(') == std::string::npos)
    ++i;
  if (i == lines->size()) {
    reason = "no unit line in " + path;
    return false;
  }
  body.unit_line = (*lines)[i];
  // A body used before loses its old rows here; on the two failures above it is left untouched.
  body.data_lines.clear();
  // The bracket line is not stored, and nothing after it is looked at, so a second trace in the
  // file stays out.
  for (++i; i < lines->size() && !StartsWithBracket((*lines)[i]); ++i)
    body.data_lines.push_back((*lines)[i]);
  return true;
}

std::string PlotItem(const std::string& line, int index) {
  std::string text = line;
  return GetField(text, index, " ");
}

bool ReadPlotNumber(const std::string& text, float& value) {
  try {
    value = ReadLocaleSingle(text);
    return true;
  } catch (const RunTimeError&) {
    // The failed conversion also leaves its mark in the shared error state, which is cleared
    // because a bad number is an ordinary result here. `value` keeps what it held.
    ProgramError().Clear();
    return false;
  }
}

double FeetPerPlotXUnit(uint8_t bytXUnits) {
  switch (bytXUnits) {
  case 1:
    return kFeetPerMetre;
  case 2:
    return kFeetPerNauticalMile;
  case 4:
    return kFeetPerMetre * 1000;
  default:
    return 1;
  }
}

bool ReadOutputFile(const std::string& path, double& width_factor, uint8_t bytXUnits,
                    CaseTrace& trace, std::string& reason) {
  // This happens before the file is opened, so the caller's zero becomes 1 even when the read then
  // fails.
  if (width_factor == 0)
    width_factor = 1;
  PlotFileBody body;
  if (!ReadPlotFileBody(path, body, reason))
    return false;
  // From file unit to feet to plot unit: a file in nautical miles on a metre axis gives 6076 /
  // 3.28084, about 1851.96. An angular file gives 0, so its X values collapse to 0 while Y is
  // still scaled.
  const double factor = FeetPerFileUnit(body.unit_line) / FeetPerPlotXUnit(bytXUnits);
  trace = {};
  for (const std::string& line : body.data_lines) {
    const std::string item1 = PlotItem(line, 1), item2 = PlotItem(line, 2);
    // A blank row or one with a single item is skipped, not refused. Items past the second are not
    // read.
    if (item1.empty() || item2.empty())
      continue;
    float x = 0, y = 0;
    // One bad number fails the whole file. The trace may then hold the rows before it, but its
    // count is still 0.
    if (!ReadPlotNumber(item1, x) || !ReadPlotNumber(item2, y)) {
      reason = "no number in \"";
      reason += TrimBlanks(line) + "\" of " + path;
      return false;
    }
    trace.sngTraceX.push_back(static_cast<float>(x * factor));
    trace.sngTraceY.push_back(static_cast<float>(y * width_factor));
  }
  trace.lngTraceCount = static_cast<int32_t>(trace.sngTraceX.size());
  return true;
}

void ReadCaseScenarioValues(const std::string& plot_path, bool vor, CaseScenarioValues& values) {
  const auto lines = ReadTextLines(ResolveCaseInsensitive(ReplaceExtension3(plot_path, "dat")));
  if (!lines) {
    values.position1 = values.position2 = "error";
    return;
  }
  if (vor) {
    if (lines->size() < 4)
      return;
    // In "G 1 100.00 -25.00 0" items 3 and 4 are the offsets 100.00 and -25.00.
    values.position1 = PlotItem((*lines)[3], 3);
    values.position2 = PlotItem((*lines)[3], 4);
    values.height_change.assign(1, '0');
    values.rotation.assign(1, '0');
    return;
  }
  // "CM" lines work in pairs: the first names the scatterer file, the second holds the include
  // flag and the placement. `pending` tells which of the two comes next.
  bool pending = false;
  std::string pending_line;
  for (std::size_t i = 0; i < lines->size(); ++i) {
    const std::string line = TrimBlanks((*lines)[i]);
    if (line.rfind("CO", 0) == 0) {
      if (i + 1 < lines->size())
        values.array_name = PlotItem((*lines)[i + 1], 5);
      if (i + 2 < lines->size()) {
        const std::string& position = (*lines)[i + 2];
        values.array_x = PlotItem(position, 1);
        values.array_y = PlotItem(position, 2);
        values.array_height = PlotItem(position, 3);
        values.array_rotation = PlotItem(position, 4);
      }
      // With the loop's own step this passes both lines of the array record, so neither is tested
      // for "CO" or "CM".
      i += 2;
    } else if (line.rfind("CM", 0) == 0) {
      if (!pending) {
        pending = true;
        pending_line = line;
      } else if (PlotItem(line, 2) == "1") {
        values.position1 = PlotItem(line, 3);
        values.position2 = PlotItem(line, 4);
        values.rotation = PlotItem(line, 5);
        values.height_change = PlotItem(line, 6);
        const std::string file = PlotItem(pending_line, 2);
        // The name ends at the first dot, so "HANGAR.big.SCT" gives "HANGAR"; a name without a dot
        // stays whole.
        values.scatterer_name = file.substr(0, file.find('.'));
        // The first pair flagged "1" ends the scan, so an array record below it would not be read.
        return;
      } else {
        // A pair with another flag is dropped, and the next "CM" line starts a new pair.
        pending = false;
      }
    }
  }
  // No included pair was found. Array values read on the way stay in place.
  values.position1 = values.position2 = "error";
}

std::string ConditionEntryOfField(int list, const std::string& field, double dblFeetPerUnit,
                                  bool locale_form) {
  // A zero unit would divide by zero below, so it counts as feet.
  const double feet_per_unit = dblFeetPerUnit == 0 ? 1 : dblFeetPerUnit;
  switch (list) {
  case 0:
  case 1:
  case 5:
  case 6:
    return FormatWithPattern(ListNumber(field, locale_form) / feet_per_unit, "#####0.00#");
  case 12:
    return FormatWithPattern(ListNumber(field, locale_form) / feet_per_unit, "#####0.0000#");
  case 3:
  case 4:
  case 9:
    return field;
  default:
    // The zero entry is this fixed text with a point in either locale, so "0,00" read in the
    // user's form also becomes "0.00". A nonzero field keeps its own spelling, as "-1.5" does.
    return field.empty() || ListNumber(field, locale_form) == 0 ? "0.00" : field;
  }
}

int16_t CaseMatchesConditions(const std::string& line, const ConditionValues& values, bool vor,
                              const std::string& delimiter, double dblFeetPerUnit,
                              bool locale_form) {
  const std::vector<std::string> fields = IterationListFields(line, delimiter);
  const int first = vor ? 1 : 0, last = vor ? 5 : 12;
  for (int i = first; i <= last; ++i) {
    const std::string& value = values[static_cast<std::size_t>(i)];
    if (value == "(Any)")
      continue;
    // ILS value 0 is field 3, after the path and the run type; VOR value 1 is field 3 too, the
    // scatterer name. A field beyond the end of the line reads as an empty text.
    const std::string field =
        IterationListText(fields, static_cast<std::size_t>(vor ? i + 2 : i + 3));
    const std::string shown =
        vor ? field : ConditionEntryOfField(i, field, dblFeetPerUnit, locale_form);
    // The texts must be equal character by character: "100.00" in feet no longer matches once the
    // display unit is metres and the field is shown as "30.48".
    if (shown != value)
      return 0;
  }
  return 1;
}

} // namespace tessaly

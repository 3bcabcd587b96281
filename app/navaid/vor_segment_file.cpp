/*
 * Reads and writes the segment lines of the VOR flight file and translates them to and from the
 * scenario form. Writing pads formatted items to the widths in kVorSegmentFields, while reading
 * splits at blanks and ignores the columns, so a line survives the round trip only if blanks
 * remain between its items. Numbers are read with a comma or a point as decimal sign. A fix is
 * code 4 in the flight file and an orbit with a closing word "fix" in the scenario form, and two
 * functions convert between them. The path helpers locate the file and its copy.
 */
#include "navaid/vor_segment_file.h"

#include <cmath>

#include "common/file_resolver.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"

namespace tessaly {
namespace {

constexpr std::string_view kFixWord = "fix";

// The index order is that of kVorSegmentFields and of the items on the line; the three must change
// together.
double ItemValue(const VorSegmentLine& s, int item) {
  const double values[8] = {static_cast<double>(s.test_type),
                            s.start_radial,
                            s.start_dme,
                            s.start_altitude,
                            s.end_radial,
                            s.end_dme,
                            s.end_altitude,
                            s.step};
  return values[item];
}

// Item 0 has no slot, because the type is a uint8_t and not a double. Callers must pass 1 to 7, or
// a null pointer is dereferenced.
double& ItemSlot(VorSegmentLine& s, int item) {
  double* slots[8] = {nullptr,       &s.start_radial, &s.start_dme,    &s.start_altitude,
                      &s.end_radial, &s.end_dme,      &s.end_altitude, &s.step};
  return *slots[item];
}

std::string ItemText(const VorSegmentLine& s, int item) {
  return FormatWithPattern(ItemValue(s, item), kVorSegmentFields[item].pattern);
}

} // namespace

// The first comma becomes a point before parsing; a further comma stays in the text.
std::optional<double> ReadVorFlightNumber(std::string_view text) {
  std::string point_form(text);
  const std::size_t comma = point_form.find(',');
  if (comma != std::string::npos)
    point_form[comma] = '.';
  return ReadPointOrLocaleNumber(point_form);
}

// The index counts from 1 here, while kVorSegmentFields and the item numbers of
// VorSegmentItemsTooWide count from 0.
std::optional<double> ReadVorSegmentItem(std::string_view line, int index) {
  std::string text(line);
  return ReadVorFlightNumber(GetField(text, index, " "));
}

std::string FormatVorSegmentLine(const VorSegmentLine& segment) {
  std::string line;
  for (int item = 0; item < 8; ++item)
    line += PadToWidth(ItemText(segment, item), kVorSegmentFields[item].width);
  return line;
}

// A text must be at least one character shorter than its field to leave a blank. In a range field
// of 7, "999.99" has 6 characters and fits, while "1000.00" has 7 and is reported. The type is
// skipped, as no item stands before it.
std::vector<int> VorSegmentItemsTooWide(const VorSegmentLine& segment) {
  std::vector<int> too_wide;
  for (int item = 1; item < 8; ++item)
    if (static_cast<int>(ItemText(segment, item).size()) >= kVorSegmentFields[item].width)
      too_wide.push_back(item);
  return too_wide;
}

std::string VorCountLine(int count) {
  std::string line(1, ' ');
  line.append(std::to_string(count));
  line.push_back(' ');
  return line;
}

std::optional<int> ReadVorCountLine(std::string_view line) {
  const std::optional<double> value = ReadVorFlightNumber(line);
  // The range is checked before the cast to int; a fraction such as 1.5 fails the comparison with
  // its floor.
  if (!value || *value != std::floor(*value) || *value < 0 || *value > 32767)
    return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<VorSegmentItems> SplitVorSegmentLine(std::string_view line) {
  std::string text(line);
  const int count = CountFields(text, " ");
  if (count < 8)
    return std::nullopt;
  VorSegmentItems split;
  for (int item = 0; item < 8; ++item) {
    split.items[item] = GetField(text, item + 1, " ");
    // The radials go to the editor's cells as they stand: in the form the user types here.
    NormalizeDecimal(split.items[item]);
    // Reading after the sign was localized is harmless, because ReadVorFlightNumber takes a comma
    // as a point.
    const std::optional<double> value = ReadVorFlightNumber(split.items[item]);
    if (!value)
      return std::nullopt;
    if (item == 0) {
      // The type must be whole and fit a uint8_t before it is narrowed; the other items have no
      // range check here.
      if (*value != std::floor(*value) || *value < 0 || *value > 255)
        return std::nullopt;
      split.value.test_type = static_cast<uint8_t>(*value);
    } else {
      ItemSlot(split.value, item) = *value;
    }
  }
  // A ninth item other than "fix" does not make the line invalid, it just leaves the mark unset.
  split.fix_word = count >= 9 && GetField(text, 9, " ") == kFixWord;
  return split;
}

// The word must be the very end of the line; a blank after it makes this false.
bool EndsWithFixWord(std::string_view line) { return line.ends_with(kFixWord); }

std::string FlightLineFromScenario(std::string line) {
  if (!EndsWithFixWord(line))
    return line;
  // The first three characters are replaced, so the columns behind them keep their places. The min
  // keeps substr from throwing on a short line.
  return "  4" + line.substr(std::min<std::size_t>(3, line.size()));
}

std::string ScenarioLineFromFlight(const std::string& line) {
  if (line.size() < 3 || line[2] != '4')
    return line;
  // Trimming puts the type digit first, so copying from position 1 drops it, and it removes
  // closing blanks that would hide an existing "fix". A line from FlightLineFromScenario thus gets
  // its word back once and not twice.
  const std::string trimmed = TrimBlanks(line);
  std::string segment = "  1";
  segment.append(trimmed, 1);
  if (!EndsWithFixWord(segment))
    segment.append("    fix");
  return segment;
}

bool RangesInKm(uint8_t bytDistUnits) { return !(bytDistUnits == 0 || bytDistUnits == 2); }

double NmiPerRangeUnit(uint8_t bytDistUnits) {
  // Feet per kilometre over feet per nautical mile, about 0.54: a range of 10 km is about 5.4 nmi.
  return RangesInKm(bytDistUnits) ? 3280.839895013123 / 6076 : 1.0;
}

std::vector<std::string> DefaultVorFlightLines() {
  // Its own narrower columns, kept as users' files have always had them.
  std::string orbit = "   1   0.0 10.00  3000.0 360.0 10.00  3000.0  0.100";
  // The literal is written with points, so a comma locale needs its decimal signs exchanged.
  if (DecimalSymbol() == ",")
    for (char& c : orbit)
      if (c == '.')
        c = ',';
  return {VorCountLine(1), orbit};
}

std::filesystem::path VorFlightFilePath(const std::string& strAppPath) {
  return ResolveInFolder(ResolveInFolder(strAppPath, "scratch"), "VORFlight.tmp");
}

std::filesystem::path VorFlightCopyPath(const std::string& strAppPath,
                                        const std::string& strCurrentDatFile) {
  const std::filesystem::path scenario(strCurrentDatFile);
  const std::string name = scenario.stem().string() + ".vft";
  if (!strCurrentDatFile.empty()) {
    const std::filesystem::path beside = ResolveInFolder(scenario.parent_path(), name);
    // The overload with an error code reports a failed lookup as false instead of throwing, and
    // the scratch path is then used.
    std::error_code error;
    if (std::filesystem::is_regular_file(beside, error))
      return beside;
  }
  return ResolveInFolder(ResolveInFolder(strAppPath, "scratch"), name);
}

} // namespace tessaly

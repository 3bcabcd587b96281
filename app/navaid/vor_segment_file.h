// The VOR and TACAN flight file scratch/VORFlight.tmp and its ".vft" copy: a count line,
// then one fixed-column segment line per flight segment. This is the one home of the
// segment line: the flight editor, the scenario reader and writer and the panel's segment
// list take the file's place, its lines and the fix marks from here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// Type codes of the flight file. A scenario file knows no fix: it carries a fix as an
// orbit followed by the word "fix".
enum VorSegmentType : uint8_t {
  kSegmentOrbital = 1,
  kSegmentRadial = 2,
  kSegmentRnav = 3,
  kSegmentFix = 4,
};

// One segment: radials in degrees, ranges in nautical miles, altitudes in feet; the step
// in degrees for an orbit or a fix, in nautical miles for a radial or RNAV leg.
struct VorSegmentLine {
  uint8_t test_type = 0;
  double start_radial = 0;
  double start_dme = 0;
  double start_altitude = 0;
  double end_radial = 0;
  double end_dme = 0;
  double end_altitude = 0;
  double step = 0;
};

// Widths and number patterns of the eight items; together 55 characters.
struct VorSegmentField {
  int width;
  const char* pattern;
};
inline constexpr VorSegmentField kVorSegmentFields[8] = {
    {3, "0"},      {7, "##0.0"}, {7, "#0.00"},   {8, "####0.0"},
    {7, "###0.0"}, {7, "#0.00"}, {8, "####0.0"}, {8, "##0.000"},
};

// Segment lines per file that the editor writes (its grid rows 1 to 20).
inline constexpr int kVorFileSegmentRows = 20;

// The 55-character line; a value as wide as its field touches its neighbour.
std::string FormatVorSegmentLine(const VorSegmentLine& segment);
// The items of `segment` whose formatted text fills its field and so would run into the
// item before it (indices 1 to 7, as in kVorSegmentFields); empty when the line splits.
std::vector<int> VorSegmentItemsTooWide(const VorSegmentLine& segment);

// " N ": a whole number printed to a text file, a blank on either side.
std::string VorCountLine(int count);
// The whole line as a number; nothing when it is not a whole number from 0 to 32767.
std::optional<int> ReadVorCountLine(std::string_view line);

// A number of the flight file as a program under either locale wrote it. Its items stand
// apart by blanks and carry no digit grouping, so a comma is a decimal sign as much as a
// point: a file written under a comma locale reads alike under a point locale and the other
// way round. Nothing when the text is not wholly one number.
std::optional<double> ReadVorFlightNumber(std::string_view text);
// Item `index` (from 1) of a segment line split at blanks, read by ReadVorFlightNumber.
std::optional<double> ReadVorSegmentItem(std::string_view line, int index);

// A segment line split at blanks: eight numbers as ReadVorFlightNumber reads them (item 1
// whole), and a ninth item "fix" when the line carries one. Nothing when an item is missing
// or no number.
struct VorSegmentItems {
  VorSegmentLine value;
  std::string items[8]; // the items as they stand, with the locale's decimal sign
  bool fix_word = false;
};
std::optional<VorSegmentItems> SplitVorSegmentLine(std::string_view line);

// A line that ends in the word "fix": a fix as the scenario files carry it.
bool EndsWithFixWord(std::string_view line);
// A scenario file's segment line as the flight file holds it: a fix gets the code 4 in
// its first three characters, the word "fix" stays at its end.
std::string FlightLineFromScenario(std::string line);
// A flight-file line as the computation takes it: a fix (character 3 is "4") becomes an
// orbit marked "fix".
std::string ScenarioLineFromFlight(const std::string& line);

// Nautical miles per display range unit: 1 for feet and nmi, 3280.839895013123 / 6076
// for metres and km (ranges are shown in km there).
double NmiPerRangeUnit(uint8_t bytDistUnits);
bool RangesInKm(uint8_t bytDistUnits);

// The one-orbit flight written when there is none: 10 nmi, 3000 ft, radials 0 to 360 in
// steps of 0.1 degree, with the locale's decimal separator.
std::vector<std::string> DefaultVorFlightLines();

// <program folder>/scratch/VORFlight.tmp, letter case as found.
std::filesystem::path VorFlightFilePath(const std::string& strAppPath);
// <scenario folder>/<scenario name>.vft when that file exists, else
// <program folder>/scratch/<scenario name>.vft.
std::filesystem::path VorFlightCopyPath(const std::string& strAppPath,
                                        const std::string& strCurrentDatFile);

} // namespace tessaly

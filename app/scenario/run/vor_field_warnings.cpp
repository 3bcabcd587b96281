/*
 * Turns the warnings at the end of a VOR result listing into one-line texts that name the
 * scatterer's file and the stretches of points left out. ReadListingWarnings finds the warnings,
 * ReadSegmentPositions supplies the azimuth or distance of each point, ScattererFile looks the
 * scatterer up in the computation input, and VorFieldWarnings joins the three.
 * VorNotComputedStretches parses those texts back into numbers, so the wording built in one is a
 * format the other depends on, and the two must change together. RecordVorFieldWarnings applies
 * this to the files beside a scenario and keeps the result in the note.
 */
#include "scenario/run/vor_field_warnings.h"

#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <utility>

#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "scenario/files/scat_cards.h"
#include "scenario/run/not_computed_note.h"
#include "scenario/run/vor_output_listing.h"

namespace tessaly {
namespace {

// Test types as the listing numbers them. Any other type is treated as a plain distance.
constexpr int kOrbital = 1;
constexpr int kRnav = 3;

// One warning of the listing: its two lines joined, the scatterer and segment it names and
// the stretches of points that follow it.
struct ListingWarning {
  std::string text;
  std::string word; // "plate" or "cylinder"
  int scatterer = 0;
  int segment = 0;
  // First and last point of each stretch, counted from 1 and both included.
  std::vector<std::pair<int, int>> points;
};

std::optional<int> WholeNumber(const std::string& text) {
  // Digits only: a sign, blank or decimal point is refused. Nine digits at most keep std::stoi
  // within int, since 999999999 is below 2147483647.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoi(text);
}

// "WARNING! <pct> % of reflective <word> <n> is not facing" / "the system on segment <s>.
// Part or all of the field is not calculated." / "Points <a> to <b>" ...
std::vector<ListingWarning> ReadListingWarnings(const std::vector<std::string>& lines) {
  std::vector<ListingWarning> warnings;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::vector<std::string> items = CardItems(lines[n]);
    // The words are counted from 0: in "WARNING! 80.0 % of reflective plate 2 is not facing" item
    // 5 is "plate" and item 6 is the scatterer number. A warning on the last line has no second
    // line to read and is passed over.
    if (items.size() < 10 || items[0] != "WARNING!" || items[3] != "of" ||
        items[4] != "reflective" || n + 1 >= lines.size())
      continue;
    const std::vector<std::string> next = CardItems(lines[n + 1]);
    const std::optional<int> scatterer = WholeNumber(items[6]);
    if (!scatterer || next.size() < 5 || next[2] != "on" || next[3] != "segment")
      continue;
    std::string segment_text = next[4];
    // The number ends its sentence, as in "segment 1.", and WholeNumber would refuse the full
    // stop.
    if (!segment_text.empty() && segment_text.back() == '.')
      segment_text.pop_back();
    const std::optional<int> segment = WholeNumber(segment_text);
    if (!segment)
      continue;
    ListingWarning warning{
        TrimBlanks(lines[n]) + " " + TrimBlanks(lines[n + 1]), items[5], *scatterer, *segment, {}};
    // Steps past the two lines of the warning to its first "Points" line.
    n += 2;
    for (; n < lines.size(); ++n) {
      const std::vector<std::string> stretch = CardItems(lines[n]);
      if (stretch.size() != 4 || stretch[0] != "Points" || stretch[2] != "to")
        break;
      const std::optional<int> first = WholeNumber(stretch[1]);
      const std::optional<int> last = WholeNumber(stretch[3]);
      // A stretch with an unreadable number is dropped, but the stretches after it are still read.
      if (first && last)
        warning.points.emplace_back(*first, *last);
    }
    --n;
    warnings.push_back(std::move(warning));
  }
  return warnings;
}

// The positions of every segment's points and its test type, from the listing's blocks.
struct SegmentPositions {
  int test_type = 0;
  std::vector<double> positions;
};

std::map<int, SegmentPositions> ReadSegmentPositions(const std::vector<std::string>& lines) {
  std::map<int, SegmentPositions> segments;
  VorListingReader reader(lines);
  reader.SkipToFirstSegment();
  try {
    // The loop has no end of its own: it relies on the reader throwing once no further block can
    // be read. Segments are numbered by their order in the listing.
    for (int segment = 1;; ++segment) {
      const int points = reader.BeginSegment();
      // The entry is made only after BeginSegment succeeded, but before its points are read. A
      // block that breaks off midway therefore stays with fewer positions than announced, which
      // StretchText allows for.
      SegmentPositions& read = segments[segment];
      read.test_type = reader.TestType();
      for (int point = 0; point < points; ++point)
        read.positions.push_back(reader.PointRow().at(0));
      reader.EndSegment();
    }
  } catch (const std::exception&) {
    // the blocks end where a values row no longer reads
  }
  return segments;
}

// The name of scatterer `number` of the run: the file of its group in the computation input,
// and which of the file's records it is when the file holds several.
std::string ScattererFile(const std::vector<std::string>& scenario, int number) {
  std::size_t line = 1; // the site line
  if (line >= scenario.size())
    return {};
  const std::vector<std::string> site = CardItems(scenario[line]);
  const std::optional<int> segments = WholeNumber(site.empty() ? std::string() : site[0]);
  // Skips the site line and one line per segment. With one segment the first group is at index 1 +
  // 1 + 1 = 3.
  line += 1 + static_cast<std::size_t>(segments.value_or(0));
  int counted = 0;
  while (line < scenario.size()) {
    const std::vector<std::string> items = CardItems(scenario[line]);
    const std::optional<int> records = items.size() >= 2 ? WholeNumber(items[0]) : std::nullopt;
    if (!records)
      return {};
    // Only groups whose second item is 1 take part in the scatterer numbering. With groups of 1
    // record (on), 1 (off) and 2 (on), scatterer 2 is compared with 1 + 2 at the third group and
    // becomes record 2 - 1 = 1 of its file.
    if (items[1] == "1" && number <= counted + *records) {
      const std::string file = GetQuotedField(scenario[line], 1);
      if (*records == 1)
        return file;
      return "record " + std::to_string(number - counted) + " of " + file;
    }
    if (items[1] == "1")
      counted += *records;
    // A group takes its own line and two lines per record, so excluded groups have to be stepped
    // over by their full length too.
    line += 1 + 2 * static_cast<std::size_t>(*records);
  }
  return {};
}

std::string PositionText(double value, int test_type) {
  if (test_type == kOrbital) {
    // An orbit may run past north: 365 becomes 5.0, while exactly 360 stays 360.0.
    if (value > 360.0)
      value = std::fmod(value, 360.0);
    return FormatWithPattern(value, "0.0");
  }
  return FormatWithPattern(value, "0.00");
}

std::string StretchText(const std::pair<int, int>& points, const SegmentPositions* segment) {
  std::string text = std::to_string(points.first) + "-" + std::to_string(points.second);
  // Without positions for the whole stretch the text is just the point numbers, such as "1-2". The
  // lower bound is checked before the cast to an unsigned type.
  if (segment == nullptr || points.first < 1 || points.second < points.first ||
      static_cast<std::size_t>(points.second) > segment->positions.size())
    return text;
  const double first = segment->positions[static_cast<std::size_t>(points.first - 1)];
  const double last = segment->positions[static_cast<std::size_t>(points.second - 1)];
  const int type = segment->test_type;
  const char* what = type == kOrbital ? "azimuth "
                     : type == kRnav  ? "distance to go "
                                      : "distance ";
  const char* unit = type == kOrbital ? " deg" : " nmi";
  return text + " (" + what + PositionText(first, type) + " to " + PositionText(last, type) + unit +
         ")";
}

std::string Capitalised(std::string word) {
  if (!word.empty())
    word[0] = UpperChar1252(word[0]);
  return word;
}

} // namespace

std::vector<std::string> VorFieldWarnings(const std::vector<std::string>& listing_lines,
                                          const std::vector<std::string>& scenario_lines) {
  const std::vector<ListingWarning> read = ReadListingWarnings(listing_lines);
  // Most of the work below is needed only when there is something to report, so a listing without
  // warnings skips it.
  if (read.empty())
    return {};
  const std::map<int, SegmentPositions> segments = ReadSegmentPositions(listing_lines);
  std::vector<std::string> warnings;
  for (const ListingWarning& warning : read) {
    std::string line = warning.text;
    const std::string file = ScattererFile(scenario_lines, warning.scatterer);
    line += "  " + Capitalised(warning.word) + " " + std::to_string(warning.scatterer);
    // When the file is not known the sentence still reads on: "Plate 2 not computed at points
    // ...".
    if (!file.empty())
      line += " is " + file + ";";
    // VorNotComputedStretches searches for this phrase, and reads a stretch only behind "points "
    // or ", ".
    line += " not computed at points ";
    const auto segment = segments.find(warning.segment);
    for (std::size_t n = 0; n < warning.points.size(); ++n)
      line +=
          (n == 0 ? "" : ", ") +
          StretchText(warning.points[n], segment == segments.end() ? nullptr : &segment->second);
    warnings.push_back(line + ".");
  }
  return warnings;
}

std::vector<VorNotComputedStretch>
VorNotComputedStretches(const std::vector<std::string>& warnings) {
  static const std::regex kSegment(R"(the system on segment (\d+)\.)");
  // Matches "1-2" and "4-5" in "points 1-2 (azimuth 350.0 to 355.0 deg), 4-5 (...)". The positions
  // in brackets are joined by "to", so they are not taken for a stretch.
  static const std::regex kPoints(R"((?:points |, )(\d+)-(\d+))");
  std::vector<VorNotComputedStretch> stretches;
  for (const std::string& warning : warnings) {
    std::smatch segment;
    const std::size_t at = warning.find("not computed at points ");
    if (!std::regex_search(warning, segment, kSegment) || at == std::string::npos)
      continue;
    // The search starts behind the file name, so a name containing something like ", 1-2" adds no
    // stretch. The text is kept in a variable because the regex iterators point into it.
    const std::string tail = warning.substr(at);
    for (auto match = std::sregex_iterator(tail.begin(), tail.end(), kPoints);
         match != std::sregex_iterator(); ++match)
      stretches.push_back({std::stoi(segment[1]), std::stoi((*match)[1]), std::stoi((*match)[2])});
  }
  return stretches;
}

std::filesystem::path VorListingPath(const std::string& scenario) {
  return ResolveInFolder(FolderFromPath(scenario), FileNameFromPath(scenario, 0) + ".prn");
}

std::vector<std::string> RecordVorFieldWarnings(const std::string& scenario, std::string& error) {
  const std::optional<std::vector<std::string>> listing = ReadTextLines(VorListingPath(scenario));
  const std::optional<std::vector<std::string>> input =
      ReadTextLines(ResolveCaseInsensitive(scenario));
  // A missing input costs only the file names in the texts. A missing listing gives no warnings,
  // and the empty list is still passed on so that an earlier note does not survive.
  const std::vector<std::string> warnings =
      listing ? VorFieldWarnings(*listing, input.value_or(std::vector<std::string>{}))
              : std::vector<std::string>{};
  error = KeepNotComputedNote(scenario, warnings);
  return warnings;
}

std::string VorFieldWarningsMessage(const std::string& scenario,
                                    const std::vector<std::string>& warnings) {
  std::string text = FileNameFromPath(scenario, 1) + ": the field was not computed in full.\n\n";
  for (const std::string& warning : warnings)
    text += warning + "\n";
  text += "\nThe VOR plate and cylinder models compute the reflection from a scatterer's lit "
          "face only. Behind it (its shadow and the forward scatter) nothing is computed, and the "
          "bearing error there leaves the scatterer out: it does not show that the scatterer is "
          "harmless. The plot marks these stretches on its X axis.";
  return text;
}

} // namespace tessaly

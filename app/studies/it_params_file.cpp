/*
 * Turns iteration settings into the text of a set-up file and back, and derives that file's path
 * from a scenario's path. Writer and reader walk the same sequence: title, option word, facility
 * ranges, facility types, scatterer ranges; the writer may add a tail of chosen rows that the
 * reader leaves alone. Disk access is left to the caller, since bytes go in and out as strings.
 * The reader fills a copy of the settings and hands it over after the last range has parsed, which
 * is why a refused text leaves the caller's record as it was.
 */
#include "studies/it_params_file.h"

#include <cmath>
#include <cstdint>

#include "common/number_text.h"
#include "common/paths.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

// Bounds the type count for writer and reader alike. The count drives the indexes into
// intItFacTypes, 1 to 50 at most, so it is checked before the array is walked.
constexpr int kMaxFacilityTypes = 50;
constexpr int16_t kOptionStepThroughScatterers = 1024;

// One range of the file: the flag of the iterated quantity and start, stop, increment.
struct RangeLine {
  uint8_t flag = 0;
  double start = 0, stop = 0, increment = 0;
};

// The flag is the bit's own value, so an iterated scatterer X line starts with 16 and an idle one
// with 0. A printed number ends in a blank, which keeps the flag apart from a negative start: 16
// and -100 give " 16 -100 ".
std::string RangeText(int flag, double start, double stop, double increment) {
  std::string line = WritePrintNumber(flag) + WritePrintNumber(start);
  AppendPrintZone(line, WritePrintNumber(stop));
  AppendPrintZone(line, WritePrintNumber(increment));
  return line;
}

std::vector<std::string> BlankSeparated(const std::string& line) {
  std::vector<std::string> items;
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos)
      return items;
    const std::size_t end = line.find_first_of(" \t", at);
    items.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
    // After the last item this is npos; a search from there finds nothing, so the next pass
    // returns.
    at = end;
  }
}

// A number written with the locale's separator, or saved under the other locale.
std::optional<double> FileNumber(const std::string& item) { return ReadScenarioNumber(item); }

// A whole number within [low, high], rounded as the file's reader converts it.
std::optional<int32_t> WholeNumber(const std::string& item, int32_t low, int32_t high) {
  const std::optional<double> value = FileNumber(item);
  if (!value)
    return std::nullopt;
  // Rounding comes before the range check, so 255.4 passes a limit of 255. In the default rounding
  // mode halves go to the even neighbour, 2.5 to 2. The check is made on the double because
  // casting one outside int32_t is undefined.
  const double rounded = std::nearbyint(*value);
  if (rounded < low || rounded > high)
    return std::nullopt;
  return static_cast<int32_t>(rounded);
}

// A flag other than 0 counts as the line's own bit: a hand-edited flag that held other bits
// would mark other quantities iterated, and the next save would write them so.
std::optional<RangeLine> ReadRange(const std::string& line, uint8_t bit) {
  const std::vector<std::string> items = BlankSeparated(line);
  // Items after the fourth are ignored.
  if (items.size() < 4)
    return std::nullopt;
  const std::optional<int32_t> flag = WholeNumber(items[0], 0, 255);
  const std::optional<double> start = FileNumber(items[1]);
  const std::optional<double> stop = FileNumber(items[2]);
  const std::optional<double> increment = FileNumber(items[3]);
  if (!flag || !start || !stop || !increment)
    return std::nullopt;
  return RangeLine{static_cast<uint8_t>(*flag != 0 ? bit : 0), *start, *stop, *increment};
}

} // namespace

std::filesystem::path ItParamsPath(const std::string& dat_file) {
  const std::filesystem::path path(dat_file);
  std::string name = path.filename().string();
  // Without a dot, find gives npos and substr keeps the whole name.
  name = name.substr(0, name.find('.'));
  return path.parent_path() / (name + ".itp");
}

std::optional<std::string> ItParamsBytes(const IterSettings& settings, const std::string& base_name,
                                         const std::vector<std::string>& scat_list_lines) {
  const IterSettings& s = settings;
  const uint8_t mask = s.bytItParamMask;
  std::vector<std::string> lines;
  lines.push_back("Iteration Parameters for file " + base_name);
  // Besides dropping the DU bits, the mask turns a negative int16_t word into its unsigned value:
  // -32609 is written as 32927, and ReadItParamsBytes converts it back.
  lines.push_back(WritePrintNumber(s.intItOptions & kItParamsOptionMask));
  lines.push_back("FACILITY");
  lines.push_back(RangeText(mask & 1, s.dblItFacXStart, s.dblItFacXStop, s.dblItFacXInc));
  lines.push_back(RangeText(mask & 2, s.dblItFacYStart, s.dblItFacYStop, s.dblItFacYInc));
  lines.push_back(RangeText(mask & 4, s.dblItFacRotStart, s.dblItFacRotStop, s.dblItFacRotInc));
  if ((mask & 8) == 8) {
    // Entry 0 is the count and the types start at entry 1. With bit 8 clear the stored count is
    // not looked at.
    const int count = s.intItFacTypes[0];
    if (count < 0 || count > kMaxFacilityTypes)
      return std::nullopt;
    lines.push_back("8 " + WritePrintNumber(count));
    for (int i = 1; i <= count; ++i)
      lines.push_back(WritePrintNumber(s.intItFacTypes[i]));
  } else {
    lines.push_back("0 0");
  }
  lines.push_back("SCATTERER");
  lines.push_back(RangeText(mask & 16, s.dblItScatXStart, s.dblItScatXStop, s.dblItScatXInc));
  lines.push_back(RangeText(mask & 32, s.dblItScatYStart, s.dblItScatYStop, s.dblItScatYInc));
  lines.push_back(RangeText(mask & 64, s.dblItScatZStart, s.dblItScatZStop, s.dblItScatZInc));
  lines.push_back(
      RangeText(mask & 128, s.dblItScatAngleStart, s.dblItScatAngleStop, s.dblItScatAngleInc));
  // A count of 0, or bit 1024, ends the file after the angle line. Otherwise the size check must
  // come before the insert, whose iterator range would run past the end of a shorter list.
  if (s.bytItScatCount != 0 && (s.intItOptions & kOptionStepThroughScatterers) == 0) {
    if (scat_list_lines.size() < s.bytItScatCount)
      return std::nullopt;
    lines.push_back(WritePrintNumber(s.bytItScatCount));
    lines.insert(lines.end(), scat_list_lines.begin(), scat_list_lines.begin() + s.bytItScatCount);
  }
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  return bytes;
}

std::optional<ItParamsRead> ReadItParamsBytes(const std::string& bytes, IterSettings& settings) {
  const std::vector<std::string> lines = SplitTextLines(bytes);
  std::size_t next = 0;
  // Each call hands out one line and moves the reading position, or gives null at the end. The
  // title and the two headings are consumed by bare calls that do not look at their text.
  const auto line = [&]() -> const std::string* {
    return next < lines.size() ? &lines[next++] : nullptr;
  };
  // Starting from the caller's settings keeps what the text does not supply, such as
  // bytItScatCount.
  IterSettings read = settings;
  ItParamsRead result;
  if (line() == nullptr)
    return std::nullopt;
  const std::string* options_line = line();
  if (options_line == nullptr)
    return std::nullopt;
  const std::vector<std::string> option_items = BlankSeparated(*options_line);
  const std::optional<int32_t> options =
      option_items.empty() ? std::nullopt : WholeNumber(option_items[0], -32768, 65535);
  if (!options || line() == nullptr)
    return std::nullopt;
  // The signed and the unsigned spelling of a word give the same 16 bits, so -32609 and 32927 read
  // alike.
  read.intItOptions = static_cast<int16_t>(static_cast<uint16_t>(*options & 0xFFFF));
  // Cleared because the flags are ORed in below; quantities of the previous set-up would otherwise
  // stay marked.
  read.bytItParamMask = 0;

  double* const facility[3][3] = {
      {&read.dblItFacXStart, &read.dblItFacXStop, &read.dblItFacXInc},
      {&read.dblItFacYStart, &read.dblItFacYStop, &read.dblItFacYInc},
      {&read.dblItFacRotStart, &read.dblItFacRotStop, &read.dblItFacRotInc}};
  const uint8_t facility_bits[3] = {1, 2, 4};
  for (std::size_t k = 0; k < 3; ++k) {
    double* const* values = facility[k];
    const std::string* text = line();
    const std::optional<RangeLine> range = text ? ReadRange(*text, facility_bits[k]) : std::nullopt;
    if (!range)
      return std::nullopt;
    read.bytItParamMask |= range->flag;
    *values[0] = range->start;
    *values[1] = range->stop;
    *values[2] = range->increment;
  }

  const std::string* types_line = line();
  if (types_line == nullptr)
    return std::nullopt;
  const std::vector<std::string> type_items = BlankSeparated(*types_line);
  if (type_items.size() < 2)
    return std::nullopt;
  const std::optional<int32_t> type_flag = WholeNumber(type_items[0], 0, 255);
  // The count holds even when the flag is 0: that many type lines are consumed, or the heading and
  // the scatterer ranges would be taken from the wrong lines.
  const std::optional<int32_t> type_count = WholeNumber(type_items[1], 0, kMaxFacilityTypes);
  if (!type_flag || !type_count)
    return std::nullopt;
  read.bytItParamMask |= *type_flag != 0 ? 8 : 0;
  read.intItFacTypes[0] = static_cast<int16_t>(*type_count);
  for (int i = 1; i <= *type_count; ++i) {
    const std::string* text = line();
    const std::optional<int32_t> type = text ? WholeNumber(*text, 0, 255) : std::nullopt;
    if (!type)
      return std::nullopt;
    read.intItFacTypes[i] = static_cast<int16_t>(*type);
  }

  if (line() == nullptr)
    return std::nullopt;
  double* const scatterer[4][3] = {
      {&read.dblItScatXStart, &read.dblItScatXStop, &read.dblItScatXInc},
      {&read.dblItScatYStart, &read.dblItScatYStop, &read.dblItScatYInc},
      {&read.dblItScatZStart, &read.dblItScatZStop, &read.dblItScatZInc},
      {&read.dblItScatAngleStart, &read.dblItScatAngleStop, &read.dblItScatAngleInc}};
  // Shifting 16 by k gives 16, 32, 64 and 128 for X, Y, Z and angle, so the row order of the table
  // must match both the mask bits and the indexes of scatterer_iterated.
  for (std::size_t k = 0; k < 4; ++k) {
    const std::string* text = line();
    const std::optional<RangeLine> range =
        text ? ReadRange(*text, static_cast<uint8_t>(16 << k)) : std::nullopt;
    if (!range)
      return std::nullopt;
    read.bytItParamMask |= range->flag;
    *scatterer[k][0] = range->start;
    *scatterer[k][1] = range->stop;
    *scatterer[k][2] = range->increment;
    result.scatterer_iterated[k] = range->flag != 0;
  }
  settings = read;
  return result;
}

// Unlike a read, this also clears bytItScatCount. Type entries from index 1 on keep their old
// values, which the count of 0 keeps out of the next file.
void ResetItParams(IterSettings& settings) {
  IterSettings& s = settings;
  for (double* value :
       {&s.dblItScatXStart, &s.dblItScatXStop,      &s.dblItScatXInc,      &s.dblItScatYStart,
        &s.dblItScatYStop,  &s.dblItScatYInc,       &s.dblItScatZStart,    &s.dblItScatZStop,
        &s.dblItScatZInc,   &s.dblItScatAngleStart, &s.dblItScatAngleStop, &s.dblItScatAngleInc,
        &s.dblItFacXStart,  &s.dblItFacXStop,       &s.dblItFacXInc,       &s.dblItFacYStart,
        &s.dblItFacYStop,   &s.dblItFacYInc,        &s.dblItFacRotStart,   &s.dblItFacRotStop,
        &s.dblItFacRotInc})
    *value = 0;
  s.bytItParamMask = 0;
  s.intItOptions = kItParamsDefaultOptions;
  s.intItFacTypes[0] = 0;
  s.bytItScatCount = 0;
}

} // namespace tessaly

/*
 * Reads iteration lists and works out the values that the run loops and the panel need from them
 * and from the settings. ReadIterationCases yields the raw case lines, and IterationCasePath takes
 * the scenario path out of one of them, using the delimiter from PrepareIterationDelimiter. The
 * remaining functions compute the progress caption, the steps per level and the parameter mask
 * from their arguments alone.
 */
#include "scenario/iteration/iteration_list.h"

#include <algorithm>
#include <cmath>

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"

namespace tessaly {

std::optional<std::vector<std::string>> ReadIterationCases(const std::string& path) {
  if (path.empty())
    return std::nullopt;
  std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  if (!lines)
    return std::nullopt;
  std::size_t header_lines = 1;
  if (!lines->empty() && !lines->front().empty() && lines->front().front() == '"')
    header_lines = 2;
  // A list with nothing after its header was still read, so the result is an empty vector and not
  // nullopt, which means that the file could not be read.
  if (lines->size() <= header_lines)
    return std::vector<std::string>{};
  lines->erase(lines->begin(), lines->begin() + static_cast<std::ptrdiff_t>(header_lines));
  // A batch list runs each case with two lines; the post-processing line is no case.
  // A blank line inside a list is no case: the cases after it still run.
  std::erase_if(*lines, [](const std::string& line) {
    return line.starts_with(kBatchPost) || BlankListLine(line);
  });
  return lines;
}

int32_t CountIterationCases(const std::string& strPath) {
  const auto cases = ReadIterationCases(strPath);
  return cases ? static_cast<int32_t>(cases->size()) : 0;
}

std::string PrepareIterationDelimiter(IterSettings& settings) {
  // The secondary delimiter alone decides: when it is blank, the primary one is overwritten too,
  // even if it held something.
  if (settings.strSecondaryDelimiter.Trimmed().empty()) {
    const std::string delimiter = LocaleListDelimiter();
    settings.strSecondaryDelimiter = delimiter;
    settings.strPrimaryDelimiter = delimiter;
  }
  return settings.strSecondaryDelimiter.Trimmed();
}

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

// Where the quoted field that opens at `open` closes: the first quote after it followed, past
// blanks, by the delimiter or the end; npos when none does.
std::size_t ClosingQuote(const std::string& line, std::size_t open, const std::string& delimiter) {
  // A quote inside a name is passed over. In "a "b" c", 3 with a comma as delimiter, the quote
  // before b is followed by a letter and the one after b by a blank and c, so the field closes
  // only at the quote after c.
  for (std::size_t at = line.find('"', open + 1); at != std::string::npos;
       at = line.find('"', at + 1)) {
    std::size_t next = at + 1;
    while (next < line.size() && Blank(line[next]))
      ++next;
    if (next == line.size() || line.compare(next, delimiter.size(), delimiter) == 0)
      return at;
  }
  return std::string::npos;
}

} // namespace

bool BlankListLine(const std::string& line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return Blank(c) || c == '\r'; });
}

std::vector<std::string> SplitIterationListLine(const std::string& line,
                                                const std::string& delimiter) {
  // An empty delimiter would be found at every position without moving start forward, and the loop
  // below would never end.
  if (delimiter.empty())
    return {TrimBlanks(line)};
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t first = start;
    while (first < line.size() && Blank(line[first]))
      ++first;
    // The search for the delimiter starts behind the closing quote, so delimiters within the
    // quotes do not count. When no quote closes the field, the search stays at the start and the
    // field is split like an unquoted one.
    std::size_t search = start;
    if (first < line.size() && line[first] == '"') {
      const std::size_t close = ClosingQuote(line, first, delimiter);
      if (close != std::string::npos)
        search = close + 1;
    }
    const std::size_t at = line.find(delimiter, search);
    if (at == std::string::npos) {
      // After a trailing delimiter start equals the line's length, which substr allows, and the
      // last field comes out empty.
      fields.push_back(TrimBlanks(line.substr(start)));
      return fields;
    }
    fields.push_back(TrimBlanks(line.substr(start, at - start)));
    start = at + delimiter.size();
  }
}

std::string IterationCasePath(std::string line, const std::string& delimiter) {
  // "ILSCALC <path> <the same path ending in out>": the two paths are equally long.
  if (line.starts_with(kBatchRun)) {
    // The 9 is the eight characters of the "ILSCALC " prefix and the blank between the paths. For
    // ILSCALC C:\a.dat C:\a.out the length is 25, and (25 - 9) / 2 = 8 is the length of C:\a.dat.
    // The size test keeps the unsigned subtraction from wrapping on a bare prefix.
    const std::size_t length = line.size() >= 9 ? (line.size() - 9) / 2 : 0;
    return line.substr(kBatchRun.size(), length);
  }
  const std::string field = SplitIterationListLine(line, delimiter).front();
  // Two characters are needed for the pair of quotes; with fewer, the size minus 2 below would
  // wrap round.
  if (field.size() < 2)
    return "";
  return field.substr(1, field.size() - 2);
}

std::string IterationCaption(int32_t index, int32_t count) {
  // A count of 0 gives 0 percent instead of a division by zero.
  const double percent = count > 0 ? index * 100.0 / count : 0.0;
  // The case number keeps the blank that stands for its sign.
  std::string caption = "00% , ";
  caption += index < 0 ? "" : " ";
  caption += std::to_string(index);
  caption += " of ";
  caption += std::to_string(count);
  caption += " (";
  caption += FormatWithPattern(percent, "##0");
  caption += "%)";
  return caption;
}

void getItLevels(const IterSettings& settings, uint8_t& bytNumItLevels,
                 std::array<int16_t, 7>& intNumStepsPerLevel) {
  struct Range {
    double start, stop, increment;
  };
  const Range ranges[] = {
      {settings.dblItFacXStart, settings.dblItFacXStop, settings.dblItFacXInc},
      {settings.dblItFacYStart, settings.dblItFacYStop, settings.dblItFacYInc},
      {settings.dblItFacRotStart, settings.dblItFacRotStop, settings.dblItFacRotInc},
      {settings.dblItScatXStart, settings.dblItScatXStop, settings.dblItScatXInc},
      {settings.dblItScatYStart, settings.dblItScatYStop, settings.dblItScatYInc},
      {settings.dblItScatZStart, settings.dblItScatZStop, settings.dblItScatZInc},
      {settings.dblItScatAngleStart, settings.dblItScatAngleStop, settings.dblItScatAngleInc},
  };
  bytNumItLevels = 0;
  intNumStepsPerLevel.fill(0);
  // Levels are packed without gaps: if only facility Y and scatterer Z have an increment, they
  // take entries 0 and 1. There are as many ranges as array entries, so the index cannot run past
  // the end.
  for (const Range& range : ranges) {
    if (range.increment == 0)
      continue;
    // The absolute value lets a range run downwards or have a negative increment. From 0 to 10 by
    // 4 gives 2.5, which rounds to 2, while 3.5 would round to 4.
    const double steps = std::fabs((range.start - range.stop) / range.increment);
    intNumStepsPerLevel[bytNumItLevels++] = static_cast<int16_t>(RoundHalfEven(steps, 0));
  }
}

uint8_t IterationParamMask(uint8_t mask, const std::array<bool, 4>& checked) {
  // Only the four low bits are kept, so a box that is now unchecked loses its bit. A mask of 37 (5
  // + 32) with just the X box checked becomes 5 + 16 = 21.
  uint8_t result = mask & 15;
  for (std::size_t box = 0; box < checked.size(); ++box)
    if (checked[box])
      result = static_cast<uint8_t>(result | (16u << box));
  return result;
}

} // namespace tessaly

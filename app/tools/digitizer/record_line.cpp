/*
 * Builds the digitizer's record lines from already printed items and splits such lines back into
 * numbers and a label. PrintedLine gathers the text, either directly or by print zone, and
 * ReadRecordLine accepts both layouts because it skips blanks and commas alike.
 */
#include "tools/digitizer/record_line.h"

#include <charconv>

#include "common/number_text.h"

namespace tessaly {

std::string PrintedDouble(double value) { return WritePointNumber(value) + " "; }
std::string PrintedSingle(float value) { return WritePointSingle(value) + " "; }

PrintedLine& PrintedLine::Then(std::string_view item) {
  text_ += item;
  return *this;
}

PrintedLine& PrintedLine::Zone(std::string_view item) {
  AppendPrintZone(text_, item);
  return *this;
}

std::string LimitLineOf(const std::string& x, const std::string& y, const std::string& label) {
  return PrintedLine(x).Then(",").Then(y).Then(",\"").Then(label).Then("\"").Text();
}

std::string PointLineOf(const std::string& x, const std::string& y) {
  return PrintedLine(x).Then(",").Then(y).Text();
}

std::string EndLine() {
  return PrintedLine(PrintedDouble(kEndMark)).Zone(PrintedDouble(kEndMark)).Text();
}

namespace {

bool IsSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n'; }

// The whole token has to parse: "12x" gives 0, not 12.
double NumberOf(std::string_view token) {
  double value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (error != std::errc() || end != token.data() + token.size())
    return 0;
  return value;
}

} // namespace

// The line ` 12.5 , 3 ,"  = lower left limit"` gives the numbers 12.5 and 3 and the label with its
// leading blanks. A second quoted text replaces the first.
RecordLineItems ReadRecordLine(std::string_view line) {
  RecordLineItems items;
  std::size_t at = 0;
  while (at < line.size()) {
    if (IsSeparator(line[at])) {
      ++at;
      continue;
    }
    if (line[at] == '"') {
      const std::size_t close = line.find('"', at + 1);
      // An unclosed quote takes the rest of the line; at then passes the end and the loop stops.
      const std::size_t end = close == std::string_view::npos ? line.size() : close;
      items.label = std::string(line.substr(at + 1, end - at - 1));
      at = end + 1;
      continue;
    }
    std::size_t end = at;
    while (end < line.size() && !IsSeparator(line[end]) && line[end] != '"')
      ++end;
    std::string_view token = line.substr(at, end - at);
    // std::from_chars accepts a leading minus but no plus.
    if (token.starts_with('+'))
      token.remove_prefix(1);
    items.numbers.push_back(NumberOf(token));
    at = end;
  }
  return items;
}

bool IsEndLine(const RecordLineItems& items) {
  return !items.numbers.empty() && items.numbers.front() == kEndMark;
}

} // namespace tessaly

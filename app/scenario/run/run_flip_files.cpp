/*
 * Builds the contents of the flip test in memory: the mirrored cells, the lines of the sum plot
 * and those of the sum scenario. The three public functions do not call one another and touch
 * neither files nor shared state; the flip test reads their input and stores their results.
 * Numbers pass through CellNumber, so the arithmetic is in single precision.
 */
#include "scenario/run/run_flip_files.h"

#include <algorithm>
#include <optional>

#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr std::size_t kPlotHeaderLines = 14;
constexpr std::size_t kTraceCountColumn = 38; // line 2 of a plot file ends in its trace count
constexpr int kColumnWidth = 12;
constexpr int kTitleWidth = 51;

float CellNumber(const std::string& text) {
  return static_cast<float>(ReadPointOrLocaleNumber(text).value_or(0.0));
}

bool StartsWithNumber(std::string line) {
  return ReadPointOrLocaleNumber(GetField(line, 1, " ")).has_value();
}

std::string Column(const std::string& text) { return PadToWidth(TrimBlanks(text), kColumnWidth); }

std::string Value(float value) { return Column(FormatSingleWithPattern(value, "#####0.000")); }

// A line of just the three record characters does not count; at least one more must follow.
bool StartsWithRecord(const std::string& line, const char* record) {
  return line.size() > 3 && line.compare(0, 3, record) == 0;
}

std::string QuotedTitle(const char* title) {
  std::string quoted = PadLeftToWidth(title, kTitleWidth);
  quoted.insert(quoted.begin(), '"');
  quoted.push_back('"');
  return quoted;
}

// The block is 19 lines long, and its traces stand in the order in which SumPlotLines writes the
// value columns after the distance.
std::vector<std::string> ComparisonBlock() {
  const char* kWidths = "      3.64       0.00       0.00";
  const char* kClearance = "      2.20       0.00       0.00     -18.00       0.00";
  const char* kTraceOn = " 1  0  0  0  0";
  return {QuotedTitle("Localizer Low Approach"),
          QuotedTitle("Flip Comparison"),
          "\"06-02-09\" \"--- \" \"--- \"",
          QuotedTitle("(none)"),
          " 3       -2.0        5.0        1.0  10",
          " 0        5.0       -5.0        0.5  10       99999.000",
          " 0        5.0       -5.0        0.5  10",
          kTraceOn,
          " 1  4  2  0  0  2 \"Original\"",
          kWidths,
          kClearance,
          kTraceOn,
          " 1  6  2  1  0  2 \"Flipped\"",
          kWidths,
          kClearance,
          kTraceOn,
          " 1  1  2  1  0  2 \"Sum\"",
          kWidths,
          kClearance};
}

} // namespace

MirroredCells MirrorScatterer(const std::string& y_offset, const std::string& angle) {
  const float y = CellNumber(y_offset);
  float turned = -180.0f - CellNumber(angle);
  // Exactly 360 becomes 0, while a negative result stays negative: an angle of 30 gives -210, and
  // -600 gives 420 and then 60.
  if (turned >= 360.0f)
    turned -= 360.0f;
  return {WriteGeneralSingle(-y), WriteGeneralSingle(turned)};
}

std::vector<std::string> SumPlotLines(const std::vector<std::string>& original,
                                      const std::vector<std::string>& mirrored) {
  std::vector<std::string> sum;
  // The header has 14 lines with three traces of both arrays; with fewer trace lines the
  // points start earlier, and a point is never taken for a header line.
  std::size_t n = 0;
  for (; n < original.size() && n < kPlotHeaderLines; ++n) {
    if (n > 1 && StartsWithNumber(original[n]))
      break;
    sum.push_back(n == 1 ? MidText(original[n], 1, kTraceCountColumn) + "3" : original[n]);
  }
  // Both files are paired by line index, not by distance, and the shorter one ends the loop. A
  // line dropped from the original drops its partner too.
  for (; n < original.size() && n < mirrored.size(); ++n) {
    std::string line = original[n];
    if (TrimBlanks(line).empty() || !StartsWithNumber(line))
      continue;
    std::string other = mirrored[n];
    const std::string distance = GetField(line, 1, " ");
    const float unmirrored = CellNumber(GetField(line, 2, " "));
    const float flipped = CellNumber(GetField(other, 2, " "));
    // The sum is taken before rounding, so it can differ from the printed columns in the last
    // digit: 12.3456 and -2.0004 print as 12.346 and -2.000, their sum as 10.345.
    sum.push_back(Column(distance) + Value(unmirrored) + Value(flipped) +
                  Value(unmirrored + flipped));
  }
  return sum;
}

std::vector<std::string> SumScenarioLines(const std::vector<std::string>& original) {
  const auto plot_start = std::find_if(original.begin(), original.end(), [](const std::string& l) {
    return StartsWithRecord(l, "PS ");
  });
  const std::vector<std::string> block = ComparisonBlock();
  std::vector<std::string> sum(original.begin(),
                               plot_start == original.end() ? plot_start : plot_start + 1);
  sum.insert(sum.end(), block.begin(), block.end());
  // Without a "PS " line the whole scenario has been copied already; returning here also keeps the
  // search below from starting past the end.
  if (plot_start == original.end())
    return sum;
  const auto others = std::find_if(plot_start + 1, original.end(),
                                   [](const std::string& l) { return StartsWithRecord(l, "OP "); });
  sum.insert(sum.end(), others, original.end());
  return sum;
}

} // namespace tessaly

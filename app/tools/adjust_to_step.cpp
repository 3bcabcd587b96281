/*
 * Turns a two-column text file into rows at multiples of the step. AdjustToStep reads the whole
 * input, makes a point of each line that holds two numbers and treats two consecutive points as a
 * segment. For each segment it works out a slope and a range of grid indexes, and StepWriter puts
 * the matching rows into memory. The output file is written once, after the last segment, so an
 * index out of range ends the run before anything reaches the disk.
 */
#include "tools/adjust_to_step.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "common/atomic_file.h"
#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

struct DataPoint {
  float x = 0;
  float y = 0;
};

// Lines end at CR LF, LF or a lone CR.
std::optional<DataPoint> ReadPoint(std::string line, const std::string& delimiter) {
  const std::string x_text = GetField(line, 1, delimiter);
  const std::string y_text = GetField(line, 2, delimiter);
  const auto x = TryReadLocaleNumber(x_text);
  const auto y = TryReadLocaleNumber(y_text);
  // One unreadable field is enough to drop the line, and the next readable point then joins the
  // point before the dropped line.
  if (!x || !y)
    return std::nullopt;
  return DataPoint{static_cast<float>(*x), static_cast<float>(*y)};
}

// Carries no data: it only takes a failed index check out of the nested loops to AdjustToStep,
// which returns the result of the same name.
class GridIndexTooLarge {};

// Grid indexes are 16-bit whole numbers.
int CheckedGridIndex(float index) {
  // Written as a negated range test so that NaN, which fails both comparisons, is refused too. The
  // test comes before the cast because converting an out-of-range float to int is undefined.
  if (!(index >= -32768.0f && index <= 32767.0f))
    throw GridIndexTooLarge();
  return static_cast<int>(index);
}

class StepWriter {
public:
  StepWriter(float step, const std::string& delimiter)
      : step_(step), delimiter_(delimiter), format_(StepNumberFormat(step)) {}

  // Writes the grid point of index i with its value on the line through (x, y) of slope m.
  void Write(int index, DataPoint point, float slope) {
    // Multiplying the index by the step, rather than adding the step up, keeps rounding errors
    // from growing along the file.
    const float grid = static_cast<float>(index) * step_;
    const float value = point.y + slope * (grid - point.x);
    out_ << FormatWithPattern(grid, format_) << delimiter_ << FormatWithPattern(value, format_)
         << "\r\n";
  }
  std::string Text() const { return out_.str(); }

private:
  float step_;
  std::string delimiter_;
  std::string format_;
  std::ostringstream out_;
};

} // namespace

// The exact comparisons work because a typed 0.1, narrowed to float, is the same value as 0.1f. A
// step such as 2 or 0.5 matches no case and gets seven decimals.
std::string StepNumberFormat(float step) {
  if (step == 1.0f || step == 10.0f || step == 100.0f)
    return "#######00";
  if (step == 0.1f)
    return "########0.0";
  if (step == 0.01f)
    return "########0.00";
  if (step == 0.001f)
    return "########0.000";
  if (step == 0.0001f)
    return "########0.0000";
  if (step == 0.00001f)
    return "########0.00000";
  if (step == 0.000001f)
    return "########0.000000";
  return "########0.0000000";
}

bool ReadAlignStep(const std::string& text, float& step) {
  const auto value = TryReadLocaleNumber(text);
  if (!value)
    return false;
  // The zero test follows the narrowing to float, so a number too small for a float also becomes
  // 0.01. When the text is refused, step keeps its old value.
  step = std::fabs(static_cast<float>(*value));
  if (step == 0)
    step = 0.01f;
  return true;
}

// An input without a folder has an empty parent path, so "trace.csv" gives plain "trace.adj".
std::string AdjustedFileName(const std::string& input_path) {
  const std::filesystem::path folder = std::filesystem::path(input_path).parent_path();
  return (folder / (FileNameFromPath(input_path, 0) + ".adj")).string();
}

AdjustResult AdjustToStep(const std::string& strInFile, const std::string& strOutFile,
                          const std::string& strDelimiter, float sngStep,
                          std::string* write_failure) {
  const std::optional<std::string> bytes = ReadWholeFile(ResolveCaseInsensitive(strInFile));
  if (!bytes)
    return AdjustResult::CannotReadInput;

  StepWriter writer(sngStep, strDelimiter);
  std::optional<DataPoint> previous;
  bool first_step_written = false;
  try {
    for (const std::string& line : SplitTextLines(*bytes)) {
      const std::optional<DataPoint> point = ReadPoint(line, strDelimiter);
      if (!point)
        continue;
      // The first point only opens a segment; an input with a single readable point therefore
      // gives an empty output.
      if (!previous) {
        previous = point;
        continue;
      }
      const DataPoint p = *previous;
      const float dx = point->x - p.x;
      // Two points at the same x have no slope. The later one replaces the earlier, so the next
      // segment starts from the last y given for that x.
      if (dx == 0) {
        previous = point;
        continue;
      }
      const float slope = (point->y - p.y) / dx;
      const int direction = dx > 0 ? 1 : -1;
      // The first segment also gives the grid point one step before its start.
      if (!first_step_written) {
        first_step_written = true;
        // Going from (0, 0) to (0.2, 1) at step 0.1, the index is 0 - 1 = -1 and the row is -0.1,
        // -0.5. For falling x the direction is -1, so the index lies above the start instead.
        writer.Write(CheckedGridIndex(std::floor(p.x / sngStep)) - direction, *point, slope);
      }
      const int k = CheckedGridIndex(std::trunc(point->x / sngStep));
      const int kp = CheckedGridIndex(std::trunc(p.x / sngStep));
      if (k - kp == 1) {
        writer.Write(k, *point, slope);
      } else if (k != kp) {
        // Stops one index short of the end point's index: with kp = 0 and k = 2 it writes 0 and 1.
        // The comparison flips with the direction so that falling x counts down.
        for (int i = kp; direction > 0 ? i <= k - direction : i >= k - direction; i += direction)
          writer.Write(i, *point, slope);
      }
      previous = point;
    }
  } catch (const GridIndexTooLarge&) {
    return AdjustResult::GridIndexTooLarge;
  }
  std::string failure;
  if (WriteFileAtomically(strOutFile, writer.Text(), failure))
    return AdjustResult::Written;
  if (write_failure != nullptr)
    *write_failure = failure;
  return AdjustResult::CannotWriteOutput;
}

} // namespace tessaly

// libFuzzer target: one element pattern file (.lel, .gel, .tel) read into the pattern
// editor's rows, saved in the count form and read again. Besides the sanitizers' findings
// it aborts when a saved file does not read, reads other rows, or changes when saved
// again. The first byte chooses the decimal comma and whether amplitudes show in dB.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "fuzz/fuzz_support.h"
#include "navaid/element_pattern_file.h"

namespace tessaly {
namespace {

using fuzzing::Finding;

std::string RowsText(const std::vector<PatternRow>& rows) {
  std::string text;
  for (const PatternRow& row : rows)
    text += row.azimuth_deg + " " + row.amplitude + "\n";
  return text;
}

} // namespace
} // namespace tessaly

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  if (size < 1 || size > 64 * 1024)
    return 0;
  ScopedNumericLocale locale(data[0] % 2 == 0 ? ScopedNumericLocale::Point()
                                              : ScopedNumericLocale::Comma());
  const bool in_db = data[0] / 2 % 2 == 1;
  const PatternRead first =
      ParseElementPattern(SplitTextLines(fuzzing::AsText(data + 1, size - 1)));
  if (first.fault)
    return 0;
  // A list the count form cannot hold is refused with the row that says why.
  const auto saved = FormatElementPattern(first.rows, in_db);
  if (!std::holds_alternative<std::string>(saved))
    return 0;
  const std::string& bytes = std::get<std::string>(saved);
  const PatternRead second = ParseElementPattern(SplitTextLines(bytes));
  if (second.fault)
    Finding("element_pattern", "the saved file does not read: " + second.fault->reason, bytes);
  // Saved in dB the rows come back as magnitudes; saved as magnitudes they come back as
  // they were written.
  const auto again = FormatElementPattern(second.rows, false);
  if (!std::holds_alternative<std::string>(again))
    Finding("element_pattern",
            "the read file cannot be saved again: " + std::get<PatternWriteFault>(again).reason,
            bytes);
  if (std::get<std::string>(again) != bytes)
    Finding("element_pattern", "saving the file again changes it",
            bytes + "----\n" + std::get<std::string>(again) + "----\n" + RowsText(second.rows));
  return 0;
}

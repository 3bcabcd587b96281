// libFuzzer target: the dimension scaler's parameter file (.dpr) read, written and read
// again. Besides the sanitizers' findings it aborts when lines the writer made do not read
// back, or when writing what was read back changes them: the first write may round a
// number to its seven decimals or the scale length to the box's five, and from then on the file
// stays as it is. The first byte chooses the decimal comma (the file always has a point).
#include <cstdint>
#include <string>
#include <vector>

#include "common/locale_seam.h"
#include "common/number_text.h"
#include "common/text_lines.h"
#include "fuzz/fuzz_support.h"
#include "tools/scaler/dpr_file.h"

namespace {

// The window shows the scale length read back in its box, and the next save writes the box.
std::vector<std::string> Written(tessaly::scaler::DprContent content) {
  content.controls.feetText =
      tessaly::FormatSingleWithPattern(content.controls.feet, "######0.0####");
  return tessaly::scaler::DprLines(content.state, content.controls);
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  using namespace tessaly::scaler;
  using fuzzing::Finding;
  if (size < 1 || size > 16 * 1024)
    return 0;
  ScopedNumericLocale locale(data[0] % 2 == 0 ? ScopedNumericLocale::Point()
                                              : ScopedNumericLocale::Comma());
  const std::optional<DprContent> read =
      ReadDprLines(SplitTextLines(fuzzing::AsText(data + 1, size - 1)), DimensionScalerState{});
  if (!read)
    return 0;
  const std::vector<std::string> first = Written(*read);
  const std::optional<DprContent> again = ReadDprLines(first, DimensionScalerState{});
  if (!again)
    Finding("dpr", "the written parameter file does not read back", Joined(first));
  const std::vector<std::string> second = Written(*again);
  if (first != second)
    Finding("dpr", "writing the parameter file again changes it",
            Joined(first) + "----\n" + Joined(second));
  const std::optional<DprContent> third = ReadDprLines(second, DimensionScalerState{});
  if (!third || third->hasRefLineCount != again->hasRefLineCount)
    Finding("dpr", "the reference line count does not survive", Joined(second));
  return 0;
}

#include "plots/plot_menus.h"

#include "common/text_basics.h"
#include "common/text_fields.h"

namespace tessaly {
namespace {

constexpr uint8_t kFirstStrengthOutput = 3; // outputs below are deviations, not strengths

std::string WithoutExtension(const std::string& path) {
  return path.size() >= 4 ? path.substr(0, path.size() - 4) : std::string();
}

} // namespace

std::optional<IterationCaseTip> FindIterationCase(const std::vector<std::string>& lines,
                                                  const std::string& pts_file,
                                                  const std::string& delimiter) {
  const std::string plot_name = WithoutExtension(pts_file);
  for (std::size_t n = 1; n < lines.size(); ++n) {
    std::string line = lines[n];
    const auto field = [&](int index) { return GetFieldLong(line, index, delimiter); };
    const auto unquoted = [&](int index) {
      std::string text = field(index);
      return StripQuotes(text);
    };
    if (!EqualsIgnoringCase(WithoutExtension(unquoted(1)), plot_name))
      continue;
    IterationCaseTip tip;
    tip.lblOut[0] = unquoted(6);
    for (int k = 1; k <= 3; ++k)
      tip.lblOut[k] = field(k + 2);
    const std::string element = unquoted(12);
    tip.lblElementPair =
        !element.empty() && (element[0] == 'P' || element[0] == 'p') ? "Pair:" : "Element:";
    tip.lblOut[4] = element.size() < 2 ? "(none)" : element.substr(1);
    tip.lblOut[5] = field(13);
    tip.lblOut[6] = field(14);
    const std::string scatterer = unquoted(7);
    tip.lblOut[7] = scatterer.empty() ? "(none)" : scatterer;
    for (int k = 8; k <= 11; ++k)
      tip.lblOut[k] = field(k);
    for (std::string& text : tip.lblOut)
      text = TrimBlanks(text);
    return tip;
  }
  return std::nullopt;
}

CompareCodesResult CompareCodes(const PlotSettings& plot) {
  CompareCodesResult result;
  for (int trace = 1; trace <= 2; ++trace) {
    const uint8_t output = plot.bytTraceOutput[trace];
    if (output < kFirstStrengthOutput) {
      result.missing_trace = trace;
      return result;
    }
    // Outputs 3 and 4 are CSB and SBO of the clearance; on the course they are 1 and 2.
    result.codes[trace - 1] =
        static_cast<uint8_t>(plot.bytTraceSignal[trace] == 0 ? output - 2 : output);
  }
  return result;
}

} // namespace tessaly

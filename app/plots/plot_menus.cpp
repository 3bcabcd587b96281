/*
 * Turns lines of an iteration list into pop-up texts and works out which signals two traces
 * compare. FindIterationCase walks the list, matches field 1 against the plot file, and hands the
 * first hit to CaseTipOfListLine, which splits it again into display texts. It passes false for
 * the VOR flag, so its tips follow the ILS field layout. CompareCodes stands apart and reads only
 * the plot settings.
 */
#include "plots/plot_menus.h"

#include "common/text_basics.h"
#include "common/text_fields.h"

namespace tessaly {
namespace {

constexpr uint8_t kFirstStrengthOutput = 3; // outputs below are deviations, not strengths

// Cuts four characters whatever they are, so "/a/run.pts" gives "/a/run"; a text shorter than four
// gives an empty one.
std::string WithoutExtension(const std::string& path) {
  return path.size() >= 4 ? path.substr(0, path.size() - 4) : std::string();
}

} // namespace

IterationCaseTip CaseTipOfListLine(std::string line, const std::string& delimiter, bool vor) {
  const auto field = [&](int index) { return TrimBlanks(GetFieldLong(line, index, delimiter)); };
  const auto unquoted = [&](int index) {
    std::string text = GetFieldLong(line, index, delimiter);
    return TrimBlanks(StripQuotes(text));
  };
  IterationCaseTip tip;
  const std::string path = unquoted(1);
  // Paths of any length: a quoted case path may pass the 8-bit positions of FileNameFromPath.
  tip.lblOut[12] = path.substr(path.find_last_of("/\\") + 1);
  // The four changes follow the scatterer directly: for ILS, fields 8 to 11 fill lblOut 8 to 11,
  // for VOR, fields 4 to 7 do.
  const int scatterer_field = vor ? 3 : 7;
  const std::string scatterer = unquoted(scatterer_field);
  tip.lblOut[7] = scatterer.empty() ? "(none)" : scatterer;
  for (int k = 8; k <= 11; ++k)
    tip.lblOut[static_cast<std::size_t>(k)] = field(scatterer_field + k - 7);
  tip.lblElementPair = "Element:";
  if (vor) {
    for (std::size_t k = 0; k <= 6; ++k)
      tip.lblOut[k] = "N/A";
    return tip;
  }
  tip.lblOut[0] = unquoted(6);
  for (int k = 1; k <= 3; ++k)
    tip.lblOut[static_cast<std::size_t>(k)] = field(k + 2);
  const std::string entry = unquoted(12);
  const bool pair = !entry.empty() && (entry[0] == 'P' || entry[0] == 'p');
  if (pair)
    tip.lblElementPair = "Pair:";
  // "P12" shows "12" and "E3" stays "E3"; a lone "P" shows "(none)" although the label already
  // says "Pair:".
  tip.lblOut[4] = entry.size() < 2 ? "(none)" : pair ? entry.substr(1) : entry;
  tip.lblOut[5] = field(13);
  tip.lblOut[6] = field(14);
  return tip;
}

std::optional<IterationCaseTip> FindIterationCase(const std::vector<std::string>& lines,
                                                  const std::string& pts_file,
                                                  const std::string& delimiter) {
  const std::string plot_name = WithoutExtension(pts_file);
  for (std::size_t n = 1; n < lines.size(); ++n) {
    std::string line = lines[n];
    std::string path = GetFieldLong(line, 1, delimiter);
    if (EqualsIgnoringCase(WithoutExtension(StripQuotes(path)), plot_name))
      return CaseTipOfListLine(line, delimiter, false);
  }
  return std::nullopt;
}

CompareCodesResult CompareCodes(const PlotSettings& plot) {
  CompareCodesResult result;
  for (int trace = 1; trace <= 2; ++trace) {
    const uint8_t output = plot.bytTraceOutput[trace];
    if (output < kFirstStrengthOutput) {
      // A stop at trace 2 leaves trace 1's code in codes[0], so missing_trace must be looked at
      // before the codes.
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

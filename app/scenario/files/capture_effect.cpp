/*
 * Looks for a clearance block in the array file that fits the scenario's navaid type and, for a
 * newly chosen array, carries its two clearance values over. The context is passed by value but
 * holds references, so changes to the scenario, plot settings and panel texts reach the caller.
 * Problems with the file come back as a message for the caller to show.
 */
#include "scenario/files/capture_effect.h"

#include <optional>
#include <vector>

#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "scenario/files/dat_writer_input.h"

namespace tessaly {
namespace {

constexpr double kLocalizerClearanceWidthDeg = 2.2;
constexpr double kLocalizerSeparation = -18.0;
constexpr double kGlideSlopeClearanceWidthDeg = 0.7;
constexpr double kGlideSlopeSeparation = 1.0;
constexpr double kGlideSlopeCaptureAngleDeg = 1.7;

std::optional<double> LocaleNumber(const std::string& text) {
  try {
    return ReadLocaleNumber(text);
  } catch (const RunTimeError&) {
    // The failed conversion is an expected case here, so the recorded error is cleared and does
    // not linger for later code.
    ProgramError().Clear();
    return std::nullopt;
  }
}

bool StartsWithClearance(std::string_view line) {
  const std::string trimmed = UpperCase1252(TrimBlanks(line));
  return trimmed.rfind("CL", 0) == 0;
}

// Items 5 and 6 of the clearance count line become the clearance values.
void TakeClearanceValues(std::string count_line, bool localizer, CaptureEffectContext& context) {
  ClearancePanelTexts& panel = context.panel;
  if (!context.validate_loaded)
    panel.clearance_width = GetField(count_line, 5, " ");
  // Text that is no number falls back to the default for the navaid kind, but the panel keeps the
  // text. A localizer box reading "wavelengths" gives a width of 2.2. With the validation loaded,
  // the box is not refilled and its present text is what gets converted.
  const double width =
      LocaleNumber(panel.clearance_width)
          .value_or(localizer ? kLocalizerClearanceWidthDeg : kGlideSlopeClearanceWidthDeg);
  context.scenario.ClearanceCourseWidthDeg = width;
  if (!context.validate_loaded)
    panel.clearance_separation = GetField(count_line, 6, " ");
  const double separation = LocaleNumber(panel.clearance_separation)
                                .value_or(localizer ? kLocalizerSeparation : kGlideSlopeSeparation);
  context.scenario.ArrayClrCrsSeparation = separation;
  for (int trace = 1; trace <= 4; ++trace) {
    context.plot.dblTraceClrWidth[trace] = width;
    context.plot.dblTraceClrCrsSep[trace] = separation;
    if (!localizer)
      context.plot.dblTraceCaptureAng[trace] = kGlideSlopeCaptureAngleDeg;
  }
}

} // namespace

CaptureEffectResult CheckCaptureEffect(std::string_view strFile, CaptureEffectContext context) {
  CaptureEffectResult outcome;
  const std::string name = TrimBlanks(strFile);
  // The name is tested first, so front() is not reached for an empty view.
  if (name.empty() || strFile.front() == '\0')
    return outcome;
  const auto array_file = [&](std::string_view extension) {
    return ParameterFilePath(context.program_folder, name + std::string(extension));
  };
  std::error_code ignored;
  // An array with neither file is passed over silently. If only the other kind's file exists, the
  // read further down fails and produces the missing-file message.
  if (!std::filesystem::exists(array_file(".ldu"), ignored) &&
      !std::filesystem::exists(array_file(".gdu"), ignored))
    return outcome;

  const uint8_t navaid = context.scenario.NavaidType;
  const bool localizer = IsLocalizerKind(navaid);
  if (!localizer && navaid != kNavaidGlideSlope)
    return outcome;
  const std::string kind = localizer ? "LDU or LEL" : "GDU or GEL";
  if (localizer && context.panel.scatter_folder.empty())
    context.panel.scatter_folder = (context.program_folder / "para").string();

  const std::optional<std::vector<std::string>> lines =
      ReadTextLines(array_file(localizer ? ".ldu" : ".gdu"));
  if (!lines) {
    outcome.message = "Error:   " + kind + " File Missing";
    return outcome;
  }
  for (std::size_t i = 0; i < lines->size(); ++i) {
    if (!StartsWithClearance((*lines)[i]))
      continue;
    // The result is set before the count line is looked for, so a file ending at the CL line gives
    // both 1 and a message.
    outcome.result = 1;
    if (i + 1 >= lines->size()) {
      outcome.message = "Error:   " + kind + " File Corrupt";
      return outcome;
    }
    // Steps over the count line. The search goes on, so a later clearance block would replace the
    // values of an earlier one.
    ++i;
    if (context.new_array_chosen)
      TakeClearanceValues((*lines)[i], localizer, context);
  }
  return outcome;
}

} // namespace tessaly

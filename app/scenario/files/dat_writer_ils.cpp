/*
 * Composes the whole ILS scenario file as one string, block after block, from the writer's input.
 * A context handed from block to block holds the growing text, the array name and the carrier
 * frequency. The system block has to come first, since it settles the capture effect and the
 * carrier on which the file's wavelengths rest; the end block closes the library's part and adds
 * the program's own. A caught failure gives an empty text with a message, so a partly composed
 * file is not returned.
 */
#include "scenario/files/dat_writer_ils.h"

#include <cmath>

#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "scenario/files/dat_writer_arrays.h"
#include "scenario/files/dat_writer_flight.h"
#include "scenario/files/dat_writer_input.h"
#include "scenario/files/dat_writer_lines.h"
#include "scenario/files/dat_writer_scatterers.h"
#include "scenario/files/other_params_block.h"
#include "scenario/files/plot_params_block.h"

namespace tessaly {
namespace {

std::string FieldCalculationWord(uint8_t bytFieldCalc) {
  switch (bytFieldCalc) {
  case 2:
    return "    far";
  case 3:
    return "    near";
  default:
    return "    auto";
  }
}

// The library knows the image plane ("ground") and free space ("free"); any other code
// keeps the image plane, the ILS default.
std::string GroundWord(uint8_t bytGroundType) {
  return bytGroundType == 1 ? "    free" : "    ground";
}

// The library stops reading at EN; the program's own blocks follow it.
void WriteEndOfInput(IlsWriteContext& context) {
  AppendLine(context.out, "EN  End of Input");
  AppendLine(context.out, "SD  " + TrimBlanks(context.input.shared.strScatDir));
  context.out += PlotParamsBlock(context.input.shared.udtPlotSettings);
  context.out += OtherParamsBlock(context.input.shared);
}

} // namespace

void WriteSystemBlock(IlsWriteContext& context) {
  DatWriterInput& input = context.input;
  ScenarioRecord& scenario = input.shared.udtScenario;
  AppendLine(context.out, "SY  System Parameters");

  // The result picks both the ce or sc word and the layout of the carrier line, so the check has
  // to run before either is written.
  const CaptureEffectResult capture = CheckCaptureEffect(
      context.array_name, {scenario, input.shared.udtPlotSettings, input.panel,
                           input.program_folder, input.new_array_chosen, input.validate_loaded});
  if (!capture.message.empty() && input.show_capture_effect_message)
    input.show_capture_effect_message(capture.message);
  // The scenario is a reference into the input, so this result stays there after the write, even
  // when a later block fails.
  scenario.CaptureEffect = capture.result;

  const IterSettings& iter = input.shared.udtIterSettings;
  AppendLine(context.out, PadToWidth(IsLocalizerKind(scenario.NavaidType) ? "loc" : "gs", 7) +
                              (scenario.CaptureEffect == 1 ? "    ce" : "    sc") +
                              FieldCalculationWord(iter.bytFieldCalc) +
                              GroundWord(iter.bytGroundType));

  const std::string carrier = FormatSingleWithPattern(
      scenario.NavaidFrequencyMHz, scenario.CaptureEffect == 1 ? "###0.00#" : "###0.00");
  // The carrier is read back from its own text: with a single frequency, 110.126 is written as
  // 110.13, and 110.13 is what the context keeps.
  context.carrier_mhz = static_cast<float>(ReadLocaleNumber(carrier));
  if (scenario.CaptureEffect == 1) {
    // The library centres the two carriers on the frequency, half the separation apart.
    const float separation_khz =
        std::fabs(scenario.NavaidFrequencyMHz - scenario.ClearanceFrequencyMHz) * 2.0f * 1000.0f;
    // A difference of 0.004 MHz between the two frequencies is written as 0.004 x 2 x 1000 = 8.0
    // kHz.
    AppendLine(context.out, "       " + carrier + "      " +
                                FormatSingleWithPattern(separation_khz, "#######0.0"));
  } else {
    AppendLine(context.out, "       " + carrier);
  }
}

ComposedFile ComposeIlsScenario(DatWriterInput& input) {
  IlsWriteContext context{
      input, CaseArrayName(input), input.shared.udtRunSettings.dblFeetPerUnit, {}};
  try {
    WriteSystemBlock(context);
    WriteArrayBlocks(context);
    WriteFlightProfileBlock(input.shared.udtScenario, input.shared.udtRunSettings,
                            context.feet_per_unit, context.out);
    WriteScattererEntries(context);
    WriteEndOfInput(context);
  } catch (const UserMessageFailure& failure) {
    // The extra flag lets the caller tell this kind of failure from the two below.
    return {{}, failure.what(), true};
  } catch (const ScenarioWriteFailure& failure) {
    return {{}, failure.what()};
  } catch (const RunTimeError& error) {
    // The number for the message comes from the caught exception, so clearing the program's error
    // state first does not lose it.
    ProgramError().Clear();
    return {{}, RunTimeErrorDescription(error.Number())};
  }
  return {std::move(context.out), {}};
}

} // namespace tessaly

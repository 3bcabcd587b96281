/*
 * Reads a user flight file into the run settings: the coordinate system, reference variable, step
 * and velocity. The rows of points and parameters are passed over by their counts, not kept. A
 * failure ends in a message box, and settings assigned before it stay changed.
 */
#include "scenario/user_profile.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <vector>

#include "common/platform_hooks.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "scenario/dat_reader_lines.h"

namespace tessaly {
namespace {

// The coordinate code's digit as a number; a character that is no digit is a mismatch.
uint8_t CodeDigit(char digit) { return WholeByte(ItemDouble(std::string(1, digit))); }

// Where the parameter block's step belongs, by coordinate system and reference variable:
// a length for Cartesian, spherical range and cylindrical range or height.
double* StepField(RunSettings& run) {
  // Code 2 with reference variable 1 is an angle, for example. An unknown system gives null, and
  // the caller then drops the step.
  switch (run.bytFlightCoordSys) {
  case 0:
    return &run.dblFlightLinearStep;
  case 1:
    return run.bytFlightRefVar == 0 ? &run.dblFlightLinearStep : &run.dblFlightAngularStep;
  case 2:
    return run.bytFlightRefVar == 1 ? &run.dblFlightAngularStep : &run.dblFlightLinearStep;
  default:
    return nullptr;
  }
}

} // namespace

void LoadUserProfile(std::string& strFile, double& dblVelConvert, RunSettings& run_settings) {
  try {
    // The caller's factor is corrected even when no file is read, because the velocity is divided
    // by it.
    if (dblVelConvert == 0)
      dblVelConvert = 1;
    if (strFile.empty() || !std::filesystem::is_regular_file(strFile))
      return;
    run_settings.strUserFlightFile = strFile;
    const std::optional<std::vector<std::string>> lines = ReadTextLines(strFile);
    if (!lines)
      throw ReaderFailure("File not found");
    DatLines file(strFile, *lines);
    std::string line = file.Next();
    // Two items mean a leading point block: its row count and the code. Otherwise this line is
    // already the parameter line.
    if (ItemCount(line) == 2) {
      const int16_t points = WholeInteger(ItemDouble(Item(line, 1)));
      const std::string code = TrimBlanks(Item(line, 2));
      // A code "21" gives system 2 and variable 1; a single digit serves as both.
      run_settings.bytFlightCoordSys = CodeDigit(code.front());
      run_settings.bytFlightRefVar = CodeDigit(code.back());
      for (int i = 0; i < points; ++i)
        file.Next();
      line = file.Next();
    }
    const int16_t parameters = WholeInteger(ItemDouble(Item(line, 1)));
    const double step = ItemDouble(Item(line, 2));
    if (double* field = StepField(run_settings))
      *field = step;
    run_settings.sngVelocity = static_cast<float>(ItemDouble(Item(line, 3)) / dblVelConvert);
    for (int i = 0; i < parameters; ++i)
      file.Next();
  } catch (const std::exception& error) {
    ProgramError().Clear();
    ShowPlatformMessageBox("'" + std::string(error.what()) + "' in LoadUserProfile");
  }
}

} // namespace tessaly

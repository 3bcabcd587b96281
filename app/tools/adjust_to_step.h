// "Align to Step": re-samples a delimited two-column data file (x, y) onto a regular grid
// of x by linear interpolation between consecutive points, written as a ".adj" file.
#pragma once

#include <string>

namespace tessaly {

// The number format of the output for a step: whole numbers for 1, 10 and 100, as many
// decimals as the step has for .1 to .000001, seven decimals for any other step.
std::string StepNumberFormat(float step);

// The step typed in the "Align to Step" box: its absolute value, .01 for 0; nothing when
// the text is no number.
bool ReadAlignStep(const std::string& text, float& step);

// `<folder of the input>/<input name without extension>.adj`.
std::string AdjustedFileName(const std::string& input_path);

enum class AdjustResult { Written, CannotReadInput, CannotWriteOutput, GridIndexTooLarge };

// Re-samples `strInFile` into `strOutFile`. Lines whose first two fields are no numbers
// (a heading) are skipped. The output is complete or not written at all; when it cannot be
// written, `write_failure` (when given) names the file and gives the system's reason.
AdjustResult AdjustToStep(const std::string& strInFile, const std::string& strOutFile,
                          const std::string& strDelimiter, float sngStep,
                          std::string* write_failure = nullptr);

} // namespace tessaly

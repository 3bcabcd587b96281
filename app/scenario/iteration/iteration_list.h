// The iteration list (`.itl`) as the run loops read it: an optional quoted line naming the
// scenario the set was made from, the column header, then one line per case whose first
// field is the case's scenario path in double quotes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records_settings.h"

namespace tessaly {

// The two lines of a case in a batch list: the computation of the case, then its
// post-processing, whose line names no case.
inline constexpr std::string_view kBatchRun = "ILSCALC ";
inline constexpr std::string_view kBatchPost = "ILSPOST ";

// The case lines of the list at `path`, the lines after the header without the batch
// post-processing lines and without blank lines; nothing when the file cannot be read. The quoted
// first line is skipped only when the list has one, so the lists of the iteration dialog (header
// first) keep their first case.
std::optional<std::vector<std::string>> ReadIterationCases(const std::string& path);

// The number of case lines; 0 for a list without cases or one that cannot be read.
int32_t CountIterationCases(const std::string& strPath);

// The list's field delimiter, trimmed. A blank delimiter is first set, in both settings,
// to the locale's list delimiter, so decimal commas never split a field.
std::string PrepareIterationDelimiter(IterSettings& settings);

// The fields of a list line by position, each trimmed. A field that begins with a double
// quote runs to the quote that closes it, the one followed by the delimiter or the line's end,
// so a folder or scenario name holding the delimiter stays one field; a trailing delimiter
// gives an empty last field. No length limit: a path of any length comes back whole.
std::vector<std::string> SplitIterationListLine(const std::string& line,
                                                const std::string& delimiter);

// Whether a line of the list holds nothing but blanks: the readers pass over it.
bool BlankListLine(const std::string& line);

// The case's scenario path: the first field of the line without its enclosing quotes; of a
// batch line, the first of its two paths.
std::string IterationCasePath(std::string line, const std::string& delimiter);

// The progress caption of case `index` of `count`: "00% ,  3 of 10 (30%)". Its first two
// characters give way to the run's percentage while the case computes.
std::string IterationCaption(int32_t index, int32_t count);

// The quantities iterated, in the order facility X, Y, rotation, scatterer X, Y, Z, angle:
// each with a non-zero increment is one level with |(start - stop) / increment| steps,
// rounded half to even.
void getItLevels(const IterSettings& settings, uint8_t& bytNumItLevels,
                 std::array<int16_t, 7>& intNumStepsPerLevel);

// The iteration parameter mask after the four scatterer check boxes changed: bits 16, 32,
// 64 and 128 follow the boxes (X, Y, Z, angle), the facility bits 1 to 8 stay.
uint8_t IterationParamMask(uint8_t mask, const std::array<bool, 4>& checked);

} // namespace tessaly

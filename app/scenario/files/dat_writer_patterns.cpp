/*
 * Writes the element pattern of an array block: one line for GRN-27 or DIPOLE, otherwise a header
 * line and tables taken from an element file. The sign of the file's point count picks the layout:
 * a negative count means that angle lines stand before the value lines, and a glide-slope course
 * file with any other count is mirrored to the full circle. The ParameterFile carries the read
 * position through the helpers, so header, angles and values have to be taken in that order. After
 * a table the count, without its sign, goes into the scenario record.
 */
#include "scenario/files/dat_writer_patterns.h"

#include <array>
#include <cstdlib>

#include "common/text_basics.h"
#include "scenario/files/dat_writer_input.h"
#include "scenario/files/dat_writer_lines.h"

namespace tessaly {
namespace {

// A glide-slope course element file with a positive count holds the pattern at 0, 10,
// ..., 180 degrees; the library gets it mirrored to -180 ... 180.
constexpr int kMirroredPlaces = 19;
// Nineteen places at six to a line need four lines, the last with a single value.
constexpr long kMirroredLines = 4;
constexpr int kItemsPerLine = 6;

struct ElementFileHeader {
  long count = 0; // signed point count of the file's first line
  std::string unit;
};

ElementFileHeader ReadTableHeader(ParameterFile& file) {
  const std::string first = file.Next("its point count");
  return {file.WholeNumber(ParameterFile::Item(first, 1), -32768, 32767),
          ParameterFile::Item(first, 2)};
}

// Rounds up to whole lines and ignores the sign: 19 points give (19 + 5) / 6 = 4 lines, -37 give
// 7, and 0 gives none.
long LinesPerHalf(long count) { return (std::labs(count) + kItemsPerLine - 1) / kItemsPerLine; }

std::string PatternLine(long count, double boresight_deg, const std::string& unit,
                        const std::string& element_name) {
  return PadToWidth(FormatWithPattern(static_cast<double>(count), "@@"), 6) +
         NumberIn(boresight_deg, "#####0.00", 10) +
         PadToWidth(FormatTextWithPattern(unit, "@@@"), 7) +
         PadToWidth(FormatTextWithPattern(element_name, "@@@@@@@@"), 10);
}

// Copies the given number of lines but takes as many items as each one holds, so the line breaks
// of the element file are kept. Items are parsed and written again under the mask; one that is not
// a number stops the write through Fail.
void CopyTableLines(ParameterFile& file, long lines, const char* what, const char* mask, int width,
                    std::string& out) {
  for (long i = 0; i < lines; ++i) {
    std::string line = file.Next(what);
    std::string text = "    ";
    const int items = CountFields(line, " ");
    for (int k = 1; k <= items; ++k)
      text += NumberIn(file.Number(ParameterFile::Item(line, k)), mask, width);
    AppendLine(out, text);
  }
}

void CopyAngleLines(ParameterFile& file, long lines, std::string& out) {
  CopyTableLines(file, lines, "its pattern angles", "##0.0000", 12, out);
}

void CopyValueLines(ParameterFile& file, long lines, std::string& out) {
  CopyTableLines(file, lines, "its pattern values", "####0.0000", 11, out);
}

// The header says -37 because the mirrored table has 18 places on either side of 0 degrees and
// writes its angles out, which a negative count announces.
void WriteMirroredTable(ParameterFile& file, const ElementFileHeader& table, double boresight_deg,
                        const std::string& element_name, std::string& out) {
  AppendLine(out, "    -37    " + NumberIn(boresight_deg, "#####0.00", 10) +
                      PadToWidth(FormatTextWithPattern(table.unit, "@@@"), 7) +
                      PadToWidth(FormatTextWithPattern(element_name, "@@@@@@@@"), 10));
  // Lines start at -180, -120 and so on up to 180: six full lines, then a seventh that holds 180
  // alone.
  for (int first = -180; first <= 180; first += 10 * kItemsPerLine) {
    std::string line;
    for (int angle = first; angle < first + 10 * kItemsPerLine && angle <= 180; angle += 10)
      line += NumberIn(angle, "##0.0000", 12);
    AppendLine(out, line);
  }
  const long lines = LinesPerHalf(table.count);
  // This catches a count above 24 before any value is read; a count of 20 to 24 still gives four
  // lines and is left to the check on each place below.
  if (lines > kMirroredLines)
    file.Fail("a pattern for 0 to 180 degrees holds at most " + std::to_string(kMirroredLines) +
              " lines of values, not " + std::to_string(lines));
  std::array<std::string, kMirroredPlaces> values;
  for (long k = 0; k < lines; ++k) {
    std::string line = file.Next("its pattern values");
    const int items = CountFields(line, " ");
    for (int j = 1; j <= items; ++j) {
      const long place = kItemsPerLine * k + j - 1;
      // Place 18 is the value at 180 degrees, so a second item on the fourth line (6 * 3 + 2 - 1 =
      // 19) is refused before it could index past the array.
      if (place >= kMirroredPlaces)
        file.Fail("more than " + std::to_string(kMirroredPlaces) + " values for 0 to 180 degrees");
      values[static_cast<std::size_t>(place)] = ParameterFile::Item(line, j);
    }
  }
  // Place p holds the value at 10 p degrees; the value at -a degrees is the one at a.
  std::string line;
  int written = 0;
  // Runs from -18 to 18, so the 180-degree value comes first and last and the one at 0 degrees
  // once. The 37 items break after every sixth, and the last place flushes the one left over.
  for (int place = -(kMirroredPlaces - 1); place <= kMirroredPlaces - 1; ++place) {
    line += PadToWidth(values[static_cast<std::size_t>(std::abs(place))], 12);
    if (++written % kItemsPerLine == 0 || place == kMirroredPlaces - 1) {
      AppendLine(out, line);
      line.clear();
    }
  }
}

std::string GlideSlopeElementName(const SharedState& shared, uint8_t code) {
  if (code < 1 || code > 50)
    throw ScenarioWriteFailure("the glide-slope element number " + std::to_string(code) +
                               " is outside the catalogue's 1 to 50");
  return UpperCase1252(shared.strGsElementList[code].Trimmed());
}

} // namespace

void WriteGlideSlopePattern(IlsWriteContext& context, PatternBlock block) {
  ScenarioRecord& scenario = context.input.shared.udtScenario;
  const std::string name = GlideSlopeElementName(
      context.input.shared,
      block == PatternBlock::Course ? scenario.CourseElementCode : scenario.ClearanceElementCode);
  // These two need no element file: the name and the antenna rotation are the whole pattern, and
  // CoursePatternPoints keeps its earlier value.
  if (name == "GRN-27" || name == "DIPOLE") {
    AppendLine(context.out,
               PadToWidth(name, 12) + NumberIn(scenario.GsAntennaRotationDeg, "####0.00", 10));
    return;
  }
  ParameterFile file(context.input.program_folder, name + ".GEL");
  const ElementFileHeader table = ReadTableHeader(file);
  const long lines = LinesPerHalf(table.count);
  // Both blocks are headed by the course element's boresight and name.
  if (block == PatternBlock::Course && table.count >= 0) {
    WriteMirroredTable(file, table, scenario.CourseElementRotationDeg, scenario.CourseElementName,
                       context.out);
  } else {
    AppendLine(context.out, PatternLine(table.count, scenario.CourseElementRotationDeg, table.unit,
                                        scenario.CourseElementName));
    if (table.count < 0)
      CopyAngleLines(file, lines, context.out);
    CopyValueLines(file, lines, context.out);
  }
  // This is the element file's own count without its sign: a mirrored file of 19 points stores 19,
  // although 37 are written.
  scenario.CoursePatternPoints = static_cast<int16_t>(std::labs(table.count));
}

void WriteLocalizerPattern(IlsWriteContext& context, PatternBlock block) {
  ScenarioRecord& scenario = context.input.shared.udtScenario;
  const bool course = block == PatternBlock::Course;
  const std::string& element_name =
      course ? scenario.CourseElementName : scenario.ClearanceElementName;
  // The name is trimmed for the file lookup only; the header line below gets it as the scenario
  // holds it.
  ParameterFile file(context.input.program_folder, TrimBlanks(element_name) + ".lel");
  const ElementFileHeader table = ReadTableHeader(file);
  const long lines = LinesPerHalf(table.count);
  AppendLine(context.out, PatternLine(table.count,
                                      course ? scenario.CourseElementRotationDeg
                                             : scenario.ClearanceElementRotationDeg,
                                      table.unit, element_name));
  // A localizer table is never mirrored: without a negative count the values are copied as they
  // stand, with no angles before them.
  if (table.count < 0)
    CopyAngleLines(file, lines, context.out);
  CopyValueLines(file, lines, context.out);
  (course ? scenario.CoursePatternPoints : scenario.ClearancePatternPoints) =
      static_cast<int16_t>(std::labs(table.count));
}

} // namespace tessaly

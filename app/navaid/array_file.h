// The localizer and glide-slope array files (.ldu, .gdu): a comment line naming the file,
// a course block and an optional clearance block, each a header, a count line and one
// fixed-column line per element. The ILS library skips columns 1 to 6 of an element line,
// so the number and side letter must stay inside them; the editor splits lines at blanks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tessaly {

// Codes of the count line's words.
constexpr uint8_t kSpacingFeet = 1;
constexpr uint8_t kSpacingWavelengths = 2;
constexpr uint8_t kSpacingMetres = 3;
constexpr uint8_t kAmpMagnitude = 1; // any other amplitude word: decibels (2)
constexpr uint8_t kAmpDecibels = 2;
constexpr uint8_t kPhaseDegrees = 1; // any other phase word: radians (2)
constexpr uint8_t kPhaseRadians = 2;

// Num, Side, X, Y, Z, CSB amplitude, CSB phase, SBO amplitude, SBO phase, as text.
using ArrayElementFields = std::array<std::string, 9>;
// Element rows of a block: the grids hold 99.
constexpr std::size_t kMaxArrayElements = 99;

struct ArrayBlock {
  std::string description;
  uint8_t spacing_unit = kSpacingWavelengths;
  uint8_t amp_units = kAmpMagnitude;
  uint8_t phase_units = kPhaseDegrees;
  std::string clearance_width_deg; // clearance block only, as written
  std::string separation_db;       // clearance block only, as written
  std::vector<ArrayElementFields> elements;
};

struct ArrayFileContents {
  std::string name; // from the comment line, without extension
  std::optional<ArrayBlock> course;
  std::optional<ArrayBlock> clearance;
};

// Where a file stops making sense: the 1-based line and what is wrong with it.
struct ArrayFileFault {
  std::size_t line = 0;
  std::string reason;
};

// Reads the whole file before anything is shown, so a bad file changes nothing. The first
// line must begin with "CM" (upper case); headers "CO" and "CL" are found in any case and
// in either order; other lines between blocks are skipped. Numbers are in the locale's form.
std::variant<ArrayFileContents, ArrayFileFault>
ParseArrayFile(const std::vector<std::string>& lines);

// What the writer needs of the editor: the cells as shown, and the factor that turns the
// shown coordinates into wavelengths.
struct ArrayFileToWrite {
  std::string name;      // base name
  std::string extension; // ".ldu" or ".gdu"
  double coordinate_factor = 1.0;
  ArrayBlock course;
  std::optional<ArrayBlock> clearance; // written only with elements
};

// A cell the writer cannot put into its column so that it reads back.
struct ArrayCellFault {
  int block = 1;  // 1 course, 2 clearance
  int row = 0;    // element row from 1; 0 for the block's own values
  int column = 0; // 1 to 9 as in ArrayElementFields
  std::string reason;
};

// The file's lines (no line ends), or the first cell that would not read back: a Side
// that is empty or too wide, a coordinate, amplitude or phase that is not a number, or
// a value that fills its column and so leaves no blank in front.
std::variant<std::vector<std::string>, ArrayCellFault>
FormatArrayFile(const ArrayFileToWrite& file);

// The fields of a line split at runs of blanks, as the array readers split them.
std::vector<std::string> SplitAtBlankRuns(const std::string& line);

// The count line: count right-aligned in 6, then the three words in 15, 7 and 7.
std::string FormatArrayCountLine(std::size_t count, uint8_t amp_units, uint8_t phase_units);

} // namespace tessaly

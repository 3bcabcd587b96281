// Element pattern files (.lel, .gel, .tel): the azimuthal radiation pattern of one antenna
// element as azimuth and amplitude points. Three forms are read; only the count form is
// written. The computation input copies these files as they stand, so the writer's bytes
// are fixed: CR LF, values right-aligned in 12 characters, six to a line.
//
// - Count form: line 1 holds the negated point count and the unit word "mag"; then the
//   azimuths and then the amplitudes, each block six to a line.
// - Implied-azimuth form: line 1 starts with 0, a positive number or no number; 19
//   amplitudes follow, six to a line, at 0, 10 ... 180 degrees.
// - "EL  " form: line 2 starts with the count n; Int((n - 1) / 6) + 1 lines of azimuths
//   follow, then as many lines of amplitudes, each line holding any number of values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tessaly {

// One row of the editor's pattern grid: the azimuth (degrees) and amplitude cells as text.
struct PatternRow {
  std::string azimuth_deg;
  std::string amplitude;
};

// The reader and writer count points in one byte.
constexpr std::size_t kMaxFilePatternPoints = 254;

// The 1-based line where a file stops making sense, and why.
struct PatternReadFault {
  std::size_t line = 0;
  std::string reason;
};

// The rows read, in file order; with a fault, the rows read before it (an azimuth may then
// stand without its amplitude).
struct PatternRead {
  std::vector<PatternRow> rows;
  std::optional<PatternReadFault> fault;
};

// Values are read in the locale's form and written back "###0.0000"; the implied azimuths
// are written as whole numbers.
PatternRead ParseElementPattern(const std::vector<std::string>& lines);

// A point list the writer refuses: `row` 0 for the point count itself.
struct PatternWriteFault {
  std::size_t row = 0;
  std::string reason;
};

// The count form's bytes for the point list. Amplitudes shown in dB are written as the
// magnitudes the unit word "mag" promises.
std::variant<std::string, PatternWriteFault>
FormatElementPattern(const std::vector<PatternRow>& rows, bool amplitudes_in_db);

// ".lel" for localizers (0 and 4), ".gel" for the glide slope (1), ".tel" for TACAN (3);
// "" for a navaid kind without element files.
std::string ElementExtension(uint8_t navaid_type);
// "*.lel" and so on, for the file dialogs.
std::string ElementWildcard(uint8_t navaid_type);
// The file dialogs' filter of that kind, "*.lel|*.lel".
std::string ElementFilter(uint8_t navaid_type);

} // namespace tessaly

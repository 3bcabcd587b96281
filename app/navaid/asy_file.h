// ASY element lists (.asy), as an antenna design tool writes them: nine lines of heading,
// then one line per element with its number, its position across the array in metres and
// its course (and optionally clearance) SBO and CSB currents. Read only; numbers are in
// the user locale's form, fields are separated by runs of blanks.
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace tessaly {

// One feed: amplitudes as in the file (any scale), phases in degrees as in the file.
struct AsyFeed {
  double sbo_amplitude = 0;
  double sbo_phase_deg = 0;
  double csb_amplitude = 0;
  double csb_phase_deg = 0;
};

struct AsyElement {
  double number = 0;
  double position_m = 0; // across the array
  AsyFeed course;
  AsyFeed clearance; // only when the file carries the clearance columns
};

struct AsyFile {
  std::string description;        // line 2, for both arrays
  double clearance_width_deg = 0; // line 7
  bool has_clearance = false;     // line 9 has more than six fields
  std::vector<AsyElement> elements;
};

// Where the file stops making sense: the 1-based line and what is wrong with it.
struct AsyFault {
  std::size_t line = 0;
  std::string reason;
};

// Reads the heading and the N element lines (nothing after them). Line 3 gives N and
// lines 6 to 8 must begin with a number: a line of one field is taken whole, otherwise its
// first field, and line 7's first field is then rounded to a whole number (halves to even).
// N must be a whole number of elements the editor's grids can hold (0 to 99).
std::variant<AsyFile, AsyFault> ParseAsyFile(const std::vector<std::string>& lines);

} // namespace tessaly

// Reading an array's element pattern line (and a tabulated pattern's numbers) from the
// computation input.
#pragma once

#include <string_view>

#include "array_record.h"

namespace lanvik {

class TextLineReader;
class RunListing;

// Reads the pattern into `pattern`; `line_number` is the record line of the pattern line
// (for messages), `rotation_rad` the array's rotation. Returns 0, or -1 after writing the
// error into the listing (the pattern may then be partly overwritten).
int read_pattern(TextLineReader& input, RunListing& listing, int line_number,
                 std::string_view command, double rotation_rad, ElementPattern& pattern);

} // namespace lanvik

// Reading a CO (course) or CL (clearance) array record: element positions and currents,
// the far-field distance and the element pattern.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "array_record.h"

namespace lanvik {

class GaussRandom;
class RunListing;
class TextLineReader;
struct SystemRecord;

struct ArrayReadOptions {
  // Seed of the distribution-unit errors; none: the calendar time in seconds.
  std::optional<std::uint32_t> random_seed;
};

// Reads the record after the CO/CL line into array `index` of `arrays`. The array becomes
// defined only when the whole record and its pattern were read. Returns 0, or -1 after
// writing the error into the listing.
int read_array(TextLineReader& input, RunListing& listing, std::string_view command, int index,
               const SystemRecord& system, ArraySet& arrays, GaussRandom& random,
               const ArrayReadOptions& options);

} // namespace lanvik

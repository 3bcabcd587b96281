// Reading the result listing of the VOR library: after the echo of the input, one block per
// flight segment: a quoted title row, a values row (segment, test type, point count), a
// quoted column-title row and one row per observation point (position, bearing error,
// direct, scattered and total field), the values separated by ";" in the user's locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/records_settings.h"

namespace tessaly {

// A listing shorter than its blocks claim, or a value that is no number.
class VorListingError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class VorListingReader {
public:
  explicit VorListingReader(const std::vector<std::string>& lines) : lines_(lines) {}

  // Passes the echo of the input: lines up to and with the first segment title, an empty
  // line or the end of the listing.
  void SkipToFirstSegment();
  // Reads a block's values row and its column-title row; returns the block's point count.
  int BeginSegment();
  // The test type of the block begun last: 1 orbital, 2 radial, 3 RNAV.
  int TestType() const { return test_type_; }
  // The values of the next point row; field 1 is the position.
  std::vector<double> PointRow();
  // Passes the next block's title row, when the listing goes on.
  void EndSegment();

private:
  const std::string& Next();

  const std::vector<std::string>& lines_;
  std::size_t next_ = 0;
  int test_type_ = 0;
};

// Listing column (1-based) of a trace output: 0 bearing error, 1 direct, 2 scattered,
// 3 total field; column 1 is the position.
inline int ListingColumn(uint8_t trace_output) { return trace_output + 2; }

// The largest field strength of the first `bytSegCount` blocks over the columns of the
// field traces in `bytMask` (bit 2^(i-1) for trace i), each trace's own output column: the
// reference level of exactly the values that are divided by it.
double FindMaxFieldStrength(const std::vector<std::string>& listing, int bytSegCount,
                            uint8_t bytMask, const TraceBytes& bytTraceOutput);

} // namespace tessaly

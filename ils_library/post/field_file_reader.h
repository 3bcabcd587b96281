// Reads the field file of a run: a 20-byte header and, per flight point, the position and
// the scattered and incident field blocks (little-endian, no padding, 20 + 312 n bytes).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "post_log.h"
#include "receiver.h"

namespace lanvik {

struct FieldFileHeader {
  std::int32_t point_count = 0;
  double sample_time = 0.0;   // seconds
  double time_constant = 0.0; // seconds
};

struct FieldPointRecord {
  std::array<double, 3> position_ft{}; // x, y, z
  FieldBlockValues scattered{};
  FieldBlockValues incident{};
};

class FieldFileReader {
public:
  // Opens the file and reads its header; checks the size against the point count before
  // anyone allocates for it. Returns 0, or non-zero after writing the error into the log.
  int open(const std::filesystem::path& path, PostLog& log);

  const FieldFileHeader& header() const { return header_; }

  // Reads the record of point `index` (counted from 0; records are read in order).
  int read_point(int index, FieldPointRecord& record, PostLog& log);

private:
  std::ifstream file_;
  FieldFileHeader header_;
};

} // namespace lanvik

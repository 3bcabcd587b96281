// The field file <name>.fld: packed little-endian binary, a 20-byte header (int32 point
// count, float64 mean time between points, float64 receiver time constant) and 312 bytes
// per flight point (float64 x, y, z, then the scattered and the incident field block).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "binary_io.h"
#include "field_block.h"
#include "flight_point.h"

namespace lanvik {

inline constexpr std::size_t FIELD_FILE_HEADER_BYTES = 20;
inline constexpr std::size_t FIELD_FILE_POINT_BYTES = 24 + 2 * 8 * FIELD_BLOCK_DOUBLES;
static_assert(FIELD_FILE_POINT_BYTES == 312);

// Whether every double of a field file's bytes (the header's times, then the position and
// both blocks of every point) is a finite number; the checks of tests and the fuzzer.
bool field_file_values_finite(std::string_view bytes);

// The record of one flight point, FIELD_FILE_POINT_BYTES bytes at `out`.
void encode_field_file_point(const FlightPoint& point, const FieldBlock& scattered,
                             const FieldBlock& incident, unsigned char* out);

class FieldFileWriter {
public:
  // Creates the file, truncating an old one.
  bool create(const std::filesystem::path& path);
  bool is_open() const { return file_.is_open(); }
  const std::filesystem::path& path() const { return path_; }

  // Write failures throw RunError.
  void write_header(std::int32_t point_count, double sample_time_s, double time_constant_s);
  // Writes whole point records made by encode_field_file_point, in point order.
  void write_points(std::span<const unsigned char> records);
  // Closes the complete file; throws RunError when it could not be written whole.
  void finish();
  // Closes the file and leaves it empty: a run that did not finish leaves no half file.
  void discard();
  void close() { file_.close(); }

private:
  BinaryFile file_;
  std::filesystem::path path_;
};

} // namespace lanvik

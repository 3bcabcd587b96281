/*
 * Writes the packed little-endian field file and checks that its doubles are finite. Writing is
 * sequential, so a FieldFileWriter goes through create, write_header, write_points and finish in
 * that order, with discard taking the place of finish for a failed run. The stored path names the
 * file in errors and lets discard open it again.
 */
#include "field_file.h"

#include <cmath>
#include <string>

#include "run_error.h"

namespace lanvik {
namespace {

RunError write_error(const std::filesystem::path& path) {
  return RunError("ERROR! Cannot write field file " + path.string() + "\n");
}

} // namespace

// A one-point file of 332 bytes holds (332 - 4) / 8 = 41 doubles. Trailing bytes too few for a
// double are not looked at, and input shorter than 12 bytes gives true.
bool field_file_values_finite(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // The doubles start after the 4-byte point count and follow each other without a gap.
  for (std::size_t offset = 4; offset + 8 <= bytes.size(); offset += 8)
    if (!std::isfinite(get_f64_le(data + offset)))
      return false;
  return true;
}

bool FieldFileWriter::create(const std::filesystem::path& path) {
  path_ = path;
  return file_.open(path, "wb");
}

void FieldFileWriter::write_header(std::int32_t point_count, double sample_time_s,
                                   double time_constant_s) {
  unsigned char bytes[FIELD_FILE_HEADER_BYTES];
  put_i32_le(bytes, point_count);
  put_f64_le(bytes + 4, sample_time_s);
  put_f64_le(bytes + 12, time_constant_s);
  if (!file_.write(bytes, sizeof bytes))
    throw write_error(path_);
}

void encode_field_file_point(const FlightPoint& point, const FieldBlock& scattered,
                             const FieldBlock& incident, unsigned char* out) {
  const double position[3] = {point.x, point.y, point.z};
  put_doubles_le(out, position);
  put_doubles_le(out + 24, field_block_values(scattered));
  // With 18 doubles to a block the incident block starts at byte 24 + 144 = 168 and ends at 312.
  put_doubles_le(out + 24 + 8 * FIELD_BLOCK_DOUBLES, field_block_values(incident));
}

void FieldFileWriter::write_points(std::span<const unsigned char> records) {
  if (!file_.write(records.data(), records.size()))
    throw write_error(path_);
}

void FieldFileWriter::finish() {
  if (!file_.close())
    throw write_error(path_);
}

// Opening with "wb" again cuts the file to zero length. The path outlives finish, so a discard
// after it empties the completed file too.
void FieldFileWriter::discard() {
  file_.close();
  if (!path_.empty() && file_.open(path_, "wb"))
    file_.close();
}

} // namespace lanvik

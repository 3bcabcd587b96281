/*
 * Decodes a binary field file in one forward pass through a single stream. open() must succeed
 * first: it takes the header, rejects bad values and compares the file size with the announced
 * point count, leaving the stream at the first record. Each read_point() call then consumes the
 * next record; a short read or a value that is not finite ends in a log line and a return of 1.
 */
#include "field_file_reader.h"

#include <bit>
#include <cmath>
#include <string>
#include <system_error>

namespace lanvik {
namespace {

// A 4-byte point count and two 8-byte doubles: 4 + 8 + 8 = 20.
constexpr std::int64_t HEADER_BYTES = 20;
// Three position doubles take 24 bytes and the two field blocks 144 bytes each, 312 in all. This
// must stay in step with what read_point() reads, or the size check in open() refuses good files.
constexpr std::int64_t POINT_RECORD_BYTES = 24 + 2 * 144;

// The file is little-endian whatever the machine: assemble each value byte by byte.
std::uint64_t read_le(const unsigned char* bytes, int size) {
  std::uint64_t value = 0;
  // Starting at the last byte leaves the first one lowest: the bytes 01 02 give 0x02, then 0x0201.
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | bytes[i];
  return value;
}

double double_at(const unsigned char* bytes) { return std::bit_cast<double>(read_le(bytes, 8)); }

// Success means the full count arrived; a file that ends early leaves gcount() short.
bool read_bytes(std::ifstream& file, unsigned char* bytes, std::size_t count) {
  file.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(count));
  return static_cast<std::size_t>(file.gcount()) == count;
}

template <std::size_t N> bool read_doubles(std::ifstream& file, std::array<double, N>& values) {
  unsigned char bytes[8 * N];
  if (!read_bytes(file, bytes, sizeof bytes))
    return false;
  for (std::size_t i = 0; i < N; ++i)
    values[i] = double_at(bytes + 8 * i);
  return true;
}

template <std::size_t N> bool all_finite(const std::array<double, N>& values) {
  for (const double value : values)
    if (!std::isfinite(value))
      return false;
  return true;
}

} // namespace

int FieldFileReader::open(const std::filesystem::path& path, PostLog& log) {
  const std::string name = path.string();
  file_.open(path, std::ios::binary);
  if (!file_.is_open()) {
    log.printf("ERROR! File %s does not exist.\n", name.c_str());
    return 1;
  }
  unsigned char bytes[8];
  if (!read_bytes(file_, bytes, 4)) {
    log.write("ERROR! Reading number of flight points\n");
    return 1;
  }
  // Going through the unsigned type keeps the bit pattern, so FF FF FF FF becomes -1 and is
  // refused below.
  header_.point_count = static_cast<std::int32_t>(static_cast<std::uint32_t>(read_le(bytes, 4)));
  if (!read_bytes(file_, bytes, 8)) {
    log.write("ERROR! Reading sample time\n");
    return 1;
  }
  header_.sample_time = double_at(bytes);
  if (!read_bytes(file_, bytes, 8)) {
    log.write("ERROR! Reading time constant\n");
    return 1;
  }
  header_.time_constant = double_at(bytes);

  if (!std::isfinite(header_.sample_time) || !std::isfinite(header_.time_constant)) {
    log.printf("ERROR! Field file %s gives a sample time of %g s and a time constant of %g s; "
               "both must be finite. Run the computation again.\n",
               name.c_str(), header_.sample_time, header_.time_constant);
    return 1;
  }
  if (header_.point_count < 0) {
    log.printf("ERROR! Field file %s announces %d flight points. Run the computation again.\n",
               name.c_str(), header_.point_count);
    return 1;
  }
  std::error_code error;
  const auto size_bytes = static_cast<std::int64_t>(std::filesystem::file_size(path, error));
  // The 64-bit constants make the product 64-bit, so a count near the 32-bit limit does not
  // overflow.
  const std::int64_t expected_bytes = HEADER_BYTES + POINT_RECORD_BYTES * header_.point_count;
  if (error || size_bytes != expected_bytes) {
    log.printf("ERROR! Field file %s holds %lld bytes, but %d flight points need %lld bytes. "
               "Run the computation again.\n",
               name.c_str(), static_cast<long long>(size_bytes), header_.point_count,
               static_cast<long long>(expected_bytes));
    return 1;
  }
  return 0;
}

// The index only numbers the log messages, from 1; the record comes from the current stream
// position.
int FieldFileReader::read_point(int index, FieldPointRecord& record, PostLog& log) {
  if (!read_doubles(file_, record.position_ft)) {
    log.printf("ERROR! Reading observation point %d\n", index + 1);
    return 1;
  }
  if (!read_doubles(file_, record.scattered)) {
    log.printf("ERROR! Reading scattered fields at obs pt %d\n", index + 1);
    return 1;
  }
  if (!read_doubles(file_, record.incident)) {
    log.printf("ERROR! Reading incident fields at obs pt %d\n", index + 1);
    return 1;
  }
  if (!all_finite(record.position_ft) || !all_finite(record.scattered) ||
      !all_finite(record.incident)) {
    log.printf("ERROR! The field file holds a value that is not finite at obs pt %d. Run the "
               "computation again.\n",
               index + 1);
    return 1;
  }
  return 0;
}

} // namespace lanvik

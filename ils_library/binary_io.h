// Little-endian records of doubles and 32-bit integers, as the field file and the
// scratch work files hold them (packed, no padding, whatever the host's byte order).
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>

namespace lanvik {

inline void put_u64_le(unsigned char* out, std::uint64_t bits) {
  for (int i = 0; i < 8; ++i)
    out[i] = static_cast<unsigned char>(bits >> (8 * i));
}
inline void put_f64_le(unsigned char* out, double value) {
  put_u64_le(out, std::bit_cast<std::uint64_t>(value));
}
inline void put_i32_le(unsigned char* out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i)
    out[i] = static_cast<unsigned char>(bits >> (8 * i));
}
inline double get_f64_le(const unsigned char* in) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i)
    bits |= static_cast<std::uint64_t>(in[i]) << (8 * i);
  return std::bit_cast<double>(bits);
}

// Writes `values` as consecutive little-endian doubles at `out`.
inline void put_doubles_le(unsigned char* out, std::span<const double> values) {
  for (std::size_t i = 0; i < values.size(); ++i)
    put_f64_le(out + 8 * i, values[i]);
}
inline void get_doubles_le(const unsigned char* in, std::span<double> values) {
  for (std::size_t i = 0; i < values.size(); ++i)
    values[i] = get_f64_le(in + 8 * i);
}

// A binary file opened with a stdio mode; closed on destruction.
class BinaryFile {
public:
  bool open(const std::filesystem::path& path, const char* mode) {
    file_.reset(std::fopen(path.c_str(), mode));
    return file_ != nullptr;
  }
  bool is_open() const { return file_ != nullptr; }
  bool write(const void* data, std::size_t size) {
    return std::fwrite(data, 1, size, file_.get()) == size;
  }
  // Reads exactly `size` bytes; false at the end of the file or on an error.
  bool read(void* data, std::size_t size) { return std::fread(data, 1, size, file_.get()) == size; }
  // Closes the file; false when buffered data could not be written.
  bool close() {
    if (!file_)
      return true;
    const bool ok = std::fclose(file_.release()) == 0;
    return ok;
  }

private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, FileCloser> file_;
};

} // namespace lanvik

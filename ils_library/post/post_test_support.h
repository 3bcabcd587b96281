// Test helpers of the post-processor: a scratch folder per test and field files written
// byte by byte in the run's little-endian layout.
#pragma once

#include <array>
#include <bit>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace lanvik::post_test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
  ScratchFolder() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("lanvik_post_" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder as ILSPost takes it, with its trailing '/'.
  std::string dir() const { return path_.string() + "/"; }

private:
  std::filesystem::path path_;
};

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

using Block = std::array<double, 18>;

// The incident block of a run: CSB, CSB - SBO and CSB + SBO per array, receiver-weight
// magnitudes zero.
inline Block incident_block(std::complex<double> course_csb, std::complex<double> course_sbo,
                            std::complex<double> clearance_csb = 0.0,
                            std::complex<double> clearance_sbo = 0.0) {
  const std::complex<double> values[6] = {course_csb,
                                          clearance_csb,
                                          course_csb - course_sbo,
                                          course_csb + course_sbo,
                                          clearance_csb - clearance_sbo,
                                          clearance_csb + clearance_sbo};
  Block block{};
  for (int j = 0; j < 6; ++j) {
    block[2 * j] = values[j].real();
    block[2 * j + 1] = values[j].imag();
  }
  return block;
}

struct FieldPoint {
  std::array<double, 3> position_ft{};
  Block scattered{};
  Block incident{};
};

class FieldFileBytes {
public:
  FieldFileBytes(std::int32_t point_count, double sample_time_s, double time_constant_s) {
    put_uint(static_cast<std::uint32_t>(point_count), 4);
    put_double(sample_time_s);
    put_double(time_constant_s);
  }
  void add(const FieldPoint& point) {
    for (double value : point.position_ft)
      put_double(value);
    for (double value : point.scattered)
      put_double(value);
    for (double value : point.incident)
      put_double(value);
  }
  const std::string& bytes() const { return bytes_; }

private:
  void put_uint(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i)
      bytes_.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  }
  void put_double(double value) { put_uint(std::bit_cast<std::uint64_t>(value), 8); }
  std::string bytes_;
};

// Writes a complete field file of `points`.
inline void write_field_file(const std::filesystem::path& path,
                             const std::vector<FieldPoint>& points, double sample_time_s = 0.1,
                             double time_constant_s = 0.5) {
  FieldFileBytes file(static_cast<std::int32_t>(points.size()), sample_time_s, time_constant_s);
  for (const FieldPoint& point : points)
    file.add(point);
  write_file(path, file.bytes());
}

// Sets LC_ALL for one test and puts the old value back.
class ScopedLcAll {
public:
  explicit ScopedLcAll(const char* value) {
    if (const char* old = std::getenv("LC_ALL")) {
      had_old_ = true;
      old_ = old;
    }
    setenv("LC_ALL", value, 1);
  }
  ~ScopedLcAll() {
    if (had_old_)
      setenv("LC_ALL", old_.c_str(), 1);
    else
      unsetenv("LC_ALL");
  }

private:
  bool had_old_ = false;
  std::string old_;
};

} // namespace lanvik::post_test

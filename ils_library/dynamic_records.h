// Where a moving group of plates is at each flight point: one record per point, in path
// order, in memory or, when the memory cannot be had, in the scratch file dynscat.tmp
// (seven little-endian doubles, 56 bytes, per record).
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

#include "binary_io.h"

namespace lanvik {

struct DynamicRecord {
  double offset_x = 0.0, offset_y = 0.0, offset_z = 0.0;       // feet, added to the plates
  double velocity_x = 0.0, velocity_y = 0.0, velocity_z = 0.0; // feet per second
  double rotation = 0.0; // radians about the group centre, from +x toward +y
};

inline constexpr int DYNAMIC_RECORD_DOUBLES = 7;

class DynamicRecordStore {
public:
  // Drops the former records and prepares for `count` new ones, written in order with
  // put(). Failures of the scratch file throw RunError.
  void prepare(std::size_t count, const std::filesystem::path& scratch_dir, bool force_file_form);
  void put(const DynamicRecord& record);
  void finish_writing();

  bool is_file() const { return file_form_; }
  std::size_t size() const { return written_; }

  // Reads the records from the first one on.
  class Reader {
  public:
    explicit Reader(const DynamicRecordStore& store);
    std::size_t read(std::span<DynamicRecord> out);

  private:
    const DynamicRecordStore& store_;
    std::size_t next_ = 0;
    BinaryFile file_;
  };

  // Frees the memory, or deletes the scratch file.
  void release();

private:
  std::vector<DynamicRecord> memory_;
  bool file_form_ = false;
  std::size_t written_ = 0;
  std::filesystem::path file_path_;
  BinaryFile writer_;
};

} // namespace lanvik

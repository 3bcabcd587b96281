// The per-point work stores of a run: the flight points and one field block per point.
// Each is a block of memory, or a scratch file in the run's scratch folder when the
// memory cannot be had (or a test forces the file form). Both forms are read and written
// in point order, in chunks, so a model's pass is the same code for either form and the
// field file is the same bytes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

#include "binary_io.h"
#include "field_block.h"
#include "flight_point.h"

namespace lanvik {

// Points per chunk of a sequential pass.
inline constexpr std::size_t WORK_CHUNK_POINTS = 1024;

class FlightPointStore {
public:
  // Prepares the store for n points (memory form unless forced or unavailable).
  void prepare(std::size_t count, const std::filesystem::path& scratch_dir, bool force_file_form);
  bool is_file() const { return file_form_; }
  std::size_t size() const { return count_; }
  const std::filesystem::path& file_path() const { return file_path_; }
  // The stored points, in place; empty in the file form.
  std::span<const FlightPoint> in_memory() const {
    return std::span(memory_).first(file_form_ ? 0 : written_);
  }

  // The flight generator stores the points once, in order. Failures throw RunError.
  void begin_writing();
  void put(const FlightPoint& point);
  void finish_writing();

  // Reads the points from the first one on.
  class Reader {
  public:
    explicit Reader(const FlightPointStore& store);
    // Fills `out` with the next points; returns how many (0 after the last). Throws
    // RunError when the scratch file cannot be read.
    std::size_t read(std::span<FlightPoint> out);

  private:
    const FlightPointStore& store_;
    std::size_t next_ = 0;
    BinaryFile file_;
    std::vector<unsigned char> bytes_;
  };

  // Frees the memory, or deletes the scratch file.
  void release();

private:
  std::vector<FlightPoint> memory_;
  bool file_form_ = false;
  std::size_t count_ = 0;
  std::size_t written_ = 0;
  std::filesystem::path file_path_;
  BinaryFile writer_;
};

class FieldBlockStore {
public:
  // Prepares n zeroed blocks (memory form unless forced or unavailable). The file form
  // writes n zero blocks into fields.tmp; failures throw RunError.
  void prepare(std::size_t count, const std::filesystem::path& scratch_dir, bool force_file_form);
  bool is_file() const { return file_form_; }
  std::size_t size() const { return count_; }
  // The blocks, in place; empty in the file form.
  std::span<FieldBlock> in_memory() { return std::span(memory_).first(file_form_ ? 0 : count_); }

  // Reads the blocks from the first one on.
  class Reader {
  public:
    explicit Reader(const FieldBlockStore& store);
    std::size_t read(std::span<FieldBlock> out);

  private:
    const FieldBlockStore& store_;
    std::size_t next_ = 0;
    BinaryFile file_;
    std::vector<unsigned char> bytes_;
  };

  // One pass of a model over every block: read a chunk, add to it, write it back, in
  // point order. The file form reads fields.tmp and writes fields1.tmp, which replaces
  // fields.tmp at commit().
  class Update {
  public:
    explicit Update(FieldBlockStore& store);
    std::size_t read(std::span<FieldBlock> out);
    // Writes back the chunk returned by the last read().
    void write(std::span<const FieldBlock> blocks);
    void commit();

  private:
    FieldBlockStore& store_;
    Reader reader_;
    std::size_t next_write_ = 0;
    BinaryFile out_;
    std::vector<unsigned char> bytes_;
  };

  void release();

private:
  std::vector<FieldBlock> memory_;
  bool file_form_ = false;
  std::size_t count_ = 0;
  std::filesystem::path file_path_;
  std::filesystem::path next_file_path_;
};

struct WorkStoreOptions {
  bool force_file_form = false; // a test switch: both stores take their scratch files
};

struct WorkStores {
  std::filesystem::path scratch_dir;
  WorkStoreOptions options;
  FlightPointStore flight_points;
  FieldBlockStore field_blocks;

  // Prepares both stores for n points, each independently in memory or as a file.
  void alloc_work_storage(std::size_t count);
  // The worker's clean-up: memory freed, scratch files deleted (the moving groups'
  // dynscat.tmp included).
  void release();
};

} // namespace lanvik

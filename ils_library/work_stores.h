// The per-point work stores of a run: the flight points and one field block per point.
// Each is a block of memory, or a scratch file in the run's scratch folder when the
// memory cannot be had (or a test forces the file form). Both forms are read and written
// in point order, in chunks, so a model's pass is the same code for either form and the
// field file is the same bytes.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

#include "binary_io.h"
#include "field_block.h"
#include "flight_point.h"
#include "record_pieces.h"

namespace lanvik {

class PointWorkers;

// Points per chunk of a sequential pass.
inline constexpr std::size_t WORK_CHUNK_POINTS = 1024;

// Records per work unit when the run's threads fill a store in memory: a few hundred
// kilobytes of blocks, so that the units of a long path are spread evenly.
inline constexpr std::size_t RECORDS_PER_FILL_UNIT = 4096;

// Points per piece of a store in memory, the same in both stores.
inline constexpr std::size_t WORK_PIECE_POINTS = RecordPieces<FlightPoint>::PIECE_RECORDS;
static_assert(WORK_PIECE_POINTS == RecordPieces<FieldBlock>::PIECE_RECORDS);
static_assert(WORK_PIECE_POINTS % WORK_CHUNK_POINTS == 0);

// The most flight points one run takes: its two stores then need at most 1.92 GB, and
// a path or profile that asks for more is refused before any memory is taken.
inline constexpr std::size_t MAX_FLIGHT_POINTS = 10'000'000;

class FlightPointStore {
public:
  // Prepares the store for n points (memory form unless forced or unavailable). The
  // memory is only taken, not zeroed: the points fill it as they are made. False when
  // `stop` was set before the room was taken.
  bool prepare(std::size_t count, const std::filesystem::path& scratch_dir, bool force_file_form,
               const std::atomic<bool>* stop = nullptr);
  bool is_file() const { return file_form_; }
  std::size_t size() const { return count_; }
  const std::filesystem::path& file_path() const { return file_path_; }
  // The stored points piece by piece, in place; no pieces in the file form. Piece p holds
  // the points from p * WORK_PIECE_POINTS on, as does piece p of the field blocks.
  std::size_t memory_piece_count() const { return file_form_ ? 0 : memory_.piece_count(); }
  std::span<const FlightPoint> memory_piece(std::size_t index) const {
    return memory_.piece(index);
  }

  // The flight generator stores the points once, in order. Failures throw RunError.
  void begin_writing();
  void put(const FlightPoint& point);
  void finish_writing();

  // Sets point i of the memory form to make(i) on the run's threads, in place of
  // begin_writing() .. finish_writing() (a planned path makes each point from its index
  // alone). False when `stop` cut it short.
  template <typename Make>
  bool fill_memory(PointWorkers& workers, const std::atomic<bool>& stop, Make&& make) {
    if (!memory_.fill_in_parallel(workers, stop, RECORDS_PER_FILL_UNIT, make))
      return false;
    written_ = count_;
    return true;
  }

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
  RecordPieces<FlightPoint> memory_;
  bool file_form_ = false;
  std::size_t count_ = 0;
  std::size_t written_ = 0;
  std::filesystem::path file_path_;
  BinaryFile writer_;
};

class FieldBlockStore {
public:
  // Prepares n zeroed blocks (memory form unless forced or unavailable). The file form
  // writes n zero blocks into fields.tmp; failures throw RunError. Zeroing a large store
  // takes time, so it goes piece by piece and gives up (false) when `stop` is set; the
  // memory form is zeroed on the threads of `workers` when given.
  bool prepare(std::size_t count, const std::filesystem::path& scratch_dir, bool force_file_form,
               const std::atomic<bool>* stop = nullptr, PointWorkers* workers = nullptr);
  bool is_file() const { return file_form_; }
  std::size_t size() const { return count_; }
  // The blocks piece by piece, in place, like the flight points; none in the file form.
  std::size_t memory_piece_count() const { return file_form_ ? 0 : memory_.piece_count(); }
  std::span<FieldBlock> memory_piece(std::size_t index) { return memory_.piece(index); }
  std::span<const FieldBlock> memory_piece(std::size_t index) const { return memory_.piece(index); }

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
  RecordPieces<FieldBlock> memory_;
  bool file_form_ = false;
  std::size_t count_ = 0;
  std::filesystem::path file_path_;
  std::filesystem::path next_file_path_;
};

struct WorkStoreOptions {
  bool force_file_form = false;               // a test switch: both stores take their scratch files
  std::size_t max_points = MAX_FLIGHT_POINTS; // lowered by tests and the fuzzer only
};

struct WorkStores {
  std::filesystem::path scratch_dir;
  WorkStoreOptions options;
  FlightPointStore flight_points;
  FieldBlockStore field_blocks;

  // Prepares both stores for n points, each independently in memory or as a file, the
  // blocks zeroed on the threads of `workers` when given. False when `stop` was set
  // before both were ready.
  bool alloc_work_storage(std::size_t count, const std::atomic<bool>* stop = nullptr,
                          PointWorkers* workers = nullptr);
  // The worker's clean-up: memory freed, scratch files deleted (the moving groups'
  // dynscat.tmp included).
  void release();
};

} // namespace lanvik

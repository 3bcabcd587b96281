/*
 * Holds a run's flight points and field blocks either in memory pieces or in scratch files of
 * little-endian doubles; each store settles its form in `prepare()`. Points are then written once,
 * in order, and read back through a `Reader`. Blocks start at zero and are changed by `Update`
 * passes, each of which reads a chunk, writes it back and ends with `commit()`. Readers and
 * updates keep a reference to their store, so it must outlive them and not be released meanwhile.
 * File failures surface as `RunError`, except during clean-up.
 */
#include "work_stores.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include "point_workers.h"
#include "run_error.h"

namespace lanvik {
namespace {

// Records have a fixed size with no padding, so record i of a chunk starts at i times this size. A
// point of six doubles takes 48 bytes.
constexpr std::size_t POINT_BYTES = FLIGHT_POINT_DOUBLES * 8;
constexpr std::size_t BLOCK_BYTES = FIELD_BLOCK_DOUBLES * 8;

RunError work_file_error(const char* action, const std::filesystem::path& path) {
  return RunError(std::string("ERROR! Cannot ") + action + " work file " + path.string() + "\n");
}

// Blocks of the file form written between two looks at the stop flag.
constexpr std::size_t ZEROED_PER_STOP_CHECK = RecordPieces<FieldBlock>::PIECE_RECORDS;

// The order written here must match the order `decode_point` reads, position first and then
// velocity.
void encode_point(const FlightPoint& point, unsigned char* out) {
  const double values[FLIGHT_POINT_DOUBLES] = {point.x,  point.y,  point.z,
                                               point.vx, point.vy, point.vz};
  put_doubles_le(out, values);
}

FlightPoint decode_point(const unsigned char* in) {
  double v[FLIGHT_POINT_DOUBLES];
  get_doubles_le(in, v);
  return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

void encode_block(const FieldBlock& block, unsigned char* out) {
  put_doubles_le(out, field_block_values(block));
}

FieldBlock decode_block(const unsigned char* in) {
  std::array<double, FIELD_BLOCK_DOUBLES> values;
  get_doubles_le(in, values);
  return field_block_from_values(values);
}

// Errors are swallowed because clean-up also runs when a file was never created or is already
// gone.
void remove_quietly(const std::filesystem::path& path) {
  if (path.empty())
    return;
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

} // namespace

// ---- flight points ----

bool FlightPointStore::prepare(std::size_t count, const std::filesystem::path& scratch_dir,
                               bool force_file_form, const std::atomic<bool>* stop) {
  // Must come before the new path is set, since it deletes the old scratch file by the path still
  // stored.
  release();
  count_ = count;
  written_ = 0;
  file_path_ = scratch_dir / "flight.tmp";
  if (force_file_form) {
    file_form_ = true;
    return true;
  }
  // Lack of memory is not a failure: the store turns to its file form and still returns true. Only
  // a stop gives false.
  const auto taken = memory_.take(count, false, stop);
  file_form_ = taken == RecordPieces<FlightPoint>::Taken::NoMemory;
  return taken != RecordPieces<FlightPoint>::Taken::Stopped;
}

void FlightPointStore::begin_writing() {
  written_ = 0;
  if (file_form_ && !writer_.open(file_path_, "wb"))
    throw work_file_error("create", file_path_);
}

// `written_` grows only after a point is stored, and readers go by it rather than by the prepared
// count.
void FlightPointStore::put(const FlightPoint& point) {
  if (!file_form_) {
    memory_.append(point);
    ++written_;
    return;
  }
  unsigned char bytes[POINT_BYTES];
  encode_point(point, bytes);
  if (!writer_.write(bytes, sizeof bytes))
    throw work_file_error("write", file_path_);
  ++written_;
}

// Closing can still fail on data held back until then, so it is reported as a write error.
void FlightPointStore::finish_writing() {
  if (file_form_ && !writer_.close())
    throw work_file_error("write", file_path_);
}

void FlightPointStore::release() {
  if (file_form_) {
    // A run that ended early may have left the writer open, and Windows normally refuses to delete
    // an open file.
    writer_.close();
    remove_quietly(file_path_);
  }
  memory_.clear();
  file_form_ = false;
  count_ = 0;
  written_ = 0;
}

// In the file form, open a reader only after `finish_writing()`, or the last points may not be in
// the file yet.
FlightPointStore::Reader::Reader(const FlightPointStore& store) : store_(store) {
  if (store_.file_form_) {
    if (!file_.open(store_.file_path_, "rb"))
      throw work_file_error("open", store_.file_path_);
    bytes_.resize(WORK_CHUNK_POINTS * POINT_BYTES);
  }
}

// The request is cut to what is left. With 2500 points and room for 1024, successive calls return
// 1024, 1024, 452 and then 0. A larger span is filled through the byte buffer in parts of at most
// 1024.
std::size_t FlightPointStore::Reader::read(std::span<FlightPoint> out) {
  const std::size_t count = std::min(out.size(), store_.written_ - next_);
  if (!store_.file_form_) {
    store_.memory_.read(next_, out.first(count));
  } else {
    for (std::size_t done = 0; done < count;) {
      const std::size_t part = std::min(count - done, WORK_CHUNK_POINTS);
      if (!file_.read(bytes_.data(), part * POINT_BYTES))
        throw work_file_error("read", store_.file_path_);
      for (std::size_t i = 0; i < part; ++i)
        out[done + i] = decode_point(bytes_.data() + i * POINT_BYTES);
      done += part;
    }
  }
  next_ += count;
  return count;
}

// ---- field blocks ----

bool FieldBlockStore::prepare(std::size_t count, const std::filesystem::path& scratch_dir,
                              bool force_file_form, const std::atomic<bool>* stop,
                              PointWorkers* workers) {
  release();
  count_ = count;
  file_path_ = scratch_dir / "fields.tmp";
  next_file_path_ = scratch_dir / "fields1.tmp";
  if (!force_file_form) {
    // The room is zeroed while being taken only when there are no workers; otherwise the parallel
    // fill below sets each block, and zeroing twice would waste time.
    switch (memory_.take(count, workers == nullptr, stop)) {
    case RecordPieces<FieldBlock>::Taken::Ok: {
      file_form_ = false;
      if (workers == nullptr)
        return true;
      // `stop` may be null but the fill needs a flag to look at, so a flag that stays false stands
      // in.
      static const std::atomic<bool> never_stopped{false};
      if (memory_.fill_in_parallel(*workers, stop ? *stop : never_stopped, RECORDS_PER_FILL_UNIT,
                                   [](std::size_t) { return FieldBlock{}; }))
        return true;
      memory_.clear();
      return false;
    }
    case RecordPieces<FieldBlock>::Taken::Stopped:
      return false;
    case RecordPieces<FieldBlock>::Taken::NoMemory:
      break;
    }
  }
  // Set before the file is created, so that `release()` also deletes a file left partly written by
  // a stop or an error.
  file_form_ = true;
  BinaryFile file;
  if (!file.open(file_path_, "wb"))
    throw work_file_error("create", file_path_);
  // Zero bytes decode to 0.0, so the file can be filled without encoding any block.
  const std::vector<unsigned char> zeros(WORK_CHUNK_POINTS * BLOCK_BYTES, 0);
  for (std::size_t done = 0; done < count;) {
    // `done` grows by whole chunks of 1024 and the piece size is a multiple of that, as the header
    // asserts, so this test is met once per piece.
    if (done % ZEROED_PER_STOP_CHECK == 0 && stop != nullptr && stop->load())
      return false;
    const std::size_t part = std::min(count - done, WORK_CHUNK_POINTS);
    if (!file.write(zeros.data(), part * BLOCK_BYTES))
      throw work_file_error("write", file_path_);
    done += part;
  }
  if (!file.close())
    throw work_file_error("write", file_path_);
  return true;
}

void FieldBlockStore::release() {
  if (file_form_) {
    remove_quietly(file_path_);
    // A pass that never reached `commit()` leaves this second file behind.
    remove_quietly(next_file_path_);
  }
  memory_.clear();
  file_form_ = false;
  count_ = 0;
}

FieldBlockStore::Reader::Reader(const FieldBlockStore& store) : store_(store) {
  if (store_.file_form_) {
    if (!file_.open(store_.file_path_, "rb"))
      throw work_file_error("open", store_.file_path_);
    bytes_.resize(WORK_CHUNK_POINTS * BLOCK_BYTES);
  }
}

std::size_t FieldBlockStore::Reader::read(std::span<FieldBlock> out) {
  // Bounded by the prepared count, because `prepare()` already gave every block a value.
  const std::size_t count = std::min(out.size(), store_.count_ - next_);
  if (!store_.file_form_) {
    store_.memory_.read(next_, out.first(count));
  } else {
    for (std::size_t done = 0; done < count;) {
      const std::size_t part = std::min(count - done, WORK_CHUNK_POINTS);
      if (!file_.read(bytes_.data(), part * BLOCK_BYTES))
        throw work_file_error("read", store_.file_path_);
      for (std::size_t i = 0; i < part; ++i)
        out[done + i] = decode_block(bytes_.data() + i * BLOCK_BYTES);
      done += part;
    }
  }
  next_ += count;
  return count;
}

// The file form writes to a second file, so the blocks still to be read are not overwritten.
FieldBlockStore::Update::Update(FieldBlockStore& store) : store_(store), reader_(store) {
  if (store_.file_form_) {
    if (!out_.open(store_.next_file_path_, "wb"))
      throw work_file_error("create", store_.next_file_path_);
    bytes_.resize(WORK_CHUNK_POINTS * BLOCK_BYTES);
  }
}

std::size_t FieldBlockStore::Update::read(std::span<FieldBlock> out) { return reader_.read(out); }

// Blocks must come back in the order and number they were read. The file form simply appends, so a
// skipped chunk would shift all later blocks.
void FieldBlockStore::Update::write(std::span<const FieldBlock> blocks) {
  if (!store_.file_form_) {
    store_.memory_.write(next_write_, blocks);
  } else {
    for (std::size_t done = 0; done < blocks.size();) {
      const std::size_t part = std::min(blocks.size() - done, WORK_CHUNK_POINTS);
      for (std::size_t i = 0; i < part; ++i)
        encode_block(blocks[done + i], bytes_.data() + i * BLOCK_BYTES);
      if (!out_.write(bytes_.data(), part * BLOCK_BYTES))
        throw work_file_error("write", store_.next_file_path_);
      done += part;
    }
  }
  next_write_ += blocks.size();
}

void FieldBlockStore::Update::commit() {
  // In memory each write already took effect in place, so an abandoned pass leaves its changes
  // there, whereas the file form keeps the old file until the rename.
  if (!store_.file_form_)
    return;
  // The new file has to be complete on closing before it takes the place of the old one.
  if (!out_.close())
    throw work_file_error("write", store_.next_file_path_);
  std::error_code error;
  std::filesystem::rename(store_.next_file_path_, store_.file_path_, error);
  if (error)
    throw work_file_error("replace", store_.file_path_);
}

// ---- both ----

bool WorkStores::alloc_work_storage(std::size_t count, const std::atomic<bool>* stop,
                                    PointWorkers* workers) {
  // If the points are stopped, the blocks are not prepared at all.
  return flight_points.prepare(count, scratch_dir, options.force_file_form, stop) &&
         field_blocks.prepare(count, scratch_dir, options.force_file_form, stop, workers);
}

void WorkStores::release() {
  flight_points.release();
  field_blocks.release();
  // With no folder set, the path would be a bare file name and point into the current directory.
  if (!scratch_dir.empty())
    remove_quietly(scratch_dir / "dynscat.tmp");
}

} // namespace lanvik

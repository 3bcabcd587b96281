/*
 * Keeps one fixed-size record per flight point, in a vector or in a scratch file, and hands the
 * records back in the order they were written. A caller runs prepare, then put for the records,
 * then finish_writing, and builds a Reader after that, because closing the file can still report a
 * failed write. file_form_ selects the path in these steps, and written_ bounds what a Reader
 * hands out in both forms.
 */
#include "dynamic_records.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include "run_error.h"

namespace lanvik {
namespace {

constexpr std::size_t RECORD_BYTES = DYNAMIC_RECORD_DOUBLES * 8;

RunError scratch_error(const char* action, const std::filesystem::path& path) {
  return RunError(std::string("ERROR! Cannot ") + action + " work file " + path.string() + "\n");
}

} // namespace

void DynamicRecordStore::prepare(std::size_t count, const std::filesystem::path& scratch_dir,
                                 bool force_file_form) {
  release();
  file_path_ = scratch_dir / "dynscat.tmp";
  file_form_ = force_file_form;
  if (!file_form_) {
    // Reserving up front makes a shortage show before a record exists, so the switch to the file
    // never has to move records.
    try {
      memory_.reserve(count);
    } catch (const std::bad_alloc&) {
      file_form_ = true;
    } catch (const std::length_error&) {
      file_form_ = true;
    }
  }
  if (file_form_ && !writer_.open(file_path_, "wb"))
    throw scratch_error("create", file_path_);
}

void DynamicRecordStore::put(const DynamicRecord& record) {
  ++written_;
  if (!file_form_) {
    memory_.push_back(record);
    return;
  }
  const double values[DYNAMIC_RECORD_DOUBLES] = {
      record.offset_x,   record.offset_y,   record.offset_z, record.velocity_x,
      record.velocity_y, record.velocity_z, record.rotation};
  unsigned char bytes[RECORD_BYTES];
  put_doubles_le(bytes, values);
  if (!writer_.write(bytes, sizeof bytes))
    throw scratch_error("write", file_path_);
}

void DynamicRecordStore::finish_writing() {
  if (file_form_ && !writer_.close())
    throw scratch_error("write", file_path_);
}

void DynamicRecordStore::release() {
  writer_.close();
  if (file_form_) {
    // The error code overload keeps a failed removal from throwing.
    std::error_code ignored;
    std::filesystem::remove(file_path_, ignored);
  }
  memory_.clear();
  memory_.shrink_to_fit();
  file_form_ = false;
  written_ = 0;
}

DynamicRecordStore::Reader::Reader(const DynamicRecordStore& store) : store_(store) {
  if (store_.file_form_ && !file_.open(store_.file_path_, "rb"))
    throw scratch_error("open", store_.file_path_);
}

std::size_t DynamicRecordStore::Reader::read(std::span<DynamicRecord> out) {
  // The last block may be short and a further call returns 0: ten records read through a span of
  // four come as 4, 4, 2, 0.
  const std::size_t count = std::min(out.size(), store_.written_ - next_);
  for (std::size_t i = 0; i < count; ++i) {
    if (!store_.file_form_) {
      out[i] = store_.memory_[next_ + i];
      continue;
    }
    unsigned char bytes[RECORD_BYTES];
    if (!file_.read(bytes, sizeof bytes))
      throw scratch_error("read", store_.file_path_);
    double v[DYNAMIC_RECORD_DOUBLES];
    get_doubles_le(bytes, v);
    out[i] = {v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
  }
  next_ += count;
  return count;
}

} // namespace lanvik

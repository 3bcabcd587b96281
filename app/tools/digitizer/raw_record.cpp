/*
 * Derives both paths from the record's path alone, so opening, completing and dropping meet at the
 * same ".new" file when given the same record path. Opening writes there, completing swaps it in,
 * and dropping deletes a leftover.
 */
#include "tools/digitizer/raw_record.h"

#include <filesystem>

#include "common/atomic_file.h"

namespace tessaly {

std::string RawRecordPath(const RavelinState& state) {
  return state.strRecordDir + state.strRunName + ".dat";
}

std::string NewRawRecordPath(const std::string& record_path) { return record_path + ".new"; }

bool OpenNewRawRecord(StreamedFile& stream, const std::string& record_path,
                      StreamedFile::Start start, std::string& failure) {
  if (IsReadOnlyFile(record_path)) {
    failure = ReadOnlyFileRefusal(record_path);
    return false;
  }
  return stream.Open(NewRawRecordPath(record_path), start, failure);
}

bool CompleteRawRecord(const std::string& record_path, std::string& failure) {
  return ReplaceFileWith(record_path, NewRawRecordPath(record_path), failure);
}

void DropNewRawRecord(const std::string& record_path) {
  std::error_code ignored;
  const std::string leftover = NewRawRecordPath(record_path);
  // Both calls report into `ignored`, so a missing leftover or a failed removal passes silently.
  if (std::filesystem::is_regular_file(leftover, ignored))
    std::filesystem::remove(leftover, ignored);
}

} // namespace tessaly

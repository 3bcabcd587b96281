// The raw record <folder><run name>.dat of one digitizing, by the tablet or by the mouse.
// A run writes its record beside the earlier one, as <run name>.dat.new, line by line, so that
// a stopped run keeps what it took; the new record takes the record's name only once it is
// whole. A run that fails part way (a full disk) or is stopped leaves the earlier record as
// it was.
#pragma once

#include <string>

#include "common/streamed_file.h"
#include "tools/digitizer/ravelin_state.h"

namespace tessaly {

// <folder><run name>.dat
std::string RawRecordPath(const RavelinState& state);

// Where a run writes its record until it is whole: the record's path and ".new".
std::string NewRawRecordPath(const std::string& record_path);

// Opens the new record of `record_path` into `stream`, emptied (Fresh) or to add lines
// (Append). An earlier record the user marked read-only is refused here, before any point is
// taken, as it could not be replaced at the end; `failure` says why.
bool OpenNewRawRecord(StreamedFile& stream, const std::string& record_path,
                      StreamedFile::Start start, std::string& failure);

// The whole new record takes the record's name, replacing the earlier record in one step;
// on failure `failure` says why and the earlier record is left as it was.
bool CompleteRawRecord(const std::string& record_path, std::string& failure);

// Removes the new record that a stopped run left, before another run begins.
void DropNewRawRecord(const std::string& record_path);

} // namespace tessaly

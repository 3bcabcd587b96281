// The plot-point file (.PTS, ILS form): a text table of the traces along the flight path
// that the main program's plot and validation windows read.
#pragma once

#include <filesystem>
#include <string>

#include "post_log.h"
#include "post_request.h"
#include "trace_computation.h"

namespace lanvik {

// The whole file as text with "\n" line ends, numbers in the calling thread's locale.
std::string format_pts(const PostRequest& request, const TraceTable& table);

// Writes the file with CR LF line ends. Returns 0, or 1 after writing into the log when
// the file cannot be written whole (a partial file is removed).
int write_pts(const std::filesystem::path& path, const PostRequest& request,
              const TraceTable& table, PostLog& log);

} // namespace lanvik

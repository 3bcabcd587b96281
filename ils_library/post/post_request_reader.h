// Reads and checks the post-processing request (ILSPOST.TMP) that the main program writes.
#pragma once

#include "post_log.h"
#include "post_request.h"
#include "request_lines.h"

namespace lanvik {

// Fills `request` from the request lines; 0 when it is valid, -1 after writing the first
// error into the log.
int read_post_request(RequestLineReader& lines, PostLog& log, PostRequest& request);

} // namespace lanvik

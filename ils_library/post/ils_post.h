// The post-processing call: ILSPOST.TMP in, the plot-point file and ILSPOST.LOG out.
#pragma once

#include <string>

namespace lanvik {

// Post-processes the request in `dir` (a folder path ending in '/'): returns 0 done,
// 2 no request file, 3 invalid request, 4 processing error (IlsPostResult).
int run_ils_post(const std::string& dir);

} // namespace lanvik

/*
 * Runs one post-processing job in a folder and maps its outcome to a result code. ILSPost() adds
 * the final slash, checks the folder and calls run_ils_post(), which creates the log, parses the
 * request, fills the trace table from the field file and writes the plot file. The first step that
 * fails ends the run, so the plot file is reached only with a complete table.
 */
#include "ils_post.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "file_resolver.h"
#include "post_log.h"
#include "post_request_reader.h"
#include "pts_writer.h"
#include "sarovan/navaid_exports.h"
#include "thread_locale.h"
#include "trace_computation.h"

namespace lanvik {
namespace {

// On a folder, X_OK asks for search permission, which opening files inside it requires.
bool can_enter_folder(const std::string& dir) {
  std::error_code error;
  return !dir.empty() && std::filesystem::is_directory(dir, error) &&
         ::access(dir.c_str(), X_OK) == 0;
}

} // namespace

int run_ils_post(const std::string& dir) {
  // The request, the log and the plot file use the user's decimal separator.
  ThreadLocaleScope locale;

  PostLog log;
  // The log comes first because the later steps report into it; if it fails, only the return code
  // tells.
  if (!log.create(std::filesystem::path(dir + "ILSPOST.LOG")))
    return ILS_POST_PROCESSING_ERROR;

  const std::string request_name = dir + "ILSPOST.TMP";
  std::ifstream request_file(resolve_case_insensitive(dir, "ILSPOST.TMP"), std::ios::binary);
  if (!request_file.is_open()) {
    log.printf("ERROR! Input file %s does not exist.\n", request_name.c_str());
    return ILS_POST_NO_REQUEST;
  }
  PostRequest request;
  RequestLineReader lines(request_file);
  if (read_post_request(lines, log, request) != 0)
    return ILS_POST_INVALID_REQUEST;
  request_file.close();

  TraceTable table;
  const std::filesystem::path field_path = resolve_case_insensitive(dir, request.fld_name + ".FLD");
  if (process_fields(request, field_path, log, table) != 0)
    return ILS_POST_PROCESSING_ERROR;

  const std::filesystem::path pts_path =
      std::filesystem::path(request.output_dir) / (request.pts_name + ".PTS");
  if (write_pts(pts_path, request, table, log) != 0)
    return ILS_POST_PROCESSING_ERROR;
  return ILS_POST_DONE;
}

} // namespace lanvik

extern "C" int ILSPost(const char* dir) {
  try {
    // A null pointer becomes an empty name, which can_enter_folder() refuses.
    std::string folder = dir != nullptr ? dir : "";
    if (!folder.empty() && folder.back() != '/')
      folder += '/';
    if (!lanvik::can_enter_folder(folder))
      return ILS_POST_NO_FOLDER;
    return lanvik::run_ils_post(folder);
  } catch (...) {
    // Nothing may cross the C boundary of the library.
    return ILS_POST_PROCESSING_ERROR;
  }
}

/*
 * Explains to the user why an iteration study stopped at a case. FailedCaseListing finds the
 * listing, ListingError takes the library's words out of it, and ReportFailedCase joins them with
 * advice into one message box. Advice depends on whether the case's scenario file still exists, so
 * the listing is read only when it does.
 */
#include "scenario/iteration/failed_case_report.h"

#include <optional>
#include <system_error>
#include <vector>

#include "common/file_resolver.h"
#include "common/paths.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "platform/message_box.h"
#include "scenario/run/field_warnings.h"
#include "scenario/run/vor_field_warnings.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

} // namespace

fs::path FailedCaseListing(const std::string& case_path, bool ils) {
  return ils ? IlsListingPath(Shared().strAppPath, case_path) : VorListingPath(case_path);
}

std::string ListingError(const fs::path& listing) {
  const std::optional<std::vector<std::string>> lines = ReadTextLines(listing);
  // An unreadable listing gives the same empty text as one without an error line; ReportFailedCase
  // then ends its sentence with a full stop instead of a reason.
  if (!lines)
    return "";
  std::string reason;
  bool inside = false;
  for (const std::string& line : *lines) {
    const std::string text = TrimBlanks(line);
    // The line is trimmed first, so an indented "ERROR!" is found too. Blank lines end the text
    // only after that line has been met.
    if (!inside && text.rfind("ERROR!", 0) != 0)
      continue;
    if (inside && text.empty())
      break;
    reason += (inside ? "\n" : "") + text;
    inside = true;
  }
  return reason;
}

void ReportFailedCase(const std::string& case_path, int32_t index, int32_t count,
                      const fs::path& listing) {
  const std::string number = std::to_string(index);
  std::string text = "Case " + FileNameFromPath(case_path, 0) + " (" + number + " of " +
                     std::to_string(count) + ") could not be computed, and the study stopped there";
  const std::string run_again =
      "run the list again with Run > Run Iteration File, starting at case " + number +
      "; the cases before it are computed.";
  if (!IsExistingFile(case_path)) {
    text += ": its scenario file " + case_path +
            " is missing.\n\nWrite the study's case files again with File > Save Iterative and " +
            run_again;
  } else {
    const std::string reason = ListingError(listing);
    text += (reason.empty() ? "." : ":\n\n" + reason) + "\n\n";
    // The path is named only while the file exists, so the user is not sent to a listing that was
    // not written.
    if (IsExistingFile(listing))
      text += "The library's listing of the case is " + listing.string() + ". ";
    text += "Correct the case's scenario file " + case_path + " and " + run_again;
  }
  platform::ShowMessageBox(text, "Iteration Run", MessageBoxIcon::Exclamation);
}

} // namespace tessaly

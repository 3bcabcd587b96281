/*
 * Turns the array blocks of the open scenario file into an array file, in the order read, extract,
 * confirm, write. A failure at any of these steps ends the command with a notice that gives the
 * reason, and nothing is written before the blocks have been extracted completely. The navaid type
 * in the shared scenario record, not the file's content, decides the extension.
 */
#include "scenario/files/array_extraction_window.h"

#include <filesystem>

#include "common/file_resolver.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "scenario/files/array_extraction.h"
#include "scenario/files/file_menu_messages.h"
#include "services/mailbox.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

constexpr const char* kExtractionFailed = "Error Extracting Array!";

// "Scatterer File Found" with Yes and No; false when the user keeps the old file.
bool OverwriteAllowed(const std::string& name) {
  MainMailbox().lblTemp.SetRequest(msgScatFileFound, " " + name);
  MessageForm().UpdateMessage();
  ShowMessageModal();
  // The answer comes back in the caption that carried the request, so it can be read only after
  // the modal dialog has closed. Anything but ansNo counts as consent.
  return MainMailbox().lblTemp.Caption() != ansNo;
}

} // namespace

void mnuExtractArray_Click(QWidget&) {
  const SharedState& shared = Shared();
  const std::string& scenario = shared.strCurrentDatFile;
  std::optional<std::vector<std::string>> lines;
  if (!scenario.empty() && std::filesystem::is_regular_file(scenario))
    lines = ReadTextLines(scenario);
  if (!lines) {
    ShowPlainMessageOK(kExtractionFailed, scenario.empty() ? "No scenario file is open."
                                                           : scenario + " cannot be read.");
    return;
  }
  const std::string extension = ArrayFileExtension(shared.udtScenario.NavaidType);
  const ExtractedArray array = ExtractArrayBlocks(*lines, extension);
  if (!array.failure.empty()) {
    ShowPlainMessageOK(kExtractionFailed, array.failure);
    return;
  }
  const std::filesystem::path target = ResolveInFolder(ResolveInFolder(shared.strAppPath, "Para"),
                                                       array.name + "." + LowerCase1252(extension));
  // A refusal ends the command without a further notice.
  if (std::filesystem::exists(target) && !OverwriteAllowed(array.name))
    return;
  if (const std::string error = WriteTextLines(target, array.lines); !error.empty()) {
    ShowPlainMessageOK(kExtractionFailed, error);
    return;
  }
  ShowPlainMessageOK("Array File " + array.name + " Created.");
}

} // namespace tessaly

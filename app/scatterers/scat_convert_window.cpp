/*
 * Carries a conversion through the user interface: proposing a name, asking before an overwrite,
 * reading, converting and writing. CreateOneScatFromAnother translates the file-list code and
 * calls ConvertScatFile, which does the work. The two communicate through the target path, which
 * is emptied before the dialog opens and filled again once the file is written, so an empty path
 * means that nothing was written.
 */
#include "scatterers/scat_convert_window.h"

#include <filesystem>
#include <optional>

#include "common/file_resolver.h"
#include "common/shared_state.h"
#include "common/text_lines.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "scenario/files/file_menu_messages.h"
#include "services/mailbox.h"
#include "services/main_frame.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

void ReportConversionFailure(const std::string& description, const char* where) {
  platform::ShowMessageBox("'" + description + "' in " + where, "");
}

// The chosen name with everything from the first dot of its file name replaced by the
// kind's extension: a plate chosen as "roof.txt" is written as "roof.PSC".
std::string WithKindExtension(const std::string& chosen, const std::string& extension) {
  // Just the file name is cut, so dots in folder names stay. The cut is at the first dot:
  // "FENCE_ILS.txt.bak" becomes "FENCE_ILS.WSC" for a wire.
  const fs::path path(chosen);
  std::string name = path.filename().string();
  if (const std::size_t dot = name.find('.'); dot != std::string::npos)
    name.erase(dot);
  return (path.parent_path() / (name + extension)).string();
}

// The label carries the question out and the answer back, so the request must be set before the
// form is updated and the caption read after the modal form has closed. Any answer other than
// ansNo permits the overwrite.
bool OverwriteAllowed() {
  MainMailbox().lblTemp.SetRequest(msgFileExists);
  MessageForm().UpdateMessage();
  ShowMessageModal();
  return MainMailbox().lblTemp.Caption() != ansNo;
}

std::string BaseNameOf(const std::string& path) {
  std::string name = fs::path(path).filename().string();
  if (const std::size_t dot = name.find('.'); dot != std::string::npos)
    name.erase(dot);
  return name;
}

} // namespace

void ConvertScatFile(ScatSourceKind kind, std::string& source_path, std::string& target_path,
                     std::string& description) {
  const std::string extension = ScatFileExtension(kind);
  source_path += extension;
  platform::FileDialogRequest request;
  request.file_name = target_path;
  request.filter = "*" + extension + "|*" + extension;
  request.save = true;
  // Cleared after the proposal has been copied into the request; each early return below then
  // reports "no file written" without further work.
  target_path.clear();
  const std::optional<std::string> chosen =
      platform::AskFileName(&TheMainFrame().Window(), request);
  if (!chosen || chosen->empty())
    return;
  const std::string target = WithKindExtension(*chosen, extension);
  // The source itself, or a pattern rather than a name, is never written over.
  if (target == source_path || target.find('*') != std::string::npos)
    return;
  if (fs::exists(target) && !OverwriteAllowed())
    return;
  // Comes after the dialog and the overwrite question but before any reading or writing, so an
  // existing target keeps its content.
  if (kind == ScatSourceKind::VorCylinder) {
    ShowPlainMessageOK("Conversion Feature Not Available..");
    return;
  }
  const fs::path source = fs::path(source_path);
  const std::optional<std::vector<std::string>> lines =
      ReadTextLines(ResolveInFolder(source.parent_path(), source.filename().string()));
  if (!lines) {
    ReportConversionFailure(source_path + " cannot be read", "ConvertScatFile");
    return;
  }
  // The header gets the base name of the file actually chosen, not the proposed one.
  const ConvertedScatFile converted =
      ConvertScatLines(kind, *lines, BaseNameOf(target), Shared().udtScenario.NavaidFrequencyMHz);
  if (!converted.error.empty()) {
    ReportConversionFailure(converted.error, "ConvertScatFile");
    return;
  }
  // Reached with a complete conversion in hand, so a faulty source leaves an existing target as it
  // was.
  if (const std::string error = WriteTextLines(target, converted.lines); !error.empty()) {
    ReportConversionFailure(error, "ConvertScatFile");
    return;
  }
  target_path = target;
  description = converted.description;
}

void CreateOneScatFromAnother(std::string& path, std::string& kind_code, std::string& description) {
  const std::optional<ScatConversion> conversion = ScatConversionOf(kind_code);
  if (!conversion) {
    ReportConversionFailure("'" + kind_code + "' is not a scatterer kind that converts",
                            "CreateOneScatFromAnother");
    path.clear();
    return;
  }
  // Replaced before the dialog is shown, so the caller sees the new code even when the user
  // cancels.
  kind_code = conversion->target_code;
  const fs::path source(path);
  std::string target =
      (source.parent_path() / (source.filename().string() + conversion->suffix)).string();
  // Copies, because ConvertScatFile appends the extension to its source path, and the caller's
  // description must survive when no file is written.
  std::string source_path = path;
  std::string taken = description;
  ConvertScatFile(conversion->kind, source_path, target, taken);
  path = target.empty() ? std::string() : BaseNameOf(target);
  if (!target.empty())
    description = taken;
}

} // namespace tessaly

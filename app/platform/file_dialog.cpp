/*
 * Turns a file request into a path, answered either by the current modal responder or by a Qt file
 * dialog. The responder is asked first, and where there is one no dialog is built. Both ways
 * finish in WithDefaultExtension, and a cancel on either gives nothing.
 */
#include "platform/file_dialog.h"

#include <filesystem>

#include <QFileDialog>

#include "platform/modal.h"
#include "platform/text_1252.h"

namespace platform {

std::string QtFileFilter(const std::string& filter) {
  const QStringList parts = FromWindows1252(filter).split('|');
  QStringList entries;
  // The bound takes only complete pairs, so "Text|*.txt|All" gives just "Text (*.txt)" and an
  // empty filter gives an empty string.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    // "*.*" means every file, with or without an extension.
    patterns.replace("*.*", "*");
    entries.append(parts[i] + " (" + patterns + ")");
  }
  return ToWindows1252(entries.join(";;"));
}

std::string WithDefaultExtension(const std::string& path, const std::string& extension) {
  // Only the last path component counts: "a.b/table" with "gif" becomes "a.b/table.gif", while
  // "table.cas" stays as it is.
  if (path.empty() || extension.empty() || std::filesystem::path(path).has_extension())
    return path;
  return path + "." + extension;
}

std::optional<std::string> AskFileName(QWidget* owner, const FileDialogRequest& request) {
  if (ModalResponder* responder = CurrentModalResponder()) {
    const std::optional<std::string> chosen = responder->AnswerFileDialog(request);
    if (!chosen)
      return std::nullopt;
    return WithDefaultExtension(*chosen, request.default_extension);
  }

  std::filesystem::path start(request.initial_folder);
  // Appending an absolute path replaces the folder, so a full path in file_name overrides
  // initial_folder.
  if (!request.file_name.empty())
    start /= std::filesystem::path(request.file_name);
  QFileDialog dialog(owner, FromWindows1252(request.title), FromWindows1252(start.string()),
                     FromWindows1252(QtFileFilter(request.filter)));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.must_exist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (request.save && !request.confirm_overwrite)
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // The dialog adds the extension itself, so that it asks about the file that is written.
  if (!request.default_extension.empty())
    dialog.setDefaultSuffix(FromWindows1252(request.default_extension));
  ShowModal(dialog);
  if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  // A name that already got its suffix in the dialog passes through unchanged.
  return WithDefaultExtension(ToWindows1252(dialog.selectedFiles().front()),
                              request.default_extension);
}

} // namespace platform

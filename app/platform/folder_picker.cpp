/*
 * Runs a directories-only dialog through ShowModal and turns its outcome into one Windows-1252
 * path, converting texts on the way in and out.
 */
#include "platform/folder_picker.h"

#include <QDir>
#include <QFileDialog>

#include "platform/modal.h"
#include "platform/text_1252.h"

namespace platform {

std::string BrowseForFolder(QWidget* owner, const std::string& title,
                            const std::string& start_folder) {
  QFileDialog dialog(owner, FromWindows1252(title));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  // Qt's own dialog behaves the same on every desktop and can be driven in tests.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  const QString start = FromWindows1252(start_folder);
  // QDir takes an empty path as the current directory, which exists, so emptiness is tested
  // separately.
  if (!start.isEmpty() && QDir(start).exists())
    dialog.setDirectory(start);
  ShowModal(dialog);
  // ShowModal returns nothing, so the outcome is read from the dialog.
  if (dialog.result() != QDialog::Accepted)
    return {};
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty())
    return {};
  return ToWindows1252(QDir::cleanPath(chosen.first()));
}

} // namespace platform

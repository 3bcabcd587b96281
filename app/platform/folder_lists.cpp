/*
 * Lists a root, sub-folders and matching files for choosing by path. The three widgets do not
 * refer to one another: each takes a path or text through its setter and reports a choice by
 * signal. The folder and file lists are emptied and read from disk again whenever their path is
 * set.
 */
#include "platform/folder_lists.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace platform {

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {
  addItem(QDir::rootPath());
  // Connected after the first item is added, so filling the list announces no change.
  connect(this, &QComboBox::currentTextChanged, this, &DriveListBox::DriveChanged);
}

void DriveListBox::SetDriveText(const QString& path) {
  const QString root = QFileInfo(path).isAbsolute() || path.isEmpty() ? QDir::rootPath() : path;
  // setCurrentText on a list that is not editable selects only an existing entry, so a missing one
  // is added first.
  if (findText(root) < 0)
    addItem(root);
  setCurrentText(root);
}

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent), pathLine_(new QLabel(this)) {
  pathLine_->setObjectName("lblPath");
  pathLine_->setIndent(2);
  // Reserves the strip above the rows in which ShowPathLine places the label.
  setViewportMargins(0, fontMetrics().height() + 4, 0, 0);
  connect(this, &QListWidget::itemActivated, this, &DirListBox::OpenItem);
  // Needs the label, so it comes after the label's creation.
  SetPath(QDir::rootPath());
}

void DirListBox::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  // The shortened path depends on the width, so it is worked out again at each resize.
  ShowPathLine();
}

// A path too long for the line keeps its end, where the chosen folder's name is.
void DirListBox::ShowPathLine() {
  const QRect rows = viewport()->geometry();
  pathLine_->setGeometry(rows.left(), frameWidth(), rows.width(), rows.top() - frameWidth());
  pathLine_->setText(
      pathLine_->fontMetrics().elidedText(path_, Qt::ElideLeft, rows.width() - 4));
  pathLine_->setToolTip(path_);
}

void DirListBox::SetPath(const QString& path) {
  const QDir folder(path);
  if (!folder.exists())
    return;
  path_ = QDir::cleanPath(folder.absolutePath());
  clear();
  if (!folder.isRoot())
    addItem("[..]");
  const QStringList names =
      folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : names)
    addItem(name);
  ShowPathLine();
  // Sent after the rows are filled, and also when the path is the same as before.
  emit PathChanged(path_);
}

void DirListBox::OpenItem(QListWidgetItem* item) {
  if (item == nullptr)
    return;
  const QDir folder(path_);
  // The argument is a new string made before the call, which matters because SetPath deletes the
  // item when it clears the list. From "/home/a", "[..]" opens "/home" and "b" opens "/home/a/b".
  SetPath(item->text() == "[..]" ? QFileInfo(path_).absolutePath() : folder.filePath(item->text()));
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    if (item != nullptr)
      emit FileChosen(item->text());
  });
}

void FileListBox::SetPath(const QString& path) {
  path_ = QDir::cleanPath(QDir(path).absolutePath());
  Refill();
}

void FileListBox::SetPattern(const QString& pattern) {
  pattern_ = pattern;
  Refill();
}

void FileListBox::Refill() {
  clear();
  QDir folder(path_);
  // An empty path would make QDir list the working directory, so a pattern set before any path
  // leaves the list empty.
  if (path_.isEmpty() || !folder.exists())
    return;
  // Tables written on Windows carry ".CAS" as often as ".cas".
  folder.setNameFilters({pattern_});
  // Without QDir::CaseSensitive among the filters, the pattern matches in either letter case.
  const QStringList names =
      folder.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : names)
    addItem(name);
}

} // namespace platform

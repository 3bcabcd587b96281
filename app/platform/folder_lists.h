// The drive list, folder list and file list of the folder and file choosers. Every drive letter of
// the Windows original stands for the one file tree here, so the drive list holds its root.
#pragma once

#include <string>

#include <QComboBox>
#include <QListWidget>

class QLabel;

namespace platform {

class DriveListBox : public QComboBox {
  Q_OBJECT
  Q_PROPERTY(QString drive READ DriveText WRITE SetDriveText USER true)

public:
  explicit DriveListBox(QWidget* parent = nullptr);
  QString DriveText() const { return currentText(); }
  // Takes the root of any path ("/home/x" selects "/").
  void SetDriveText(const QString& path);

signals:
  void DriveChanged(const QString& drive);
};

// The sub-folders of the current folder, with "[..]" for the folder above; a double
// click (or Enter) opens a folder. The current folder's path stands on a line above the rows,
// so the user sees which folder is chosen.
class DirListBox : public QListWidget {
  Q_OBJECT
  Q_PROPERTY(QString path READ Path WRITE SetPath USER true)

public:
  explicit DirListBox(QWidget* parent = nullptr);
  QString Path() const { return path_; }
  // Opens a folder; a path that names no folder leaves the list where it is.
  void SetPath(const QString& path);

signals:
  void PathChanged(const QString& path);

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void OpenItem(QListWidgetItem* item);
  void ShowPathLine();
  QString path_;
  QLabel* pathLine_;
};

// The files of a folder that match a pattern ("*.cas"), ignoring letter case, in name order
// ignoring case; a double click (or Enter) chooses one.
class FileListBox : public QListWidget {
  Q_OBJECT

public:
  explicit FileListBox(QWidget* parent = nullptr);
  QString Path() const { return path_; }
  QString Pattern() const { return pattern_; }
  // Lists a folder; a path that names no folder empties the list.
  void SetPath(const QString& path);
  void SetPattern(const QString& pattern);

signals:
  void FileChosen(const QString& name);

private:
  void Refill();
  QString path_;
  QString pattern_ = "*.*";
};

} // namespace platform

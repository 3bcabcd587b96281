// frmRecentUpdates: the change notice, shown once per version; closing it in any way
// records the version in RecentUpdates.tmp.
#pragma once

#include <filesystem>

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace tessaly {

class frmRecentUpdates : public QDialog {
  Q_OBJECT

public:
  explicit frmRecentUpdates(std::filesystem::path program_folder, QWidget* parent = nullptr);

  void cmdOK_Click();

  QPlainTextEdit* txtUpdates;
  QPushButton* cmdOK;

protected:
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;

private:
  void RecordShownVersion();

  std::filesystem::path program_folder_;
  bool recorded_ = false;
};

// The change history, newest first.
extern const char* const kChangeHistory;

} // namespace tessaly

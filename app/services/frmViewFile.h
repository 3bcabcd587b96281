// frmViewFile: shows a text file named in the mailbox ("-=ASK=-" asks for one).
#pragma once

#include <string>

#include <QDialog>

#include "common/shared_state.h"
#include "services/mailbox.h"

class QLabel;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace tessaly {

class frmViewFile : public QDialog {
  Q_OBJECT

public:
  // Loads the file the mailbox names, as the window's load does.
  frmViewFile(const Mailbox& mailbox, const SharedState& shared, QWidget* parent = nullptr);

  // Picks another file to show; cancelling keeps the view.
  void imgChangeFile_Click();

  QTextEdit* txtView;
  QLabel* lblFile;
  QToolButton* imgChangeFile;
  QPushButton* cmdOK;

private:
  void Form_Load(const std::string& mailbox);
  bool ShowFile(const std::string& path);

  const SharedState& shared_;
};

} // namespace tessaly

/*
 * Shows the change history in a read-only box and records the shown version when the dialog goes
 * away. closeEvent and done both call RecordShownVersion, and the recorded_ flag lets the first
 * call through alone, so a close that passes through both still gives one write and at most one
 * failure message.
 */
#include "shell/frmRecentUpdates.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/message_box.h"
#include "shell/recent_updates.h"

namespace tessaly {

const char* const kChangeHistory =
    "- 062310 - Added cylindrical wind turbine base option\r\n"
    "\r\n"
    "- 051810 - Critical-area plots can show the hold line and the\r\n"
    "  aircraft outline at any size\r\n"
    "\r\n"
    "- 040210 - Scatterer lists read text files separated by commas,\r\n"
    "  blanks or tabs\r\n";

frmRecentUpdates::frmRecentUpdates(std::filesystem::path program_folder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      program_folder_(std::move(program_folder)) {
  setObjectName("frmRecentUpdates");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Recent Updates");
  // At 15 twips a pixel, 5955 / 15 = 397 and 3705 / 15 = 247.
  setFixedSize(397, 247); // 5955 x 3705 twips
  setStyleSheet("QDialog { background-color: #423F7A; }");
  txtUpdates = new QPlainTextEdit(this);
  txtUpdates->setObjectName("txtUpdates");
  txtUpdates->setReadOnly(true);
  txtUpdates->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtUpdates->setFont(QFont("Arial", 8, QFont::Bold));
  txtUpdates->setStyleSheet("color: white; background-color: black;");
  // With the carriage returns gone, each "\r\n" becomes a single line feed.
  txtUpdates->setPlainText(QString::fromLatin1(kChangeHistory).remove('\r'));
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setFont(QFont("Arial", 9, QFont::Bold));
  cmdOK->setStyleSheet("background-color: white;");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(txtUpdates, 1);
  layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
  connect(cmdOK, &QPushButton::clicked, this, &frmRecentUpdates::cmdOK_Click);
}

void frmRecentUpdates::cmdOK_Click() { close(); }

void frmRecentUpdates::RecordShownVersion() {
  if (recorded_)
    return;
  // Set before the write and the message box: the box runs its own event loop, and a second close
  // arriving there must not record again.
  recorded_ = true;
  // When the folder is read-only the notice comes back at the next start; say why once.
  const std::string failure = WriteShownVersion(program_folder_);
  if (!failure.empty())
    platform::ShowMessageBox(failure, "");
}

void frmRecentUpdates::closeEvent(QCloseEvent* event) {
  RecordShownVersion();
  event->accept();
}

// Escape reaches this through QDialog::reject without needing a close event, so recording in
// closeEvent alone could miss it.
void frmRecentUpdates::done(int result) {
  RecordShownVersion();
  QDialog::done(result);
}

} // namespace tessaly

/*
 * Shows one text file read-only in a dialog, with its name below and a button for picking another.
 * The constructor builds the controls and then loads the first file, either the one named in the
 * mailbox or one the user is asked for. Both that start and the button end in the same loading
 * step, which changes the view only once a file has been read whole.
 */
#include "services/frmViewFile.h"

#include <filesystem>
#include <optional>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/file_resolver.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "platform/file_dialog.h"
#include "platform/text_1252.h"

namespace tessaly {

// The mailbox is read only during construction, but shared is kept by reference and must outlive
// the dialog.
frmViewFile::frmViewFile(const Mailbox& mailbox, const SharedState& shared, QWidget* parent)
    : QDialog(parent), shared_(shared) {
  setObjectName("frmViewFile");
  setWindowTitle("View File");
  resize(11595 / 15, 8625 / 15);
  setStyleSheet("QDialog { background-color: rgb(66, 63, 122); }"
                "QLabel { color: cyan; }");
  QFont label_font("Arial");
  label_font.setPointSizeF(9.75);
  label_font.setBold(true);

  txtView = new QTextEdit(this);
  txtView->setObjectName("txtView");
  txtView->setReadOnly(true);
  txtView->setLineWrapMode(QTextEdit::NoWrap);
  txtView->setFont(QFont("Courier New"));
  auto* caption = new QLabel("Viewing Filename:", this);
  caption->setFont(label_font);
  lblFile = new QLabel(this);
  lblFile->setObjectName("lblFile");
  lblFile->setFont(label_font);
  imgChangeFile = new QToolButton(this);
  imgChangeFile->setObjectName("imgChangeFile");
  imgChangeFile->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  imgChangeFile->setToolTip("Choose New Scatterer Directory");
  cmdOK = new QPushButton("Exit", this);
  cmdOK->setObjectName("cmdOK");
  // Keeps Enter from pressing Exit, as QDialog would do with an auto-default button.
  cmdOK->setAutoDefault(false);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(caption);
  bottom->addWidget(lblFile, 1);
  bottom->addWidget(imgChangeFile);
  bottom->addWidget(cmdOK);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(txtView, 1);
  layout->addLayout(bottom);

  connect(imgChangeFile, &QToolButton::clicked, this, &frmViewFile::imgChangeFile_Click);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  // Has to come last, since it writes to txtView and lblFile. When the mailbox asks for a file,
  // the file dialog opens from here, before construction is finished.
  Form_Load(mailbox.lblTemp.Caption());
}

void frmViewFile::Form_Load(const std::string& mailbox) {
  if (mailbox == cmdAskViewFile) {
    imgChangeFile_Click();
    return;
  }
  // An empty name counts as not found without a look at the disk.
  if (mailbox.empty() || !ShowFile(mailbox))
    lblFile->setText("(File Not Found)");
}

// The file is shown as the text it holds, Windows-1252 characters included. Blanks around
// the name are no part of it, as on the file systems the names come from.
bool frmViewFile::ShowFile(const std::string& path) {
  const std::filesystem::path found = ResolveCaseInsensitive(TrimBlanks(path));
  std::error_code error;
  // The error_code overload reports a missing path as false instead of throwing; a folder is
  // turned down here too.
  if (!std::filesystem::is_regular_file(found, error))
    return false;
  const std::optional<std::string> bytes = ReadWholeFile(found);
  if (!bytes)
    return false;
  // Text and name are set together after every check has passed, so a failed load leaves the
  // previous file and its name in place. The label gets the name as given, less its outer blanks,
  // not the resolved path.
  txtView->setPlainText(platform::FromWindows1252(*bytes));
  lblFile->setText(platform::FromWindows1252(TrimBlanks(path)));
  return true;
}

void frmViewFile::imgChangeFile_Click() {
  platform::FileDialogRequest request;
  request.title = "View File";
  // Read at each click, so the dialog proposes the data file that is current then.
  request.file_name = shared_.strCurrentDatFile;
  request.filter = "*.*|*.*";
  request.save = true;
  // No value, an empty name or one that starts with '*', such as "*.*", counts as no choice. The
  // empty test must precede front(), which is undefined on an empty string.
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  if (!chosen || chosen->empty() || chosen->front() == '*')
    return;
  ShowFile(*chosen);
}

} // namespace tessaly

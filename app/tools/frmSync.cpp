/*
 * Builds the question window with a drive list, a folder list, a check box and the Yes and No
 * buttons. A drive change is passed on to the folder list by a direct signal connection. The
 * shared state is read only during construction, for the starting folder, and no reference to it
 * is kept. No closes the window, while Yes leaves it as it is.
 */
#include "tools/frmSync.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/paths.h"
#include "platform/folder_lists.h"
#include "platform/text_1252.h"

namespace tessaly {

// The flags ask for a title bar with a close button and a fixed-size frame; setFixedSize below
// also holds the size at 413 by 299 pixels.
frmSync::frmSync(const SharedState& shared, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmSync");
  setWindowTitle("Scat File Syncronize");
  setFixedSize(6195 / 15, 4485 / 15);
  // The selector limits the dark background and the border to the dialog itself, so the label and
  // the check box set light text colours of their own to stay readable on it.
  setStyleSheet("QDialog { background-color: rgb(66, 63, 122); border: 1px solid white; }");
  QFont font("Arial");
  font.setPointSizeF(9.75);
  font.setBold(true);
  lblQuestion = new QLabel("Do you want to synchronize scatterer files currently being used by a "
                           "DOS version (Ex. Halvor) with this model? ",
                           this);
  lblQuestion->setObjectName("lblQuestion");
  lblQuestion->setFont(font);
  lblQuestion->setWordWrap(true);
  lblQuestion->setStyleSheet("color: yellow;");
  Drive1 = new platform::DriveListBox(this);
  Drive1->setObjectName("Drive1");
  Dir1 = new platform::DirListBox(this);
  Dir1->setObjectName("Dir1");
  Check1 = new QCheckBox("Copy only newer versions of exisiting files", this);
  Check1->setObjectName("Check1");
  Check1->setChecked(true);
  Check1->setStyleSheet("color: rgb(192, 255, 255);");
  cmdOK = new QPushButton("Yes", this);
  cmdOK->setObjectName("cmdOK");
  cmdCancel = new QPushButton("No", this);
  cmdCancel->setObjectName("cmdCancel");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblQuestion);
  layout->addWidget(Drive1);
  layout->addWidget(Dir1, 1);
  layout->addWidget(Check1);
  layout->addLayout(buttons);

  connect(Drive1, &platform::DriveListBox::DriveChanged, Dir1, &platform::DirListBox::SetPath);
  connect(cmdOK, &QPushButton::clicked, this, &frmSync::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmSync::cmdCancel_Click);

  // Start in the folder that holds the program folder.
  Drive1->SetDriveText(platform::FromWindows1252(shared.strAppPath));
  // Set after the drive, since a DriveChanged signal raised by the line above would put the
  // drive's own path into Dir1 and replace this folder.
  Dir1->SetPath(platform::FromWindows1252(FolderFromPath(shared.strAppPath)));
}

// The chosen path is a folder, never a file, so there is nothing to go on with: the
// window stays open.
void frmSync::cmdOK_Click() {}

// For a visible QDialog, close() ends in reject(), so No and the title bar's close button leave
// the window the same way.
void frmSync::cmdCancel_Click() { close(); }

} // namespace tessaly

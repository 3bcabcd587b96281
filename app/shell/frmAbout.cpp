/*
 * Builds the about dialog in code and starts an outside system-information program from it. The
 * constructor makes the controls, lays them out in a grid and connects the two buttons. The
 * program folder handed in is kept so that StartSysInfo can look up that program's path in the
 * settings when its button is clicked; a missing path or a failed start ends in the same message
 * box. The dialog deletes itself on closing, so it has to be created with new.
 */
#include "shell/frmAbout.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

#include "platform/message_box.h"
#include "shell/frmTitle.h"
#include "shell/other_ini.h"
#include "shell/program_version.h"

namespace tessaly {
namespace {

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

} // namespace

frmAbout::frmAbout(std::filesystem::path program_folder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      program_folder_(std::move(program_folder)) {
  setObjectName("frmAbout");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("About Quenby");
  // The size assumes 15 twips to a pixel: 5730 / 15 = 382 and 3555 / 15 = 237.
  setFixedSize(382, 237); // 5730 x 3555 twips
  picIcon = NamedLabel(this, "picIcon", "");
  picIcon->setPixmap(SplashPicture(48, 48));
  lblTitle = NamedLabel(this, "lblTitle", "Velmar University\nSarovan");
  lblTitle->setFont(QFont("Arial", 9, QFont::Bold));
  lblVersion = NamedLabel(this, "lblVersion", QString("Version ") + kProgramVersion);
  lblDescription = NamedLabel(
      this, "lblDescription",
      "Calculates the effects of scattering on the Instrument Landing System (ILS) Localizer "
      "and Glideslope, and the Very-High Frequency Omni-directional Range (VOR) system.");
  lblDescription->setWordWrap(true);
  lblDisclaimer =
      NamedLabel(this, "lblDisclaimer", "Updates and support: ask the program's maintainers.");
  lblDisclaimer->setWordWrap(true);
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  cmdSysInfo = new QPushButton("&System Info...", this);
  cmdSysInfo->setObjectName("cmdSysInfo");
  auto* rule = new QFrame(this);
  rule->setObjectName("Line1");
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);

  auto* layout = new QGridLayout(this);
  layout->addWidget(picIcon, 0, 0, 3, 1, Qt::AlignTop);
  layout->addWidget(lblTitle, 0, 1);
  layout->addWidget(lblVersion, 1, 1);
  layout->addWidget(lblDescription, 2, 1);
  layout->addWidget(rule, 3, 0, 1, 2);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblDisclaimer, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdSysInfo);
  bottom->addLayout(buttons);
  layout->addLayout(bottom, 4, 0, 1, 2);

  connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
  connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

// Because of WA_DeleteOnClose, closing also schedules the dialog's deletion, so no pointer to it
// may be kept past this call.
void frmAbout::cmdOK_Click() { close(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

// The test for a missing path comes first, so the optional is dereferenced only when it holds a
// value. The path goes over as the program name with an empty argument list, so spaces in it do
// not split it.
void frmAbout::StartSysInfo() {
  const std::optional<std::string> program = ReadOtherSettings(program_folder_).sysinfo_path;
  // The program runs on its own, as a window of its own: the about box does not wait.
  if (!program || !QProcess::startDetached(QString::fromStdString(*program), {}))
    platform::ShowMessageBox(kSysInfoUnavailable, "");
}

} // namespace tessaly

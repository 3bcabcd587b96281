/*
 * Builds the self-validation window, starts its run once and restores the user's state when OK is
 * pressed. The constructor keeps the current folder, scenario name, scatterer label and reference
 * bits before the run replaces them, and reads the dates of the program and the library. Showing
 * the window queues Form_Activate; the verdict it leaves in the shared error flag is what the OK
 * handler records. The handler then reuses that flag to tell the caller whether the program has to
 * end.
 */
#include "scenario/validation/frmValidate.h"

#include <system_error>

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

#include "common/shared_state.h"
#include "common/text_basics.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "services/main_frame.h"
#include "services/settings_file.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLibraryFileName = "libLanvik.so";

// Sizes above 9 points are set bold, so the title and the verdict are bold and the 8.25 point
// texts are not. The parent owns the label.
QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, double points, QRect place,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(name);
  QFont font("Arial");
  font.setPointSizeF(points);
  font.setBold(points > 9);
  label->setFont(font);
  label->setAlignment(alignment);
  label->setGeometry(place);
  return label;
}

} // namespace

frmValidate::frmValidate()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      main_(&TheMainFrame().Window()) {
  // No parent: the window outlives the main window when the validation closes the program.
  setObjectName("frmValidate");
  setWindowTitle(" Automated Validation  ");
  // 15 twips make one pixel: 4680 / 15 = 312 and 4440 / 15 = 296.
  setFixedSize(312, 296); // 4680 x 4440 twips
  Label2 = MakeLabel(this, "Label2", " Automated Validation  ", 11.25, {8, 6, 296, 22});
  lblStatus = MakeLabel(this, "lblStatus", "Validating... ", 24, {8, 30, 296, 40}, Qt::AlignCenter);
  lblFails = MakeLabel(this, "lblFails", "", 15.75, {8, 72, 296, 28}, Qt::AlignCenter);
  Label3 = MakeLabel(this, "Label3", "Progress:", 8.25, {8, 104, 60, 18});
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setGeometry(70, 104, 234, 18);
  rtbValidation = new QTextEdit(this);
  rtbValidation->setObjectName("rtbValidation");
  rtbValidation->setReadOnly(true);
  rtbValidation->setGeometry(8, 126, 296, 96);
  chkRunAlways = new QCheckBox("Always Validate at Startup.", this);
  chkRunAlways->setObjectName("chkRunAlways");
  chkRunAlways->setChecked(true);
  chkRunAlways->setGeometry(8, 226, 296, 18);
  Label1 = MakeLabel(this, "Label1",
                     "Note: Regardless of this setting, the model will self-validate if the "
                     "DLL or EXE are changed",
                     8.25, {8, 244, 296, 26});
  Label1->setWordWrap(true);
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setGeometry(126, 272, 60, 22);
  connect(cmdOK, &QPushButton::clicked, this, &frmValidate::cmdOK_Click);

  // With an error code a folder that cannot be read gives an empty path instead of an exception
  // out of the constructor.
  std::error_code ignored;
  current_folder_ = fs::current_path(ignored);
  scat_dir_label_ = TrimBlanks(TheScatterTable().Frame().lblScatDir->text().toStdString());
  program_folder_ = TheMainFrame().ProgramFolder();
  const SharedState& shared = Shared();
  current_dat_file_ = shared.strCurrentDatFile;
  scat_ref_bits_ = shared.udtIterSettings.intScatRefBits;

  const fs::path program_file = QCoreApplication::applicationFilePath().toStdString();
  const fs::path library_file =
      fs::path(QCoreApplication::applicationDirPath().toStdString()) / kLibraryFileName;
  // A program file without a readable date counts as 0, whereas a missing library ends the opening
  // below.
  times_.program = FileModificationTime(program_file).value_or(0);
  const std::optional<std::time_t> library_time = FileModificationTime(library_file);
  if (!library_time) {
    platform::ShowMessageBox(std::string(kLibraryFileName) + " is missing... quitting", "",
                             platform::MessageBoxIcon::Critical);
    // loaded_ is still false here, which ShowSelfValidation takes as the sign not to show the
    // window.
    return;
  }
  times_.library = *library_time;
  validate_at_startup_ = ReadValidateAtStartup(program_folder_, times_);
  chkRunAlways->setChecked(validate_at_startup_ == 1);
  loaded_ = true;
}

void frmValidate::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A window can be shown more than once, for instance after being minimised; the run must start a
  // single time.
  if (activated_)
    return;
  activated_ = true;
  // The run starts once the window is on the screen, from the window's own event loop.
  QMetaObject::invokeMethod(this, &frmValidate::Form_Activate, Qt::QueuedConnection);
}

fs::path frmValidate::ValidationFolder() const { return program_folder_ / "Validation"; }

void frmValidate::cmdOK_Click() {
  SharedState& shared = Shared();
  uint8_t& error_flag = shared.udtIterSettings.bytErrorFlag;
  // A failed run is recorded as 1 whatever the box says. After a good run the box decides: ticked
  // gives 1, cleared gives 0.
  const uint8_t flag = error_flag != 0 ? 1 : (chkRunAlways->isChecked() ? 1 : 0);
  // This has to come before error_flag is overwritten below, since the flag still holds the
  // verdict here.
  const std::string not_recorded = WriteValidationResult(program_folder_, flag, times_);
  if (!not_recorded.empty())
    platform::ShowMessageBox("The validation result was not recorded: " + not_recorded, "",
                             platform::MessageBoxIcon::Exclamation);
  // Missing case files end the program: the run menu closes the main window, which asks
  // whether to save the user's scenario first.
  error_flag = files_missing_ ? 1 : 0;
  platform::LetEventsRun();
  // main_ turns null when the main window is destroyed, and the label is then left alone.
  if (main_)
    TheScatterTable().Frame().lblScatDir->setText(QString::fromStdString(scat_dir_label_));
  shared.strAppPath = program_folder_.string();
  shared.strCurrentDatFile = current_dat_file_;
  shared.udtIterSettings.intScatRefBits = scat_ref_bits_;
  std::error_code ignored;
  // The folder may be gone by now; the window closes all the same.
  fs::current_path(current_folder_, ignored);
  // Set before close(), because closeEvent refuses as long as it is false.
  closing_ = true;
  close();
}

void frmValidate::closeEvent(QCloseEvent* event) {
  if (closing_)
    event->accept();
  else
    event->ignore();
}

void ShowSelfValidation() {
  // The window's constructor asks the main frame for its window and program folder, so without one
  // there is nothing to validate.
  if (!TheMainFrame.Installed())
    return;
  // The window lives for this one call, so a later validation starts with fresh flags and newly
  // read file dates.
  frmValidate window;
  if (!window.Loaded()) {
    Shared().udtIterSettings.bytErrorFlag = 1; // the program ends
    return;
  }
  platform::ShowModal(window);
}

// The returned object is static and stays valid to the end of the program, so a caller may keep
// the reference; each Show() builds a new window.
SelfValidation& SelfValidationWindow() {
  class Window final : public SelfValidation {
  public:
    void Show() override { ShowSelfValidation(); }
  };
  static Window window;
  return window;
}

} // namespace tessaly

/*
 * Brings scatterers in by three routes. The upper Go picks a list, gathers the options and the
 * folder, asks before files are replaced and leaves the writing to ImportScatList, whose result
 * fills the status line and the message boxes. Change picks a radar file, and the lower Go copies
 * its rows into the editor's grid after checking the layout and the rows already filled. Recover
 * is passed straight to the editor. Go and Change both store their file name in dialog_file_,
 * which the lower Go reads.
 */
#include "tools/import/frmImportScat.h"

#include <filesystem>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/file_resolver.h"
#include "common/paths.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/folder_lists.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"
#include "tools/import/folder_path_label.h"
#include "tools/import/import_windows.h"
#include "tools/import/radar_los_import.h"
#include "tools/import/scat_list_import.h"
#include "tools/import/scat_text_grid.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Tells a real file from a leftover pattern such as "*.txt", an empty name or a folder. The
// error_code overload makes a path that cannot be examined count as no file instead of throwing.
bool IsFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_regular_file(path, error);
}

// Makes a named button that Enter does not press by itself, as QDialog would otherwise arrange for
// its push buttons.
QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

QLabel* Label(const char* text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

} // namespace

// Creates and connects the widgets first and calls Form_Load last, because that sets the state of
// widgets from both halves of the window. The editor is held by reference and must outlive the
// window.
frmImportScat::frmImportScat(ImportTarget& editor, QWidget* parent)
    : QDialog(parent), editor_(editor) {
  setObjectName("frmImportScat");
  setWindowTitle("Import Scatterers ");
  auto* page = new QVBoxLayout(this);
  auto* title = new QLabel("Import Scatterers From .TXT File To Separate Files", this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  page->addWidget(title);

  auto* layout_line = new QHBoxLayout;
  layout_line->addWidget(new QLabel("Name , X1 , Y1 , X2 , Y2 , Base Elev , Height", this));
  auto* optional = new QLabel(", Tilt , Comment", this);
  optional->setStyleSheet("background-color: yellow");
  layout_line->addWidget(optional);
  layout_line->addStretch();
  page->addLayout(layout_line);
  page->addWidget(new QLabel("(Parameters in Yellow are optional)", this));

  auto* upper = new QHBoxLayout;
  auto* delimiter = new QGroupBox("Delimiter:", this);
  auto* delimiters = new QVBoxLayout(delimiter);
  const char* captions[] = {"AutoDetect", "Comma", "Space", "Tab"};
  for (int i = 0; i < 4; ++i) {
    // The index of each button equals the delimiter code that cmdGo_Click passes on: 0 detects, 1
    // is comma, 2 space and 3 tab. A change of this order has to be made there too.
    optFiles[static_cast<std::size_t>(i)] = new QRadioButton(captions[i], delimiter);
    optFiles[static_cast<std::size_t>(i)]->setObjectName(QString("optFiles(%1)").arg(i));
    delimiters->addWidget(optFiles[static_cast<std::size_t>(i)]);
  }
  // The space choice stays visible but cannot be picked by the user.
  optFiles[2]->setEnabled(false);
  upper->addWidget(delimiter);

  auto* options = new QGroupBox("Options:", this);
  auto* option_boxes = new QVBoxLayout(options);
  chkCombine = new QCheckBox("Combine rows with same name to one.", options);
  chkCombine->setObjectName("chkCombine");
  chkShorten = new QCheckBox("Shorten filenames to 8.3 (xxxxxxxx.xxx)", options);
  chkShorten->setObjectName("chkShorten");
  option_boxes->addWidget(chkCombine);
  option_boxes->addWidget(chkShorten);
  option_boxes->addStretch();
  upper->addWidget(options, 1);
  page->addLayout(upper);

  auto* destination = new QGroupBox("Destination Folder:", this);
  auto* folders = new QGridLayout(destination);
  folders->addWidget(new QLabel("Drive - ", destination), 0, 0);
  Drive1 = new platform::DriveListBox(destination);
  Drive1->setObjectName("Drive1");
  folders->addWidget(Drive1, 0, 1);
  folders->addWidget(new QLabel("Directory - ", destination), 1, 0, Qt::AlignTop);
  Dir1 = new platform::DirListBox(destination);
  Dir1->setObjectName("Dir1");
  Dir1->setMinimumHeight(120);
  folders->addWidget(Dir1, 1, 1);
  // Dir1 already has its object name here, which FolderShownBy needs to name the label Dir1Path.
  folders->addWidget(FolderShownBy(*Dir1, destination), 2, 1);
  page->addWidget(destination);

  auto* status = new QHBoxLayout;
  status->addWidget(new QLabel("Status:", this));
  lblStatus = new QLabel("Idle", this);
  lblStatus->setObjectName("lblStatus");
  status->addWidget(lblStatus, 1);
  cmdGo = Button("cmdGo", "Go", this);
  cmdExit = Button("cmdExit", "Exit", this);
  status->addWidget(cmdGo);
  status->addWidget(cmdExit);
  page->addLayout(status);

  auto* other = new QGroupBox("Import From Other Model to Grid", this);
  auto* other_rows = new QGridLayout(other);
  cmbImportOther = new QComboBox(other);
  cmbImportOther->setObjectName("cmbImportOther");
  cmbImportOther->addItem("ZebTarq Radar LOS Model");
  other_rows->addWidget(cmbImportOther, 0, 0, 1, 3);
  other_rows->addWidget(new QLabel("Filename - ", other), 1, 0);
  lblImportOther = new QLabel(other);
  lblImportOther->setObjectName("lblImportOther");
  other_rows->addWidget(lblImportOther, 1, 1);
  Command3 = Button("Command3", "Change", other);
  other_rows->addWidget(Command3, 1, 2);
  chkShowInCurrent =
      new QCheckBox("Show in current distance units from VOR, not Lat/Lon/Elev", other);
  chkShowInCurrent->setObjectName("chkShowInCurrent");
  chkShowInCurrent->setChecked(true);
  other_rows->addWidget(chkShowInCurrent, 2, 0, 1, 2);
  Command2 = Button("Command2", "Go", other);
  other_rows->addWidget(Command2, 2, 2);
  other_rows->setColumnStretch(1, 1);
  page->addWidget(other);

  auto* backup = new QGroupBox("Import Grid Backup", this);
  auto* backup_rows = new QHBoxLayout(backup);
  backup_rows->addWidget(
      Label("As data are input to the Scatterer Grid, a backup file is saved in case of a "
            "program crash. This file can  be recovered by clicking on the button below:",
            backup),
      1);
  Command1 = Button("Command1", "Recover", backup);
  backup_rows->addWidget(Command1, 0, Qt::AlignBottom);
  page->addWidget(backup);

  connect(cmdGo, &QPushButton::clicked, this, &frmImportScat::cmdGo_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmImportScat::cmdExit_Click);
  // activated is sent when the user picks an entry and not when code sets the index, which is why
  // Form_Load calls the handler itself.
  connect(cmbImportOther, &QComboBox::activated, this, &frmImportScat::cmbImportOther_Click);
  connect(Command3, &QPushButton::clicked, this, &frmImportScat::Command3_Click);
  connect(Command2, &QPushButton::clicked, this, &frmImportScat::Command2_Click);
  connect(Command1, &QPushButton::clicked, this, &frmImportScat::Command1_Click);
  Form_Load();
}

// Sets the starting state: automatic delimiter, both options on, the first model chosen, and the
// folder lists placed by the program folder.
void frmImportScat::Form_Load() {
  optFiles[0]->setChecked(true);
  chkCombine->setChecked(true);
  chkShorten->setChecked(true);
  cmbImportOther->setCurrentIndex(0);
  cmbImportOther_Click();
  const std::string program = Shared().strAppPath;
  Drive1->SetDriveText(QString::fromStdString(program));
  std::error_code error;
  // The folder on disk may be spelt in another case, such as para, so the name is resolved first.
  // When there is no such folder, the list opens on the current directory.
  const fs::path para = ResolveInFolder(program, "Para");
  Dir1->SetPath(fs::is_directory(para, error) ? QString::fromStdString(para.string())
                                              : QDir::currentPath());
}

// Runs one list import from file choice to report. There are three ways out before something is
// written: no real file chosen, No to replacing files, and a refusal by ImportScatList.
void frmImportScat::cmdGo_Click() {
  platform::FileDialogRequest request;
  request.title = "Open";
  request.filter = "*.txt|*.txt;*.*|*.*";
  request.file_name = "*.txt";
  // Holds the pattern until a file is chosen. After Cancel it is still "*.txt", which IsFile turns
  // down, so the handler ends without a message and the status line keeps its text.
  dialog_file_ = request.file_name;
  if (const auto chosen = platform::AskFileName(this, request))
    dialog_file_ = *chosen;
  if (!IsFile(dialog_file_))
    return;

  ScatListImportOptions options;
  // AutoDetect takes the delimiter under which the list's lines read as plate rows.
  options.delimiter_code = optFiles[1]->isChecked()   ? 1
                           : optFiles[2]->isChecked() ? 2
                           : optFiles[3]->isChecked() ? 3
                                                      : 0;
  options.combine = chkCombine->isChecked();
  options.shorten = chkShorten->isChecked();
  // Read at each press, so the import uses the distance unit set at that moment and not the one
  // from when the window opened.
  options.dist_units = Shared().udtRunSettings.bytDistUnits;
  const std::string folder = Dir1->Path().toStdString();
  // A list imported again would add each plate a second time to the files it wrote before.
  const std::vector<std::string> existing = ExistingScatListFiles(dialog_file_, folder, options);
  // The check uses the same file, folder and options as the import, because combining and
  // shortening decide which file names result. No returns before ImportScatList runs, and
  // replace_existing is set only after Yes.
  if (!existing.empty()) {
    if (!platform::ShowYesNoMessageBox(ReplaceFilesQuestion(folder, existing), "Replace Files"))
      return;
    options.replace_existing = true;
  }
  const auto result = ImportScatList(dialog_file_, folder, options);
  lblStatus->setText(platform::FromWindows1252(result.status));
  // A refusal means the list itself was turned down, so there are no written files to report and
  // the handler ends here.
  if (!result.refusal.empty()) {
    platform::ShowMessageBox(result.refusal, "Import Scatterers",
                             platform::MessageBoxIcon::Exclamation);
    return;
  }
  // Built once for both outcomes: an import that stopped halfway still tells the user which files
  // it had written by then.
  const std::string written = WrittenFilesMessage(folder, result.written);
  if (!result.write_failure.empty())
    platform::ShowMessageBox("The import stopped: " + result.write_failure + ".\r\n\r\n" + written,
                             "Results", platform::MessageBoxIcon::Exclamation);
  else
    platform::ShowMessageBox(written, "Results");
}

void frmImportScat::cmdExit_Click() { close(); }

// The choice between distances and Lat/Lon/Elev is offered for the first model only, the one whose
// file Command2_Click reads.
void frmImportScat::cmbImportOther_Click() {
  chkShowInCurrent->setVisible(cmbImportOther->currentIndex() == 0);
}

// Picks the radar file and shows its name; reading it is left to Command2_Click.
void frmImportScat::Command3_Click() {
  platform::FileDialogRequest request;
  request.title = "Open";
  request.filter = "*.prm|*.prm;*.*|*.*";
  const std::string shown = platform::ToWindows1252(lblImportOther->text());
  // The dialog opens on the name already shown, so cancelling keeps an earlier choice. With
  // nothing shown, Cancel leaves "*.*" in the label, and the lower Go then finds no file and does
  // nothing.
  request.file_name = shown.empty() ? "*.*" : shown;
  dialog_file_ = request.file_name;
  if (const auto chosen = platform::AskFileName(this, request))
    dialog_file_ = *chosen;
  lblImportOther->setText(platform::FromWindows1252(TrimBlanks(dialog_file_)));
}

// Copies the radar obstacles into the editor's grid. The order protects the user's table: model
// and file, then the editor's layout, then the filled rows are checked, and the first cell is
// written only after that.
void frmImportScat::Command2_Click() {
  if (cmbImportOther->currentIndex() != 0 || !IsFile(dialog_file_))
    return;
  // The rows are the VOR plate layout's columns; another layout would take them in the
  // wrong columns, or past its last one.
  if (editor_.EditorTitle() != kVorPlateEditorTitle) {
    platform::ShowMessageBox("The scatterer editor must show VOR plates (\"" +
                                 std::string(kVorPlateEditorTitle) +
                                 "\") to take the obstacles. Nothing was written.",
                             "Error");
    return;
  }
  platform::FlexGrid* grid = editor_.EditorGrid();
  // The check box decides whether the cells come as distances from the VOR or as Lat/Lon/Elev. No
  // grid or no readable result ends the handler without a change.
  const auto import = ReadRadarLosFile(dialog_file_, chkShowInCurrent->isChecked());
  if (grid == nullptr || !import)
    return;
  // The obstacles take rows 1 on in place; scatterers already there go only when the user
  // says so.
  int held = 0;
  // Counts the rows that would lose something. A row counts once however many of its cells are
  // filled, and cells with only blanks count as empty. Column 0 is not looked at, and the bounds
  // in the loop condition keep TextMatrix inside the grid.
  for (const auto& row : import->rows) {
    bool filled = false;
    for (int column = 1; column <= 12 && column < grid->Cols() && row.grid_row < grid->Rows();
         ++column)
      filled = filled || !TrimBlanks(grid->TextMatrix(row.grid_row, column)).empty();
    held += filled ? 1 : 0;
  }
  // With no filled row the question is skipped and the copy starts at once. With three obstacles
  // over three filled rows it reads "The 3 obstacles go into rows 1 to 3 of the table, where 3
  // rows hold scatterers."
  if (held > 0 &&
      !platform::ShowYesNoMessageBox(
          "The " + std::to_string(import->rows.size()) + " obstacles go into rows 1 to " +
              std::to_string(import->rows.size()) + " of the table, where " + std::to_string(held) +
              (held == 1 ? " row holds a scatterer" : " rows hold scatterers") + ". Replace them?",
          "Import From Other Model"))
    return;
  for (const auto& row : import->rows) {
    // Keeps SetTextMatrix from being called with a row the grid does not have.
    if (row.grid_row >= grid->Rows())
      break;
    // The cells count from 0 and the grid's data columns from 1, so column 1 takes cells[0] and
    // column 12 takes cells[11]. Column 0 keeps its content.
    for (int column = 1; column <= 12 && column < grid->Cols(); ++column)
      grid->SetTextMatrix(row.grid_row, column, row.cells[static_cast<std::size_t>(column - 1)]);
  }
  // An empty message means there is nothing to report, and no box appears.
  if (const std::string message = UnconvertedRowsMessage(*import); !message.empty())
    platform::ShowMessageBox(message, "Results");
}

// The editor does the whole recovery. Unlike Command2_Click, this does not ask for the VOR plate
// layout first.
void frmImportScat::Command1_Click() { editor_.LoadScatGridBackup(); }

} // namespace tessaly

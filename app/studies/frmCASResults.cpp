/*
 * Gathers the paths of result tables into a list and hands them, with the scratch folder and a
 * delimiter, to the tabulating or combining code. Choosing a drive feeds the folder list, which
 * feeds the file list; the add buttons then join the shown folder and a file name into a full path
 * in lstCasFiles. Either command copies that list first, writes percentages into lblStatus while
 * it runs inside the click, and leaves its outcome there. The window deletes itself on closing, so
 * ShowCasResults brings forward one that is still loaded and otherwise makes a new one.
 */
#include "studies/frmCASResults.h"

#include <filesystem>
#include <system_error>

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/file_resolver.h"
#include "common/paths.h"
#include "common/shared_state.h"
#include "platform/folder_lists.h"
#include "platform/modal.h"
#include "platform/text_1252.h"
#include "platform/window_placement.h"
#include "services/main_frame.h"
#include "studies/cas_tabulation.h"

namespace tessaly {
namespace {

QString Text(const std::string& bytes) { return platform::FromWindows1252(bytes); }
std::string Bytes(const QString& text) { return platform::ToWindows1252(text); }

std::string ScratchFolder() { return ResolveInFolder(Shared().strAppPath, "scratch").string(); }

// The tables are written with the study's delimiter, a comma when none is set.
std::string TableDelimiter() {
  // Trimmed first, so a delimiter setting made only of blanks also falls back to the comma.
  const std::string delim = Shared().udtIterSettings.strSecondaryDelimiter.Trimmed();
  return delim.empty() ? "," : delim;
}

} // namespace

frmCASResults::frmCASResults(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("frmCASResults");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Tabulate CAS Results");
  BuildControls();

  // The file list opens where the study's tables lie: beside its iteration list, else beside
  // the current scenario; the program folder only when neither is known. (The scratch folder
  // holds the program's own working files, not the user's tables.)
  const SharedState& shared = Shared();
  std::string start = shared.strAppPath;
  // The first path whose folder exists wins, so the iteration list goes before the scenario. Paths
  // under three characters are passed over, and the error_code form of is_directory turns an
  // unreadable folder into a plain no instead of an exception.
  for (const std::string& path : {shared.strItlFile, shared.strCurrentDatFile}) {
    std::error_code error;
    const std::string folder = path.size() >= 3 ? FolderFromPath(path) : std::string();
    if (!folder.empty() && std::filesystem::is_directory(folder, error)) {
      start = folder;
      break;
    }
  }
  // The drive goes first because DriveChanged is wired to Dir1: setting the full path afterwards
  // makes the study's folder the one that stays shown, whatever path the drive list sent.
  Drive1->SetDriveText(Text(start));
  Dir1->SetPath(Text(start));
}

void frmCASResults::BuildControls() {
  const auto button = [this](const char* name, const char* caption) {
    auto* push = new QPushButton(caption, this);
    push->setObjectName(name);
    return push;
  };
  Drive1 = new platform::DriveListBox(this);
  Drive1->setObjectName("Drive1");
  Dir1 = new platform::DirListBox(this);
  Dir1->setObjectName("Dir1");
  File1 = new platform::FileListBox(this);
  File1->setObjectName("File1");
  File1->SetPattern("*.cas");
  cmdAdd = button("cmdAdd", "Add --->");
  Command2 = button("Command2", "Add All--->");
  Command1 = button("Command1", "<---Remove");
  lstCasFiles = new QListWidget(this);
  lstCasFiles->setObjectName("lstCasFiles");
  lstCasFiles->setMinimumWidth(320);
  lblStatus = new QLabel(this);
  lblStatus->setObjectName("lblStatus");
  lblStatus->setWordWrap(true);
  cmdGo = button("cmdGo", "Tabulate");
  cmdCombine = button("cmdCombine", "Combine");

  auto* grid = new QGridLayout(this);
  auto* folders = new QVBoxLayout;
  folders->addWidget(Drive1);
  folders->addWidget(Dir1, 1);
  folders->addWidget(File1, 1);
  grid->addLayout(folders, 0, 0, 2, 1);
  auto* moves = new QVBoxLayout;
  moves->addStretch();
  moves->addWidget(cmdAdd);
  moves->addWidget(Command2);
  moves->addWidget(Command1);
  moves->addStretch();
  grid->addLayout(moves, 0, 1, 2, 1);
  grid->addWidget(lstCasFiles, 0, 2);
  auto* commands = new QHBoxLayout;
  commands->addStretch();
  commands->addWidget(cmdGo);
  commands->addWidget(cmdCombine);
  grid->addLayout(commands, 1, 2);
  // The status names tables and folders: it takes the window's whole width.
  grid->addWidget(lblStatus, 2, 0, 1, 3);
  resize(720, 420);

  // The three lists form a chain, drive to folder to files, and a file chosen in the last one goes
  // straight to AddFile without the Add button.
  connect(Drive1, &platform::DriveListBox::DriveChanged, Dir1, &platform::DirListBox::SetPath);
  connect(Dir1, &platform::DirListBox::PathChanged, File1, &platform::FileListBox::SetPath);
  connect(File1, &platform::FileListBox::FileChosen, this, &frmCASResults::AddFile);
  connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(cmdGo, &QPushButton::clicked, this, [this] { cmdGo_Click(); });
  connect(cmdCombine, &QPushButton::clicked, this, [this] { cmdCombine_Click(); });
}

// The folder is joined on at the moment of adding, so tables from several folders can stand in one
// list. Duplicates are not filtered: adding a file twice lists it twice.
void frmCASResults::AddFile(const QString& name) {
  lstCasFiles->addItem(QDir(Dir1->Path()).filePath(name));
}

void frmCASResults::cmdAdd_Click() {
  // A list can have a current item that is not selected, so both are tested; otherwise Add could
  // take a file that the user sees as not chosen.
  if (const QListWidgetItem* item = File1->currentItem(); item != nullptr && item->isSelected())
    AddFile(item->text());
}

void frmCASResults::Command2_Click() {
  for (int row = 0; row < File1->count(); ++row)
    if (!File1->item(row)->text().isEmpty())
      AddFile(File1->item(row)->text());
}

void frmCASResults::Command1_Click() {
  // takeItem hands the item over to the caller, so it must be deleted here; the same
  // current-and-selected test as in cmdAdd_Click guards the removal.
  if (QListWidgetItem* item = lstCasFiles->currentItem(); item != nullptr && item->isSelected())
    delete lstCasFiles->takeItem(lstCasFiles->row(item));
}

std::vector<std::string> frmCASResults::ChosenTables() const {
  std::vector<std::string> tables;
  for (int row = 0; row < lstCasFiles->count(); ++row)
    tables.push_back(Bytes(lstCasFiles->item(row)->text()));
  return tables;
}

// The commands work inside the click handler, where a changed label would wait for the event loop;
// the direct repaint makes each percentage visible at once.
void frmCASResults::ShowProgress(int percent) {
  lblStatus->setText(Text(CasStatusText(percent, 0)));
  lblStatus->repaint();
}

void frmCASResults::ShowOutcome(const CasTabulationResult& result, bool any_table) {
  // The label is the commands' only word: why they stopped or wrote nothing, or what they
  // passed over and where their output is.
  if (!result.error.empty())
    lblStatus->setText(Text(result.error));
  else if (any_table)
    lblStatus->setText(Text(CasDoneText(result)));
}

void frmCASResults::cmdGo_Click() {
  // The paths are copied out of the list box before the work starts, so the command works on a
  // fixed set. With an empty list and no error, ShowOutcome leaves the label as it was.
  const std::vector<std::string> tables = ChosenTables();
  ShowOutcome(TabulateCasResults(tables, ScratchFolder() + "/results.txt", TableDelimiter(),
                                 [this](int percent) { ShowProgress(percent); }),
              !tables.empty());
}

void frmCASResults::cmdCombine_Click() {
  const std::vector<std::string> tables = ChosenTables();
  ShowOutcome(CombineCasResults(tables, ScratchFolder(), TableDelimiter(),
                                [this](int percent) {
                                  ShowProgress(percent);
                                  // Waiting events get their turn at each progress report here.
                                  // Changes they make to lstCasFiles do not reach this run,
                                  // because the paths were copied into tables beforehand.
                                  platform::LetEventsRun();
                                }),
              !tables.empty());
}

void ShowCasResults() {
  // Finding the window by its type among the top-level widgets needs no stored pointer, which
  // would dangle once the window has closed and deleted itself.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* loaded = qobject_cast<frmCASResults*>(window); loaded != nullptr) {
      loaded->show();
      loaded->raise();
      loaded->activateWindow();
      return;
    }
  auto* window = new frmCASResults(&TheMainFrame().Window());
  // Both placement calls come before show, so that the window is positioned before the user first
  // sees it.
  platform::PlaceBeforeFirstShow(*window);
  platform::KeepInsideAvailableScreenWhenShown(*window);
  window->show();
  window->raise();
  window->activateWindow();
}

} // namespace tessaly

/*
 * Puts the Save, Load and Clear buttons above the main window's scatterer table and moves the
 * table's rows to and from a list file. One ScatterTable hangs on the main window; ScatterTableOf
 * finds or makes it. Saving checks the cells, asks for a file and writes the composed lines;
 * loading reads the whole file before it clears and refills the table, then updates the panel and
 * redraws the plan view. Shared().strMsfFile carries the last chosen path from one dialog to the
 * next, and the panel's list field supplies the proposed name.
 */
#include "scatterers/scatter_table.h"

#include <filesystem>

#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "common/paths.h"
#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "panel/panel_link.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "scatterers/msf_list.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scatter_table_frame.h"
#include "services/mailbox.h"
#include "services/main_frame.h"
#include "services/message_requests.h"
#include "services/scatter_grid_links.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

constexpr const char* kMsfFilter = "*.msf|*.msf";

QPushButton* ListButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // With autoDefault off, Enter in a dialog does not press the button.
  button->setAutoDefault(false);
  return button;
}

// Falls back to the path's stem when FileNameFromPath raises an error: "north.v2.msf" then gives
// "north.v2".
std::string ListBaseName(const std::string& path) {
  try {
    return FileNameFromPath(path, 0);
  } catch (const RunTimeError&) {
    return std::filesystem::path(path).stem().string();
  }
}

// The list dialogs open where the last list was chosen, at first in the scatterer folder.
platform::FileDialogRequest ListDialog(const char* title, const std::string& proposed_base,
                                       bool save) {
  const std::string& last = Shared().strMsfFile;
  platform::FileDialogRequest request;
  request.title = title;
  request.initial_folder =
      last.empty() ? Shared().strScatDir : std::filesystem::path(last).parent_path().string();
  request.file_name = proposed_base + ".msf";
  request.filter = kMsfFilter;
  request.save = save;
  return request;
}

} // namespace

// Pauses do not nest: the destructor turns redrawing on whatever the state was before, so an inner
// pause would end the outer one early.
RedrawPause::RedrawPause(platform::FlexGrid& grid) : grid_(grid) { grid_.SetRedraw(false); }
RedrawPause::~RedrawPause() { grid_.SetRedraw(true); }

// The window becomes the QObject parent and deletes the table; the object name is what
// ScatterTableOf searches for.
ScatterTable::ScatterTable(QWidget& window) : QObject(&window), window_(window) {
  setObjectName("ScatterTable");
  QWidget* frame = window.findChild<QGroupBox*>("fraScatter");
  cmdSave = ListButton(frame, "cmdSave", "Save");
  cmdLoad = ListButton(frame, "cmdLoad", "Load");
  cmdNew = ListButton(frame, "cmdNew", "Clear");
  for (QPushButton* hidden : {cmdSave, cmdLoad}) {
    hidden->setEnabled(false);
    hidden->setVisible(false);
  }
  if (auto* rows = frame != nullptr ? qobject_cast<QBoxLayout*>(frame->layout()) : nullptr) {
    auto* buttons = new QHBoxLayout();
    for (QPushButton* button : {cmdSave, cmdLoad, cmdNew})
      buttons->addWidget(button);
    buttons->addStretch(1);
    // Inserted at the table's own index, the row of buttons lands just above it; were the table
    // not in this layout, indexOf would give -1 and the row would go to the end.
    rows->insertLayout(rows->indexOf(TableFrame().grdSelect), buttons);
  }
  connect(cmdSave, &QPushButton::clicked, this, &ScatterTable::cmdSave_Click);
  connect(cmdLoad, &QPushButton::clicked, this, &ScatterTable::cmdLoad_Click);
  connect(cmdNew, &QPushButton::clicked, this, &ScatterTable::cmdNew_Click);
  // Save and Load both know "(none)" as no name: Save then proposes NoName.msf, Load *.msf.
  if (TrimBlanks(ThePanel().FieldText(Box::ScattererListFile)).empty())
    ThePanel().SetField(Box::ScattererListFile, "(none)");
}

void ScatterTable::SetScatGridHeader() {
  // The qualifier is needed: inside the class the plain name finds the member and not the free
  // function.
  tessaly::SetScatGridHeader(*TableFrame().grdSelect, Shared().udtScenario.NavaidType);
}

void ScatterTable::ClearScatGrid() {
  tessaly::ClearScatGrid(*TableFrame().grdSelect, Shared().udtScenario.NavaidType);
}

uint8_t ScatterTable::CountGridScatterers() {
  return tessaly::CountGridScatterers(*TableFrame().grdSelect);
}

std::vector<uint8_t> ScatterTable::GetScatUseFlags() {
  return tessaly::GetScatUseFlags(*TableFrame().grdSelect);
}

std::string ScatterTable::ListName() const {
  return TrimBlanks(ThePanel().FieldText(Box::ScattererListFile));
}

bool ScatterTable::OverwriteConfirmed() { return FileOverwriteConfirmed(); }

void ScatterTable::cmdSave_Click() {
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  RedrawPause pause(grid);
  // A cell the list cannot hold would read back split into other cells: said before a file
  // is chosen, so nothing is written.
  if (const std::optional<std::string> unwritable =
          MsfUnwritableCell(CellsOf(grid), grid.Rows(), TableFrame().strListDelimiter)) {
    platform::ShowMessageBox("The scatterer list cannot be saved: " + *unwritable +
                                 "\nChange that cell and save again.",
                             "Save Multiscatterer File", platform::MessageBoxIcon::Exclamation);
    return;
  }
  const std::string name = ListName();
  const std::optional<std::string> chosen = platform::AskFileName(
      &window_, ListDialog("Save Multiscatterer File",
                           name.empty() || name == "(none)" ? "NoName" : name, true));
  if (!chosen)
    return;
  // Kept before the overwrite question, so even a refused overwrite sets the folder where the next
  // dialog opens.
  Shared().strMsfFile = *chosen;
  if (std::filesystem::exists(*chosen) && !OverwriteConfirmed())
    return;
  if (chosen->empty() || chosen->front() == '*')
    return;
  const std::vector<std::string> lines =
      ComposeMsfLines(CellsOf(grid), grid.Rows(), TableFrame().strListDelimiter);
  // Moves to the row after the last composed line, in column 3: five lines give row 6, and a full
  // table its last row.
  grid.SetCurrentCell(std::min(static_cast<int>(lines.size()) + 1, grid.Rows() - 1), 3);
  const std::string failure = WriteTextLines(*chosen, lines);
  if (!failure.empty())
    platform::ShowMessageBox("The scatterer list could not be saved to\n" + *chosen + "\n" +
                                 failure +
                                 "\nAny earlier file of that name is unchanged. "
                                 "Choose a folder you may write to and save again.",
                             "Save Multiscatterer File", platform::MessageBoxIcon::Critical);
}

void ScatterTable::cmdLoad_Click() {
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  {
    // The inner block ends the pause, so redrawing is on again before the panel and plan view
    // update below, which also run when the dialog was cancelled.
    RedrawPause pause(grid);
    const std::string name = ListName();
    if (const std::optional<std::string> chosen =
            platform::AskFileName(&window_, ListDialog("Load Multiscatterer File",
                                                       name == "(none)" ? "*" : name, false))) {
      Shared().strMsfFile = *chosen;
      ThePanel().SetField(Box::ScattererListFile, ListBaseName(*chosen));
      if (std::filesystem::exists(*chosen)) {
        // The table is cleared only once the whole list has been read.
        const std::optional<std::vector<std::string>> lines = ReadTextLines(*chosen);
        if (lines) {
          ClearScatGrid();
          FillRowsFromMsf(*lines, CellsOf(grid), grid.Rows());
        } else {
          platform::ShowMessageBox("The scatterer list\n" + *chosen +
                                       "\ncould not be read. The table is unchanged; check "
                                       "that the file may be read and load it again.",
                                   "Load Multiscatterer File", platform::MessageBoxIcon::Critical);
        }
      }
    }
  }
  ThePanel().GetValues(0);
  RedrawPlanView();
}

void ScatterTable::cmdNew_Click() {
  ClearScatGrid();
  RedrawPlanView();
}

void ScatterTable::RedrawPlanView() {
  // Cleared before the draw, so that it does not rely on outlines loaded for the earlier rows.
  ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
  ThePlanView().DrawAllCloseUp();
}

ScatterTable& ScatterTableOf() {
  QWidget& window = TheMainFrame().Window();
  if (auto* table = window.findChild<ScatterTable*>("ScatterTable", Qt::FindDirectChildrenOnly))
    return *table;
  // Left to the window, its parent, to delete; the next call finds it by name.
  return *new ScatterTable(window);
}

} // namespace tessaly

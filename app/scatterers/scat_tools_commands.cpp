/*
 * Runs the scatterer editor's table commands, each a free function that takes the editor and works
 * on its grid and mode fields. Break Out reads the selected rows as text, has a plan of files
 * composed from them, writes the files and shows what went wrong in one message. The pick list and
 * the imports are handed on to their own modules, and the calculator runs modally over the editor.
 * Select All leaves its result in the grid's selection, from which a later Break Out takes its
 * rows.
 */
#include "scatterers/scat_tools_commands.h"

#include <algorithm>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "common/paths.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/text_1252.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_break_out.h"
#include "scatterers/scat_editor_modes.h"
#include "scatterers/scat_file_format.h"
#include "scatterers/scat_import_commands.h"
#include "scatterers/scat_pick_list.h"
#include "services/frmCalculator.h"

namespace tessaly {
namespace {

std::string TrimmedBox(const QLineEdit* box) {
  return TrimBlanks(platform::ToWindows1252(box->text()));
}

// The rows from the current row to the selection's end row, either way; a table that
// never had a selection gives row 1.
std::vector<BreakOutRow> SelectedRows(frmPlateScatCreate& editor) {
  const platform::FlexGrid& grid = *editor.grdScat;
  int first = std::min(grid.Row(), grid.RowSel());
  int last = std::max(grid.Row(), grid.RowSel());
  if (grid.RowSel() == 0 && grid.ColSel() == 0)
    first = last = 1;
  std::vector<BreakOutRow> rows;
  for (int row = std::max(first, 1); row <= last; ++row) {
    // Carries the table row and the row's place in the selection: with the current row 5 and the
    // end row 3, rows 3, 4 and 5 get the places 1, 2 and 3.
    BreakOutRow selected{row, row - first + 1, {}};
    for (int col = 1; col <= editor.DataColumnCount; ++col)
      selected.cells.push_back(grid.TextMatrix(row, col));
    rows.push_back(std::move(selected));
  }
  return rows;
}

std::string JoinedLines(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts)
    joined += (joined.empty() ? "" : "\n") + text;
  return joined;
}

void BreakOutSelectedRows(frmPlateScatCreate& editor) {
  const uint8_t mode = editor.OpenedEditorMode;
  if (mode != kEditorIlsPlate && mode != kEditorVorPlate) {
    platform::ShowMessageBox("Break Out works on plate tables only.", "");
    return;
  }
  const SharedState& shared = Shared();
  BreakOutRequest request;
  request.form = mode == kEditorIlsPlate ? BreakOutForm::IlsCard : BreakOutForm::Vor;
  // ILS files go beside the scenario file, VOR files into the scatterer folder.
  const std::string folder = request.form == BreakOutForm::IlsCard
                                 ? FolderFromPath(shared.strCurrentDatFile)
                                 : shared.strScatDir;
  request.folder = std::filesystem::path(folder);
  request.name = TrimmedBox(editor.txtInData[0]);
  request.description = TrimmedBox(editor.txtInData[1]);
  request.feet_per_table_unit = ScatTableFeetPerUnit(shared.udtRunSettings.bytDistUnits);
  request.rows = SelectedRows(editor);

  editor.grdScat->SetRedraw(false);
  BreakOutPlan plan = ComposeBreakOut(request);
  // Write failures join the composing problems, so the user gets one message box with one problem
  // a line.
  for (std::string& failure : WriteBreakOutFiles(plan.files))
    plan.problems.push_back(std::move(failure));
  editor.grdScat->SetRedraw(true);
  if (!plan.problems.empty())
    platform::ShowMessageBox(JoinedLines(plan.problems), "Break Out");
}

// Visibility matters too: a calculator that is hidden but not yet destroyed does not count.
bool CalculatorShown() {
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<const frmCalculator*>(window) != nullptr && window->isVisible())
      return true;
  return false;
}

} // namespace

void ShowScatList(frmPlateScatCreate& editor, int mode) {
  ScatPickListOf(editor).Show(static_cast<uint8_t>(mode));
}

void mnuSelectAll_Click(frmPlateScatCreate& editor) {
  platform::FlexGrid& grid = *editor.grdScat;
  int filled = 0;
  // Rows count as filled up to the first one with an empty column 1, so anything after a gap stays
  // outside; with none filled the old selection is kept.
  while (filled + 1 < grid.Rows() && !grid.TextMatrix(filled + 1, 1).empty())
    ++filled;
  if (filled == 0)
    return;
  grid.SetCurrentCell(1, 1);
  grid.SetSelectionCorner(filled, grid.Cols() - 1);
}

void mnuImportPlate_Click(frmPlateScatCreate& editor) { ImportOtherKind(editor, kEditorIlsPlate); }
void mnuImportWire_Click(frmPlateScatCreate& editor) { ImportOtherKind(editor, kEditorIlsWire); }

void mnuMathTool2_Click(frmPlateScatCreate& editor) {
  // Set before the check below, so the table counts as changed even when a calculator is already
  // open.
  editor.DataChanged = 1;
  if (CalculatorShown())
    return;
  frmCalculator calculator(&editor);
  // Just below the current cell, where the selection it works on is.
  const platform::FlexGrid& grid = *editor.grdScat;
  calculator.move(
      grid.viewport()->mapToGlobal(QPoint(grid.CellLeft(), grid.CellTop() + grid.CellHeight())));
  platform::ShowModal(calculator);
}

void cmdImport_Click(frmPlateScatCreate& editor) { ImportTextFile(editor); }

void cmdBreakOut_Click(frmPlateScatCreate& editor) {
  editor.cmdBreakOut->setText("Wait");
  if (editor.ComplexFaceMode == 0)
    BreakOutSelectedRows(editor);
  editor.cmdBreakOut->setText("Break Out");
}

} // namespace tessaly

// The scatterer editor's keyboard: the table's key handlers with their clipboard
// routines, and the floating cell box's keys, whose commit rules live in cell_entry.
#include <algorithm>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/platform_hooks.h"
#include "common/shared_state.h"
#include "common/system_text.h"
#include "common/text_basics.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "scatterers/cell_entry.h"
#include "scatterers/cell_entry_table_keys.h"
#include "scatterers/coordinate_entry.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_editor_modes.h"
#include "scatterers/scat_site_boxes_window.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

constexpr int kEnter = 13;
constexpr int kTab = 9;
constexpr int kEscape = 27;
constexpr int kCtrlC = 3;
constexpr int kCtrlV = 22;
constexpr int kBackspace = 8;
constexpr int kDeleteCharacter = 127;

// A coordinate entry that cannot be read ends the commit: the box stays open.
std::optional<std::string>
KeepCoordinateOutcome(frmPlateScatCreate& editor,
                      const coordinate_entry::CoordinateOutcome& outcome) {
  if (outcome.site_read)
    KeepSiteValuesRead(editor, *outcome.site_read);
  return outcome.problem;
}

std::optional<std::string> ApplyGeographicEntry(frmPlateScatCreate& editor, int row, int col,
                                                const std::string& text) {
  return KeepCoordinateOutcome(
      editor,
      coordinate_entry::EnterGeographic(editor.Cells(), row, col, text, SiteReferenceOf(editor)));
}
std::optional<std::string> ApplyAngleEntry(frmPlateScatCreate& editor, int row, int col,
                                           const std::string& text) {
  return KeepCoordinateOutcome(editor, coordinate_entry::EnterAngle(editor.Cells(), row, col, text,
                                                                    SiteReferenceOf(editor)));
}

uint8_t ShiftOf(Qt::KeyboardModifiers modifiers) {
  return static_cast<uint8_t>(((modifiers & Qt::ShiftModifier) ? 1 : 0) |
                              ((modifiers & Qt::ControlModifier) ? 2 : 0) |
                              ((modifiers & Qt::AltModifier) ? 4 : 0));
}

// The character code of a key press as the handlers see it; 0 for keys without one.
int AsciiOf(const QKeyEvent& event) {
  switch (event.key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return kEnter;
  case Qt::Key_Tab:
  case Qt::Key_Backtab:
    return kTab;
  case Qt::Key_Escape:
    return kEscape;
  default:
    break;
  }
  if (event.modifiers() & Qt::ControlModifier) {
    if (event.key() == Qt::Key_C)
      return kCtrlC;
    if (event.key() == Qt::Key_V)
      return kCtrlV;
  }
  const std::string text = platform::ToWindows1252(event.text());
  return text.empty() ? 0 : static_cast<unsigned char>(text.front());
}

bool IsControlCharacter(int ascii) { return ascii < 32 || ascii == kDeleteCharacter; }

// Keys the key-down handler has done all of: Qt gives Delete a character (DEL) too, which
// typed after the row was removed would open the box over the row moved up.
bool IsKeyDownOnly(int key) {
  return key == Qt::Key_Insert || key == Qt::Key_Delete || key == Qt::Key_F2;
}

// The control characters the key-press handler has a use for. Escape and Ctrl+letters mean
// nothing in the table; typed on, they would land in a cell as characters no one can see.
bool ReachesKeyPress(int ascii) {
  return !IsControlCharacter(ascii) || ascii == kEnter || ascii == kTab || ascii == kCtrlC ||
         ascii == kCtrlV || ascii == kBackspace;
}

// What a key types into the cell box: its character, or nothing for a control character
// (Backspace has erased the cell's text it stands in for).
QString TypedText(int ascii) {
  if (IsControlCharacter(ascii))
    return {};
  return platform::FromWindows1252(std::string(1, static_cast<char>(ascii)));
}

} // namespace

void frmPlateScatCreate::MarkTableChanged() {
  DataChanged = 1;
  FileSaved = 0;
}

// A stale mailbox ("VP" left by another editor) must never relayout an open table:
// only the mode it was opened in is put back.
void frmPlateScatCreate::RestoreOpenedMode() {
  if (OpenedEditorMode == 0)
    return;
  EditorMode = OpenedEditorMode;
  if (const ScatEditorLayout* layout = LayoutOfMode(EditorMode))
    DataColumnCount = layout->data_columns;
}

void frmPlateScatCreate::MoveTableCursor(int row, int col) {
  grdScat->SetCurrentCell(row, col);
  grdScat->setFocus();
}

void frmPlateScatCreate::PlaceCellBox() {
  const QRect cell = grdScat->visualRect(grdScat->model()->index(grdScat->Row(), grdScat->Col()));
  txtData->setGeometry(cell);
}

void frmPlateScatCreate::grdScat_KeyDown(int key_code, uint8_t shift) {
  MarkTableChanged();
  RestoreOpenedMode();
  const int row = grdScat->Row();
  if (key_code == Qt::Key_F2) {
    // A click on another cell commits into the cell the box was opened over.
    EditRow = row;
    EditCol = grdScat->Col();
    PlaceCellBox();
    txtData->setText(platform::FromWindows1252(grdScat->TextMatrix(row, grdScat->Col())));
    txtData->show();
    txtData->selectAll();
    txtData->setFocus();
  } else if (key_code == Qt::Key_Insert) {
    if (!InsertEmptyRow(row, DataColumnCount, Cells()))
      ShowNoticeOK("Insert Row", "Every row below is in use.",
                   "Delete a row at the end of the list first.");
  } else if (key_code == Qt::Key_Delete) {
    // The marked rows go together; the cursor stays on the first, which now holds the row
    // that followed the block, and marks it alone, so the next Delete takes what is shown.
    const int marked_to = grdScat->RowSel() >= 1 ? grdScat->RowSel() : row;
    const int first = std::min(row, marked_to);
    if (first >= 1) {
      DeleteRowBlock(first, std::max(row, marked_to), DataColumnCount, Cells());
      grdScat->SetCurrentCell(first, std::max(1, grdScat->Col()));
    }
    grdScat->viewport()->update();
    ShowRowsInViews();
  } else if (key_code == Qt::Key_V && (shift & 2) != 0) {
    EditCol = grdScat->Col();
    EditRow = row;
    PasteIntoScatGrid();
  }
  EditShift = shift;
}

void frmPlateScatCreate::PasteIntoScatGrid() {
  grdScat->SetRedraw(false);
  PasteBlockText(ReadPlatformClipboardText(), EditRow, EditCol, DataColumnCount, Cells());
  grdScat->SetCurrentCell(EditRow, EditCol);
  grdScat->SetRedraw(true);
}

void frmPlateScatCreate::CopyScatGridSelection() {
  grdScat->SetRedraw(false);
  const std::string text =
      CopyBlockText(grdScat->Row(), grdScat->Col(), grdScat->RowSel(), grdScat->ColSel(), Cells());
  if (!text.empty())
    WritePlatformClipboardText(text);
  grdScat->SetCurrentCell(EditRow, EditCol);
  grdScat->SetRedraw(true);
}

void frmPlateScatCreate::RedrawCompleteRows() {
  uint8_t count = CheckPlateScatterer();
  if (count > 0) {
    uint8_t flags = 255;
    DrawCloseUp(count, flags);
  }
}

void frmPlateScatCreate::ShowRowsInViews() {
  uint8_t count = CheckPlateScatterer();
  uint8_t flags = 255;
  if (count > 0 || chkSideView->isChecked()) {
    DrawCloseUp(count, flags);
  } else if (ComplexFaceMode == 0) {
    Plotter->Cls();
    Plotter->Refresh();
  }
}

void frmPlateScatCreate::RunTableWriter(const std::function<void()>& window) {
  const std::vector<std::string> before = TableTexts();
  window();
  if (TableTexts() == before)
    return;
  MarkTableChanged();
  ShowRowsInViews();
}

void frmPlateScatCreate::WriteCell(int col, const std::string& text) {
  grdScat->SetTextMatrix(EditRow, col, text);
}

void frmPlateScatCreate::OpenCellBox(int& ascii) {
  PlaceCellBox();
  txtData->show();
  txtData->setFocus();
  const std::string cell = grdScat->TextMatrix(EditRow, EditCol);
  const bool ils_plate = EditorMode == kEditorIlsPlate;
  auto paste = [&] {
    if (ils_plate) {
      PasteIntoScatGrid();
      ascii = 0;
      HideCellBox(false);
    } else {
      txtData->setText(txtData->text() + platform::FromWindows1252(ClipboardText()));
      txtData->selectAll();
    }
  };
  if (!cell.empty()) {
    if (ascii == kEnter) {
      txtData->setText(platform::FromWindows1252(cell));
      txtData->selectAll();
    } else if (ascii == kCtrlV) {
      paste();
    } else {
      txtData->setText(TypedText(ascii));
    }
  } else if (!txtData->text().isEmpty()) {
    ascii = 0;
  } else if (ascii == kCtrlV) {
    paste();
  } else if (ascii != kEnter) {
    txtData->setText(TypedText(ascii));
  }
}

void frmPlateScatCreate::AppendToCellBox(int ascii) {
  QString text = txtData->text();
  if (ascii == kBackspace)
    text.chop(1);
  else
    text += TypedText(ascii);
  txtData->setText(text);
}

void frmPlateScatCreate::StepTableCursor(bool back) {
  const auto [row, col] = back ? StepBack(EditRow, EditCol, DataColumnCount)
                               : StepForward(EditRow, EditCol, DataColumnCount);
  MoveTableCursor(row, col);
}

// Enter or Tab in a choice column: forward to `next`, back to `previous` (0: the last
// column of the row above).
void frmPlateScatCreate::MoveFromChoice(bool back, int previous, int next) {
  if (!back)
    MoveTableCursor(EditRow, next);
  else if (previous != 0)
    MoveTableCursor(EditRow, previous);
  else if (EditRow > 1)
    MoveTableCursor(EditRow - 1, DataColumnCount);
}

void frmPlateScatCreate::IlsPlateKeyPress(int& ascii) {
  const bool enter_or_tab = ascii == kEnter || ascii == kTab;
  const bool any_modifier = EditShift != 0;
  const std::string cell = grdScat->TextMatrix(EditRow, EditCol);
  const std::string units = NewRowUnitsText(Shared().udtRunSettings.bytDistUnits);
  switch (EditCol) {
  case 1:
    if (enter_or_tab) {
      MoveFromChoice(any_modifier, 0, 2);
    } else {
      const std::string trimmed = TrimBlanks(cell);
      WriteCell(1, NextTypeChoice(trimmed));
      if (trimmed != "add" && trimmed != "sub") {
        WriteCell(2, units);
        WriteCell(3, "steel");
      }
    }
    return;
  case 2:
    if (enter_or_tab)
      MoveFromChoice(any_modifier, 1, 3);
    return;
  case 3:
    if (enter_or_tab)
      MoveFromChoice(any_modifier, 2, 4);
    else
      WriteCell(3, NextMaterialChoice(cell));
    return;
  default:
    break;
  }
  // Row 1 has only the header above it, so Shift+Enter there opens the box instead.
  if (EditShift == 1 && ascii == kEnter && EditRow > 1 && EditRow < kScatTableLastRow) {
    WriteCell(1, "add");
    WriteCell(2, units);
    WriteCell(3, "steel");
    WriteCell(4, grdScat->TextMatrix(EditRow - 1, 6));
    WriteCell(5, grdScat->TextMatrix(EditRow - 1, 7));
    MoveTableCursor(EditRow, 6);
  } else if (ascii == kCtrlC) {
    CopyScatGridSelection();
    ascii = 0;
    HideCellBox(false);
  } else if (txtData->isVisible()) {
    if (ascii == kCtrlV) {
      PasteIntoScatGrid();
      ascii = 0;
      HideCellBox(false);
    } else {
      AppendToCellBox(ascii);
    }
  } else if (ascii == kTab) {
    std::string text = cell;
    if (UpdateGridArray(Shared().udtScenario.NavaidType, EditCol) != 0)
      text = TrimBlanks(text);
    txtData->setText(platform::FromWindows1252(text));
    txtData->selectAll();
    StepTableCursor(EditShift == 1);
  } else {
    OpenCellBox(ascii);
  }
}

void frmPlateScatCreate::VorPlateKeyPress(int& ascii) {
  const bool enter_or_tab = ascii == kEnter || ascii == kTab;
  const bool any_modifier = EditShift != 0;
  const std::string cell = grdScat->TextMatrix(EditRow, EditCol);
  switch (EditCol) {
  case 1:
    if (enter_or_tab)
      MoveFromChoice(any_modifier, 0, 2);
    else
      WriteCell(1, NextTypeChoice(cell));
    return;
  case 2:
    if (enter_or_tab)
      MoveFromChoice(any_modifier, 1, 3);
    else
      WriteCell(2, NextMaterialChoice(cell));
    return;
  case 7:
    if (enter_or_tab)
      MoveFromChoice(EditShift == 1, 6, 8);
    else
      WriteCell(7, NextGroundPlaneChoice(cell));
    return;
  default:
    break;
  }
  if (ascii == kCtrlC)
    return;
  if (enter_or_tab) {
    const bool continues =
        EditRow > 1 && TrimBlanks(cell).empty() && !grdScat->TextMatrix(EditRow - 1, 5).empty();
    if (continues) {
      // The new plate starts where the one above ends, on the same ground.
      for (int col : {1, 2, 7, 8, 9, 10})
        WriteCell(col, grdScat->TextMatrix(EditRow - 1, col));
      WriteCell(3, grdScat->TextMatrix(EditRow - 1, 5));
      WriteCell(4, grdScat->TextMatrix(EditRow - 1, 6));
      MoveTableCursor(EditRow, 5);
    } else {
      StepTableCursor(any_modifier);
    }
  } else if (txtData->isVisible()) {
    AppendToCellBox(ascii);
  } else {
    OpenCellBox(ascii);
  }
}

// The columns without a key of their own: Enter and Tab step, other keys type into the
// box. The ILS wire table appends to an open box before it steps.
void frmPlateScatCreate::PlainColumnKeyPress(int& ascii, bool box_first) {
  const bool enter_or_tab = ascii == kEnter || ascii == kTab;
  if (ascii == kCtrlC)
    return;
  if (box_first && txtData->isVisible())
    AppendToCellBox(ascii);
  else if (enter_or_tab)
    StepTableCursor(EditShift != 0);
  else if (txtData->isVisible())
    AppendToCellBox(ascii);
  else
    OpenCellBox(ascii);
}

void frmPlateScatCreate::grdScat_KeyPress(int& ascii) {
  MarkTableChanged();
  EditRow = grdScat->Row();
  EditCol = grdScat->Col();
  const bool enter_or_tab = ascii == kEnter || ascii == kTab;
  const std::string cell = grdScat->TextMatrix(EditRow, EditCol);
  switch (EditorMode) {
  case kEditorIlsPlate:
    IlsPlateKeyPress(ascii);
    break;
  case kEditorIlsWire:
    PlainColumnKeyPress(ascii, true);
    break;
  case kEditorVorPlate:
    VorPlateKeyPress(ascii);
    break;
  case kEditorVorCylinder:
    if (EditCol == 1 && enter_or_tab)
      MoveFromChoice(EditShift != 0, 0, 2);
    else if (EditCol == 1)
      WriteCell(1, NextMaterialChoice(cell));
    else if (EditCol == 5 && enter_or_tab)
      MoveFromChoice(EditShift != 0, 4, 6);
    else if (EditCol == 5)
      WriteCell(5, NextGroundPlaneChoice(cell));
    else
      PlainColumnKeyPress(ascii, false);
    break;
  default:
    PlainColumnKeyPress(ascii, false);
    break;
  }
  if (enter_or_tab)
    ascii = 0;
}

void frmPlateScatCreate::txtData_KeyDown(int key_code, uint8_t shift) {
  MarkTableChanged();
  EditShift = shift;
  if (key_code == Qt::Key_Down)
    CommitCellBox(CellCommitKey::Down);
  else if (key_code == Qt::Key_Up)
    CommitCellBox(CellCommitKey::Up);
}

void frmPlateScatCreate::txtData_KeyPress(int& ascii) {
  if (ascii == kEnter || ascii == kTab) {
    CommitCellBox(ascii == kEnter ? CellCommitKey::Enter : CellCommitKey::Tab);
    ascii = 0;
  } else if (ascii == kEscape) {
    HideCellBox(true);
    ascii = 0;
  } else if (ascii == kCtrlV) {
    txtData->setText(platform::FromWindows1252(ClipboardText()));
    txtData->selectAll();
    ascii = 0;
  }
}

// The grid takes the focus before the box goes, or Qt hands it on as if by Tab and the
// table moves its current cell.
void frmPlateScatCreate::HideCellBox(bool empty_it) {
  grdScat->setFocus();
  txtData->hide();
  if (empty_it) {
    txtData->clear();
    txtData->setToolTip({});
  }
}

bool frmPlateScatCreate::CommitCellBox(CellCommitKey key) {
  SharedState& shared = Shared();
  CellEntryForm form;
  form.mode = EditorMode;
  form.last_data_col = DataColumnCount;
  form.dist_units = shared.udtRunSettings.bytDistUnits;
  form.navaid_type = shared.udtScenario.NavaidType;
  form.frequency_mhz = shared.udtScenario.NavaidFrequencyMHz;
  form.image_units_box = platform::ToWindows1252(txtInData[10]->text());
  form.image_length_box = platform::ToWindows1252(txtInData[11]->text());
  form.magvar_box = platform::ToWindows1252(txtInData[9]->text());
  form.user_unit_scale = shared.udtIterSettings.dblUserUnitScale;
  form.magnetic_variation_deg = shared.udtScenario.MagneticVariationDeg;

  CellEntryCalls calls;
  calls.update_site_reference = [this] { UpdateSiteReference(*this); };
  calls.redraw = [this] { RedrawCompleteRows(); };
  calls.geographic_entry = [this](int row, int col, const std::string& text) {
    return ApplyGeographicEntry(*this, row, col, text);
  };
  calls.angle_entry = [this](int row, int col, const std::string& text) {
    return ApplyAngleEntry(*this, row, col, text);
  };

  const CellEdit edit{platform::ToWindows1252(txtData->text()),
                      key,
                      EditShift,
                      grdScat->Row(),
                      grdScat->Col(),
                      grdScat->RowSel(),
                      grdScat->ColSel()};
  const CellCommitResult result = CommitCellEdit(edit, form, Cells(), calls);

  shared.udtIterSettings.dblUserUnitScale = form.user_unit_scale;
  shared.udtScenario.MagneticVariationDeg = form.magnetic_variation_deg;
  if (key == CellCommitKey::Enter || key == CellCommitKey::Tab)
    txtInData[9]->setText(platform::FromWindows1252(form.magvar_box));
  if (result.problem) {
    txtData->setToolTip(platform::FromWindows1252(*result.problem));
    return false;
  }
  HideCellBox(true);
  grdScat->SetCurrentCell(result.row, result.col);
  MarkTableChanged();
  return true;
}

bool frmPlateScatCreate::HandleTableKey(QKeyEvent& event) {
  const uint8_t shift = ShiftOf(event.modifiers());
  grdScat_KeyDown(event.key(), shift);
  if (IsKeyDownOnly(event.key()))
    return true;
  int ascii = AsciiOf(event);
  if (ascii == 0)
    return false;
  if (ReachesKeyPress(ascii))
    grdScat_KeyPress(ascii);
  return true;
}

bool frmPlateScatCreate::HandleCellBoxKey(QKeyEvent& event) {
  txtData_KeyDown(event.key(), ShiftOf(event.modifiers()));
  if (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down)
    return true;
  int ascii = AsciiOf(event);
  if (ascii == kEnter || ascii == kTab || ascii == kEscape || ascii == kCtrlV) {
    txtData_KeyPress(ascii);
    return true;
  }
  return false;
}

} // namespace tessaly

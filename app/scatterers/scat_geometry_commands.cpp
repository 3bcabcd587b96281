#include "scatterers/scat_geometry_commands.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include <QLineEdit>
#include <QRadioButton>

#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "panel/panel_link.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/text_1252.h"
#include "scatterers/frmDividePlateScat.h"
#include "scatterers/frmEllipseScat.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_editor_modes.h"
#include "scatterers/scat_row_geometry.h"
#include "services/mailbox.h"
#include "services/message_requests.h"
#include "services/relative_values.h"

namespace tessaly {
namespace {

void MarkChanged(frmPlateScatCreate& editor) {
  editor.DataChanged = 1;
  editor.FileSaved = 0;
}

GridSelection SelectionOf(const platform::FlexGrid& grid) {
  return {grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()};
}

void Tell(const std::string& text, const char* title) {
  if (!text.empty())
    platform::ShowMessageBox(text, title, platform::MessageBoxIcon::Exclamation);
}

// Marks the table changed when the command wrote a cell, then names the rows it left.
void Finish(frmPlateScatCreate& editor, const RowEdit& edit, const char* title) {
  if (edit.changed)
    MarkChanged(editor);
  Tell(UnchangedEditorRowsNotice(edit), title);
}

// The marked rows, changed with the table's painting held; afterwards the current cell and
// the selection are one cell of the last row, so the next click acts on that row alone.
RowEdit WalkMarkedRows(frmPlateScatCreate& editor, int end_col,
                       const std::function<RowEdit(const GridCellAccess&, ScatRowRange)>& change) {
  platform::FlexGrid& grid = *editor.grdScat;
  grid.SetRedraw(false);
  const ScatRowRange range = SelectedScatRows(SelectionOf(grid));
  RowEdit edit = change(editor.Cells(), range);
  grid.SetCurrentCell(range.last, end_col);
  grid.SetRedraw(true);
  return edit;
}

// The complete marked rows; nothing when the marking starts below them.
std::optional<ScatRowRange> CompleteRows(frmPlateScatCreate& editor) {
  const uint8_t complete = editor.CheckPlateScatterer();
  return CompleteMarkedRows(SelectionOf(*editor.grdScat), complete);
}

// The dialog belongs to no window, so the window manager gives the focus to the main
// window once it closes; the editor the user works in comes back to the front.
void ShowRequest(frmPlateScatCreate& editor, MessageCode code) {
  MainMailbox().lblTemp.SetRequest(code);
  MessageForm().UpdateMessage();
  ShowMessageModal();
  editor.raise();
  editor.activateWindow();
}

// The answer the dialog left in the mailbox. Closing it by its close box answers "N", and
// an "OK" over a box that holds no number leaves the request standing: both cancel.
std::optional<std::string> AskAnswer(frmPlateScatCreate& editor, MessageCode code) {
  ShowRequest(editor, code);
  const MailboxLabel& mailbox = MainMailbox().lblTemp;
  if (mailbox.Request() || mailbox.Caption() == ansNo)
    return std::nullopt;
  return mailbox.Caption();
}

// A box of a value dialog refused by its name, with what it takes and what was typed.
void TellBoxRefusal(const std::string& name, const std::string& text, const char* nothing_done,
                    const char* command) {
  const std::string unit = DistanceUnitAbbreviation(Shared().udtRunSettings.bytDistUnits);
  const std::string takes = name == "Rotate" || name == "Rotation Angle" ? "an angle in degrees"
                                                                         : "a distance in " + unit;
  const std::string typed = text.empty() ? "the box is empty" : "\"" + text + "\" is none";
  Tell(name + " takes a number, " + takes + "; " + typed + ". " + nothing_done, command);
}

// "OK" over a box of the dialog that holds no number closes it with the request standing
// and the box's name and text behind it: the user is told which box, and what it takes,
// instead of nothing.
void TellUnreadBox(MessageCode code, const char* nothing_done, const char* command) {
  const MailboxLabel& mailbox = MainMailbox().lblTemp;
  if (mailbox.Request() != code)
    return; // the close box: a cancel
  const std::string& caption = mailbox.Caption();
  const std::size_t name_at = caption.find('\t');
  const std::size_t text_at = caption.find('\t', name_at == std::string::npos ? 0 : name_at + 1);
  if (name_at == std::string::npos || text_at == std::string::npos)
    return;
  TellBoxRefusal(caption.substr(name_at + 1, text_at - name_at - 1), caption.substr(text_at + 1),
                 nothing_done, command);
}

// The value typed for codes "12" to "15": their "OK" leaves the request in the mailbox and
// stores the value; the close box replaces the request and keeps the old value.
std::optional<double> AskValue(frmPlateScatCreate& editor, MessageCode code) {
  ShowRequest(editor, code);
  if (MainMailbox().lblTemp.Request() != code)
    return std::nullopt;
  return Shared().udtIterSettings.dblMsgInputValue;
}

// The end-point columns for the scenario's navaid, or the refusal shown.
std::optional<EndPointColumns> PlateColumns(const frmPlateScatCreate& editor, const char* command) {
  const int navaid = Shared().udtScenario.NavaidType;
  const std::string refusal = EndPointRefusal(command, editor.EditorMode, navaid);
  if (!refusal.empty()) {
    Tell(refusal, command);
    return std::nullopt;
  }
  return NavaidEndPointColumns(navaid);
}

// The last column a Reverse exchanges in each layout.
int ReverseEndColumn(uint8_t mode) {
  switch (mode) {
  case kEditorVorPlate:
    return 6;
  case kEditorVorWire:
    return 7;
  case kEditorIlsWire:
    return 6;
  default:
    return 7;
  }
}

void ReverseMarkedRows(frmPlateScatCreate& editor) {
  if (editor.EditorMode == kEditorVorCylinder)
    return; // a cylinder has a centre, no end points to exchange
  const uint8_t mode = editor.EditorMode;
  WalkMarkedRows(editor, ReverseEndColumn(mode),
                 [mode](const GridCellAccess& cells, ScatRowRange range) {
                   return ReversePlateRows(cells, range, mode);
                 });
  MarkChanged(editor);
  editor.RedrawCompleteRows();
}

// Every plate of the complex face gets its back side below the last plate.
void AddBackSides(frmPlateScatCreate& editor) {
  editor.grdScat->SetCurrentCell(std::max(1, editor.grdScat->Row()), 1);
  const BackSideEdit result = AddBackSideRows(editor.Cells());
  if (!result.refusal.empty()) {
    Tell(result.refusal, "Rev Side");
    return;
  }
  Finish(editor, result.edit, "Rev Side");
}

} // namespace

void ShowEllipseScat(frmPlateScatCreate& editor) {
  frmEllipseScat& window = EllipseScatWindow();
  window.SetEditor(&editor);
  editor.RunTableWriter([&window] { platform::ShowModal(window); });
}

void ShowWindTurbinePreset(frmPlateScatCreate& editor, const std::vector<PresetBoxText>& boxes) {
  frmEllipseScat& window = EllipseScatWindow();
  window.SetEditor(&editor);
  window.optWindmill->setChecked(true);
  window.optWindmill_Click();
  for (const PresetBoxText& box : boxes)
    window.txtInData.at(static_cast<size_t>(box.box))->setText(platform::FromWindows1252(box.text));
  editor.RunTableWriter([&window] { platform::ShowModal(window); });
}

void cmdFlip_Click(frmPlateScatCreate& editor) {
  const RowEdit edit = WalkMarkedRows(editor, EndPointColumns{}.y2, FlipPlateRows);
  editor.RedrawCompleteRows();
  Finish(editor, edit, "Flip");
}

void cmdSysFlip_Click(frmPlateScatCreate& editor) {
  if (editor.ComplexFaceMode != 0)
    return;
  const SharedState& shared = Shared();
  const int navaid = shared.udtScenario.NavaidType;
  if (navaid == 2 || navaid == 3) {
    Tell("Sys Flip turns plates about the middle of the runway, which a VOR or TACAN scenario "
         "does not have. Nothing was changed.",
         "Sys Flip");
    return;
  }
  const std::optional<double> runway_ft =
      SysFlipRunwayFeet(ThePanel().FieldText(Box::Facility8), shared.udtRunSettings.bytDistUnits);
  if (!runway_ft)
    return;
  const float frequency = shared.udtScenario.NavaidFrequencyMHz;
  const RowEdit edit = WalkMarkedRows(
      editor, EndPointColumns{}.y2, [&](const GridCellAccess& cells, ScatRowRange range) {
        return SysFlipPlateRows(cells, range, *runway_ft, frequency);
      });
  editor.RedrawCompleteRows();
  Finish(editor, edit, "Sys Flip");
}

void cmdReverse_Click(frmPlateScatCreate& editor) {
  if (editor.ComplexFaceMode == 0)
    ReverseMarkedRows(editor);
  else
    AddBackSides(editor);
}

void cmdRotate_Click(frmPlateScatCreate& editor) { RotateScatterers(editor); }

void cmdApproxScat_Click(frmPlateScatCreate& editor) {
  ShowEllipseScat(editor);
  editor.RedrawCompleteRows();
}

void mnuWidth_Click(frmPlateScatCreate& editor) {
  const std::string refusal = AddWidthRefusal(editor.EditorMode);
  if (!refusal.empty()) {
    Tell(refusal, "Add Width");
    return;
  }
  MarkChanged(editor);
  const uint8_t complete = editor.CheckPlateScatterer();
  const auto range = CompleteMarkedRows(SelectionOf(*editor.grdScat), complete);
  if (!range)
    return;
  const std::optional<double> width = AskValue(editor, msgScatWidth);
  if (!width)
    return;
  const AddWidthEdit result = AddPlateWidth(editor.Cells(), *range, complete,
                                            static_cast<float>(*width), editor.grdScat->Cols() - 1);
  if (!result.refusal.empty()) {
    Tell(result.refusal, "Add Width");
    return;
  }
  if (result.edit.changed)
    editor.RedrawCompleteRows();
  Finish(editor, result.edit, "Add Width");
}

void mnuTranslation_Click(frmPlateScatCreate& editor, int index) {
  TranslateScatterers(editor, index);
}

void mnuTranslationAve_Click(frmPlateScatCreate& editor, int index) {
  TranslateScatterers(editor, index + 3);
}

void mnuMoveAndRotate_Click(frmPlateScatCreate& editor) { MoveAndRotateScatterers(editor); }

void mnuRotate_Click(frmPlateScatCreate& editor) {
  if (EndPointRefusal("Rotate", editor.EditorMode, Shared().udtScenario.NavaidType).empty())
    MarkChanged(editor);
  RotateScatterers(editor);
}

void mnuDivide_Click(frmPlateScatCreate& editor) {
  try {
    ShowDividePlateScat(editor);
  } catch (const std::exception&) {
    // The division window's own failure leaves the table to the user.
  }
  MarkChanged(editor);
  // The division rewrites rows of the table: a plan left as it was would show the old row.
  editor.RedrawCompleteRows();
}

void RotateScatterers(frmPlateScatCreate& editor) {
  const auto columns = PlateColumns(editor, "Rotate");
  if (!columns)
    return;
  const auto range = CompleteRows(editor);
  if (!range)
    return;
  const std::optional<std::string> answer = AskAnswer(editor, msgRotationAngle);
  if (!answer) {
    TellUnreadBox(msgRotationAngle, "Nothing was rotated.", "Rotate");
    return;
  }
  const std::optional<RotationAnswer> rotation = ReadRotationAnswer(*answer);
  if (!rotation) {
    std::string typed = TrimBlanks(*answer);
    if (!typed.empty() && typed.front() == 'T')
      typed.erase(0, 1);
    TellBoxRefusal("Rotation Angle", typed, "Nothing was rotated.", "Rotate");
    return;
  }
  const RowEdit edit = RotatePlateRows(editor.Cells(), *range, *columns, rotation->angle_deg,
                                       rotation->about_origin);
  if (edit.changed)
    editor.RedrawCompleteRows();
  Finish(editor, edit, "Rotate");
}

void MoveAndRotateScatterers(frmPlateScatCreate& editor) {
  if (editor.ComplexFaceMode != 0)
    return;
  const auto columns = PlateColumns(editor, "Move and Rotate");
  if (!columns)
    return;
  const std::optional<std::string> answer = AskAnswer(editor, msgRelativeXYRotate);
  if (!answer) {
    TellUnreadBox(msgRelativeXYRotate, "Nothing was moved.", "Move and Rotate");
    return;
  }
  const auto values = ReadRelativeValues(*answer, '|');
  if (!values)
    return;
  if ((*values)[0] == 0 && (*values)[1] == 0 && (*values)[2] == 0) {
    Tell("Delta X, Delta Y and Rotate are all 0: nothing was moved. Enter a distance or an "
         "angle.",
         "Move and Rotate");
    return;
  }
  const RowEdit edit =
      WalkMarkedRows(editor, columns->y2, [&](const GridCellAccess& cells, ScatRowRange range) {
        return MoveAndRotatePlateRows(cells, range, *columns, (*values)[0], (*values)[1],
                                      (*values)[2]);
      });
  editor.RedrawCompleteRows();
  Finish(editor, edit, "Move and Rotate");
}

void TranslateScatterers(frmPlateScatCreate& editor, int kind) {
  const auto columns = PlateColumns(editor, "Translate");
  if (!columns)
    return;
  MarkChanged(editor);
  const auto range = CompleteRows(editor);
  if (!range)
    return;
  float shift = 0;
  if (kind <= 3) {
    const std::optional<double> value =
        AskValue(editor, static_cast<MessageCode>(static_cast<int>(msgScatWidth) + kind));
    if (!value)
      return;
    shift = static_cast<float>(*value);
  }
  Finish(editor, TranslatePlateRows(editor.Cells(), *range, *columns, kind, shift), "Translate");
}

} // namespace tessaly

/*
 * Connects the scatterer buttons to the row operations. A handler first gets its input, from the
 * message dialog by way of the main mailbox or from the runway length box, and returns before
 * touching the table when there is none. It then passes the operation to ChangeSelectedRows, which
 * runs it on the selected rows, reports the unreadable ones, may offer to reverse the iteration
 * boxes, redraws the plan and restores the selection. The flip and the turn also refresh the
 * stored feet per display unit.
 */
#include "scatterers/scat_row_transforms_window.h"

#include <cstring>
#include <functional>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/shared_state.h"
#include "common/units.h"
#include "panel/panel_link.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scat_row_transforms.h"
#include "scatterers/scatter_area_links.h"
#include "scatterers/scatter_table_frame.h"
#include "services/entry_numbers.h"
#include "services/main_frame.h"
#include "services/message_requests.h"
#include "services/relative_values.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

constexpr int kFirstIterationBox = 16; // X (VOR: N) and Y start, stop, step: boxes 16 to 21
constexpr int kLastIterationBox = 21;
constexpr int kRunwayLengthBox = 8;

// The stored factor keeps its earlier value when FeetPerDisplayUnit gives nothing for the unit.
void StoreFeetPerUnit() {
  RunSettings& run = Shared().udtRunSettings;
  if (const auto feet = FeetPerDisplayUnit(run.bytDistUnits))
    run.dblFeetPerUnit = *feet;
}

// The selected rows, and how to give the table its selection back after the operation.
class RowSelection {
public:
  // range_ is worked out from before_, so before_ must stay declared ahead of it: members are
  // initialised in the order of their declaration.
  explicit RowSelection(platform::FlexGrid& grid)
      : grid_(grid), before_{grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()},
        range_(SelectedScatRows(before_)) {}

  ScatRowRange Range() const { return range_; }
  // The selection comes back running downwards whichever way it was made: current row 4 with
  // corner row 1 returns as current row 1 with corner row 4. The two columns are put back as they
  // were.
  void Restore() {
    grid_.SetCurrentCell(range_.first, before_.col);
    grid_.SetSelectionCorner(range_.last, before_.col_sel);
  }

private:
  platform::FlexGrid& grid_;
  GridSelection before_;
  ScatRowRange range_;
};

// Asks the message dialog for the layout `code`; the answer left in the mailbox, nothing
// when the dialog closed without one (the request still stands).
std::optional<std::string> AskMessageDialog(MessageCode code) {
  MainMailbox().lblTemp.SetRequest(code);
  MessageForm().UpdateMessage();
  ShowMessageModal();
  // A request that still stands is the mark of a missing answer, so it must be tested before the
  // caption is taken for one.
  if (MainMailbox().lblTemp.Request())
    return std::nullopt;
  return MainMailbox().lblTemp.Caption();
}

void TellUnchangedRows(const std::vector<int>& rows, const char* title) {
  const std::string notice = UnchangedRowsNotice(rows);
  if (!notice.empty())
    platform::ShowMessageBox(notice, title, platform::MessageBoxIcon::Exclamation);
}

// After the rows moved to new places, the user may carry the scatterer iteration with
// them: the X and Y iteration boxes change sign.
void AskToReverseIteration() {
  frmMessage& form = MessageForm();
  // This question has no layout code, so whatever an earlier message left in the dialog is cleared
  // before its two lines and two buttons are set.
  form.ClearAllLabels();
  form.HideAllButtons();
  form.Edit([](MessageDialogState& dialog) {
    dialog.cmdOK = {"Yes", true};
    dialog.cmdCancel = {"No", true};
    dialog.lblmessage[0] = "Modify Iteration parameters to apply to";
    dialog.lblmessage[1] = "new scatterer locations?";
  });
  // Emptied first, so that a "yes" left over from an earlier dialog cannot count as the answer
  // when this one closes without any.
  MainMailbox().lblTemp.SetCaption("");
  ShowMessageModal();
  if (MainMailbox().lblTemp.Caption() != ansYes)
    return;
  for (int box = kFirstIterationBox; box <= kLastIterationBox; ++box) {
    ThePanel().SetField(BoxAt(box), ReversedIterationBox(ThePanel().FieldText(BoxAt(box))));
  }
}

// Changes the selected rows, names those it had to leave, asks about the iteration boxes
// when the rows moved to new places, redraws and gives the table its selection back.
void ChangeSelectedRows(
    const char* title, bool ask_iteration,
    const std::function<std::vector<int>(const GridCellAccess&, ScatRowRange)>& change) {
  // The selection is recorded before the change runs and restored last, after the dialogs and the
  // redraw. The change is evaluated as an argument of TellUnchangedRows, so the readable rows are
  // already written when the notice opens.
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  RowSelection selection(grid);
  TellUnchangedRows(change(CellsOf(grid), selection.Range()), title);
  if (ask_iteration)
    AskToReverseIteration();
  RedrawAfterRowChange();
  selection.Restore();
}

void RunScatterButton(const char* button) {
  if (std::strcmp(button, "cmdMoveTh") == 0)
    MoveSelectedScatterers();
  else if (std::strcmp(button, "cmdSysFlip") == 0)
    FlipScatterers();
  else if (std::strcmp(button, "Command5") == 0)
    FlipThenMoveScatterers();
  else if (std::strcmp(button, "Command6") == 0)
    AddAircraftOverlayRows();
}

// A second call adds nothing, because the button is looked up by its object name first. The frame
// owns the button as its Qt parent, and the connection ends with the window.
void AddTurnButton() {
  QWidget& window = TheMainFrame().Window();
  QWidget* frame = window.findChild<QGroupBox*>("fraScatter");
  if (frame == nullptr || frame->findChild<QPushButton*>("Command8") != nullptr)
    return;
  auto* turn = new QPushButton("RA", frame);
  turn->setObjectName("Command8");
  turn->setAutoDefault(false);
  turn->setVisible(false);
  QObject::connect(turn, &QPushButton::clicked, &window, [] { TransformSelectedScats(); });
}

} // namespace

void RedrawAfterRowChange() {
  if (CountGridScatterers(*TableFrame().grdSelect) == 0)
    return;
  // Has to be cleared before the drawing call, which would otherwise meet outlines still marked as
  // loaded.
  ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
  ThePlanView().DrawAllCloseUp();
}

void MoveSelectedScatterers() {
  const std::optional<std::string> answer = AskMessageDialog(msgRelativeXYZ);
  // One unreadable value voids the whole shift; no row is moved by the other two.
  const auto shift = answer ? ReadRelativeValues(*answer, ',') : std::nullopt;
  if (!shift)
    return;
  ChangeSelectedRows("Move TH", false, [&](const GridCellAccess& cells, ScatRowRange rows) {
    return MoveScatRows(cells, rows, {(*shift)[0], (*shift)[1], (*shift)[2]});
  });
}

void FlipScatterers() {
  StoreFeetPerUnit();
  const std::optional<double> length =
      FlipRunwayLength(ThePanel().FieldText(BoxAt(kRunwayLengthBox)));
  if (!length)
    return;
  ChangeSelectedRows("Sys Flip", true, [&](const GridCellAccess& cells, ScatRowRange rows) {
    return FlipScatRows(cells, rows, *length);
  });
}

// The two steps are independent: without a runway length the flip returns silently and the move
// still asks for its shift. After a flip the shift applies to the flipped offsets: with length
// 10000, X = 500 becomes -10500, and a shift of -10000 then gives -500.
void FlipThenMoveScatterers() {
  FlipScatterers();
  MoveSelectedScatterers();
}

void TransformSelectedScats() {
  StoreFeetPerUnit();
  // The angle is typed into the layout for msgNumClrElements, from which a single number is read.
  const std::optional<std::string> answer = AskMessageDialog(msgNumClrElements);
  const auto angle = answer ? TryReadLocaleNumber(*answer) : std::nullopt;
  if (!angle)
    return;
  ChangeSelectedRows("RA", true, [&](const GridCellAccess& cells, ScatRowRange rows) {
    return TurnScatRows(cells, rows, *angle);
  });
}

void JoinScatRowTransforms() { AddTurnButton(); }

namespace {

class RowTransformButtonLink final : public ScatterButtons {
public:
  void ScatterButton_Click(const char* button) override { RunScatterButton(button); }
};

} // namespace

ScatterButtons& RowTransformButtons() {
  // Created on the first call and kept until the program ends, so the returned reference stays
  // valid for whoever holds it.
  static RowTransformButtonLink buttons;
  return buttons;
}

} // namespace tessaly

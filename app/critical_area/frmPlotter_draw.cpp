// Drawing overlay items on the critical-area plot with the mouse while the overlay editor is
// shown: a press starts a line in the editor's current row, a release ends it, Ctrl snaps to
// the nearest line end or chains lines from the pending point, Shift keeps a line level or
// upright, and a right release offers the Draw menu (flyout text, aircraft, fill).
#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <utility>

#include "critical_area/frmDrawOverlayCA.h"
#include "critical_area/frmPlotter.h"
#include "critical_area/overlay_editor_row.h"
#include "critical_area/plot_mouse.h"
#include "platform/flex_grid.h"
#include "platform/overlay_line.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "services/mailbox.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

constexpr float kNoPendingPoint = 99999;
// The flyout's text box: 1365 by 285 twips.
constexpr int kFlyoutWidthPx = 91, kFlyoutHeightPx = 19;

} // namespace

void frmPlotter::ConnectDrawing() {
  mnuDraw2 = new QMenu("Draw", this);
  mnuDraw2->setObjectName("mnuDraw2");
  const auto item = [](QMenu* menu, const char* caption, const char* name) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
  };
  mnuFlyout = item(mnuDraw2, "Text (Flyout)", "mnuFlyout");
  mnuAircraft0 = mnuDraw2->addMenu("Aircraft");
  mnuAircraft0->setObjectName("mnuAircraft0");
  mnu727 = item(mnuAircraft0, "727", "mnu727");
  mnu747 = item(mnuAircraft0, "747", "mnu747");
  mnu767 = item(mnuAircraft0, "767", "mnu767");
  mnuFill = item(mnuDraw2, "Fill Area", "mnuFill");
  const std::pair<QAction*, DrawChoice> choices[] = {
      {mnuFlyout, DrawChoice::Flyout},    {mnu727, DrawChoice::Aircraft727},
      {mnu747, DrawChoice::Aircraft747},  {mnu767, DrawChoice::Aircraft767},
      {mnuFill, DrawChoice::Fill},
  };
  for (const auto& [action, choice] : choices) {
    connect(action, &QAction::triggered, this, [this, choice = choice] { bytDrawChoice = choice; });
  }
  PopupMenu = [](QMenu& menu, QPoint at) { menu.exec(at); };

  linOver = new platform::OverlayLine(Plotter);
  linOver->setObjectName("linOver");
  linOver->hide();
  txtFlyout->resize(kFlyoutWidthPx, kFlyoutHeightPx);
  connect(txtFlyout, &QLineEdit::returnPressed, this, [this] {
    if (txtFlyout->isVisible()) {
      EndFlyoutText(true);
    }
  });
}

void frmPlotter::EndDrawing() {
  if (txtFlyout->isVisible()) {
    EndFlyoutText(false);
  }
  ShowPreview(false);
  chainedPress_ = false;
}

OverlayPoint frmPlotter::PlotPointOf(float X, float Y) const {
  float x = 0, y = 0;
  ScreenToPlot(X, Y, x, y);
  return {x, y};
}

OverlayGridRow frmPlotter::CurrentOverlayRow() const {
  const frmDrawOverlayCA* editor = OverlayEditor();
  return editor == nullptr ? OverlayGridRow{} : editor->RowAt(std::max(editor->grdSelect->Row(), 1));
}

void frmPlotter::SetCurrentOverlayRow(const OverlayGridRow& row) {
  if (frmDrawOverlayCA* editor = OverlayEditor()) {
    editor->SetRowAt(std::max(editor->grdSelect->Row(), 1), row);
  }
}

void frmPlotter::NextOverlayRow(int last) {
  if (frmDrawOverlayCA* editor = OverlayEditor()) {
    platform::FlexGrid& grid = *editor->grdSelect;
    grid.SetCurrentCell(AdvanceOverlayRow(std::max(grid.Row(), 1), last), 1);
    editor->HighlightRow();
  }
}

void frmPlotter::ScrollOverlayToRow() {
  if (frmDrawOverlayCA* editor = OverlayEditor()) {
    platform::FlexGrid& grid = *editor->grdSelect;
    const int top = TopRowShowing(grid.TopRow(), grid.Row());
    if (top != grid.TopRow()) {
      grid.SetTopRow(top);
    }
  }
}

void frmPlotter::ShowPreview(bool shown) { linOver->setVisible(shown); }

void frmPlotter::SnapToLineEnd(float& X, float& Y) {
  const frmDrawOverlayCA* editor = OverlayEditor();
  if (editor == nullptr) {
    return;
  }
  if (const std::optional<OverlayPoint> end = NearestLineEnd(editor->Rows(), PlotPointOf(X, Y))) {
    PlotToScreen(static_cast<float>(end->x), static_cast<float>(end->y), X, Y);
  }
}

void frmPlotter::ConstrainToPreview(float& X, float& Y) const {
  const QPointF from = linOver->From();
  ConstrainToAxis(static_cast<float>(from.x() * Plotter->ScaleWidth() / Plotter->width()),
                  static_cast<float>(from.y() * Plotter->ScaleHeight() / Plotter->height()), X,
                  Y);
}

void frmPlotter::DrawPress(int Button, int Shift, float X, float Y) {
  if (txtFlyout->isVisible()) {
    return;
  }
  chainedPress_ = false;
  if (Button == kMouseLeft && Shift == kCtrlKey) {
    SnapToLineEnd(X, Y);
  }
  if (linOver->isVisible()) {
    return;
  }
  OverlayGridRow row = CurrentOverlayRow();
  if (Shift != kCtrlKey || sngLineEndX_ == kNoPendingPoint) {
    if ((Shift & kCtrlKey) != 0) {
      SnapToLineEnd(X, Y);
    }
    const QPointF at(PixelX(X), PixelY(Y));
    const PreviewAfterPress preview = WriteOverlayPress(row, PlotPointOf(X, Y));
    SetCurrentOverlayRow(row);
    if (preview != PreviewAfterPress::StartAtPress) {
      sngLineEndX_ = kNoPendingPoint;
    }
    linOver->SetEnds(at, at);
    ShowPreview(preview != PreviewAfterPress::Hidden);
    return;
  }
  WriteChainedLine(row, PlotPointOf(sngLineEndX_, sngLineEndY_), PlotPointOf(X, Y));
  SetCurrentOverlayRow(row);
  ShowPreview(false);
  chainedPress_ = true;
  NextOverlayRow(kChainedLineLastRow);
  MouseRedraw();
}

void frmPlotter::DrawMove(int Button, int Shift, float X, float Y) {
  if (txtFlyout->isVisible() || Button != kMouseLeft) {
    return;
  }
  if (Shift == kShiftKey) {
    ConstrainToPreview(X, Y);
  }
  linOver->SetEnds(linOver->From(), QPointF(PixelX(X), PixelY(Y)));
}

void frmPlotter::DrawRelease(int Button, int Shift, float X, float Y) {
  if (txtFlyout->isVisible()) {
    EndFlyoutText(false);
    return;
  }
  if (std::exchange(chainedPress_, false)) {
    // The press drew the whole line; a release writing its end into the next row would
    // leave a line without a start there, and the plot stops drawing items at such a row.
    // A right release still moves the pending point, so the lines go on from there.
    if (Button == kMouseRight) {
      sngLineEndX_ = X;
      sngLineEndY_ = Y;
    }
    return;
  }
  if (Button != kMouseRight) {
    if (Shift == kShiftKey) {
      ConstrainToPreview(X, Y);
    }
    OverlayGridRow row = CurrentOverlayRow();
    WriteLineEnd(row, PlotPointOf(X, Y));
    SetCurrentOverlayRow(row);
    NextOverlayRow(kOverlayRowCount);
    ScrollOverlayToRow();
    ShowPreview(false);
    MouseRedraw();
    return;
  }
  DrawMenuRelease(X, Y);
}

void frmPlotter::DrawMenuRelease(float X, float Y) {
  const bool click = X == sngDownX_ && Y == sngDownY_;
  bytDrawChoice = DrawChoice::None;
  mnuFill->setVisible(click);
  PopupMenu(*mnuDraw2, Plotter->mapToGlobal(QPoint(qRound(PixelX(X)), qRound(PixelY(Y)))));
  if (OverlayEditor() == nullptr) {
    return;
  }
  const DrawChoice choice = bytDrawChoice;
  OverlayGridRow row = CurrentOverlayRow();
  WriteDrawChoice(row, choice, PlotPointOf(sngDownX_, sngDownY_), PlotPointOf(X, Y), click);
  SetCurrentOverlayRow(row);
  switch (choice) {
  case DrawChoice::None:
    break;
  case DrawChoice::Flyout:
    // The row moves on when the text is ended.
    txtFlyout->move(qRound(PixelX(X)), qRound(PixelY(Y)));
    txtFlyout->show();
    txtFlyout->setFocus();
    MouseRedraw();
    ShowPreview(false);
    break;
  case DrawChoice::Fill:
    MouseRedraw();
    ShowPreview(false);
    NextOverlayRow(kOverlayRowCount);
    break;
  case DrawChoice::Aircraft727:
  case DrawChoice::Aircraft747:
  case DrawChoice::Aircraft767:
    if (click) {
      ShowPreview(false);
      AskAircraftAngleAndSize();
    }
    NextOverlayRow(kOverlayRowCount);
    ShowPreview(false);
    MouseRedraw();
    break;
  }
  if (choice != DrawChoice::None) {
    ScrollOverlayToRow();
  }
  sngLineEndX_ = X;
  sngLineEndY_ = Y;
  if (frmDrawOverlayCA* editor = OverlayEditor()) {
    editor->HighlightRow();
  }
}

void frmPlotter::AskAircraftAngleAndSize() {
  frmDrawOverlayCA* editor = OverlayEditor();
  if (editor == nullptr) {
    return;
  }
  // The dialog turns and sizes the aircraft on the current row and redraws the plot itself.
  // It keeps the row until its next request, so the row lives as long as the plot window.
  aircraftRow_ = std::make_unique<OverlayEditorRow>(*editor);
  MainMailbox().lblTemp.SetRequest(msgAircraftAngleSize);
  MessageForm().UpdateMessage(aircraftRow_.get());
  ShowMessageModal();
}

void frmPlotter::EndFlyoutText(bool scroll) {
  txtFlyout->hide();
  OverlayGridRow row = CurrentOverlayRow();
  WriteFlyoutText(row, platform::ToWindows1252(txtFlyout->text()));
  SetCurrentOverlayRow(row);
  NextOverlayRow(kOverlayRowCount);
  if (scroll) {
    ScrollOverlayToRow();
  }
  ShowPreview(false);
  MouseRedraw();
}

} // namespace tessaly

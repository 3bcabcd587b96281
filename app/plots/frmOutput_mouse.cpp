// The approach plot window's mouse: the pointer position, drags and clicks bound to their
// actions by the display properties, the zoom band and the live move, the view history.
#include <cmath>
#include <string>

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "common/number_text.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "plots/frmOutput.h"
#include "plots/frmOutputProperties.h"

namespace tessaly {

namespace {

// Mouse event codes of the display properties.
constexpr int kLeftClick = 0, kLeftDrag = 1, kRightClick = 2, kRightDrag = 3, kMiddleClick = 4,
              kMiddleDrag = 5;

// Mode 0 means that nothing is running and kMoveView is the live move; any other value counts as a
// zoom with a band.
bool IsZoom(uint8_t mode) { return mode != 0 && mode != kMoveView; }

} // namespace

// Linear map from pixels to plot units: with ScaleLeft 0 and a ScaleWidth of 1000 over 500 pixels,
// pixel 125 gives 250.
float frmOutput::WorldX(double pixel_x) const {
  return static_cast<float>(picPlot->ScaleLeft() +
                            pixel_x * picPlot->ScaleWidth() / picPlot->PixelWidth());
}

// Works like WorldX, and a negative ScaleHeight makes the values fall down the screen: from 40
// with a height of -40 over 400 pixels, pixel 100 gives 30.
float frmOutput::WorldY(double pixel_y) const {
  return static_cast<float>(picPlot->ScaleTop() +
                            pixel_y * picPlot->ScaleHeight() / picPlot->PixelHeight());
}

void frmOutput::ShowCursorCoord(float x, float y) {
  // Each number with a blank in place of the sign when it is not negative.
  lblCursorCoord->setText(
      QString::fromStdString("X:" + WritePointSingle(x) + " Y:" + WritePointSingle(y)));
}

// Copies the mode and both corners into plot.udtRubberBand before drawing. EraseBand works from
// that copy, so udtBand may change between the two calls.
void frmOutput::DrawBand() {
  plot.udtRubberBand = {bytZoomMode, udtBand.sngDownX, udtBand.sngDownY, udtBand.sngLastX,
                        udtBand.sngLastY};
  plot.DrawRubberBand(picPlot);
  picPlot->Refresh();
}

// Drawing the stored band a second time takes it off the picture, which is why plot.udtRubberBand
// must still hold exactly what was last drawn.
void frmOutput::EraseBand() {
  plot.DrawRubberBand(picPlot);
  picPlot->Refresh();
}

void frmOutput::picPlot_MouseDown(Qt::MouseButton button, float x, float y) {
  // A press while a zoom or move is running must not shift its starting corner; the release that
  // follows ends the action.
  if (bytZoomMode != 0)
    return;
  ShowCursorCoord(x, y);
  if (button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton) {
    udtBand.sngDownX = x;
    udtBand.sngDownY = y;
    drag_started_ = false;
  }
}

void frmOutput::picPlot_MouseMove(Qt::MouseButtons buttons, float x, float y) {
  ShowCursorCoord(x, y);
  if (IsZoom(bytZoomMode)) {
    ZoomBandAction(x, y);
    return; // the band keeps its end inside the plot window
  }
  if (bytZoomMode == kMoveView)
    MoveAction(x, y);
  else if (!drag_started_ && (buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)))
    StartDragIfFar(buttons, x, y);
  // Kept up to date for plain moves too, so the last pointer position is known when no action is
  // running.
  udtBand.sngLastX = x;
  udtBand.sngLastY = y;
}

void frmOutput::MoveAction(float x, float y) {
  // The grabbed point stays fixed in plot units through the whole move. If 100 was grabbed and the
  // pointer now reads 130, the view shifts until that pixel reads 100 again.
  MoveView(model, x, y, udtBand.sngDownX, udtBand.sngDownY);
  Redraw();
}

void frmOutput::ZoomBandAction(float x, float y) {
  // The old band has to go before DrawBand overwrites the stored copy, or it could no longer be
  // removed.
  EraseBand();
  udtBand.sngLastX = ClampIntoWindow(x, model.sngWindowLeft(), model.sngWindowRight());
  udtBand.sngLastY = ClampIntoWindow(y, model.sngWindowBottom(), model.sngWindowTop());
  DrawBand();
}

void frmOutput::StartDragIfFar(Qt::MouseButtons buttons, float x, float y) {
  const double sense = OutputPropertiesOfProgram().bytMouseDragSense;
  // The threshold is given in pixels and converted to plot units: a sense of 4 with 1000 units
  // over 500 pixels gives 8. The absolute value is needed because a scale may run backwards.
  const double sense_x = std::fabs(sense * picPlot->ScaleWidth() / picPlot->PixelWidth());
  const double sense_y = std::fabs(sense * picPlot->ScaleHeight() / picPlot->PixelHeight());
  // Passing the threshold along one axis is enough. With a sense of 0 the first move already
  // counts as a drag.
  if (std::fabs(double{x} - udtBand.sngDownX) < sense_x &&
      std::fabs(double{y} - udtBand.sngDownY) < sense_y)
    return;
  // Set even when no action is bound, so that the search is not repeated on each move and the
  // release is not taken for a click.
  drag_started_ = true;
  const int event = (buttons & Qt::LeftButton)    ? kLeftDrag
                    : (buttons & Qt::RightButton) ? kRightDrag
                                                  : kMiddleDrag;
  const uint8_t action = OutputPropertiesOfProgram().getMouseAction(event);
  if (action == kActionContextMenu) {
    ShowPlotContextMenu();
  } else if (action != kActionNone) {
    // The action starts at the point of the press, not where the threshold was crossed, so no part
    // of the drag is lost.
    StartMouseAction(action, udtBand.sngDownX, udtBand.sngDownY);
    blnDragging = true;
  }
}

// Finishes a running zoom or move first and treats the release as a click only when neither ran. A
// click bound to a zoom starts it here on its release, so the next release is the one that ends
// it.
void frmOutput::picPlot_MouseUp(Qt::MouseButton button, float x, float y) {
  udtBand.sngLastX = x;
  udtBand.sngLastY = y;
  if (IsZoom(bytZoomMode)) {
    // What is applied is the band as drawn, inside the plot window.
    udtBand.sngLastX = ClampIntoWindow(x, model.sngWindowLeft(), model.sngWindowRight());
    udtBand.sngLastY = ClampIntoWindow(y, model.sngWindowBottom(), model.sngWindowTop());
  }
  if (bytZoomMode != 0) {
    ZoomOrMove();
    drag_started_ = false;
    return;
  }
  // A press dragged past the threshold without an action is no click.
  if (drag_started_) {
    drag_started_ = false;
    return;
  }
  if (button == Qt::LeftButton)
    RunMouseEvent(kLeftClick, x, y);
  else if (button == Qt::RightButton)
    RunMouseEvent(kRightClick, x, y);
  else if (button == Qt::MiddleButton)
    RunMouseEvent(kMiddleClick, x, y);
}

void frmOutput::RunMouseEvent(int lngEvent, float x, float y) {
  const uint8_t action = OutputPropertiesOfProgram().getMouseAction(lngEvent);
  if (action == kActionContextMenu)
    ShowPlotContextMenu();
  else
    StartMouseAction(action, x, y);
}

// Puts the window into move or zoom mode, from a drag or a click; an action that is neither is
// dropped without effect.
void frmOutput::StartMouseAction(uint8_t bytAction, float x, float y) {
  if (bytAction == kActionMove) {
    bytZoomMode = kMoveView;
    picPlot->setCursor(Qt::SizeAllCursor);
    udtBand.sngDownX = x;
    udtBand.sngDownY = y;
    picPlot->Cls();
    // AutoRedraw stays off for the length of the move; ZoomOrMove turns it on again before its
    // last redraw.
    picPlot->AutoRedraw(false);
    Redraw();
    return;
  }
  if (bytAction < kActionZoomX || bytAction > kActionZoomXY)
    return;
  // Maps the zoom actions to the zoom modes by their distance from the first, so both sets of
  // constants must keep the same order without gaps.
  bytZoomMode = static_cast<uint8_t>(bytAction - kActionZoomX + kZoomX);
  // The same pointer for X and Y zooms, the four-way one for both.
  picPlot->setCursor(bytZoomMode == kZoomXY ? Qt::SizeAllCursor : Qt::SizeHorCursor);
  udtBand.sngDownX = ClampIntoWindow(x, model.sngWindowLeft(), model.sngWindowRight());
  udtBand.sngDownY = ClampIntoWindow(y, model.sngWindowBottom(), model.sngWindowTop());
  // The band starts with no extent, which gives the first EraseBand of the following move a drawn
  // band to remove.
  udtBand.sngLastX = udtBand.sngDownX;
  udtBand.sngLastY = udtBand.sngDownY;
  DrawBand();
}

void frmOutput::ZoomOrMove() {
  picPlot->setCursor(Qt::CrossCursor);
  const bool traces = model.bytPlotTraces > 0;
  if (IsZoom(bytZoomMode)) {
    // The band is taken off while its stored mode is still set; an unchanged view gets no redraw
    // that would clean it away.
    EraseBand();
    plot.udtRubberBand.bytZoomMode = 0;
    if (!traces) {
      // Cleared before the message opens, so that a mouse move arriving meanwhile finds no zoom
      // running.
      bytZoomMode = 0;
      platform::ShowMessageBox("Zooming not supported when no traces defined.",
                               strBaseCaption + " - Zoom");
    } else {
      const bool changed = ApplyZoomBox(bytZoomMode);
      bytZoomMode = 0;
      if (changed) {
        PushZoomHistory();
        Redraw();
      }
    }
  } else if (bytZoomMode == kMoveView) {
    // A move that ends where it began adds no entry to the history.
    if (traces && history.MovedFrom(model))
      PushZoomHistory();
    if (!traces)
      platform::ShowMessageBox("Moving not supported when no traces defined.",
                               strBaseCaption + " - Move");
    picPlot->AutoRedraw(true);
    bytZoomMode = 0;
    Redraw();
  }
  plot.udtRubberBand.bytZoomMode = 0;
  blnDragging = false;
}

bool frmOutput::ApplyZoomBox(uint8_t bytKind) {
  // The qualifier is needed: inside the member, the plain name would find the member itself
  // instead of the free function.
  return tessaly::ApplyZoomBox(model, history, bytKind, udtBand);
}

// Called after the view has changed, so the history's newest entry is the view now shown and Back
// leads to the one before it.
void frmOutput::PushZoomHistory() {
  if (model.bytPlotTraces == 0)
    return;
  history.Push(model);
  UpdateZoomButtons();
}

void frmOutput::ZoomBack() {
  if (!history.Back(model))
    return;
  UpdateZoomButtons();
  Redraw();
}

void frmOutput::ZoomForward() {
  if (!history.Forward(model))
    return;
  UpdateZoomButtons();
  Redraw();
}

void frmOutput::UpdateZoomButtons() {
  const bool traces = model.bytPlotTraces > 0;
  cmdBack->setEnabled(traces && history.CanGoBack());
  cmdForward->setEnabled(traces && history.CanGoForward());
}

// A factor below 1 narrows the view and one above 1 widens it. The menu's 1 / 1.5 and 1.5 cancel
// out, so zooming in and out again returns to the same range apart from rounding.
void frmOutput::ZoomAboutCentre(double factor, bool redraw) {
  ScaleViewAboutCentre(model, factor);
  PushZoomHistory();
  if (redraw)
    Redraw();
}

void frmOutput::mnuZoomIn_Click() {
  // With flight type 3 the view and its history still change, but the picture is not redrawn.
  ZoomAboutCentre(1 / 1.5, state_.udtPlotSettings.bytVorFlightType != 3);
}

void frmOutput::mnuZoomOut_Click() { ZoomAboutCentre(1.5, true); }

// The window's Plot menu doubles as the context menu: the extra entries are shown while it is open
// and hidden afterwards. This relies on PopupMenu returning after the menu has closed.
void frmOutput::ShowPlotContextMenu() {
  QAction* const context_only[] = {mnuSetAtCursor->menuAction(), mnuZoom->menuAction(),
                                   mnuCancelSeparator, mnuCancel};
  for (QAction* entry : context_only)
    entry->setVisible(true);
  const int traces = model.bytPlotTraces;
  for (int trace = 0; trace < 4; ++trace) {
    // Legends are read afresh at each opening, since they can be edited; entry 0 belongs to trace
    // 1.
    const QString legend = QString::fromStdString(model.udtTraces[trace + 1].strTraceLegend);
    mnuTagPointTrace[trace]->setText(legend);
    mnuTagLabelTrace[trace]->setText(legend);
    mnuTagPointTrace[trace]->setVisible(trace < traces);
    mnuTagLabelTrace[trace]->setVisible(trace < traces);
  }
  mnuTagPointNone->setVisible(traces == 0);
  mnuTagLabelNone->setVisible(traces == 0);
  PopupMenu(*mnuPlot, QCursor::pos());
  for (QAction* entry : context_only)
    entry->setVisible(false);
}

} // namespace tessaly

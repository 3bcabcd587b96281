/*
 * Turns the end of a drag on the plan into a line, aircraft, flyout, distance reading or undo. The
 * menu items for these only store a mode in the plan's view state; DrawToolRelease clears that
 * mode, shows the menu, and acts on the mode once the menu has closed. This works only because
 * PopUpMenu does not return before the chosen action has run. A timer later takes the distance
 * reading off the picture's tool tip.
 */
#include "views/plan_draw_menu.h"

#include <cmath>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "common/number_text.h"
#include "platform/overlay_line.h"
#include "platform/picture_box.h"
#include "services/main_frame.h"
#include "views/plan_3d_toggle.h"
#include "views/plan_annotations.h"
#include "views/plan_mouse.h"
#include "views/plan_view.h"
#include "views/plan_view_frame.h"

namespace tessaly {

namespace {

// Empty until a test installs an answerer, and an empty std::function tests false, so PopUpMenu
// then runs the real menu.
MenuAnswerer& Answerer() {
  static MenuAnswerer answerer;
  return answerer;
}

constexpr int kDistanceTipMs = 5000;

QAction* NewItem(QMenu* menu, const char* name, const char* caption) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  return item;
}

} // namespace

void PopUpMenu(QMenu& menu, QPoint global) {
  if (Answerer())
    Answerer()(menu);
  else
    menu.exec(global);
}

MenuAnswerer InstallMenuAnswerer(MenuAnswerer answerer) {
  // The old answerer is handed back so that a caller can reinstall it afterwards.
  MenuAnswerer previous = std::move(Answerer());
  Answerer() = std::move(answerer);
  return previous;
}

void PlanMouse::BuildDrawMenu() {
  mnuDraw = new QMenu("Draw", &TheMainFrame().Window());
  mnuDraw->setObjectName("mnuDraw");
  mnuLine = NewItem(mnuDraw, "mnuLine", "Line");
  mnuAircraft = mnuDraw->addMenu("Aircraft");
  mnuAircraft->setObjectName("mnuAircraft");
  mnu727 = NewItem(mnuAircraft, "mnu727", "727");
  mnu747 = NewItem(mnuAircraft, "mnu747", "747");
  mnu767 = NewItem(mnuAircraft, "mnu767", "767");
  mnuFlyout = NewItem(mnuDraw, "mnuFlyout", "Flyout");
  mnuDistance = NewItem(mnuDraw, "mnuDistance", "Distance?");
  mnuUndoLastDraw = NewItem(mnuDraw, "mnuUndoLastDraw", "Undo Last");
  mnuMemoryOn = NewItem(mnuDraw, "mnuMemoryOn", "Memory On");
  mnuClearMemory = NewItem(mnuDraw, "mnuClearMemory", "Clear Memory");
  mnuSetEyeLocation = NewItem(mnuDraw, "mnuSetEyeLocation", "Set as Eye Location");
  mnuSetLookAtPoint = NewItem(mnuDraw, "mnuSetLookAtPoint", "Set As 'Look-at' Point");

  ChooseDrawMode(mnuLine, kDrawLine);
  ChooseDrawMode(mnu727, kDraw727);
  ChooseDrawMode(mnu747, kDraw747);
  ChooseDrawMode(mnu767, kDraw767);
  ChooseDrawMode(mnuFlyout, kDrawFlyout);
  ChooseDrawMode(mnuDistance, kDrawDistance);
  ChooseDrawMode(mnuUndoLastDraw, kDrawUndoLast);
  // Checked from the start; choosing it changes nothing.
  mnuMemoryOn->setCheckable(true);
  mnuMemoryOn->setChecked(true);
  // Qt flips a checkable action before it emits triggered, so the handler has to set the check
  // again.
  connect(mnuMemoryOn, &QAction::triggered, this, [this] { mnuMemoryOn->setChecked(true); });
  connect(mnuClearMemory, &QAction::triggered, this, [this] { mnuClearMemory_Click(); });
  // The 3-D camera moves to the last press on the plan.
  const PlanViewState& view = PlanFrame().udtPlanView;
  // The view state is captured by reference, so the press position is read when the item is
  // chosen, not when the menu is built.
  connect(mnuSetEyeLocation, &QAction::triggered, this,
          [&view] { SetEyeLocationFromPlan(view.sngMouseDownX, view.sngMouseDownY); });
  connect(mnuSetLookAtPoint, &QAction::triggered, this,
          [&view] { SetLookAtFromPlan(view.sngMouseDownX, view.sngMouseDownY); });
}

void PlanMouse::ChooseDrawMode(QAction* item, uint8_t mode) {
  connect(item, &QAction::triggered, this,
          [this, mode] { PlanFrame().udtPlanView.bytDrawMode = mode; });
}

void PlanMouse::mnuClearMemory_Click() {
  // Only the count is reset; the stored entries are left as they are.
  PlanFrame().udtPlanView.bytAnnotationCount = 0;
  Redraw();
}

void PlanMouse::DrawToolRelease(float x, float y) {
  PlanViewState& view = PlanFrame().udtPlanView;
  const float x0 = view.sngMouseDownX;
  const float y0 = view.sngMouseDownY;
  // Must come before the menu: a dismissed menu then leaves kDrawNothing instead of the mode of
  // the previous drag.
  view.bytDrawMode = kDrawNothing;
  mnuUndoLastDraw->setEnabled(view.bytAnnotationCount != 0);
  // A line or an aircraft needs a slanted drag; a click or a drag along an axis gives none.
  const bool slanted = x != x0 && y != y0;
  // A drag from (100, 50) to (300, 50) leaves y unchanged, so these four items are greyed out.
  for (QAction* item : {mnuLine, mnu727, mnu747, mnu767})
    item->setEnabled(slanted);
  platform::PictureBox& plotter = *PlanFrame().Plotter;
  const QPoint at(static_cast<int>(std::lround(plotter.DeviceX(x))),
                  static_cast<int>(std::lround(plotter.DeviceY(y))));
  PopUpMenu(*mnuDraw, plotter.mapToGlobal(at));

  if (view.bytDrawMode == kDrawUndoLast) {
    // Keeps the count from stepping below zero.
    if (view.bytAnnotationCount > 0) {
      --view.bytAnnotationCount;
      Redraw();
    }
  } else if (view.bytDrawMode == kDrawDistance) {
    const double distance = std::hypot(static_cast<double>(x) - x0, static_cast<double>(y) - y0);
    // Timer2_Timer recognises the reading by the "Dist=" prefix, so the two texts must change
    // together.
    plotter.setToolTip(
        QString::fromStdString("Dist=" + FormatWithPattern(distance, "######0.000")));
    Timer2->setInterval(kDistanceTipMs);
    Timer2->start();
  } else {
    // A dismissed menu and the items with actions of their own also arrive here, with the mode
    // still kDrawNothing. Recording comes before drawing because PutAnnotation is given the count
    // as it stands afterwards.
    if (mnuMemoryOn->isChecked())
      RecordAnnotation(view, view.bytDrawMode, x, y, x0, y0);
    // A flyout still needs its text, so the release only opens the text box and draws nothing yet.
    if (view.bytDrawMode == kDrawFlyout) {
      txtFlyout->move(at);
      txtFlyout->show();
      txtFlyout->raise();
      txtFlyout->setFocus();
    } else {
      PutAnnotation(plotter, x, y, x0, y0, view.bytAnnotationCount);
      plotter.Refresh();
    }
  }
  Line3->hide();
}

void PlanMouse::Timer2_Timer() {
  platform::PictureBox& plotter = *PlanFrame().Plotter;
  // If another tip has replaced the reading, that tip stays and the timer is not stopped here.
  if (plotter.toolTip().left(5) == "Dist=") {
    plotter.setToolTip(PlanArrowsToolTip());
    Timer2->stop();
  }
}

} // namespace tessaly

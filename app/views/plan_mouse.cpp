/*
 * Turns mouse and key events on the plan picture into changes of the shown window. The event
 * filter converts pixels to the picture's scale and calls the Plotter handlers, whose mouse events
 * go on to Plotter3DMouse while bytView3D is 1. In the 2-D plan a press records its point,
 * left-button moves build the zoom box or change the factor, and the release zooms to the box or
 * re-centres, so the press has to come first. The handlers share the view state in
 * PlanFrame().udtPlanView, and shpBox holds the box between move and release.
 */
#include "views/plan_mouse.h"

#include <cmath>
#include <exception>
#include <string>

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "common/shared_state.h"
#include "common/vector3.h"
#include "platform/message_box.h"
#include "platform/overlay_line.h"
#include "platform/picture_box.h"
#include "platform/windows_colour.h"
#include "services/main_frame.h"
#include "views/plan_mouse_readout.h"
#include "views/plan_view.h"
#include "views/plan_view_frame.h"

namespace tessaly {

namespace {

// Colours carry red in the low byte and blue in the high one, the order of a Windows COLORREF.
constexpr uint32_t kBoxSizing = 0x0000FF;  // red: a plain left drag sizes the box
constexpr uint32_t kFactorDrag = 0x00FF00; // green: a modifier drag changes the zoom factor
constexpr uint32_t kBoxAtRest = 0xFF0000;  // blue: after every release
// Beyond this bookkeeping factor the zoom box is dropped.
constexpr float kMaxZoomFactor = 99999999.0f;
// The KeyPress handlers take these codes; the event filter translates Qt's own key values, which
// are different numbers.
constexpr int kEscape = 27;
constexpr int kEnter = 13;

// Serves both the single button of a press or release and the set held during a move. Buttons
// other than these three give 0.
int ButtonsOf(Qt::MouseButtons buttons) {
  return ((buttons & Qt::LeftButton) ? kLeftButton : 0) |
         ((buttons & Qt::RightButton) ? kRightButton : 0) |
         ((buttons & Qt::MiddleButton) ? kMiddleButton : 0);
}

// Modifiers beyond these three, such as Qt's keypad flag, are dropped, so that shift != 0 and
// shift == kCtrlKey depend on Shift, Ctrl and Alt alone.
int ShiftOf(Qt::KeyboardModifiers modifiers) {
  return ((modifiers & Qt::ShiftModifier) ? kShiftKey : 0) |
         ((modifiers & Qt::ControlModifier) ? kCtrlKey : 0) |
         ((modifiers & Qt::AltModifier) ? kAltKey : 0);
}

// The parent owns the label. A null name is for plain captions that nobody has to find by object
// name.
QLabel* NewLabel(QWidget* parent, const char* name, const char* caption) {
  auto* label = new QLabel(caption, parent);
  if (name != nullptr)
    label->setObjectName(name);
  return label;
}

} // namespace

// The main window is the parent and so deletes this object. PlanMouseOf finds it again by the
// object name set here; under another name each call would build a second set of controls.
PlanMouse::PlanMouse() : QObject(&TheMainFrame().Window()) {
  setObjectName("PlanMouse");
  BuildControls();
  BuildDrawMenu();
}

void PlanMouse::BuildControls() {
  platform::PictureBox& plotter = *PlanFrame().Plotter;
  // Without tracking Qt sends moves only while a button is held, and the readout would stand still
  // between drags.
  plotter.setMouseTracking(true);
  // A click gives the picture the keyboard focus, which it needs for Escape to arrive here.
  plotter.setFocusPolicy(Qt::ClickFocus);
  plotter.installEventFilter(this);

  shpBox = new PlanZoomBoxShape(&plotter);
  shpBox->BorderColor(kBoxAtRest);
  Line3 = new platform::OverlayLine(&plotter);
  Line3->setObjectName("Line3");
  Line3->BorderColor(0xFFFFFF);
  Line3->ExclusiveOr(true);
  Line3->hide();
  txtFlyout = new QLineEdit(&plotter);
  txtFlyout->setObjectName("txtFlyout");
  txtFlyout->hide();
  txtFlyout->installEventFilter(this);

  Timer2 = new QTimer(this);
  Timer2->setObjectName("Timer2");
  connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });

  // The readout and the zoom buttons sit in the row under the picture.
  auto* row_owner = TheMainFrame().Window().findChild<QWidget*>("frmAutoZoom");
  // When no widget named frmAutoZoom exists, the controls go to the picture's parent instead.
  QWidget* owner = row_owner != nullptr ? row_owner : plotter.parentWidget();
  // Null when the owner has no layout or one of another kind; the labels are then still created,
  // but not placed in a row.
  auto* row = qobject_cast<QHBoxLayout*>(owner->layout());
  QLabel* heading = NewLabel(owner, nullptr, "Cursor Location:");
  lblCursor = NewLabel(owner, "lblCursor", "(-99999,-99999)");
  QLabel* zoom = NewLabel(owner, nullptr, "Zoom");
  const char* const captions[] = {"+", "-"};
  for (int i = 0; i < 2; ++i) {
    // The array index is also the index given to ZoomClick, so the order of the captions decides
    // which label zooms in.
    lblZoom[i] = NewLabel(owner, i == 0 ? "lblZoom(0)" : "lblZoom(1)", captions[i]);
    lblZoom[i]->setCursor(Qt::PointingHandCursor);
    lblZoom[i]->installEventFilter(this);
  }
  if (row != nullptr)
    for (QWidget* control : {static_cast<QWidget*>(heading), static_cast<QWidget*>(lblCursor),
                             static_cast<QWidget*>(zoom), static_cast<QWidget*>(lblZoom[0]),
                             static_cast<QWidget*>(lblZoom[1])})
      row->addWidget(control);
}

// Returning true consumes the event, so the watched control does not handle it as well. What is
// not dealt with here goes to the base class, which lets it through.
bool PlanMouse::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == PlanFrame().Plotter) {
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
        type == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const platform::PictureBox& plotter = *PlanFrame().Plotter;
      const QPointF at = mouse->position();
      // ScaleX converts a length, so the left edge is added to get a position. With 400 pixels
      // showing -500 to 500, pixel 240 is -500 + 240 * 2.5 = 100.
      const auto x =
          static_cast<float>(plotter.ScaleLeft() +
                             plotter.ScaleX(at.x(), platform::kScalePixels, platform::kScaleUser));
      // The picture's height is negative in its own scale, so the converted length is too: from a
      // top of 375, pixel 130 gives 375 - 325 = 50.
      const auto y =
          static_cast<float>(plotter.ScaleTop() +
                             plotter.ScaleY(at.y(), platform::kScalePixels, platform::kScaleUser));
      const int shift = ShiftOf(mouse->modifiers());
      // Press and release report the button that changed, while a move reports the buttons held,
      // because Qt gives no changed button for a move.
      if (type == QEvent::MouseButtonPress)
        Plotter_MouseDown(ButtonsOf(mouse->button()), shift, x, y);
      else if (type == QEvent::MouseMove)
        Plotter_MouseMove(ButtonsOf(mouse->buttons()), shift, x, y);
      else
        Plotter_MouseUp(ButtonsOf(mouse->button()), shift, x, y);
      return true;
    }
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      Plotter_KeyPress(kEscape);
      return true;
    }
  } else if (watched == txtFlyout && type == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      txtFlyout_KeyPress(kEnter);
      return true;
    }
  } else if (type == QEvent::MouseButtonRelease) {
    // The zoom labels act on the release of whichever button was used; their press is left to the
    // label.
    for (int i = 0; i < 2; ++i)
      if (watched == lblZoom[i]) {
        ZoomClick(i);
        return true;
      }
  }
  return QObject::eventFilter(watched, event);
}

void PlanMouse::Plotter_MouseDown(int button, int shift, float x, float y) {
  PlanViewState& view = PlanFrame().udtPlanView;
  if (view.bytView3D == 1) {
    Plotter3DMouse(PlanMouseEvent::Down, button, shift, x, y);
    return;
  }
  // Values other than 0 and 1 have no mouse handling: press and move return here, and the release
  // just resets the cursor.
  if (view.bytView3D != 0)
    return;
  // This point anchors the rubber line, the zoom box and the factor drag, and the release compares
  // itself with it to recognise a click.
  view.sngMouseDownX = x;
  view.sngMouseDownY = y;
  if (button == kRightButton) {
    // Both ends start at the press point before the line is shown, so it does not appear at its
    // place from an earlier move.
    MoveRubberLine(x, y, x, y);
    Line3->show();
  }
}

void PlanMouse::Plotter_MouseMove(int button, int shift, float x, float y) {
  try {
    PlanViewState& view = PlanFrame().udtPlanView;
    if (view.bytView3D == 1) {
      Plotter3DMouse(PlanMouseEvent::Move, button, shift, x, y);
      return;
    }
    if (view.bytView3D != 0)
      return;
    const SharedState& shared = Shared();
    lblCursor->setText(
        QString::fromStdString(CursorReadout(x, y, shift, shared.udtRunSettings.bytDistUnits)));
    // A bit test, so the left button counts even when others are held too. Without it just the
    // rubber line follows, from the pointer back to the press point.
    if ((button & kLeftButton) == 0) {
      MoveRubberLine(x, y, view.sngMouseDownX, view.sngMouseDownY);
      return;
    }
    const platform::PictureBox& plotter = *PlanFrame().Plotter;
    // While AutoZoom is checked a left drag makes no box and leaves the factor alone; it only
    // redraws.
    if (!PlanFrame().chkAutoZoom->isChecked()) {
      if (shift != 0) {
        shpBox->BorderColor(kFactorDrag);
        // The factor from one move is the starting value for the next, while the press point stays
        // the same throughout the drag.
        view.sngZoomFactor =
            ZoomFactorAfterDrag(view.sngZoomFactor, view.sngMouseDownX, view.sngMouseDownY, x, y,
                                plotter.ScaleWidth(), plotter.ScaleHeight());
      } else {
        shpBox->BorderColor(kBoxSizing);
        // The cast matters: as integers 400 / 300 would be 1 and the box would lose the picture's
        // shape.
        const double aspect = static_cast<double>(plotter.width()) / plotter.height();
        ShowZoomBox(ZoomBoxFromDrag(view.sngMouseDownX, view.sngMouseDownY, x, y, aspect));
      }
    }
    Redraw();
  } catch (const std::exception& error) {
    platform::ShowMessageBox("'" + std::string(error.what()) + "' in Plotter.MouseMove", "");
    PlanFrame().Plotter->setCursor(Qt::ArrowCursor);
  }
}

void PlanMouse::Plotter_MouseUp(int button, int shift, float x, float y) {
  PlanViewState& view = PlanFrame().udtPlanView;
  if (view.bytView3D == 1) {
    Plotter3DMouse(PlanMouseEvent::Up, button, shift, x, y);
  } else if (view.bytView3D == 0) {
    if (button == kLeftButton) {
      // isHidden reports the box's own state, whatever its parents' visibility. A visible box
      // means that a plain drag took place.
      if (!shpBox->isHidden())
        ZoomToBox();
      else if (x == view.sngMouseDownX && y == view.sngMouseDownY)
        RecentreOnClick(x, y);
    } else {
      DrawToolRelease(x, y);
    }
    shpBox->BorderColor(kBoxAtRest);
  }
  PlanFrame().Plotter->setCursor(Qt::ArrowCursor);
}

// Hiding the box is enough to cancel the zoom, since Plotter_MouseUp zooms only when the box is
// showing.
void PlanMouse::Plotter_KeyPress(int key_ascii) {
  if (key_ascii == kEscape && !shpBox->isHidden())
    shpBox->hide();
}

void PlanMouse::MoveRubberLine(float x1, float y1, float x2, float y2) {
  const platform::PictureBox& plotter = *PlanFrame().Plotter;
  Line3->SetEnds(QPointF(plotter.DeviceX(x1), plotter.DeviceY(y1)),
                 QPointF(plotter.DeviceX(x2), plotter.DeviceY(y2)));
}

void PlanMouse::ShowZoomBox(const PlanZoomBox& box) {
  const platform::PictureBox& plotter = *PlanFrame().Plotter;
  // The box is kept in the picture's scale because ZoomToBox needs it exact; the geometry below is
  // rounded to whole pixels.
  shpBox->box = box;
  // The box hangs from its top left corner, right and down on the picture.
  const QPointF top_left(plotter.DeviceX(box.left), plotter.DeviceY(box.top));
  // The scale's y grows upward, so the converted height needs its sign removed before it can be a
  // widget size.
  const QPointF size(
      plotter.ScaleX(box.width, platform::kScaleUser, platform::kScalePixels),
      std::fabs(plotter.ScaleY(box.height, platform::kScaleUser, platform::kScalePixels)));
  shpBox->setGeometry(QRectF(top_left, QSizeF(size.x(), size.y())).toRect());
  shpBox->show();
  shpBox->raise();
}

void PlanMouse::ZoomToBox() {
  PlanViewState& view = PlanFrame().udtPlanView;
  SharedState& shared = Shared();
  platform::PictureBox& plotter = *PlanFrame().Plotter;
  const PlanZoomBox box = shpBox->box;
  if (view.sngZoomFactor <= kMaxZoomFactor) {
    // The height is in units of the picture's scale. A box of 1 unit or less is refused with a
    // message and the window stays as it is.
    if (box.height > 1) {
      view.sngPrevCentreX = static_cast<float>(view.dblViewCentreX);
      view.sngPrevCentreY = static_cast<float>(view.dblViewCentreY);
      view.sngPrevZoomFactor = view.sngZoomFactor;
      // Needs the old ScaleWidth, so it runs before the window is changed below. From factor 1, a
      // box 60 wide in a window of 1000 gives 1 / 0.06, about 16.67.
      view.sngZoomFactor =
          static_cast<float>(view.sngZoomFactor / (box.width / plotter.ScaleWidth()));
      view.dblViewCentreX = box.left + box.width / 2;
      view.dblViewCentreY = box.top - std::fabs(box.height) / 2;
      shared.lngStateBits |= kStateZoomedByHand;
      PlanFrame().chkAutoZoom->setChecked(false);
      shared.lngStateBits |= kStateZoomedByHand;
      // Has to run before the scale is replaced, or the previous view would be the new one.
      StorePlotterScale();
      // y keeps growing upward: the box's top edge is the picture's top.
      plotter.ScaleTop(box.top);
      plotter.ScaleHeight(-box.height);
      plotter.ScaleLeft(box.left);
      plotter.ScaleWidth(box.width);
    } else {
      platform::ShowMessageBox("Zoom Limit Reached", "");
    }
    Redraw();
  }
  // The box goes away whether the zoom was made, refused or skipped, so the next release does not
  // take it for a fresh drag.
  shpBox->hide();
}

void PlanMouse::RecentreOnClick(float x, float y) {
  PlanViewState& view = PlanFrame().udtPlanView;
  SharedState& shared = Shared();
  if (static_cast<float>(view.dblViewCentreX) != x && static_cast<float>(view.dblViewCentreY) != y)
    StorePlotterScale();
  // The old centre and factor are copied before the click point overwrites the centre.
  view.sngPrevCentreX = static_cast<float>(view.dblViewCentreX);
  view.sngPrevCentreY = static_cast<float>(view.dblViewCentreY);
  view.sngPrevZoomFactor = view.sngZoomFactor;
  view.dblViewCentreX = x;
  view.dblViewCentreY = y;
  // With AutoZoom on, its click action takes the picture's centre instead: the view freezes
  // where it is.
  PlanFrame().chkAutoZoom->setChecked(false);
  PlanFrame().chkAutoZoom->update();
  // Eye and look-at point move together, keeping direction and distance. Eye (500, 500, 500)
  // looking at (20, 20, 0) has the offset (480, 480, 500); a click at (30, 10) puts the eye at
  // (510, 490, 500).
  const udtVector offset = VecSub(view.udtEye, view.udtLookAt);
  view.udtLookAt = VecMake(x, y, 0);
  view.udtEye = VecAdd(view.udtLookAt, offset);
  view.udtAimPoint = view.udtLookAt;
  shared.lngStateBits &= ~kStateZoomedByHand;
  Redraw();
}

void PlanMouse::ZoomClick(int index) {
  PlanViewState& view = PlanFrame().udtPlanView;
  platform::PictureBox& plotter = *PlanFrame().Plotter;
  view.sngPrevZoomFactor = view.sngZoomFactor;
  const ZoomStep step = ZoomButtonStep(index, view.sngZoomFactor, plotter.ScaleWidth());
  view.sngZoomFactor = step.factor;
  // The height follows the control's pixel proportions: 400 by 300 pixels and a new width of 500
  // give 375.
  const double height = static_cast<double>(plotter.height()) / plotter.width() * step.width;
  plotter.ScaleLeft(view.dblViewCentreX - step.width / 2);
  plotter.ScaleWidth(step.width);
  // The top lies half a height above the centre, and the negative height makes y run down from
  // there to the bottom edge.
  plotter.ScaleTop(view.dblViewCentreY + height / 2);
  plotter.ScaleHeight(-height);
  Redraw();
  // Stored after the change, so the kept window is the new one, unlike in ZoomToBox, which stores
  // first.
  StorePlotterScale();
}

// Keeps the edges rather than the sizes. As the height is negative, the bottom comes out below the
// top: 375 + -750 = -375.
void PlanMouse::StorePlotterScale() {
  PlanViewState& view = PlanFrame().udtPlanView;
  const platform::PictureBox& plotter = *PlanFrame().Plotter;
  view.dblPrevViewLeft = plotter.ScaleLeft();
  view.dblPrevViewRight = plotter.ScaleLeft() + plotter.ScaleWidth();
  view.dblPrevViewTop = plotter.ScaleTop();
  view.dblPrevViewBottom = plotter.ScaleTop() + plotter.ScaleHeight();
}

void PlanMouse::Redraw() { DrawAllCloseUp(); }

// Looks among the main window's direct children, where the constructor puts the object, so later
// calls get the same one.
PlanMouse& PlanMouseOf() {
  if (auto* mouse =
          TheMainFrame().Window().findChild<PlanMouse*>("PlanMouse", Qt::FindDirectChildrenOnly))
    return *mouse;
  return *new PlanMouse;
}

} // namespace tessaly

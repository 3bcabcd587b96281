// The scatterer editor's plan under the mouse and keys: the pointer's position, the line
// from the course array to the pointer, the zoom box, the click that recentres, the step
// back to the previous view, the "+" and "-" labels and the Draw menu of the 3-D camera.
#include <array>
#include <cmath>
#include <exception>
#include <optional>

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "common/shared_state.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "platform/windows_colour.h"
#include "scatterers/close_up_zoom_box.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_close_up_input.h"

namespace tessaly {
namespace {

constexpr int kLeftButton = kCloseUpLeftButton;
constexpr int kRightButton = kCloseUpRightButton;
constexpr int kEscape = 27;
// Colours are in Windows order, 0xBBGGRR, with red in the lowest byte.
constexpr uint32_t kBoxSizing = 0x0000FF; // red while the box is dragged
constexpr uint32_t kBoxAtRest = 0xFF0000; // blue after every release
constexpr float kEyeHeight = 250;

// While AutoZoom is ticked every redraw fits the plan to the scatterers again, so "+", "-"
// and a dragged box change nothing; the user is told why, and how to zoom.
constexpr const char* kAutoZoomHint =
    "AutoZoom is ticked: the plan fits the scatterers by itself. Untick AutoZoom to zoom with "
    "\"+\", \"-\" or a box dragged with the left button.";

void ShowZoomTips(frmPlateScatCreate& editor) {
  const QString hint = editor.chkAutoZoom->isChecked() ? QString(kAutoZoomHint) : QString();
  for (QLabel* label : editor.lblZoom)
    label->setToolTip(hint);
}

// QToolTip wants screen coordinates, so `at` is given in the widget's own pixels and mapped here.
void TellAutoZoom(QWidget* where, QPoint at) {
  QToolTip::showText(where->mapToGlobal(at), kAutoZoomHint, where);
}

} // namespace

// Adds the readout and zoom labels to the options column and prepares the plot for mouse and keys.
// chkAutoZoom and Plotter must exist by now, and `options` must be a box layout, because the cast
// is not checked.
void frmPlateScatCreate::BuildPlanMouse(QLayout* options) {
  auto* column = static_cast<QBoxLayout*>(options);
  auto* cursor = new QHBoxLayout();
  Label43 = new QLabel("Cursor Location:", this);
  Label43->setObjectName("Label43");
  lblCursor = new QLabel("(-99999,-99999)", this);
  lblCursor->setObjectName("lblCursor");
  cursor->addWidget(Label43);
  cursor->addWidget(lblCursor, 1);
  column->addLayout(cursor);
  auto* zoom = new QHBoxLayout();
  Label58 = new QLabel("Zoom", this);
  Label58->setObjectName("Label58");
  zoom->addWidget(Label58);
  static constexpr std::array<const char*, 2> kCaptions{"+", "-"};
  // The index is the meaning: 0 is "+" and 1 is "-", and ZoomClick hands the same number to the
  // zoom step.
  for (int i = 0; i < 2; ++i) {
    lblZoom[i] = new QLabel(kCaptions[i], this);
    lblZoom[i]->setObjectName(QString("lblZoom(%1)").arg(i));
    lblZoom[i]->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so its mouse events have to be caught by the filter.
    lblZoom[i]->installEventFilter(this);
    zoom->addWidget(lblZoom[i]);
  }
  zoom->addStretch(1);
  column->addLayout(zoom);
  // toggled also fires when code unticks the box, as ClearAutoZoom does, so the hints follow both
  // ways. It does not fire for the starting state, hence the direct call below.
  connect(chkAutoZoom, &QCheckBox::toggled, this, [this] { ShowZoomTips(*this); });
  ShowZoomTips(*this);

  // Without tracking, Qt reports moves only while a button is held, and the cursor readout would
  // stand still on a plain hover.
  Plotter->setMouseTracking(true);
  Plotter->setFocusPolicy(Qt::ClickFocus);
  Plotter->installEventFilter(this);
  // As a child of the plot, the box is placed in the plot's own pixels.
  shpZoomBox = new CloseUpZoomBoxShape(Plotter);
  shpZoomBox->BorderColor(kBoxAtRest);

  mnuDraw = new QMenu("Draw", this);
  mnuDraw->setObjectName("mnuDraw");
  mnuSetEyeLocation = mnuDraw->addAction("Set as Eye Location");
  mnuSetEyeLocation->setObjectName("mnuSetEyeLocation");
  mnuSetLookAtPoint = mnuDraw->addAction("Set as 'Look-at' Point");
  mnuSetLookAtPoint->setObjectName("mnuSetLookAtPoint");
  connect(mnuSetEyeLocation, &QAction::triggered, this,
          &frmPlateScatCreate::mnuSetEyeLocation_Click);
  connect(mnuSetLookAtPoint, &QAction::triggered, this,
          &frmPlateScatCreate::mnuSetLookAtPoint_Click);
}

// Turns Qt events on the plot into handler calls in plan units. Returns true for the events it
// took; others are left to the caller.
bool frmPlateScatCreate::HandlePlotterEvent(QEvent& event) {
  const QEvent::Type type = event.type();
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
      type == QEvent::MouseButtonRelease) {
    const auto& mouse = static_cast<QMouseEvent&>(event);
    const QPointF at = mouse.position();
    // ScaleX converts a distance, not a position, so the window's left edge is added to it; y
    // works the same way from the top.
    const auto x =
        static_cast<float>(Plotter->ScaleLeft() +
                           Plotter->ScaleX(at.x(), platform::kScalePixels, platform::kScaleUser));
    const auto y =
        static_cast<float>(Plotter->ScaleTop() +
                           Plotter->ScaleY(at.y(), platform::kScalePixels, platform::kScaleUser));
    const uint8_t shift = CloseUpShiftOf(mouse.modifiers());
    // A press or release names the one button that changed, a move all the buttons held. With left
    // and right down together the move's code is not kLeftButton, so no box is sized.
    if (type == QEvent::MouseButtonPress)
      Plotter_MouseDown(CloseUpButtonsOf(mouse.button()), shift, x, y);
    else if (type == QEvent::MouseMove)
      Plotter_MouseMove(CloseUpButtonsOf(mouse.buttons()), shift, x, y);
    else
      Plotter_MouseUp(CloseUpButtonsOf(mouse.button()), shift, x, y);
    return true;
  }
  if (type == QEvent::KeyPress) {
    // The window's shortcuts have seen the key first (Esc among them never comes here).
    const auto& key = static_cast<QKeyEvent&>(event);
    Plotter_KeyDown(key.key(), CloseUpShiftOf(key.modifiers()));
    return true;
  }
  return false;
}

void frmPlateScatCreate::Plotter_MouseDown(int button, uint8_t shift, float x, float y) {
  if (ComplexFaceMode == 1) {
    ComplexFaceMouseDown(button, shift, x, y);
    return;
  }
  // The press point outlives the press: the drag, the release and the Draw menu's items all work
  // from it.
  sngMouseDownX = x;
  sngMouseDownY = y;
  // "Rt-Click on plot changes Eye Location (else Prev. Zoom)": the menu that places the eye
  // opens only while that box is ticked; otherwise the release steps back.
  if (button == kRightButton && chkMoveEye->isChecked())
    mnuDraw->popup(
        Plotter->mapToGlobal(QPointF(Plotter->DeviceX(x), Plotter->DeviceY(y)).toPoint()));
}

void frmPlateScatCreate::Plotter_MouseMove(int button, uint8_t shift, float x, float y) {
  try {
    sngCursorX = x;
    sngCursorY = y;
    if (ComplexFaceMode == 1) {
      ComplexFaceMouseMove(button, shift, x, y);
    } else {
      lblCursor->setText(QString::fromStdString(CloseUpCursorCaption(x, y)));
      // The flag is worked out afresh on each move. A modifier wins over the left button, so a
      // drag with Shift held draws the line and sizes no box.
      bytShowArrayLine = 0;
      if (shift != 0) {
        bytShowArrayLine = 1;
        RedrawCompleteRows();
      } else if (button == kLeftButton) {
        if (!chkAutoZoom->isChecked()) {
          shpZoomBox->BorderColor(kBoxSizing);
          // The box is made to fit the plot's proportions by enlarging the shorter side. On a plot
          // 1.5 times as wide as tall, a drag of 10 by 30 gives 45 by 30, and one of 40 by 10
          // gives 40 by 26.67.
          ShowZoomBox(
              ZoomBoxFromDrag(sngMouseDownX, sngMouseDownY, x, y, 1 / PlotterHeightOverWidth()));
        }
        RedrawCompleteRows();
      }
    }
  } catch (const std::exception&) {
    // A move that fails is dropped; the key state is still cleared below.
  }
  EditShift = 0;
}

void frmPlateScatCreate::Plotter_MouseUp(int button, uint8_t shift, float x, float y) {
  if (ComplexFaceMode == 1) {
    ComplexFaceMouseUp(button, shift, x, y);
    return;
  }
  CloseUpRelease release =
      CloseUpReleaseOf(button, !shpZoomBox->isHidden(), sngMouseDownX, sngMouseDownY, x, y);
  // The right button overrides the general rule: it steps back even when released on its press
  // point, where the middle button would do nothing.
  if (button == kRightButton)
    release = chkMoveEye->isChecked() ? CloseUpRelease::Nothing : CloseUpRelease::PreviousView;
  // The same pixel under the same scale converts to the same floats, so an exact comparison tells
  // a click from a drag.
  const bool dragged = x != sngMouseDownX || y != sngMouseDownY;
  if (button == kLeftButton && shift == 0 && release == CloseUpRelease::Nothing && dragged &&
      chkAutoZoom->isChecked())
    TellAutoZoom(Plotter, QPointF(Plotter->DeviceX(x), Plotter->DeviceY(y)).toPoint());
  switch (release) {
  case CloseUpRelease::ZoomToBox:
    ZoomToBox();
    break;
  case CloseUpRelease::Recentre:
    RecentreOnClick(x, y);
    break;
  case CloseUpRelease::PreviousView:
    StepBackView();
    break;
  case CloseUpRelease::Nothing:
    break;
  }
  shpZoomBox->BorderColor(kBoxAtRest);
}

// Keeps the modifiers, for example 6 for Ctrl+Alt, until the next move over the plot clears them.
void frmPlateScatCreate::Plotter_KeyDown(int, uint8_t shift) { EditShift = shift; }

void frmPlateScatCreate::Plotter_KeyPress(int ascii) {
  if (ascii == kEscape && !shpZoomBox->isHidden())
    shpZoomBox->hide();
}

void frmPlateScatCreate::ShowZoomBox(const PlanZoomBox& box) {
  // ZoomToBox reads the box from here in plan units, so rounding the outline to pixels does not
  // change the zoom.
  shpZoomBox->box = box;
  // The box hangs from its top left corner, right and down on the picture.
  const QPointF top_left(Plotter->DeviceX(box.left), Plotter->DeviceY(box.top));
  // The plan's y grows upwards while pixels grow downwards, so a converted height can be negative;
  // the rectangle needs its size.
  const QSizeF size(
      Plotter->ScaleX(box.width, platform::kScaleUser, platform::kScalePixels),
      std::abs(Plotter->ScaleY(box.height, platform::kScaleUser, platform::kScalePixels)));
  shpZoomBox->setGeometry(QRectF(top_left, size).toRect());
  shpZoomBox->show();
  shpZoomBox->raise();
}

// Zooms so that the box fills the plot: a box 4 wide in a window 400 wide gives factor 100 and a
// window 4 wide. The state is a copy, kept only on success, so at the zoom limit the factor and
// window stay as they were.
void frmPlateScatCreate::ZoomToBox() {
  SharedState& shared = Shared();
  CloseUpZoomState state = ZoomState();
  if (const std::optional<CloseUpViewWindow> window =
          ZoomToCloseUpBox(state, shpZoomBox->box, Plotter->ScaleWidth())) {
    KeepZoomState(state);
    // Set on both sides of ClearAutoZoom: the bit is on while the AutoZoom handler runs, and on
    // afterwards whatever the handler did to it.
    shared.lngStateBits |= kStateZoomedByHand;
    ClearAutoZoom();
    shpZoomBox->hide();
    shared.lngStateBits |= kStateZoomedByHand;
    SetPlotterWindow(*window);
  } else {
    platform::ShowMessageBox("Zoom Limit Reached", "");
  }
  RedrawCompleteRows();
  shpZoomBox->hide();
}

// Centres the plan on the click and moves the camera along with it. The window is not set here;
// with AutoZoom off, the redraw moves it to the kept centre at the same width.
void frmPlateScatCreate::RecentreOnClick(float x, float y) {
  CloseUpZoomState state = ZoomState();
  RecentreCloseUp(state, x, y);
  KeepZoomState(state);
  // With AutoZoom on, its click handling takes the visible window's centre: the plan stays.
  ClearAutoZoom();
  // The eye keeps its offset from the look-at point: with an offset of (180, 180, 200), a click at
  // (100, 50) puts the eye at (280, 230, 200).
  const CloseUpCamera camera = CameraFollowingPoint(View.eye, View.look_at, x, y);
  View.eye = camera.eye;
  View.look_at = camera.look_at;
  sngLookAtX = camera.look_at.x;
  sngLookAtY = camera.look_at.y;
  sngLookAtZ = camera.look_at.z;
  Shared().lngStateBits &= ~kStateZoomedByHand;
  RedrawCompleteRows();
}

void frmPlateScatCreate::StepBackView() {
  SharedState& shared = Shared();
  shared.lngStateBits |= kStateZoomedByHand;
  ClearAutoZoom();
  shpZoomBox->hide();
  shared.lngStateBits |= kStateZoomedByHand;
  // Read after ClearAutoZoom, whose handler may change the zoom centre; a copy taken earlier would
  // write the old values back.
  CloseUpZoomState state = ZoomState();
  SetPlotterWindow(StepBackCloseUp(state, Plotter->ScaleWidth(), PlotterHeightOverWidth()));
  KeepZoomState(state);
  RedrawCompleteRows();
}

// The step is made even while AutoZoom is ticked, but the redraw then fits the plan again, so the
// tip explains why nothing changes. Unticked, "+" takes a window from 400 wide to 200 and the
// factor from 1 to 2; at a limit both stay as they are.
void frmPlateScatCreate::ZoomClick(int index) {
  if (chkAutoZoom->isChecked() && ComplexFaceMode == 0)
    TellAutoZoom(lblZoom[index], lblZoom[index]->rect().center());
  CloseUpZoomState state = ZoomState();
  SetPlotterWindow(ZoomCloseUpStep(state, index, Plotter->ScaleWidth(), PlotterHeightOverWidth()));
  KeepZoomState(state);
  RedrawCompleteRows();
}

// Uses the point where the right button went down, not where the menu item was clicked.
void frmPlateScatCreate::mnuSetEyeLocation_Click() {
  View.eye = VecMake(sngMouseDownX, sngMouseDownY, kEyeHeight);
}

void frmPlateScatCreate::mnuSetLookAtPoint_Click() {
  sngLookAtX = sngMouseDownX;
  sngLookAtY = sngMouseDownY;
  sngLookAtZ = 0;
}

void frmPlateScatCreate::ClearAutoZoom() {
  if (!chkAutoZoom->isChecked())
    return;
  // setChecked emits toggled but not clicked, so the click handler is called by hand. If the box
  // is already unticked the handler does not run at all.
  chkAutoZoom->setChecked(false);
  chkAutoZoom_Click();
}

// Changes the scale without drawing; callers follow it with RedrawCompleteRows.
void frmPlateScatCreate::SetPlotterWindow(const CloseUpViewWindow& window) {
  Plotter->ScaleLeft(window.left);
  Plotter->ScaleWidth(window.width);
  Plotter->ScaleTop(window.top);
  Plotter->ScaleHeight(window.height);
}

double frmPlateScatCreate::PlotterHeightOverWidth() const {
  // The cast keeps the fraction: 200 by 300 pixels gives 0.67, where integer division would give
  // 0.
  return static_cast<double>(Plotter->height()) / Plotter->width();
}

// Gathers the zoom fields into a working copy; changes to it take effect when KeepZoomState writes
// them back. The values are matched by position, so their order must follow the struct's members.
CloseUpZoomState frmPlateScatCreate::ZoomState() const {
  return {View.zoom_factor, sngPrevZoomFactor,   dblZoomCentreX,
          dblZoomCentreY,   sngSavedZoomCentreX, sngSavedZoomCentreY};
}

void frmPlateScatCreate::KeepZoomState(const CloseUpZoomState& state) {
  View.zoom_factor = state.dblZoomFactor;
  sngPrevZoomFactor = state.sngPrevZoomFactor;
  dblZoomCentreX = state.dblZoomCentreX;
  dblZoomCentreY = state.dblZoomCentreY;
  sngSavedZoomCentreX = state.sngSavedZoomCentreX;
  sngSavedZoomCentreY = state.sngSavedZoomCentreY;
}

} // namespace tessaly

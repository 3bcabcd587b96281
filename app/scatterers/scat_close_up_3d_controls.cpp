// The scatterer editor's 2-D/3-D switch, the orbit pad, the fly-through timer, the keys'
// camera steps, the "Move Eye" option and the capture icon.
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

#include "common/shared_state.h"
#include "platform/picture_box.h"
#include "render/joystick_picture.h"
#include "scatterers/close_up_camera.h"
#include "scatterers/close_up_zoom_box.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_close_up_input.h"

namespace tessaly {

namespace {

constexpr const char* kTo3D = "Switch to 3D View";
constexpr const char* kTo2D = "Switch to 2D View";
constexpr int kFlyStepMilliseconds = 40;

} // namespace

void frmPlateScatCreate::Build3DControls(QBoxLayout* views) {
  // SidePlot is laid over the plan while the 3-D view is on, so it takes no room of its own.
  views->removeWidget(SidePlot);
  auto* column = new QVBoxLayout();
  Image5 = new QLabel(this);
  Image5->setObjectName("Image5");
  Image5->setPixmap(graphics::JoystickPicture(kJoystickWidthPx, kJoystickHeightPx));
  Image5->setFixedSize(kJoystickWidthPx, kJoystickHeightPx);
  Image5->installEventFilter(new CloseUpReleaseFilter(this, [this](QPointF at) {
    Image5_MouseUp(1, 0, static_cast<float>(at.x()), static_cast<float>(at.y()));
  }));
  Image5->hide();
  column->addWidget(Image5);
  chkMoveEye = new QCheckBox("Rt-Click on plot changes Eye Location (else Prev. Zoom)", this);
  chkMoveEye->setObjectName("chkMoveEye");
  chkMoveEye->setToolTip("Ticked: a right click on the plan opens the menu that places the 3-D "
                         "eye or look-at point. Clear: a right click steps back to the previous "
                         "zoom.");
  column->addWidget(chkMoveEye);
  BuildCaptureControls(column);
  column->addStretch(1);
  views->insertLayout(1, column);
  connect(chkMoveEye, &QCheckBox::clicked, this, &frmPlateScatCreate::chkMoveEye_Click);
  lbl3DView->installEventFilter(
      new CloseUpReleaseFilter(this, [this](QPointF) { lbl3DView_Click(); }));
  pic3DView->installEventFilter(
      new CloseUpReleaseFilter(this, [this](QPointF) { Image4_Click(); }));
  pic3DView->setToolTip(kTo3D);
  WatchSidePlotMouse(*this);
  PreviewEditorKeys(*this);
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  // One step a frame, 25 a second: a step moves the eye by up to 40 units, and steps as
  // fast as the timer could give them would carry it out of the scene before it is seen.
  Timer1->setInterval(kFlyStepMilliseconds);
  connect(Timer1, &QTimer::timeout, this, &frmPlateScatCreate::Timer1_Timer);
}

CloseUpCameraState frmPlateScatCreate::CameraState() const {
  CloseUpCameraState camera;
  camera.udtEye = View.eye;
  camera.udtLookAt = View.look_at;
  camera.sngEyeX = sngEyeX;
  camera.sngEyeY = sngEyeY;
  camera.sngEyeZ = sngEyeZ;
  camera.sngLookAtX = sngLookAtX;
  camera.sngLookAtY = sngLookAtY;
  camera.sngLookAtZ = sngLookAtZ;
  camera.sngFlySpeed = sngFlySpeed;
  camera.bytFlyMode = bytFlyMode;
  return camera;
}

void frmPlateScatCreate::KeepCamera(const CloseUpCameraState& camera) {
  View.eye = camera.udtEye;
  View.look_at = camera.udtLookAt;
  sngEyeX = camera.sngEyeX;
  sngEyeY = camera.sngEyeY;
  sngEyeZ = camera.sngEyeZ;
  sngLookAtX = camera.sngLookAtX;
  sngLookAtY = camera.sngLookAtY;
  sngLookAtZ = camera.sngLookAtZ;
  sngFlySpeed = camera.sngFlySpeed;
  bytFlyMode = camera.bytFlyMode;
}

void frmPlateScatCreate::lbl3DView_Click() { Switch3DView(false); }

void frmPlateScatCreate::Image4_Click() { Switch3DView(true); }

void frmPlateScatCreate::Switch3DView(bool from_icon) {
  if (chkSideView->isChecked()) {
    lbl3DView->setText(kTo3D);
    pic3DView->setToolTip(kTo3D);
    chkSideView->setChecked(false);
    chkSideView_Click();
    Timer1->stop();
    if (from_icon)
      for (QWidget* zoom : {static_cast<QWidget*>(Label58), static_cast<QWidget*>(lblZoom[0]),
                            static_cast<QWidget*>(lblZoom[1])})
        zoom->show();
    return;
  }
  // The surface is made again at the plan's size before the first 3-D picture; a view that
  // cannot draw stays in 2-D, EnableOpenGL's box having said why.
  RebuildOpenGL();
  if (!View.view_3d_ready)
    return;
  lbl3DView->setText(kTo2D);
  pic3DView->setToolTip(kTo2D);
  chkSideView->setChecked(true);
  chkSideView_Click();
  if (from_icon)
    for (QWidget* zoom : {static_cast<QWidget*>(Label58), static_cast<QWidget*>(lblZoom[0]),
                          static_cast<QWidget*>(lblZoom[1])})
      zoom->hide();
}

void frmPlateScatCreate::chkSideView_Click() {
  if (chkSideView->isChecked()) {
    QCoreApplication::processEvents();
    sngPrevZoomFactor = static_cast<float>(View.zoom_factor);
    // While AutoZoom fits the plan the zoom centre is not the plan's: the way back returns
    // to the plan the user saw.
    if (chkAutoZoom->isChecked()) {
      dblZoomCentreX = Plotter->ScaleLeft() + Plotter->ScaleWidth() / 2;
      dblZoomCentreY = Plotter->ScaleTop() + Plotter->ScaleHeight() / 2;
    }
    sngSavedZoomCentreX = static_cast<float>(dblZoomCentreX);
    sngSavedZoomCentreY = static_cast<float>(dblZoomCentreY);
    RedrawCompleteRows();
    activateWindow();
    for (QWidget* widget : {static_cast<QWidget*>(Label57), static_cast<QWidget*>(lblZoomOrigin),
                            static_cast<QWidget*>(Label43), static_cast<QWidget*>(lblCursor),
                            static_cast<QWidget*>(chkAutoZoom), static_cast<QWidget*>(chkMoveEye),
                            static_cast<QWidget*>(frmAutoZoom), static_cast<QWidget*>(Label58),
                            static_cast<QWidget*>(lblZoom[0]), static_cast<QWidget*>(lblZoom[1])})
      widget->hide();
    Image5->show();
    return;
  }
  for (QWidget* widget : {static_cast<QWidget*>(chkAutoZoom), static_cast<QWidget*>(chkMoveEye),
                          static_cast<QWidget*>(frmAutoZoom)})
    widget->show();
  SidePlot->hide();
  for (QWidget* widget : {static_cast<QWidget*>(Label57), static_cast<QWidget*>(lblZoomOrigin),
                          static_cast<QWidget*>(Label43), static_cast<QWidget*>(lblCursor)})
    widget->show();
  QCoreApplication::processEvents();
  SharedState& shared = Shared();
  shared.lngStateBits |= kStateZoomedByHand;
  ClearAutoZoom();
  shpZoomBox->hide();
  shared.lngStateBits |= kStateZoomedByHand;
  // The plan saved on the way in comes back, widened by any zoom made meanwhile.
  CloseUpZoomState state = ZoomState();
  SetPlotterWindow(StepBackCloseUp(state, Plotter->ScaleWidth(), PlotterHeightOverWidth()));
  KeepZoomState(state);
  Image5->hide();
  for (QWidget* widget : {static_cast<QWidget*>(Label58), static_cast<QWidget*>(lblZoom[0]),
                          static_cast<QWidget*>(lblZoom[1])})
    widget->show();
  RedrawCompleteRows();
}

void frmPlateScatCreate::chkMoveEye_Click() {
  if (chkMoveEye->isChecked())
    return;
  sngEyeX = 0;
  sngEyeY = 0;
}

void frmPlateScatCreate::Image5_MouseUp(int, uint8_t, float x_px, float y_px) {
  if (ComplexFaceMode == 1)
    return;
  // The pad works on a copy of the look-at point: the photo origin is not the camera's.
  CloseUpCameraState camera = CameraState();
  const CloseUpPadOutcome outcome = ApplyCloseUpPad(JoystickRegionAt(x_px, y_px), camera);
  if (!outcome.redraw)
    return;
  KeepCamera(camera);
  if (outcome.stopped)
    Plotter->setCursor(Qt::IBeamCursor);
  if (outcome.speed_row) {
    if (outcome.timer_on)
      Timer1->start();
    else
      Timer1->stop();
  }
  RedrawCompleteRows();
}

void frmPlateScatCreate::Timer1_Timer() {
  CloseUpCameraState camera = CameraState();
  const CloseUpFlyResult result = CloseUpFlyStep(camera);
  KeepCamera(camera);
  if (result == CloseUpFlyResult::Stopped)
    Timer1->stop();
  if (result == CloseUpFlyResult::Moved)
    RedrawCompleteRows();
}

void frmPlateScatCreate::OrbitClick(int index) {
  if (ComplexFaceMode == 1)
    return;
  CloseUpCameraState camera = CameraState();
  if (!CloseUpOrbitStep(index, camera))
    return;
  KeepCamera(camera);
  RedrawCompleteRows();
}

void frmPlateScatCreate::TurnLookAt(uint8_t direction) {
  CloseUpCameraState camera = CameraState();
  TurnCloseUpLookAt(direction, camera);
  KeepCamera(camera);
}

} // namespace tessaly

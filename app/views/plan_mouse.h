// The site plan's mouse and keyboard: the cursor readout, the rubber-band zoom box, the
// click that re-centres the view, the zoom-factor drag, the "+" and "-" zoom buttons, and
// the right-button drag whose release opens the Draw menu (plan_draw_menu.cpp) and draws
// the user's annotations (plan_annotations_drawing.cpp). The main window owns one; it is
// made on first use and puts its controls on and beside the plan picture.
#pragma once

#include <array>
#include <cstdint>

#include <QObject>
#include <QWidget>

#include "platform/outline_box.h"
#include "views/plan_mouse_zoom.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;

namespace platform {
class DrawingSurface;
class OverlayLine;
} // namespace platform

namespace tessaly {

// Mouse buttons as the mouse events give them.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

// The zoom box, a rectangle laid over the picture; its place is kept in the picture's scale.
class PlanZoomBoxShape : public platform::OutlineBox {
public:
  explicit PlanZoomBoxShape(QWidget* host) : OutlineBox(host, "shpBox") {}
  PlanZoomBox box;
};

class PlanMouse : public QObject {
  Q_OBJECT

public:
  PlanMouse();

  // Mouse events of Plotter: button bits (1 left, 2 right, 4 middle), modifier bits (1 Shift,
  // 2 Ctrl, 4 Alt), the position in the picture's scale.
  void Plotter_MouseDown(int button, int shift, float x, float y);
  void Plotter_MouseMove(int button, int shift, float x, float y);
  void Plotter_MouseUp(int button, int shift, float x, float y);
  void Plotter_KeyPress(int key_ascii);
  // lblZoom(0) "+" zooms in, any other index out.
  void ZoomClick(int index);
  // The current window, for "Prev. View".
  void StorePlotterScale();

  // Draw tools: the release of a button other than the left, the flyout text box's keys,
  // the timer that clears the distance tip, and the menu's choices.
  void DrawToolRelease(float x, float y);
  void txtFlyout_KeyPress(int key_ascii);
  void Timer2_Timer();
  void mnuClearMemory_Click();
  // Draws entry bytNum; sngAngleOut, when given, receives an aircraft's heading in radians.
  void PutAnnotation(platform::DrawingSurface& objDest, float x1, float y1, float x2, float y2,
                     uint8_t bytNum, float* sngAngleOut = nullptr);
  // Draws the memory again at the end of a 2-D redraw, while "Memory On" is checked.
  void ReplayAnnotations();

  PlanZoomBoxShape* shpBox;
  platform::OverlayLine* Line3; // the rubber line of the right-button drag
  QLabel* lblCursor;
  std::array<QLabel*, 2> lblZoom{}; // "+" and "-"
  QLineEdit* txtFlyout;
  QTimer* Timer2;
  QMenu* mnuDraw;
  QAction* mnuLine;
  QMenu* mnuAircraft;
  QAction* mnu727;
  QAction* mnu747;
  QAction* mnu767;
  QAction* mnuFlyout;
  QAction* mnuDistance;
  QAction* mnuUndoLastDraw;
  QAction* mnuMemoryOn;
  QAction* mnuClearMemory;
  QAction* mnuSetEyeLocation;
  QAction* mnuSetLookAtPoint;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildControls();
  void BuildDrawMenu();
  void ChooseDrawMode(QAction* item, uint8_t mode);
  void MoveRubberLine(float x1, float y1, float x2, float y2);
  void ShowZoomBox(const PlanZoomBox& box);
  void ZoomToBox();
  void RecentreOnClick(float x, float y);
  void Redraw();
  void DrawAircraft(platform::DrawingSurface& surface, uint8_t kind, float x1, float y1, float x2,
                    float y2, float* angle_out);
  void DrawFlyout(platform::DrawingSurface& surface, float x1, float y1, float x2, float y2,
                  uint8_t number);
};

// The plan's mouse and keys of the main window, made on first use.
PlanMouse& PlanMouseOf();

// The 3-D view's mouse navigation (plan_3d_mouse.cpp): every mouse event of Plotter while
// the plan shows the 3-D scene.
enum class PlanMouseEvent { Down, Move, Up };
void Plotter3DMouse(PlanMouseEvent event, int button, int shift, float x, float y);

} // namespace tessaly

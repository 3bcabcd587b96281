// The plan picture's mouse while it shows the 3-D scene: a still camera swings about the
// look-at point under a left drag and moves along the line of sight under a right drag; a
// gliding camera shows a steering pointer and turns toward a click; a Ctrl click aims at
// the ground. The entry from the picture's mouse events is Plotter3DMouse (plan_mouse.h).
#pragma once

#include <cstdint>

#include <QCursor>
#include <QObject>

#include "common/vector3.h"

namespace tessaly {

// What the 3-D mouse keeps between events, one per main window, made on first use.
class Plan3DMouse : public QObject {
  Q_OBJECT

public:
  Plan3DMouse();

  void MouseDown(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);
  // The joystick's stop forgets the loaded steering pointer.
  void ClearMouseIcon();

  udtVector udtPickRay;       // the last pick ray; after a drag step the drag vector
  udtVector udtGrabPoint;     // where the drag holds the grab sphere
  udtVector udtDragPoint;     // the grab sphere under the mouse now
  uint8_t bytSteerCursor = 0; // code of the arrow loaded last; 0 before any
  bool has_mouse_icon = false;
  QCursor MouseIcon;

private:
  udtVector GrabSpherePick(float x, float y);
  void DragStep(int button);
  void ShowSteerPointer(float x, float y);
  void Redraw();
};

Plan3DMouse& Plan3DMouseOf();

} // namespace tessaly

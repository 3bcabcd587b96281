// The zoom box over the editor's plan: a rectangle outline laid on the picture, its place
// kept in the plan's scale.
#pragma once

#include "platform/outline_box.h"
#include "views/plan_mouse_zoom.h"

namespace tessaly {

class CloseUpZoomBoxShape : public platform::OutlineBox {
public:
  explicit CloseUpZoomBoxShape(QWidget* host) : OutlineBox(host, "shpZoomBox") {}
  PlanZoomBox box;
};

} // namespace tessaly

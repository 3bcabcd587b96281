// The older wire editor's plan sketch: the table's leading complete wires in feet, white,
// each with a yellow mark on the side it faces, over the runway and the course array.
#pragma once

#include "scatterers/older_wire_entry.h"

namespace platform {
class DrawingSurface;
}

namespace tessaly::older_wire {

struct SketchSite {
  bool auto_zoom = true;   // fit the wires; otherwise a fixed view along the runway
  bool show_runway = true; // runway box, centreline and array square
  double course_array_x = 0;
  double course_array_y = 0;
  double runway_length = 0;
  float navaid_frequency_mhz = 0;
};

// Clears the surface and draws rows 1..count. A row whose unit or coordinates are not
// known (a degree text, a wavelength without a frequency) is left out.
void DrawWirePlan(platform::DrawingSurface& surface, const WireTable& table, int count,
                  const SketchSite& site);

} // namespace tessaly::older_wire

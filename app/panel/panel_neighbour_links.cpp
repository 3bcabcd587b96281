/*
 * Holds the one shared set of hooks, empty until owners fill it.
 */
#include "panel/panel_neighbour_links.h"

namespace tessaly {

PanelNeighbourLinks& PanelNeighbours() {
  static PanelNeighbourLinks links;
  return links;
}

} // namespace tessaly

// Image3 "Prev. View": swaps the plan's window and centre with the ones stored before the
// last zoom step, so that pressing it twice returns to where it started.
#pragma once

namespace tessaly {

// AutoZoom is switched off. A stored window of no height or no width restores nothing
// further and draws nothing.
void Image3_Click();

} // namespace tessaly

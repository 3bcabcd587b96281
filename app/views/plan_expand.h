// The plan picture's three panel buttons, each an image with its caption under it beside
// the picture: Image1 "Expand Plot"/"Collapse Plot" lays the picture over the parameter
// frames at a size that follows the window's height and back; Image2 "Capture" saves it as
// a GIF (plan_capture.h); Image3 "Prev. View" steps back to the window stored before the
// last zoom (plan_previous_view.h).
#pragma once

namespace tessaly {

// Image1: enlarges the picture, or brings an enlarged one back to its place among the
// frames. In 3-D the view's target is made anew at the new size. Redraws with the
// scatterers read again.
void Image1_Click();

// Whether the picture is laid over the frames.
bool PlotIsEnlarged();

// Puts the buttons beside the picture when the start-up lays the scatterer table out.
void JoinPlanPanelButtons();

} // namespace tessaly

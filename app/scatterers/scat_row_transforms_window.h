// The scatterer frame's buttons that move, flip and turn the selected table rows ("Move TH",
// "Sys Flip", "Flip/Move TH", the never shown "RA") and lay aircraft rows from a plate file
// ("AC Ovrly"). The parameter panel shows the first four for localizer and glide-slope
// scenarios only.
#pragma once

namespace tessaly {

// "Move TH": asks for the shift of the reference point and moves the selected rows by it.
void MoveSelectedScatterers();
// "Sys Flip": moves the selected rows to the other runway end. Nothing happens, and nothing
// is asked, while the runway length box is empty or 0.
void FlipScatterers();
// "Flip/Move TH": the flip, then the move.
void FlipThenMoveScatterers();
// "RA": asks for an angle and turns the selected rows about the fixed point by it.
void TransformSelectedScats();
// "AC Ovrly": aircraft rows from the plate file of the current row.
void AddAircraftOverlayRows();

// After the table's rows changed: the plan view rereads the files and redraws, while the
// table lists any scatterer.
void RedrawAfterRowChange();

// Adds the hidden "RA" button to the scatterer frame when the start-up lays the table out.
void JoinScatRowTransforms();
class ScatterButtons;
// The buttons joined to their operations.
ScatterButtons& RowTransformButtons();

} // namespace tessaly

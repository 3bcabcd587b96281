// The aircraft symbol of the critical-area plot (code "18" of the message dialog): its
// length by aircraft type, scaled by the size slider, drawn at the typed angle.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "services/message_dialog.h"

namespace tessaly {

// The slider reads 0 to 6000; ticks every 1000 read .1, 1, 2, 3, 5, 10 and 50 times.
float MagnificationFromSlider(int value);

// Nose-to-tail lengths in feet of the aircraft types the program draws: the critical-area
// symbol and the outlines drawn on the site plan share them.
struct AircraftReference {
  std::string_view type;
  float length_ft;
};
inline constexpr std::array<AircraftReference, 3> kAircraftReferences{{
    {"727", 153.2f},
    {"747", 231.0f},
    {"767", 159.17f},
}};

// Symbol length in plot units before magnification: the type's length from the table
// above, 159.17 for a type the table does not hold.
float AircraftLength(std::string_view type);

struct PlotSpans {
  float x_span = 0; // |right - left| of the critical-area plot's X axis
  float y_span = 0; // |top - bottom| of its Y axis
};

struct PlotPoint {
  double x = 0;
  double y = 0;
};

// The far end of the symbol from its start. The plot's axes are not drawn to the same
// scale, so the shorter axis's component is stretched by twice the span ratio.
PlotPoint AircraftEndPoint(PlotPoint start, std::string_view type, double angle_deg,
                           float magnification, PlotSpans spans);

// The row of the critical-area overlay editor that the symbol is drawn on: its cells by the
// editor's grid columns (2 and 3 the start, 4 and 5 the end, 8 the aircraft type). The
// editor that asks for code "18" implements it.
class OverlayRow {
public:
  virtual ~OverlayRow() = default;
  virtual std::string Cell(int column) const = 0;
  virtual void SetCell(int column, const std::string& text) = 0;
};

// Applies the outline to `row` from the dialog's angle box and slider: shows the
// magnification in `lblMag`, writes X2 and Y2 of the row and sets the not-to-scale bit of
// `bytPlotFlags`. An angle or start cell that is no number changes nothing further.
// Without a row only the magnification is shown.
void ApplyAircraftOutline(MessageDialogState& dialog, SharedState& shared, OverlayRow* row);

} // namespace tessaly

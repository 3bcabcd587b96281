// The parameter panel's flight launcher (its flight image and Ctrl+F): the flight window
// that matches the navaid and the run type, shown modally once the unit factors that the
// flight windows convert with are set.
#pragma once

#include <cstdint>

namespace tessaly {

void EditFlightParams();

class FlightEditorLink;
// EditFlightParams, behind the panel's flight image.
FlightEditorLink& MainWindowFlightEditor();

// The VOR/TACAN segment window; the segment list of the panel is filled again after it.
void ShowVorFlightWindow();

// The approach (1), level-run (2) or orbit (3) dialog of the run type, placed over the
// panel's flight field and shown modally.
void ShowIlsFlightDialog(uint8_t run_type);

} // namespace tessaly

// frmILS3Parms: the modal dialog of the approach flight of an ILS scenario (run type 1): start,
// stop and intercept ranges, increment, azimuth, glide path elevation, threshold and minimum
// altitudes, velocity and the distance of ILS point C from the threshold.
#pragma once

#include "navaid/ils_flight_dialog.h"

namespace tessaly {

class frmILS3Parms : public IlsFlightDialog {
  Q_OBJECT

public:
  explicit frmILS3Parms(QWidget* parent = nullptr);
};

} // namespace tessaly

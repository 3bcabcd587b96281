// frmILS1Parms: the modal dialog of the orbit (slice) of an ILS scenario (run type 3): constant
// range and altitude between two azimuths, kept below 270 degrees.
#pragma once

#include "navaid/ils_flight_dialog.h"

namespace tessaly {

class frmILS1Parms : public IlsFlightDialog {
  Q_OBJECT

public:
  explicit frmILS1Parms(QWidget* parent = nullptr);
};

} // namespace tessaly

// frmILS2Parms: the modal dialog of the level run of an ILS scenario (run type 2): a flight
// at constant altitude along one azimuth between two elevation angles, refused on OK when it
// would take more flight points than a run can hold.
#pragma once

#include "navaid/ils_flight_dialog.h"

class QLabel;

namespace tessaly {

class frmILS2Parms : public IlsFlightDialog {
  Q_OBJECT

public:
  explicit frmILS2Parms(QWidget* parent = nullptr);

  void cmdOK_Click() override;

  // The fixed picture left of the boxes: the level run seen from the side.
  QLabel* Image1 = nullptr;
};

} // namespace tessaly

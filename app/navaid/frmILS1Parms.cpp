/*
 * Builds the shared flight dialog with the orbit's layout and values.
 */
#include "navaid/frmILS1Parms.h"

namespace tessaly {

frmILS1Parms::frmILS1Parms(QWidget* parent) : IlsFlightDialog(OrbitLayout(), parent) {
  setObjectName("frmILS1Parms");
  FillFlightBoxes();
}

} // namespace tessaly

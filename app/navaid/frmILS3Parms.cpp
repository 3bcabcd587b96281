/*
 * Builds the shared flight dialog with the approach's layout and values.
 */
#include "navaid/frmILS3Parms.h"

namespace tessaly {

frmILS3Parms::frmILS3Parms(QWidget* parent) : IlsFlightDialog(ApproachLayout(), parent) {
  setObjectName("frmILS3Parms");
  FillFlightBoxes();
}

} // namespace tessaly

#include "navaid/frmILS2Parms.h"

#include "common/shared_state.h"
#include "navaid/level_run_points.h"
#include "scenario/files/file_menu_messages.h"

namespace tessaly {

frmILS2Parms::frmILS2Parms(QWidget* parent) : IlsFlightDialog(LevelRunLayout(), parent) {
  setObjectName("frmILS2Parms");
  FillFlightBoxes();
}

void frmILS2Parms::cmdOK_Click() {
  if (!StoreFlightBoxes())
    return;
  // A count that cannot be computed is a ground distance beyond any count: too many too.
  const std::optional<int32_t> points = CountLevelRunPoints(shared_.udtRunSettings);
  if (!points || *points > kMaxLevelRunPoints) {
    ShowPlainMessageOK("Error: Flight Points > 999");
    return;
  }
  accept();
}

} // namespace tessaly

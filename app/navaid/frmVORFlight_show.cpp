// The VOR and TACAN segment window as the panel's flight launcher shows it.
#include "navaid/flight_editor_launcher.h"
#include "navaid/frmVORFlight.h"
#include "platform/modal.h"
#include "panel/panel_link.h"
#include "services/main_frame.h"

namespace tessaly {

void ShowVorFlightWindow() {
  {
    QWidget& frame = TheMainFrame().Window();
    frmVORFlight window(&frame);
    // Centred across the main window, its middle at 30 % of the main window's height.
    const QRect outer = frame.frameGeometry();
    window.move(outer.left() + outer.width() / 2 - window.width() / 2,
                outer.top() + static_cast<int>(0.3 * outer.height()) - window.height() / 2);
    platform::ShowModal(window);
  }
  PanelFillVORFlightTypeList("");
}

} // namespace tessaly

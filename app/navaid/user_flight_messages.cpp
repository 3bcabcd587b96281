/*
 * Both functions fill a request with text laid out for the mailbox and pass it to the shared
 * message dialog; the waypoint text comes from the message codes.
 */
#include "navaid/user_flight_messages.h"

#include "common/service_dialogs.h"
#include "services/message_codes.h"

namespace tessaly {

void ShowUserFlightMessage(const std::string& text) {
  MessageDialogRequest request;
  request.mailbox = text;
  request.lay_out_for_mailbox = true;
  request.show_ok_mid = true;
  AskThroughMessageDialog(request);
}

void ShowNeedTwoWaypoints() {
  MessageDialogRequest request;
  request.mailbox = CodeText(msgNeedTwoWaypoints);
  request.lay_out_for_mailbox = true;
  AskThroughMessageDialog(request);
}

} // namespace tessaly

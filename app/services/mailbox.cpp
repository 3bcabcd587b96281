/*
 * Holds the program's one mailbox, made on the first call and shared by every caller after it.
 */
#include "services/mailbox.h"

namespace tessaly {

Mailbox& MainMailbox() {
  static Mailbox mailbox;
  return mailbox;
}

} // namespace tessaly

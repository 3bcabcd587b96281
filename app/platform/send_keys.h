// Queues a keystroke to the window that has the keyboard focus when the event loop next
// runs, as if the user had typed it after the current event.
#pragma once

#include <Qt>

namespace platform {

void SendKeyToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace platform

// The joystick picture of the 3-D view: our own drawing of the controls at the places
// where a click acts on them.
#pragma once

#include <QPixmap>

namespace tessaly {

QPixmap JoystickPicture();

} // namespace tessaly

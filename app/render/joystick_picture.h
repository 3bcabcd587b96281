// The joystick picture of the 3-D views (the site plan's and the scatterer editor's): our
// own drawing of the controls at the places where a click acts on them, in a picture of the
// pad's size in pixels.
#pragma once

#include <QPixmap>

namespace graphics {

QPixmap JoystickPicture(int width_px, int height_px);

} // namespace graphics

// The digitizer window's small pictures (the input lamps and the cursor choices) drawn in
// code, for a program folder whose Graphics folder lacks them: without them a user could
// not see which input is active.
#pragma once

#include <QPixmap>

namespace tessaly {

// The picture a Graphics file name stands for ("led_green.gif", "led_grey.gif",
// "Sight_Small.gif", "Arrow_Small.gif", "Cross_Small.gif", "DigCursor.ico"); a null pixmap
// for any other name.
QPixmap DrawnDigitizerPicture(const char* picture);

} // namespace tessaly

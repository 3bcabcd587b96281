// The steering pointers of a gliding 3-D camera: the program's own cursor images in its
// Graphics folder, and the same shapes drawn here when a file is missing or unreadable,
// so that a damaged installation still steers and never stops the mouse with a message.
#pragma once

#include <cstdint>
#include <filesystem>

#include <QCursor>
#include <QImage>

namespace tessaly {

// The image of steering code `code` (kCentreCross for the centre cross) from
// `<program folder>/Graphics/<name>.ico`, found ignoring case; the drawn image when the
// file cannot be read.
QImage SteeringCursorImage(const std::filesystem::path& program_folder, uint8_t code);

// The drawn image of a code: an arrow turned by 45 degrees per code from straight up, or
// the cross.
QImage DrawnSteeringCursor(uint8_t code);

// A pointer from a cursor image, its hot spot at the centre as an icon has it.
QCursor CursorFromImage(const QImage& image);

} // namespace tessaly

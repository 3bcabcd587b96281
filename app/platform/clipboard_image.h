// Puts a picture on the desktop's clipboard.
#pragma once

class QImage;

namespace platform {

// Clears the clipboard and puts the image on it as a bitmap. False when the clipboard did
// not take it.
bool WriteClipboardImage(const QImage& image);

} // namespace platform

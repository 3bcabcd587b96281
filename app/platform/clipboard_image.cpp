/*
 * Replaces the clipboard's picture and reads it back, since setImage reports no failure; a null
 * image leaves the old contents alone.
 */
#include "platform/clipboard_image.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace platform {

bool WriteClipboardImage(const QImage& image) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr || image.isNull())
    return false;
  clipboard->clear();
  clipboard->setImage(image);
  return !clipboard->image().isNull();
}

} // namespace platform

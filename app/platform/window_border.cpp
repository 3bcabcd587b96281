#include "platform/window_border.h"

#include <QWidget>

namespace platform {

void GetBorderMetrics(const QWidget& window, std::int32_t& lngBorderWidth,
                      std::int32_t& lngCaptionHeight) {
  lngBorderWidth = 0;
  lngCaptionHeight = 0;
  const QWidget& top = *window.window();
  const QRect frame = top.frameGeometry();
  const QRect client = top.geometry();
  const int border = (frame.width() - client.width()) / 2;
  const int caption = client.top() - frame.top() - border;
  if (border < 0 || caption < 0)
    return;
  lngBorderWidth = border;
  lngCaptionHeight = caption;
}

} // namespace platform

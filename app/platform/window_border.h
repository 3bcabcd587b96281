// How wide a top-level window's border and how high its caption bar are, for windows that
// place a picture or a dialog exactly inside themselves.
#pragma once

#include <cstdint>

class QWidget;

namespace platform {

// Border width and caption height in pixels, from the window's frame as the window system
// reports it; 0 and 0 while the window system gives no frame (not shown yet, or none).
void GetBorderMetrics(const QWidget& window, std::int32_t& lngBorderWidth,
                      std::int32_t& lngCaptionHeight);

} // namespace platform

// Test support: the one Qt application the widget tests need, and pixel helpers.
#pragma once

#include <QImage>
#include <QRect>

#include "platform/test_application.h"

namespace graphics::testing {

// Creates the application on first use (offscreen in the tests).
using platform::testing::EnsureApplication;

// The smallest rectangle holding every pixel that differs from the background.
QRect InkBounds(const QImage& image, QRgb background);
// Pixels of one colour.
long CountPixels(const QImage& image, QRgb colour);

} // namespace graphics::testing

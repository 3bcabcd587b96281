/*
 * Converts a size in twips to whole pixels by the picture's own scale and hands it to the
 * EnableOpenGL that builds the target.
 */
#include "render/gl_picture_target.h"

#include <cmath>

#include "platform/drawing_surface.h"

namespace tessaly {

bool EnableOpenGL(const platform::DrawingSurface& picture, GlTarget& target, int32_t width_twips,
                  int32_t height_twips) {
  // The width alone selects the picture's own size; the height is then not looked at.
  if (width_twips == 0)
    return EnableOpenGL(target, picture.PixelWidth(), picture.PixelHeight());
  const auto width_px = static_cast<int32_t>(
      std::lround(picture.ScaleX(width_twips, platform::kScaleTwips, platform::kScalePixels)));
  const auto height_px = static_cast<int32_t>(
      std::lround(picture.ScaleY(height_twips, platform::kScaleTwips, platform::kScalePixels)));
  return EnableOpenGL(target, width_px, height_px);
}

} // namespace tessaly

// The off-screen target sized for a picture box, as the 3-D windows ask for it.
#pragma once

#include <cstdint>

#include "render/gl_target.h"

namespace platform {
class DrawingSurface;
}

namespace tessaly {

// width_twips and height_twips give the size (converted to pixels by the picture's own
// scale), or 0 for the picture's own size.
bool EnableOpenGL(const platform::DrawingSurface& picture, GlTarget& target, int32_t width_twips,
                  int32_t height_twips);

} // namespace tessaly

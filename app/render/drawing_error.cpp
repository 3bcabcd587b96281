/*
 * Throws the error that Checked raises for a null surface.
 */
#include "render/drawing_error.h"

namespace graphics {

void RaiseUnsupportedObject() {
  throw DrawingError(425, "Unsupported object used in drawing function.");
}

} // namespace graphics

// The scatterer editor's off-screen OpenGL target for its 3-D close-up.
#pragma once

#include "services/interface_slot.h"

namespace platform {
class PictureBox;
}

namespace tessaly {
struct GlTarget;

// How the editor makes its 3-D target at a picture's size. Tests put a maker of their own
// here to see a refusal.
class ScatEditorTargetMaker {
public:
  virtual ~ScatEditorTargetMaker() = default;
  // False, once EnableOpenGL's box has said why, when no target could be made.
  virtual bool MakeTarget(platform::PictureBox& picture, GlTarget& target) = 0;
};

inline InterfaceSlot<ScatEditorTargetMaker> TheScatEditorTargetMaker{
    "scatterer editor's OpenGL target maker"};

// EnableOpenGL at the picture's own size.
ScatEditorTargetMaker& OpenGlScatEditorTargets();

} // namespace tessaly

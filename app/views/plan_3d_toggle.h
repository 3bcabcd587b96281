// The 3-D view's controls on the main window: the 2-D/3-D switch, the joystick, the camera
// glide and the Draw menu's eye and look-at commands, and the release of the view's OpenGL
// resources at shutdown.
#pragma once

#include "services/interface_slot.h"

namespace platform {
class PictureBox;
}

namespace tessaly {
struct GlTarget;

// How the switch makes the view's off-screen target at the picture's size. Tests put a
// target maker of their own here to see a refusal.
class PlanTargetMaker {
public:
  virtual ~PlanTargetMaker() = default;
  // False, once EnableOpenGL's box has said why, when no target could be made.
  virtual bool MakeTarget(platform::PictureBox& picture, GlTarget& target) = 0;
};

inline InterfaceSlot<PlanTargetMaker> ThePlanTargetMaker{"plan view's OpenGL target maker"};

// EnableOpenGL at the picture's size.
PlanTargetMaker& OpenGlPlanTargets();

// Image4 and lbl3DView: switches between the 2-D plan and the 3-D scene. Switching on makes
// the off-screen target at the picture's size; when that fails the view stays in 2-D and
// the message box says why.
void Toggle3DView();

// Image5's mouse-up at a pixel of the joystick picture.
void Image5_MouseUp(double x_px, double y_px);

// Timer1: one glide step and a redraw while the camera moves.
void Timer1_Timer();

// "Set as Eye Location" and "Set As 'Look-at' Point" at the plan point picked with the
// mouse (display length units). Neither redraws: the next redraw shows the change.
void SetEyeLocationFromPlan(double x, double y);
void SetLookAtFromPlan(double x, double y);

// The main window's exit: the texture and the off-screen target go.
void ReleasePlanOpenGL();

// The previous-view caption and button (Label2, Image3) of the panel buttons beside the
// picture; they are hidden in 3-D.
void ShowPreviousViewButtons(bool visible);

// Joins the switch, the joystick and the glide timer to the main window when its start-up
// lays the scatterer table out.
void JoinPlan3DControls();

} // namespace tessaly

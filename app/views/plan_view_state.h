// What the main window's site plan keeps between redraws: the scatterers read into
// drawable outlines and placed on the plan, the manual zoom window, the 3-D camera and the
// memory of the user's annotations. Lengths are in the display length unit unless a field
// says otherwise.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "common/vector3.h"
#include "render/gl_target.h"

namespace tessaly {

// Outline kinds, alike in the outline records, the scatterer editor's modes and the file
// conversion.
constexpr uint8_t kOutlineIlsPlate = 1;
constexpr uint8_t kOutlineIlsWire = 2;
constexpr uint8_t kOutlineVorPlate = 3;
constexpr uint8_t kOutlineVorCylinder = 4;
constexpr uint8_t kOutlineVorWire = 5;

// One drawable element of a scatterer: a plate face, a wire or a cylinder.
struct udtScatOutline {
  uint8_t bytKind = 0;
  double dblUnitsCode = 0; // card letter: 1 f, 2 m, 3 i, 4 w
  double dblSignCode = 0;  // 0 add, 1 subtract, 2 omitted
  double dblMaterial = 0;  // 0 to 10, steel to soil
  uint8_t bytUse = 0;      // 1 when the table row is marked for use
  // Heights as read: feet for card-form records, the display unit for VOR-form ones.
  double dblBaseElev = 0, dblHeight = 0, dblHeight2 = 0;
  double dblTilt = 0; // degrees
  // Placement on the plan; the angle in degrees, counter-clockwise positive.
  double dblOffsetX = 0, dblOffsetY = 0, dblOffsetZ = 0, dblAngle = 0;
  double dblRadius = 0;
  double dblRotation = 0, dblSectorStart = 0, dblSectorEnd = 0; // degrees
  // End points (a cylinder: its centre as point 1), relative to the placement once placed.
  double dblX1 = 0, dblX2 = 0, dblY1 = 0, dblY2 = 0;
};

// The outlines of every listed table row, with the table row each came from and the box
// around them. The box's right and top edges are single precision, as every position
// compared with them is rounded first.
struct udtOutlineStore {
  std::vector<udtScatOutline> udtOutlines;
  std::vector<int16_t> bytOutlineRow; // 1-based grdSelect row of each outline
  double dblMinX = 0;
  float sngMaxX = 0;
  double dblMinY = 0;
  float sngMaxY = 0;
  int32_t OutlineCount() const { return static_cast<int32_t>(udtOutlines.size()); }
};

// bytCameraSpeed while the 3-D camera is at rest.
constexpr uint8_t kCameraAtRest = 10;

// The annotation memory holds entries 1 to this many; slot 0 stays an empty entry.
constexpr uint8_t kMaxAnnotations = 70;
constexpr std::size_t kAnnotationSlots = kMaxAnnotations + 1;

struct PlanViewState {
  uint8_t bytView3D = 0;         // 0 the 2-D plan, 1 the OpenGL scene
  uint8_t bytOutlinesLoaded = 0; // 0: the next redraw reads the scatterer files anew
  udtOutlineStore udtPlanOutlines;
  double dblViewCentreX = 0, dblViewCentreY = 0; // centre of the manual window
  float sngZoomFactor = 1;
  float sngPrevZoomFactor = 0;
  float sngPrevCentreX = 0, sngPrevCentreY = 0;
  double dblPrevViewLeft = 0, dblPrevViewRight = 0, dblPrevViewTop = 0, dblPrevViewBottom = 0;
  // The 3-D camera.
  udtVector udtEye{};
  udtVector udtLookAt{};
  udtVector udtAimPoint{};
  uint8_t bytCameraSpeed = 0;
  // 1 from the 2-D/3-D switch until the next 3-D redraw, which first puts the camera where
  // it sees the whole site.
  uint8_t bytFrameSite = 0;
  // The scenario file whose site the camera was last drawn or placed in: the camera stays
  // the user's within a scenario.
  std::string strCameraScenario;
  // The 3-D view's off-screen target and runway texture; they exist only while the view is
  // in 3-D. The size is the picture's in pixels at the last 3-D redraw.
  GlTarget udtGLTarget;
  std::vector<uint32_t> lngTextureIds;
  int16_t lngTextureCount = 0;
  int32_t lngViewWidthPx = 0, lngViewHeightPx = 0;
  // The scenario whose over-long course array was last reported, so that the glide's
  // redraws do not repeat the message.
  std::string strArrayOverflowReported;
  // The last mouse press on the plan, in the picture's scale.
  float sngMouseDownX = 0, sngMouseDownY = 0;
  // The annotation memory. Point 1 is where the drag was released, point 2 where it began.
  // An entry's data stays in its slot after Undo Last or Clear Memory until a later entry
  // of the same number overwrites it.
  uint8_t bytDrawMode = 0;
  uint8_t bytAnnotationCount = 0;
  std::array<uint8_t, kAnnotationSlots> bytAnnotationKind{};
  std::array<float, kAnnotationSlots> sngAnnotationX1{}, sngAnnotationY1{};
  std::array<float, kAnnotationSlots> sngAnnotationX2{}, sngAnnotationY2{};
  std::array<FixedText<20>, kAnnotationSlots> strFlyoutText{};
};

// A new scenario forgets the manual window, the previous view and the annotations; the
// 2-D/3-D choice and the outline store stay (the next table change rebuilds the store).
void ResetPlanViewForScenario(PlanViewState& view);

} // namespace tessaly

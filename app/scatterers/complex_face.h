// Complex-face entry: the calibration of a face photograph (origin, two scale lines, the
// unit boxes), the fitted plot units, the keyboard zoom and pan of the photograph, and the
// boxes drawn on it that become plate rows. Plain values only, so the window stays thin.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tessaly {

// ---- Calibration ----

// The four scale boxes as typed: units across the plot and the real lengths they stand for.
struct FaceScaleBoxes {
  std::string units_x; // txtInData(10)
  std::string real_x;  // txtInData(11)
  std::string units_y; // txtInData(12)
  std::string real_y;  // txtInData(13)
};

// Which box stopped the factors, for the message that names it.
enum class FaceScaleFault { None, EmptyRealLength, NotANumber };

struct FaceScaleRepair {
  FaceScaleBoxes boxes; // with zero and empty boxes set to "1" where the repair reached
  FaceScaleFault fault = FaceScaleFault::None;
  int fault_box = 0; // 10 to 13 when fault is set
  double fx = 0;     // real length per plot unit, valid when fault is None
  double fy = 0;
};

// The repair every pointer move makes before the factors are formed: a real length of 0
// becomes "1", a units box that is empty or worth 0 becomes "1"; an empty real length or
// a box that holds no number stops at that box.
FaceScaleRepair RepairScaleBoxes(const FaceScaleBoxes& boxes);

// The pointer readout relative to the origin, "(X:Y)" with Y up.
std::string FacePointerCaption(double x, double y, double origin_x, double origin_y, double fx,
                               double fy);

struct FaceSegment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The scale line drawn while a scale is dragged: the shaft, two end ticks and four barbs,
// with the label's top-left corner and whether it fits between the barbs.
struct FaceScaleLine {
  bool horizontal = false;
  std::array<FaceSegment, 7> lines{};
  double label_left = 0;
  double label_top = 0;
  bool label_visible = false;
};

FaceScaleLine ScaleLineOf(double x0, double y0, double x, double y, double scale_width,
                          double label_width, double label_height);

// The scale label: the real length and the word of the display unit.
std::string ScaleLabelText(const std::string& real_length, int dist_units);

struct FaceScaleDrag {
  std::string units_x;
  std::string units_y;
  int step = 0;
  bool disable_zoom_slider = false;
};

// The release of a moved right drag in step 1 or 2: which units box it fills and the
// step it leads to.
FaceScaleDrag ApplyScaleDrag(bool locked, double dx, double dy, int step,
                             const std::string& units_x, const std::string& units_y);

// ---- Photograph ----

struct FacePlotUnits {
  double width = 0;
  double height = 0;
};

// The plot units that fit the photograph into the box: one unit a photograph pixel at the
// fitted size, the photograph's tighter side filling the box.
FacePlotUnits FittedPhotoUnits(double box_width, double box_height, double pic_width,
                               double pic_height);

// Box pixels per photograph pixel at the fitted size.
double FittedPixelFactor(double box_width_px, double box_height_px, double pic_width,
                         double pic_height);

enum class FaceZoomMessage { None, ZoomedInToMax, ZoomedOutToMax };

struct FaceZoom {
  bool changed = false;
  double left = 0, top = 0, width = 0, height = 0;
  FaceZoomMessage message = FaceZoomMessage::None;
};

struct FaceWindow {
  double left = 0, top = 0, width = 0, height = 0;
};

// The keyboard zoom about a point: the point keeps its place on the screen; the window is
// never narrower than 1 unit nor wider than the photograph.
FaceZoom ZoomPhotoWindow(double factor, double centre_x, double centre_y, FaceWindow window,
                         double pic_width, double pic_height);

struct PhotoPan {
  int32_t x = 0;
  int32_t y = 0;
};

// The "Move Center:" rocker, a release at (x, y) twips within its image: the middle resets
// the pan, elsewhere a step of up to 10 photograph pixels by the sector it lies in.
PhotoPan RockerPan(double x_twips, double y_twips, PhotoPan pan);

// The box colour slider's colours, 0x00BBGGRR, for the values 0 to 5.
uint32_t FaceBoxColour(int slider_value);

// ---- Boxes ----

// Snaps a point onto the edges of one box within s: left and top win over right and
// bottom; the other coordinate must lie within the box's extent widened by s.
void SnapToBoxEdges(float& px, float& py, float x1, float x2, float y1, float y2, int s);

struct FaceBox {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The box with its first corner top-left: smaller X and Y first.
FaceBox NormalisedBox(const FaceBox& box);

struct FaceRowInput {
  FaceBox box; // in plot units, Y down
  double origin_x = 0;
  double origin_y = 0;
  double fx = 1;
  double fy = 1;
  std::string row1_units; // row 1's Units and Material, the defaults of every box
  std::string row1_material;
  bool subtract = false;
  int dist_units = 0;
};

// The ten cells of the plate row, Type to Tilt Angle; nothing when the box does not lie
// above the origin line (its height would be 0 or less).
std::optional<std::array<std::string, 10>> FaceBoxRow(const FaceRowInput& input);

} // namespace tessaly

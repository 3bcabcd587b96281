// The visual iteration selection as plain geometry: the right-drag rules of the axes and the
// scale, the orthogonal snap, the iteration field drawn by three clicks with its steps,
// starts and stops in the picture's frame, the grid lines that show it, and the order in
// which the main window's six iteration boxes take the numbers.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tessaly::scaler {

struct AreaPoint {
  float x = 0, y = 0;
};

// Snaps (x2, y2) so that the line from (x1, y1) becomes horizontal (directions 45 to 135 and
// 225 to 315 degrees, bounds included) or vertical; an equal point stays.
void MakeOrtho(float x1, float y1, float& x2, float& y2);

// The +X axis direction of an axes drag from S to (x, y): degrees counter-clockwise on the
// screen from rightward, 0 <= angle < 360.
double AxisAngleOfDrag(float sx, float sy, float x, float y);

// What a completed field is computed from: the corners S and C, the release point R, the
// axes origin O and angle (degrees), the feet per area pixel and the two steps in feet.
struct FieldInput {
  AreaPoint S, C, R, O;
  double alpha = 0;
  float feetPerPixel = 0;
  float xStep = 0, yStep = 0;
};

struct GridSegment {
  AreaPoint from, to;
};

struct IterationField {
  float theta = 0; // the field's +X direction, radians, counter-clockwise on the screen
  float L = 0;     // first side, pixels
  float D = 0;     // signed depth, pixels
  std::int32_t nx = 0, ny = 0;
  float px = 0, py = 0; // the steps in pixels
  float xStart = 0, yStart = 0;
  // start + n x step, summed in double so that stop - start is exactly n steps: the main
  // window's grid counts its columns from that difference.
  double xStop = 0, yStop = 0;
  double gridAngle = 0; // alpha - theta, degrees
  // The grid lines that cross the picture area (0..areaWidth x 0..areaHeight): a tiny step
  // leaves the count of lines drawn bounded by the area, not by nx and ny.
  std::vector<GridSegment> lines;
};

// The field drawn is the rectangle on the release point's side of the first side, whichever
// way round the corners were clicked: with the release point on the field's -X side the two
// corners change places, so that the depth, the steps and the grid run into the drawn
// rectangle and the numbers handed over describe it.
IterationField ComputeIterationField(const FieldInput& input, float areaWidth, float areaHeight);

// A field needs a first side and a depth of at least a pixel each: two clicks on one point,
// or a third click on the line through the first two, form no field.
bool FieldCanBeFormed(const FieldInput& input);

// The six boxes 16 to 21 of the main window, and the iteration settings' X and Y ranges
// behind them: X start, stop, step, Y start, stop, step; a VOR or TACAN (navaid 2 and 3)
// takes the picture's Y (north) first.
std::array<double, 6> IterationBoxValues(const IterationField& field, float xStep, float yStep,
                                         std::uint8_t navaidType);

} // namespace tessaly::scaler

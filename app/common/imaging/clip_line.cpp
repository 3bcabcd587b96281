#include "common/imaging/clip_line.h"

namespace imaging {

namespace {

// Region code of a point: 1 left of, 2 right of the rectangle; plus 4 below yMin, 8 above yMax.
struct Rectangle {
  double xMin, xMax, yMin, yMax;

  int RegionOf(double x, double y) const {
    int code = x < xMin ? 1 : (x > xMax ? 2 : 0);
    code += y < yMin ? 4 : (y > yMax ? 8 : 0);
    return code;
  }
};

// Moves one end that lies beyond an edge both ends share onto that edge along the line.
void PressOntoEdge(double& x, double& y, int code, double slope, double intercept,
                   const Rectangle& box) {
  if ((code & 3) != 0) {
    x = (code & 1) != 0 ? box.xMin : box.xMax;
    // A flat line keeps its height: its intercept holds the no-value marker, not a height.
    if (slope != 0 && slope != kNoCoefficient) {
      y = slope * x + intercept;
    }
  } else if ((code & 12) != 0) {
    y = (code & 4) != 0 ? box.yMin : box.yMax;
    if (slope != 0 && slope != kNoCoefficient) {
      x = (y - intercept) / slope;
    }
  }
}

// Moves one end onto the edges it is beyond, along the line through both ends (always taken
// from end 1 toward end 2): first the x edge of its code, then, on its new y, a y edge.
void ClipEnd(double& x1, double& y1, double& x2, double& y2, bool secondEnd, int code,
             const Rectangle& box) {
  double& x = secondEnd ? x2 : x1;
  double& y = secondEnd ? y2 : y1;
  if ((code & 3) != 0) {
    const double edge = (code & 1) != 0 ? box.xMin : box.xMax;
    if (x1 != x2) {
      y = y1 + (y2 - y1) * (edge - x1) / (x2 - x1);
    }
    x = edge;
  }
  if ((y < box.yMin || y > box.yMax) && y1 != y2) {
    const double edge = y < box.yMin ? box.yMin : box.yMax;
    x = x1 + (x2 - x1) * (edge - y1) / (y2 - y1);
    y = edge;
  }
}

} // namespace

void LineCoefficients(double x1, double y1, double x2, double y2, double& slope,
                      double& intercept) {
  if (x1 == x2) {
    slope = kNoCoefficient;
    intercept = kNoCoefficient;
    return;
  }
  slope = (y2 - y1) / (x2 - x1);
  intercept = slope != 0 ? y1 - slope * x1 : kNoCoefficient;
}

void ClipLine(double& x1, double& y1, double& x2, double& y2, double xMin, double xMax, double yMin,
              double yMax, std::uint8_t mode) {
  const Rectangle box{xMin, xMax, yMin, yMax};
  const int code1 = box.RegionOf(x1, y1);
  const int code2 = box.RegionOf(x2, y2);
  if ((code1 & code2) != 0) {
    if (mode != 1) {
      x1 = kHiddenSegmentX;
      return;
    }
    double slope = 0;
    double intercept = 0;
    LineCoefficients(x1, y1, x2, y2, slope, intercept);
    PressOntoEdge(x1, y1, code1, slope, intercept, box);
    LineCoefficients(x1, y1, x2, y2, slope, intercept);
    PressOntoEdge(x2, y2, code2, slope, intercept, box);
    return;
  }
  if (code1 != 0) {
    ClipEnd(x1, y1, x2, y2, false, code1, box);
  }
  if (code2 != 0) {
    ClipEnd(x1, y1, x2, y2, true, code2, box);
  }
}

} // namespace imaging

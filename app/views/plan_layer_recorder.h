// Test support: a plan canvas that records what the layers ask of the picture, each call
// with the pen state in force when it was made.
#pragma once

#include <cmath>
#include <vector>

#include "views/plan_layer_canvas.h"

namespace tessaly::testing {

enum class PlanCall { Segment, Circle, FilledBox, Arrow, Label };

struct RecordedPlanCall {
  PlanCall kind = PlanCall::Segment;
  // Segment and box: the two points; circle: centre and radius in x2; arrow: start, length
  // in x2 and bearing in y2.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  uint32_t colour = 0; // the colour drawn with
  int style = 0, width = 0;
  PlanLabel label;
};

class PlanLayerRecorder : public PlanLayerCanvas {
public:
  void ForeColor(uint32_t colour) override {
    fore = colour;
    ++fore_changes;
  }
  void DrawStyle(int value) override { style = value; }
  void DrawWidth(int value) override {
    width = value;
    ++width_changes;
  }
  void Segment(double x1, double y1, double x2, double y2) override {
    Add(PlanCall::Segment, x1, y1, x2, y2, fore);
  }
  void ColouredSegment(double x1, double y1, double x2, double y2, uint32_t colour) override {
    Add(PlanCall::Segment, x1, y1, x2, y2, colour);
  }
  void Circle(double x, double y, double radius) override {
    Add(PlanCall::Circle, x, y, radius, 0, fore);
  }
  void FilledBox(double x1, double y1, double x2, double y2) override {
    Add(PlanCall::FilledBox, x1, y1, x2, y2, fore);
  }
  void Arrow(double x, double y, double length, double bearing_deg) override {
    Add(PlanCall::Arrow, x, y, length, bearing_deg, fore);
  }
  void Label(const PlanLabel& text) override {
    Add(PlanCall::Label, 0, 0, 0, 0, text.colour);
    calls.back().label = text;
  }

  std::vector<RecordedPlanCall> Of(PlanCall kind) const {
    std::vector<RecordedPlanCall> found;
    for (const RecordedPlanCall& call : calls)
      if (call.kind == kind)
        found.push_back(call);
    return found;
  }

  std::vector<RecordedPlanCall> calls;
  uint32_t fore = 0x123456; // what the layers before left
  int style = 3, width = 2;
  int fore_changes = 0, width_changes = 0;

private:
  void Add(PlanCall kind, double x1, double y1, double x2, double y2, uint32_t colour) {
    calls.push_back({kind, x1, y1, x2, y2, colour, style, width, {}});
  }
};

inline double LengthOf(const RecordedPlanCall& segment) {
  return std::hypot(segment.x2 - segment.x1, segment.y2 - segment.y1);
}

} // namespace tessaly::testing

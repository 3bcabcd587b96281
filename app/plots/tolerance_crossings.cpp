/*
 * Finds where a trace crosses fixed uA levels and derives course, width, symmetry and clearances
 * from the crossings. The orbit evaluation collects all crossings outside the clearance sectors
 * first, picks the course among them, and needs the slope there before it can pair the width
 * crossings and tell the 90 Hz side from the 150 Hz side. The level-run evaluation keeps just the
 * first crossing of each level within its angle range. Both fill the result record and then add
 * the strokes that mark their findings.
 */
#include "plots/tolerance_crossings.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tessaly {
namespace {

constexpr float kCourseLevel = 0;
constexpr float kOrbitWidthLevel = 150; // uA
constexpr float kLevelRunWidthLevel = 75;
constexpr float kStructureLevel = 190;
// Fraction standing for "no fraction" when the trace is flat across the level.
constexpr float kFlatCrossing = 500;
constexpr std::size_t kMaxZeroCrossings = 100;
constexpr std::size_t kMaxLevelCrossings = 1000;
constexpr float kNoClearance = 1000; // uA
// Starting value for the narrowest pair, so only pairs less than 1000 degrees apart can be chosen.
constexpr float kNoWidthPair = 1000; // degrees
constexpr float kSectorInnerDeg = 10, kSectorOuterDeg = 35;
constexpr float kLevelRunLowDeg = 1, kLevelRunHighDeg = 4;
constexpr uint8_t kOrbitRun = 3;
constexpr float kClearanceLimit = 150, kClearanceInnerLimit = 175;

struct Point {
  float x = 0, y = 0;
};

// The fraction of the step from prev to cur at which the trace meets `level`, when it does.
std::optional<float> CrossingFraction(Point prev, Point cur, float level) {
  // Both ends count, so a point exactly on the level is found twice, on the step to it and on the
  // step away from it.
  const bool crosses = (prev.y <= level && cur.y >= level) || (prev.y >= level && cur.y <= level);
  if (!crosses)
    return std::nullopt;
  // From 100 to 200 uA the level 150 gives 0.5. Equal ends can only get here when both lie on the
  // level, where the division would be 0 / 0.
  return cur.y == prev.y ? kFlatCrossing : (level - prev.y) / (cur.y - prev.y);
}

// The step is taken as positive, so the position lies between the two points when x rises along
// the trace. A flat crossing lands 500 steps past prev: 2 degrees with a 0.1 degree step gives 52.
float CrossingPosition(Point prev, Point cur, float t) {
  return prev.x + t * std::fabs(cur.x - prev.x);
}

// The ends differ between the sectors: 10 and 35 are outside this one, while -10 and -35 belong to
// the negative one.
bool InPositiveSector(float x) { return kSectorInnerDeg < x && x < kSectorOuterDeg; }
bool InNegativeSector(float x) { return -kSectorOuterDeg <= x && x <= -kSectorInnerDeg; }

// The point is the index of the later end of the step that crosses.
struct Crossing {
  float position = 0;
  int32_t point = 0;
};

struct Clearance {
  float sngValue = kNoClearance;
  float sngAt = 0;
};

} // namespace

CrossingEvaluation EvaluateLocalizerOrbit(const std::vector<float>& sngX,
                                          const std::vector<float>& sngY, int32_t lngCount,
                                          AnalysisResult& udtResult, const SharedState& state,
                                          uint8_t bytSlot) {
  CrossingEvaluation evaluation;
  const RunSettings& run = state.udtRunSettings;
  // Only slot 1 is evaluated. This and the other early returns come before the first write to
  // udtResult.
  if (bytSlot == 0 || bytSlot >= 2 ||
      (state.udtPlotSettings.bytTraceOutput[1] > 1 && run.bytRunType == kOrbitRun &&
       run.bytAnalysisCat != 0))
    return evaluation;
  // The smallest of the count and both lengths, and 0 for a negative count, so the loops stay
  // inside the vectors.
  const int32_t n =
      std::max<int32_t>(0, std::min<int64_t>({lngCount, static_cast<int64_t>(sngX.size()),
                                              static_cast<int64_t>(sngY.size())}));
  if (n == 0)
    return evaluation;

  std::vector<Crossing> zeros;
  std::vector<float> plus, minus;
  // Taking the first y makes the first step flat, so it yields a crossing only if that point lies
  // exactly on a level.
  Point prev{0, sngY[0]};
  for (int32_t i = 0; i < n; ++i) {
    const Point cur{sngX[i], sngY[i]};
    if (!InPositiveSector(cur.x) && !InNegativeSector(cur.x)) {
      if (const auto t = CrossingFraction(prev, cur, kCourseLevel))
        zeros.push_back({CrossingPosition(prev, cur, *t), i});
      // A step that spans both +150 and -150 uA is stored as a plus crossing only.
      if (const auto t = CrossingFraction(prev, cur, kOrbitWidthLevel))
        plus.push_back(CrossingPosition(prev, cur, *t));
      else if (const auto t = CrossingFraction(prev, cur, -kOrbitWidthLevel))
        minus.push_back(CrossingPosition(prev, cur, *t));
      if (zeros.size() > kMaxZeroCrossings || plus.size() > kMaxLevelCrossings ||
          minus.size() > kMaxLevelCrossings)
        return evaluation;
    }
    // Also advances inside the sectors, so the first step out of one starts at its true neighbour.
    prev = cur;
  }

  // The course is the crossing nearest 0 degrees; its neighbours give the slope.
  if (zeros.empty())
    return evaluation;
  Crossing course = zeros.front();
  for (const Crossing& z : zeros)
    if (std::fabs(z.position) < std::fabs(course.position))
      course = z;
  // The slope below reads the points on both sides of the crossing, so the first and last points
  // cannot serve as course.
  if (course.point <= 0 || course.point >= n - 1)
    return evaluation;
  const float c = course.position;
  const int s = sngY[course.point + 1] > sngY[course.point - 1] ? 1 : -1;

  float held = kNoWidthPair, w = 0, a = 0;
  for (const float p : plus) {
    for (const float q : minus) {
      // On a rising course the +150 crossing must lie above the course and the -150 crossing below
      // it; a falling course swaps them. Of the proper pairs the narrowest is held.
      const bool proper_sides = s == 1 ? (p > c && q < c) : (p < c && q > c);
      if (proper_sides && std::fabs(p - q) < held) {
        held = std::fabs(p - q);
        w = p - q;
        a = std::fabs(q);
      }
    }
  }
  // With the course at 0, +150 at 2 and -150 at -3 degrees, the width is 5 and the symmetry 60
  // percent. Without a pair both are 0.
  const float symmetry = w != 0 ? std::fabs((a - c) / w) * 100 : 0;

  // The 90 Hz side lies where the CDI rises to, the 150 Hz side opposite.
  Clearance clr90, clr150;
  for (int32_t i = 0; i < n; ++i) {
    const float x = sngX[i], magnitude = std::fabs(sngY[i]);
    const bool positive = InPositiveSector(x), negative = InNegativeSector(x);
    if (!positive && !negative)
      continue;
    Clearance& sector = (positive == (s == 1)) ? clr90 : clr150;
    // Of equal magnitudes the later point wins. A sector without points keeps 1000 uA at 0
    // degrees.
    if (magnitude <= sector.sngValue)
      sector = {magnitude, x};
  }

  udtResult.sngAvgPathAngle = c;
  udtResult.sngWidth = std::fabs(w);
  udtResult.sngSymmetry = symmetry;
  udtResult.sngClr90 = clr90.sngValue;
  udtResult.sngClr90At = clr90.sngAt;
  udtResult.sngClr150 = clr150.sngValue;
  udtResult.sngClr150At = clr150.sngAt;

  ToleranceStrokes& strokes = evaluation.udtStrokes;
  // The sign of the slope mirrors the limit lines, so that they lie on the side where the trace
  // has their polarity.
  const auto f = static_cast<float>(s);
  AddStroke(strokes, 0, -kClearanceInnerLimit, -kSectorInnerDeg * f, -kClearanceInnerLimit,
            kMarkGrey, kKeepTargetPen);
  AddStroke(strokes, -kSectorOuterDeg * f, -kClearanceLimit, -kSectorInnerDeg * f, -kClearanceLimit,
            kMarkGrey, kKeepTargetPen);
  AddStroke(strokes, 0, kClearanceInnerLimit, kSectorInnerDeg * f, kClearanceInnerLimit, kMarkGrey,
            kKeepTargetPen);
  AddStroke(strokes, kSectorOuterDeg * f, kClearanceLimit, kSectorInnerDeg * f, kClearanceLimit,
            kMarkGrey, kKeepTargetPen);
  AddStroke(strokes, clr150.sngAt, -f * clr150.sngValue, clr150.sngAt, 0, kMarkMagenta,
            kKeepTargetPen);
  AddStroke(strokes, clr90.sngAt, f * clr90.sngValue, clr90.sngAt, 0, kMarkMagenta, kKeepTargetPen);
  evaluation.blnCompleted = true;
  return evaluation;
}

CrossingEvaluation EvaluateGlideSlopeLevelRun(const std::vector<float>& sngX,
                                              const std::vector<float>& sngY, int32_t lngCount,
                                              AnalysisResult& udtResult) {
  CrossingEvaluation evaluation;
  const int32_t n =
      std::max<int32_t>(0, std::min<int64_t>({lngCount, static_cast<int64_t>(sngX.size()),
                                              static_cast<int64_t>(sngY.size())}));
  std::optional<float> x0, x75, xm75, x190;
  float w = 0, symmetry = 0;
  // The high starting y makes a first point inside the angle range count as a crossing of 190 or
  // 75 uA when it already lies at or below that level.
  Point prev{0, kNoClearance};
  for (int32_t i = 0; i < n; ++i) {
    const Point cur{sngX[i], sngY[i]};
    if (kLevelRunLowDeg < cur.x && cur.x < kLevelRunHighDeg) {
      if (!x0)
        if (const auto t = CrossingFraction(prev, cur, kCourseLevel))
          x0 = CrossingPosition(prev, cur, *t);
      // The course position is interpolated, but the width and structure levels take the angle of
      // the point after the crossing. A step that gives the first +75 crossing is not tested for
      // -75.
      const bool gave_x75 = !x75 && CrossingFraction(prev, cur, kLevelRunWidthLevel);
      if (gave_x75)
        x75 = cur.x;
      else if (!xm75 && CrossingFraction(prev, cur, -kLevelRunWidthLevel))
        xm75 = cur.x;
      if (!x190 && CrossingFraction(prev, cur, kStructureLevel))
        x190 = cur.x;
    }
    prev = cur;
    // Angles not yet found count as 0 here. With +75 at 2.6, the course at 3.0 and -75 at 3.6
    // degrees, the width is 1.0 and the symmetry 60 percent.
    w = xm75.value_or(0) - x75.value_or(0);
    if (w != 0)
      symmetry = (xm75.value_or(0) - x0.value_or(0)) / w * 100;
  }

  udtResult.sngAvgPathAngle = x0.value_or(0);
  udtResult.sngWidth = std::fabs(w);
  udtResult.sngSymmetry = std::fabs(symmetry);
  udtResult.sngStructure = std::fabs(x190.value_or(0));

  ToleranceStrokes& strokes = evaluation.udtStrokes;
  // A level that was never crossed gets its stroke at 0 degrees.
  const float minus_x = xm75.value_or(0), plus_x = x75.value_or(0);
  AddStroke(strokes, minus_x, -kLevelRunWidthLevel, minus_x, 0, kMarkGreen, kKeepTargetPen);
  AddStroke(strokes, plus_x, kLevelRunWidthLevel, plus_x, 0, kMarkGreen, kKeepTargetPen);
  AddStroke(strokes, udtResult.sngStructure, kStructureLevel, udtResult.sngStructure, 0,
            kMarkMagenta, kKeepTargetPen);
  evaluation.blnCompleted = true;
  return evaluation;
}

} // namespace tessaly

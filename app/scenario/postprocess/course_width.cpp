/*
 * Computes a course width from the distance to the array and settles it with the user's answer.
 * ProposeCourseWidth records which limit the angle breaks, and AnsweredCourseWidth reads that
 * record, so the proposal has to reach it unchanged.
 */
#include "scenario/postprocess/course_width.h"

#include <cmath>

#include "common/geometry.h"

namespace tessaly {
namespace {

constexpr double kHalfWidthFt = 350;
constexpr double kFeetPerMetre = 3.28083989501;
constexpr double kFeetPerNmi = 6076;
constexpr double kDegreesPerRadian = 57.29577951308238;
constexpr double kNarrowestDeg = 3;
constexpr double kWidestDeg = 6;

double HalfWidthInUnit(uint8_t dist_units) {
  switch (dist_units) {
  case 1:
    return kHalfWidthFt / kFeetPerMetre;
  case 2:
    return kHalfWidthFt / kFeetPerNmi;
  default:
    return kHalfWidthFt;
  }
}

} // namespace

CourseWidthProposal ProposeCourseWidth(double array_x, double point_c_distance, bool offset,
                                       uint8_t dist_units) {
  // With the array at a negative x, point C's distance shortens the path: -12000 and 1000 leave
  // 11000 ft, or 3.64 degrees.
  const double distance = offset ? std::fabs(array_x + point_c_distance) : std::fabs(array_x);
  CourseWidthProposal proposal;
  proposal.width_deg = 2 * AngleOfDelta(distance, HalfWidthInUnit(dist_units)) * kDegreesPerRadian;
  // Capping before the question is chosen means an offset array can only raise BelowThree; 2000 ft
  // gives nearly 20 degrees and becomes 6.
  if (offset && proposal.width_deg > kWidestDeg)
    proposal.width_deg = kWidestDeg;
  // Both comparisons are strict, so exactly 3 or 6 degrees raises no question.
  if (proposal.width_deg < kNarrowestDeg)
    proposal.question = CourseWidthQuestion::BelowThree;
  else if (proposal.width_deg > kWidestDeg)
    proposal.question = CourseWidthQuestion::AboveSix;
  return proposal;
}

double AnsweredCourseWidth(const CourseWidthProposal& proposal, bool yes) {
  if (!yes)
    return proposal.width_deg;
  switch (proposal.question) {
  case CourseWidthQuestion::BelowThree:
    return kNarrowestDeg;
  case CourseWidthQuestion::AboveSix:
    return kWidestDeg;
  case CourseWidthQuestion::None:
    break;
  }
  return proposal.width_deg;
}

} // namespace tessaly

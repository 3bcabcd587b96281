// The course width the "Calc" button proposes for the current trace: the angle that a
// 350 ft half-width subtends at the array, seen from the threshold (or, for an offset
// localizer, from the approach's point C), doubled.
#pragma once

#include <cstdint>

namespace tessaly {

// What the user is asked before the proposal is written.
enum class CourseWidthQuestion { None, BelowThree, AboveSix };

struct CourseWidthProposal {
  double width_deg = 0;
  CourseWidthQuestion question = CourseWidthQuestion::None;
};

// `array_x` and `point_c_distance` in the display length unit `dist_units` (0 ft, 1 m,
// 2 nmi). An offset localizer's width above 6 degrees becomes 6 without a question.
CourseWidthProposal ProposeCourseWidth(double array_x, double point_c_distance, bool offset,
                                       uint8_t dist_units);

// The width a question's answer leaves: the limit for Yes, the proposal for No.
double AnsweredCourseWidth(const CourseWidthProposal& proposal, bool yes);

} // namespace tessaly

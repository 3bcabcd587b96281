/*
 * Checks the width and question proposed for a table of array distances, then the width that Yes
 * and No leave. The cases fall below, between and above the two limits, with and without an
 * offset.
 */
#include "scenario/postprocess/course_width.h"

#include <gtest/gtest.h>

#include "common/number_text.h"

namespace tessaly {
namespace {

TEST(CourseWidthTest, ProposalAndQuestionFollowTheArrayDistance) {
  struct Case {
    double array_x;
    double point_c;
    bool offset;
    uint8_t units;
    // Held as text because the computed width is compared after formatting to two decimals.
    const char* width;
    CourseWidthQuestion question;
  };
  constexpr Case kCases[] = {
      {-11000, 0, false, 0, "3.64", CourseWidthQuestion::None},
      {-5000, 0, false, 0, "8.01", CourseWidthQuestion::AboveSix},
      {-14000, 0, false, 0, "2.86", CourseWidthQuestion::BelowThree},
      // The same 11000 ft written in metres and in nautical miles.
      {-3352.8, 0, false, 1, "3.64", CourseWidthQuestion::None},
      {-11000.0 / 6076, 0, false, 2, "3.64", CourseWidthQuestion::None},
      // An offset array is seen from point C; above 6 degrees it is cut without asking.
      {-12000, 1000, true, 0, "3.64", CourseWidthQuestion::None},
      {-2000, 0, true, 0, "6.00", CourseWidthQuestion::None},
      {-15000, 1000, true, 0, "2.86", CourseWidthQuestion::BelowThree},
  };
  for (const Case& c : kCases) {
    // Each row has a different array_x, so the trace identifies the failing one.
    SCOPED_TRACE(c.array_x);
    const CourseWidthProposal proposal =
        ProposeCourseWidth(c.array_x, c.point_c, c.offset, c.units);
    EXPECT_EQ(FormatWithPattern(proposal.width_deg, "#0.00"), c.width);
    EXPECT_EQ(proposal.question, c.question);
  }
}

TEST(CourseWidthTest, YesTakesTheLimitAndNoKeepsTheProposal) {
  const CourseWidthProposal wide = ProposeCourseWidth(-5000, 0, false, 0);
  // Yes returns the limit constant itself, so exact equality holds; No returns the unrounded
  // angle, which is therefore compared as formatted text.
  EXPECT_EQ(AnsweredCourseWidth(wide, true), 6.0);
  EXPECT_EQ(FormatWithPattern(AnsweredCourseWidth(wide, false), "#0.00"), "8.01");
  // 14000 ft subtends 2.86 degrees, so this proposal carries BelowThree and Yes raises it to 3.
  const CourseWidthProposal narrow = ProposeCourseWidth(-14000, 0, false, 0);
  EXPECT_EQ(AnsweredCourseWidth(narrow, true), 3.0);
  EXPECT_EQ(FormatWithPattern(AnsweredCourseWidth(narrow, false), "#0.00"), "2.86");
}

} // namespace
} // namespace tessaly

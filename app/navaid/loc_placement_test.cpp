#include "navaid/loc_placement.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/number_text.h"

namespace tessaly {
namespace {

TEST(SetbackOfArrayX, ServesBothWaysAndShowsAnArrayAtTheStopEndAsZero) {
  struct Case {
    double from, runway_length_ft, expected;
  };
  constexpr Case kCases[] = {
      {-11000, 10000, 1000},  // array X 1000 ft beyond the stop end of a 10000 ft runway
      {1000, 10000, -11000},  // and back: setback 1000 ft is array X -11000 ft
      {-7706, 7706, 0},       // an array on the stop end
      {-10500.5, 10000, 500.5},
  };
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.from);
    const double value = SetbackOfArrayX(c.from, c.runway_length_ft);
    EXPECT_EQ(value, c.expected);
    EXPECT_FALSE(std::signbit(value) && value == 0) << "a zero setback must not show as -0";
    EXPECT_EQ(SetbackOfArrayX(value, c.runway_length_ft), c.from);
  }
  EXPECT_EQ(FormatWithPattern(SetbackOfArrayX(-7706, 7706), "0.00"), "0.00");
}

} // namespace
} // namespace tessaly

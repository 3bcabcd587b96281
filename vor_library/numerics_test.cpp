/*
 * Checks the special functions against tabulated values, placing arguments on and beside the
 * points where each routine changes formula, since a wrong coefficient or comparison shows there
 * as a jump. Other cases pin down exact properties, such as odd symmetry, the result for NaN and
 * the choice made on a tie.
 */
#include "numerics.h"

#include <cmath>

#include <gtest/gtest.h>

namespace orvest {
namespace {

TEST(Sinc, QuotientAwayFromZeroAndSeriesNearIt) {
  EXPECT_EQ(sinc(0.0), 1.0);
  // 0.00005 lies below the switch and takes the series; 0.0001 in the next check is the switch
  // itself and must take the quotient.
  EXPECT_DOUBLE_EQ(sinc(0.00005), 1.0 - 0.00005 * 0.00005 / 6.0);
  EXPECT_DOUBLE_EQ(sinc(0.0001), std::sin(0.0001) / 0.0001);
  EXPECT_DOUBLE_EQ(sinc(-2.0), std::sin(2.0) / 2.0);
}

// C(x) = integral from 0 to x of cos(t) / sqrt(2 pi t) dt, S(x) likewise with sin;
// the routine takes z with x = z * z.
TEST(FresnelIntegrals, MatchReferenceValuesOnBothSidesOfTheSeriesSwitch) {
  struct Case {
    double x, c, s;
  };
  // 3.99 uses the polynomials in x/4, while 4.0 and 4.01 use those in 4/x. The root of 4.0 is
  // exact, so that case lands precisely on the switch.
  constexpr Case kCases[] = {
      {0.25, 0.3964560954, 0.0330970688}, {1.0, 0.7217059243, 0.2475582877},
      {2.0, 0.7533023755, 0.5628489062},  {3.99, 0.3695051551, 0.6436227333},
      {4.0, 0.36819298, 0.64211874},      {4.01, 0.3668975232, 0.6406035870},
      {10.0, 0.4369639527, 0.6084362591}, {37.5, 0.4862716126, 0.4363453416},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.x);
    const FresnelPair result = fresnel_integrals(std::sqrt(c.x));
    EXPECT_NEAR(result.c, c.c, 5e-9);
    EXPECT_NEAR(result.s, c.s, 5e-9);
  }
}

TEST(FresnelIntegrals, ZeroOrNegativeArgumentGivesZeroAndLargeTendsToOneHalf) {
  for (const double z : {0.0, -1.0, std::nan("")}) {
    SCOPED_TRACE(z);
    const FresnelPair result = fresnel_integrals(z);
    EXPECT_EQ(result.c, 0.0);
    EXPECT_EQ(result.s, 0.0);
  }
  // The remaining oscillation is about 1/(z * sqrt(2 pi)), here 0.0004, which is why 1e-3 is
  // enough.
  const FresnelPair far = fresnel_integrals(1000.0);
  EXPECT_NEAR(far.c, 0.5, 1e-3);
  EXPECT_NEAR(far.s, 0.5, 1e-3);
}

TEST(BesselJ1, MatchesReferenceValuesOfBothForms) {
  struct Case {
    double x, j1;
  };
  constexpr Case kCases[] = {
      {0.0, 0.0},
      {0.5, 0.242268457675},
      {1.0, 0.440050585745},
      {2.5, 0.497094102464},
      {7.9, 0.219179399922},
      {8.0, 0.234636346854},
      {10.0, 0.0434727461689},
      {20.0, 0.0668331241759},
      {-3.0, -0.339058958526},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.x);
    EXPECT_NEAR(bessel_j1(c.x), c.j1, 1e-8);
  }
}

TEST(BesselJ1, IsOdd) {
  for (const double x : {0.3, 5.0, 8.0, 15.5}) {
    SCOPED_TRACE(x);
    // Exact equality holds because both forms change only the sign: 0.3 and 5.0 take the rational
    // form, 8.0 and 15.5 the asymptotic one.
    EXPECT_EQ(bessel_j1(-x), -bessel_j1(x));
  }
}

TEST(HankelH0Second, IsJ0MinusJY0OnBothSidesOfThree) {
  struct Case {
    double x, j0, y0;
  };
  constexpr Case kCases[] = {
      {0.1, 0.997501562066, -1.53423865135},        {1.0, 0.765197686558, 0.0882569642157},
      {2.5, -0.0483837764682, 0.498070359615},      {3.0, -0.260051954902, 0.376850010013},
      {3.0000001, -0.260051988808, 0.376849977545}, {5.0, -0.177596771314, -0.308517625249},
      {20.0, 0.167024664341, 0.0626405968094},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.x);
    const Complex h = hankel_h0_2(c.x);
    // Abramowitz and Stegun give 5e-8 as the bound of their approximations.
    EXPECT_NEAR(h.re, c.j0, 5e-8);
    EXPECT_NEAR(h.im, -c.y0, 5e-8);
  }
}

TEST(MaxOf, ReturnsTheFirstArgumentOnATie) {
  EXPECT_EQ(max_of(2.0, 1.0), 2.0);
  EXPECT_EQ(max_of(1.0, 2.0), 2.0);
  // +0 and -0 compare equal: the first argument is returned.
  EXPECT_TRUE(std::signbit(max_of(-0.0, 0.0)));
  // EXPECT_EQ cannot tell the two zeros apart, so the sign bit shows which argument came back.
  EXPECT_FALSE(std::signbit(max_of(0.0, -0.0)));
}

} // namespace
} // namespace orvest

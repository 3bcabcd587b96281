/*
 * Checks the quadrature rules against integrals known in closed form. Two tests look at the tables
 * themselves, their node order, weights and choice of order, and the rest run gauss_legendre on
 * complex-valued functions. The table loops take their orders from gauss_legendre_orders(), so an
 * order added there is tested without a change here.
 */
#include "gauss_legendre.h"

#include <cmath>

#include <gtest/gtest.h>

namespace orvest {
namespace {

// x^k with a phase, so that both parts of the complex sum are exercised.
Complex monomial(double x, int k) { return Complex{std::pow(x, k), -0.5 * std::pow(x, k)}; }

// Integral of x^k over [a, b].
double exact_monomial_integral(double a, double b, int k) {
  // For x^7 on [1, 3] this is (3^8 - 1) / 8 = 6560 / 8 = 820. A k of -1 would divide by zero.
  return (std::pow(b, k + 1) - std::pow(a, k + 1)) / (k + 1);
}

TEST(GaussLegendre, EveryRuleIntegratesPolynomialsUpToDegreeTwoNMinusOneExactly) {
  for (const int order : gauss_legendre_orders()) {
    const GaussRule rule = gauss_legendre_rule(order);
    ASSERT_EQ(rule.order, order);
    // Only the positive half of the symmetric nodes is stored, so order 4 has two entries.
    ASSERT_EQ(rule.positive_nodes.size(), static_cast<std::size_t>(order / 2));
    for (int k = 0; k <= 2 * order - 1; ++k) {
      SCOPED_TRACE(testing::Message() << "order " << order << ", degree " << k);
      // On [-1, 1]: odd powers vanish by symmetry, even ones give 2 / (k + 1).
      const Complex result =
          gauss_legendre([k](double x) { return monomial(x, k); }, -1.0, 1.0, order);
      const double exact = k % 2 == 0 ? 2.0 / (k + 1) : 0.0;
      // The tolerance grows with the order because rounding errors add up over the nodes.
      EXPECT_NEAR(result.re, exact, 2e-14 * order);
      EXPECT_NEAR(result.im, -0.5 * exact, 2e-14 * order);
    }
  }
}

TEST(GaussLegendre, NodesAreOrderedOutermostFirstAndWeightsSumToTwo) {
  for (const int order : gauss_legendre_orders()) {
    SCOPED_TRACE(order);
    const GaussRule rule = gauss_legendre_rule(order);
    double weight_sum = 0.0;
    double previous = 1.0;
    for (const GaussNode& node : rule.positive_nodes) {
      EXPECT_LT(node.abscissa, previous);
      EXPECT_GT(node.abscissa, 0.0);
      previous = node.abscissa;
      // Each stored node stands for the pair +x and -x, hence the factor 2. The sum is the length
      // of [-1, 1].
      weight_sum += 2.0 * node.weight;
    }
    EXPECT_NEAR(weight_sum, 2.0, 1e-13);
  }
}

TEST(GaussLegendre, MapsTheIntervalOntoTheRule) {
  // Degree 7 on [1, 3] with the 4-point rule.
  const Complex result = gauss_legendre([](double x) { return monomial(x, 7); }, 1.0, 3.0, 4);
  // Degree 7 is the highest that 4 points integrate exactly.
  EXPECT_NEAR(result.re, exact_monomial_integral(1.0, 3.0, 7), 1e-10);
  // Reversed limits change the sign.
  const Complex reversed = gauss_legendre([](double x) { return monomial(x, 7); }, 3.0, 1.0, 4);
  EXPECT_NEAR(reversed.re, -result.re, 1e-10);
}

TEST(GaussLegendre, ChoosesTheSmallestOrderNotBelowTheRequest) {
  struct Case {
    int requested, order;
  };
  // Requests below 2 are raised to 2, and 1000 is held at 512.
  constexpr Case kCases[] = {{-5, 2},  {0, 2},   {2, 2},     {3, 4},     {9, 10},    {13, 16},
                             {32, 32}, {33, 64}, {256, 256}, {257, 512}, {512, 512}, {1000, 512}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.requested);
    EXPECT_EQ(gauss_legendre_rule(c.requested).order, c.order);
  }
}

TEST(GaussLegendre, OneNodeIsTheMidpointRule) {
  int evaluations = 0;
  const Complex result = gauss_legendre(
      [&evaluations](double x) {
        ++evaluations;
        return Complex{x * x, 0.0};
      },
      0.0, 2.0, 1);
  // A 2-point rule would evaluate twice and give the exact 8/3 instead of 2.
  EXPECT_EQ(evaluations, 1);
  EXPECT_EQ(result.re, 2.0); // f(1) x 2
}

} // namespace
} // namespace orvest

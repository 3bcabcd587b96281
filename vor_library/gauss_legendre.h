// Fixed-order Gauss-Legendre quadrature of complex functions, for the surface integrals
// of the scatterer models. The caller chooses the number of nodes; the rule taken is the
// smallest tabulated order that is not smaller.
#pragma once

#include <cstddef>
#include <span>

#include "complex.h"

namespace orvest {

struct GaussNode {
  double abscissa = 0.0; // positive node on [-1, 1]; its mirror image is implied
  double weight = 0.0;
};

struct GaussRule {
  int order = 0;
  std::span<const GaussNode> positive_nodes; // order / 2 nodes, outermost first
};

// The tabulated orders 2, 4, 8, 10, 12, 16, 24, 32, 64, 128, 256 and 512.
std::span<const int> gauss_legendre_orders();

// The rule used for a request of `n` nodes (n <= 0 takes the 2-point rule, n > 256 the
// 512-point rule). Not meaningful for n == 1, which gauss_legendre takes as the midpoint.
GaussRule gauss_legendre_rule(int n);

// The rule's sum over [a, b] built from the symmetric node pairs: pair_sum(i, lower, upper)
// returns f(lower) + f(upper) for the i-th stored pair (outermost first). A caller that
// has tabulated its integrand at the nodes beforehand looks the values up by i. n > 1.
template <class PairSum>
Complex gauss_legendre_pairs(PairSum&& pair_sum, double a, double b, int n) {
  const double middle = (a + b) * 0.5;
  const double width = b - a;
  const GaussRule rule = gauss_legendre_rule(n);
  Complex sum{0.0, 0.0};
  for (std::size_t i = 0; i < rule.positive_nodes.size(); ++i) {
    const GaussNode& node = rule.positive_nodes[i];
    const double offset = width * node.abscissa * 0.5;
    sum += pair_sum(i, middle - offset, middle + offset) * node.weight;
  }
  return sum * 0.5 * width;
}

// Integral of f(t) from a to b with about n nodes; n == 1 is the midpoint rule.
template <class Function> Complex gauss_legendre(Function&& f, double a, double b, int n) {
  if (n == 1)
    return f((a + b) * 0.5) * (b - a);
  return gauss_legendre_pairs(
      [&f](std::size_t, double lower, double upper) { return f(lower) + f(upper); }, a, b, n);
}

} // namespace orvest

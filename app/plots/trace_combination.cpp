/*
 * Combines a trace with a baseline by building a separate point list and copying it over the
 * baseline only at the end, so both inputs stay readable during the work. The two-way form
 * resamples each trace at the other's X values, merges the two lists and sorts them; the one-way
 * form walks trace 1 and places baseline points along it. The sorts and the angle fold work in
 * place on the caller's arrays.
 */
#include "plots/trace_combination.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "common/platform_hooks.h"

namespace tessaly {

namespace {

// Counts points without the unused element 0, so a result of exactly 10000 points is still stored.
constexpr std::size_t kOneWayCapacity = 10000;

std::size_t At(int32_t index) { return static_cast<std::size_t>(index); }

// A list of points, 1-based like the traces it becomes.
struct PointList {
  // The placeholder at index 0 makes the first Add land at index 1; Count leaves it out.
  std::vector<float> x{0.0f};
  std::vector<float> y{0.0f};

  int32_t Count() const { return static_cast<int32_t>(x.size()) - 1; }
  void Add(float px, float py) {
    x.push_back(px);
    y.push_back(py);
  }
};

float Sign(uint8_t bytMode) { return bytMode == 1 ? 1.0f : -1.0f; }

// Trace value at x on segment j (from X(j) down to X(j+1)); 0 on a segment of no width.
float Interpolate(const std::vector<float>& sngX, const std::vector<float>& sngY, int32_t j,
                  float x) {
  // With descending X both the width and the offset of x are negative, so the fraction is
  // positive: between (9, 2) and (7, 4), x = 8 gives 2 + 2 * -1 / -2 = 3.
  const float width = sngX[At(j + 1)] - sngX[At(j)];
  if (width == 0.0f)
    return 0.0f;
  return static_cast<float>(double{sngY[At(j)]} + (double{sngY[At(j + 1)]} - sngY[At(j)]) *
                                                      (double{x} - sngX[At(j)]) / width);
}

// Adds, for each point of `from`, its value combined with `onto` resampled at its X. The
// first segment of `onto` also takes every X above it, at its first value; a point below the
// last X of `onto` (or any point when `onto` has a single point) adds nothing. `onto_first`
// says whether `onto` is the first operand of the sum.
void ResampleOnto(const std::vector<float>& from_x, const std::vector<float>& from_y,
                  int32_t from_count, const std::vector<float>& onto_x,
                  const std::vector<float>& onto_y, int32_t onto_count, bool onto_first, float sign,
                  PointList& out) {
  for (int32_t i = 1; i <= from_count; ++i) {
    const float x = from_x[At(i)];
    // The first segment holding x ends the search, so an X on the border of two segments adds one
    // point, not two.
    for (int32_t j = 1; j <= onto_count - 1; ++j) {
      float value = 0.0f;
      if (j == 1 && x > onto_x[1])
        value = onto_y[1];
      else if (onto_x[At(j + 1)] <= x && x <= onto_x[At(j)])
        value = Interpolate(onto_x, onto_y, j, x);
      else
        continue;
      const float own = from_y[At(i)];
      // Trace 1 stays the left operand in both passes; in a subtraction the order decides the
      // sign.
      out.Add(x, onto_first ? value + sign * own : own + sign * value);
      break;
    }
  }
}

// Replaces trace 2 with the list, growing its arrays when the list is longer.
void StoreResult(const PointList& result, std::vector<float>& sngX2, std::vector<float>& sngY2,
                 int32_t& lngCount2) {
  const std::size_t needed = result.x.size();
  if (sngX2.size() < needed)
    sngX2.resize(needed);
  if (sngY2.size() < needed)
    sngY2.resize(needed);
  // The arrays never shrink here, so elements past the new count keep old values and readers must
  // stop at lngCount2.
  for (std::size_t k = 1; k < needed; ++k) {
    sngX2[k] = result.x[k];
    sngY2[k] = result.y[k];
  }
  lngCount2 = result.Count();
}

void SwapEntries(std::vector<float>& keys, std::vector<float>& values, std::size_t a,
                 std::size_t b) {
  std::swap(keys[a], keys[b]);
  std::swap(values[a], values[b]);
}

} // namespace

void CombineTracesTwoWay(const std::vector<float>& sngX1, const std::vector<float>& sngY1,
                         int32_t lngCount1, std::vector<float>& sngX2, std::vector<float>& sngY2,
                         int32_t& lngCount2, uint8_t bytMode) {
  if (lngCount1 <= 0 || lngCount2 <= 0)
    return;
  const float sign = Sign(bytMode);
  PointList pass1, merged;
  ResampleOnto(sngX1, sngY1, lngCount1, sngX2, sngY2, lngCount2, false, sign, pass1);
  ResampleOnto(sngX2, sngY2, lngCount2, sngX1, sngY1, lngCount1, true, sign, merged);
  // Fixed before trace 1's points are appended, so these are compared, by exact equality, with
  // trace 2's pass and not with each other.
  const int32_t pass2_count = merged.Count();
  for (int32_t a = 1; a <= pass1.Count(); ++a) {
    bool known = false;
    for (int32_t b = 1; b <= pass2_count && !known; ++b)
      known = merged.x[At(b)] == pass1.x[At(a)];
    if (!known)
      merged.Add(pass1.x[At(a)], pass1.y[At(a)]);
  }
  // The result comes out ascending although the inputs must be descending, so it has to be
  // reversed before it can serve as an input again.
  if (merged.Count() > 0)
    QuickSortPairs(merged.x, merged.y, 1, merged.Count());
  StoreResult(merged, sngX2, sngY2, lngCount2);
}

void CombineTracesOneWay(const std::vector<float>& sngX1, const std::vector<float>& sngY1,
                         int32_t lngCount1, std::vector<float>& sngX2, std::vector<float>& sngY2,
                         int32_t& lngCount2, uint8_t bytMode) {
  if (lngCount1 <= 0 || lngCount2 <= 0)
    return;
  const float sign = Sign(bytMode);
  // A one-point trace gives last = 0: the walk does nothing and the stored result is empty.
  const int32_t last = lngCount1 - 1;
  PointList result;
  for (int32_t i = 1; i <= last; ++i) {
    const float x1 = sngX1[At(i)];
    const float y1 = sngY1[At(i)];
    const int32_t before = result.Count();
    // For a two-point trace the first point is also the last one walked; it is then treated as the
    // upper end only.
    if (i == 1 || i == last) {
      // Baseline points beyond an end of the walk take the end point's value.
      for (int32_t j = 1; j <= lngCount2; ++j) {
        const float x2 = sngX2[At(j)];
        if (i == 1 ? x2 > x1 : x2 < x1)
          result.Add(x2, y1 + sign * sngY2[At(j)]);
      }
    } else {
      for (int32_t j = 1; j <= lngCount2; ++j) {
        const float x2 = sngX2[At(j)];
        const float y2 = sngY2[At(j)];
        // Above 16, neighbouring floats lie further apart than this tolerance, so there only equal
        // X values match.
        if (std::fabs(x1 - x2) < 1e-6f) {
          result.Add(x1, y1 + sign * y2);
          break;
        }
        // The trace point goes in unchanged and the baseline point after it: with (8, 1), (6, 1)
        // and a baseline point (7, 0.5) added, the list gets (8, 1) and (7, 1.5).
        if (sngX1[At(i + 1)] < x2 && x2 < x1) {
          result.Add(x1, y1);
          result.Add(x2, Interpolate(sngX1, sngY1, i, x2) + sign * y2);
          break;
        }
      }
    }
    // A trace point is kept bare when its step added nothing; an end point with baseline points
    // beyond it is thus replaced by them.
    if (result.Count() == before)
      result.Add(x1, y1);
    // Returning before StoreResult is what leaves trace 2 and its count untouched.
    if (static_cast<std::size_t>(result.Count()) > kOneWayCapacity) {
      ShowPlatformMessageBox(kTraceArithmeticError);
      return;
    }
  }
  StoreResult(result, sngX2, sngY2, lngCount2);
}

void QuickSortPairs(std::vector<float>& sngKeys, std::vector<float>& sngValues, int32_t intLo,
                    int32_t intHi) {
  while (intLo < intHi) {
    int32_t lo = intLo;
    int32_t hi = intHi;
    const float pivot = sngKeys[At(intLo)];
    while (lo < hi) {
      while (sngKeys[At(hi)] >= pivot && lo < hi)
        --hi;
      if (lo != hi) {
        SwapEntries(sngKeys, sngValues, At(lo), At(hi));
        ++lo;
      }
      while (sngKeys[At(lo)] <= pivot && lo < hi)
        ++lo;
      if (lo != hi) {
        SwapEntries(sngKeys, sngValues, At(lo), At(hi));
        --hi;
      }
    }
    // The swaps carry the pivot to where the scans meet, its final place: 5, -1, 5, 2, 9 becomes
    // 2, -1, 5, 5, 9 with lo at the fourth key.
    sngKeys[At(lo)] = pivot;
    const int32_t mid = lo;
    // Looping on the larger part while recursing into the other, at most half as long, bounds the
    // depth by about log2 of the length.
    if (mid - intLo < intHi - mid) {
      QuickSortPairs(sngKeys, sngValues, intLo, mid - 1);
      intLo = mid + 1;
    } else {
      QuickSortPairs(sngKeys, sngValues, mid + 1, intHi);
      intHi = mid - 1;
    }
  }
}

void HeapSiftDown(std::vector<float>& sngKeys, std::vector<float>& sngValues, int32_t lngNode,
                  int32_t lngLower, int32_t lngLast) {
  for (;;) {
    // The left child for a heap rooted at lngLower; with a root at 1 this is 2 * lngNode, and the
    // right child follows it.
    int32_t child = 2 * lngNode - lngLower + 1;
    if (child > lngLast)
      return;
    if (child < lngLast && sngKeys[At(child + 1)] > sngKeys[At(child)])
      ++child;
    if (sngKeys[At(lngNode)] > sngKeys[At(child)])
      return;
    SwapEntries(sngKeys, sngValues, At(lngNode), At(child));
    lngNode = child;
  }
}

void HeapSortPairs(std::vector<float>& sngKeys, std::vector<float>& sngValues) {
  const int32_t lower = 1;
  // An empty vector gives -1 and returns below. Spare elements past a trace's count would be
  // sorted too, so such arrays need QuickSortPairs with bounds.
  const auto upper = static_cast<int32_t>(sngKeys.size()) - 1;
  if (upper < lower)
    return;
  // Nodes past the middle have no children; going backwards, both subtrees of a node are already
  // heaps when it is sifted.
  for (int32_t node = (lower + upper) / 2; node >= lower; --node)
    HeapSiftDown(sngKeys, sngValues, node, lower, upper);
  // The largest remaining key moves to the end and leaves the heap, which shrinks by one each
  // round.
  for (int32_t last = upper; last >= lower + 1; --last) {
    SwapEntries(sngKeys, sngValues, At(lower), At(last));
    HeapSiftDown(sngKeys, sngValues, lower, lower, last - 1);
  }
}

// One turn at most is taken off: 540 becomes 180, but 900 would stay at 540.
void WrapAngles180(std::vector<float>& sngValues, int32_t lngCount) {
  for (int32_t i = 1; i <= lngCount; ++i)
    if (sngValues[At(i)] > 180.0f)
      sngValues[At(i)] -= 360.0f;
}

} // namespace tessaly

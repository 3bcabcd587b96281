// Arithmetic on traces held as X and Y arrays of single precision: a trace combined with a
// baseline (added or subtracted), key-and-value sorts, and angles folded into -180..180.
// The trace arrays are 1-based: element 0 is never read or written, point i is element i.
#pragma once

#include <cstdint>
#include <vector>

namespace tessaly {

// The box shown when a combination cannot be made.
inline constexpr const char* kTraceArithmeticError = "Error In Trace Addition/Subtraction";

// Both combinations expect the X values of both traces in descending order. bytMode 1 adds
// trace 2 to trace 1, any other value subtracts it. The result replaces trace 2 (its arrays
// grow when needed) and lngCount2 becomes its count; trace 1 stays as it is. A count of 0
// on either side combines nothing.
//
// Two-way: each trace resampled at the other's X values (trace 2 holds its first value above
// its first X); both X grids merged, an X of trace 1 that trace 2 also has taken once with
// trace 2's pass, sorted by X ascending.
void CombineTracesTwoWay(const std::vector<float>& sngX1, const std::vector<float>& sngY1,
                         int32_t lngCount1, std::vector<float>& sngX2, std::vector<float>& sngY2,
                         int32_t& lngCount2, uint8_t bytMode);
// One-way: trace 1's own points (its last one excepted) with the baseline points inserted
// where they fall, in trace 1's order; baseline points beyond either end take the value of
// the end point. A result past 10000 points shows kTraceArithmeticError and leaves trace 2.
void CombineTracesOneWay(const std::vector<float>& sngX1, const std::vector<float>& sngY1,
                         int32_t lngCount1, std::vector<float>& sngX2, std::vector<float>& sngY2,
                         int32_t& lngCount2, uint8_t bytMode);

// Sorts sngKeys[intLo..intHi] ascending, moving sngValues in step. Equal keys keep no
// particular order. Recursion goes into the smaller part only, so ordered input of any
// length sorts without deep recursion.
void QuickSortPairs(std::vector<float>& sngKeys, std::vector<float>& sngValues, int32_t intLo,
                    int32_t intHi);

// Sorts the whole of sngKeys, elements 1 to the last, ascending (a max-heap, not stable),
// moving sngValues, which must be at least as long, in step.
void HeapSortPairs(std::vector<float>& sngKeys, std::vector<float>& sngValues);
// One sift-down of the heap whose root is at lngLower and whose last element is lngLast.
void HeapSiftDown(std::vector<float>& sngKeys, std::vector<float>& sngValues, int32_t lngNode,
                  int32_t lngLower, int32_t lngLast);

// values[1..lngCount] above 180 lose 360; nothing is done below -180.
void WrapAngles180(std::vector<float>& sngValues, int32_t lngCount);

} // namespace tessaly

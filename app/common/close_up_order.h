// Drawing order of the scatterer editor's close-up view. Painter's algorithm: the items
// farthest from the eye are drawn first, so nearer faces cover them; marked items (the
// subtracted ones) are drawn after all others so they stay visible on top.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace tessaly {

// Reorders records 1 to `count` of `records` (records[0] is record 1). `key` gives a
// record's sort key (its eye distance) and `marker` its mark (exactly 1.0 marks it).
// Unmarked records end in descending order of key, marked records behind them. There is
// one order only, so every mode sorts the same way; a count beyond the records is cut to
// them.
template <typename Record, typename KeyOf, typename MarkerOf>
void SortRecordArray(std::span<Record> records, uint8_t count, uint8_t /*mode*/, KeyOf key,
                     MarkerOf marker) {
  const std::size_t n = count < records.size() ? count : records.size();
  auto marked = [&](const Record& record) { return static_cast<double>(marker(record)) == 1.0; };
  for (std::size_t pass = 0; pass < n; ++pass) {
    for (std::size_t j = 0; j + 1 < n; ++j) {
      Record& here = records[j];
      Record& next = records[j + 1];
      const double key_here = key(here);
      const double key_next = key(next);
      const bool exchange = (key_next >= key_here && !marked(next)) ||
                            (marked(here) && (key_next < key_here || marked(next)));
      if (exchange)
        std::swap(here, next);
    }
  }
}

} // namespace tessaly

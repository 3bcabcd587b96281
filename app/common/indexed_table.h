// Fixed tables of the shared records keep the index ranges the program uses (element
// tables 0 to 49, traces 1 to 4, catalogues 1 to 50); an index outside the range raises
// the subscript error instead of touching memory beyond the table.
#pragma once

#include <array>
#include <cstddef>

#include "common/run_time_error.h"

namespace tessaly {

template <typename T, int Lo, int Hi> class IndexedTable {
  static_assert(Hi >= Lo, "a table holds at least one entry");

public:
  static constexpr int kLower = Lo;
  static constexpr int kUpper = Hi;

  T& operator[](int index) { return values_[Offset(index)]; }
  const T& operator[](int index) const { return values_[Offset(index)]; }
  void Fill(const T& value) { values_.fill(value); }
  bool operator==(const IndexedTable&) const = default;

private:
  static std::size_t Offset(int index) {
    if (index < Lo || index > Hi)
      RaiseRunTimeError(kErrSubscriptOutOfRange);
    return static_cast<std::size_t>(index - Lo);
  }
  std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> values_{};
};

} // namespace tessaly

// An array of a segment's per-point values held in blocks of 65536 elements. A segment can
// have millions of points: its storage is taken block by block with a stop request
// tested between blocks, and no single allocation of hundreds of megabytes (slow to map
// and to release under the address sanitizer) holds up a stop.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace orvest {

template <class T> class BlockArray {
public:
  static constexpr std::size_t kBlockShift = 16;
  static constexpr std::size_t kBlockSize = std::size_t{1} << kBlockShift;

  // Holds `count` elements, allocating the missing blocks one at a time, each
  // value-initialised. False, with the size unchanged, when the stop request came first.
  // Blocks of an earlier, larger size are kept for the next segment.
  bool resize(std::size_t count, const std::atomic<bool>& stop_requested) {
    const std::size_t block_count = (count + kBlockSize - 1) >> kBlockShift;
    while (blocks_.size() < block_count) {
      if (stop_requested.load(std::memory_order_relaxed))
        return false;
      blocks_.push_back(std::make_unique<T[]>(kBlockSize));
    }
    size_ = count;
    return true;
  }

  std::size_t size() const { return size_; }
  T& operator[](std::size_t index) { return blocks_[index >> kBlockShift][index & kIndexMask]; }
  const T& operator[](std::size_t index) const {
    return blocks_[index >> kBlockShift][index & kIndexMask];
  }

private:
  static constexpr std::size_t kIndexMask = kBlockSize - 1;

  std::vector<std::unique_ptr<T[]>> blocks_;
  std::size_t size_ = 0;
};

} // namespace orvest

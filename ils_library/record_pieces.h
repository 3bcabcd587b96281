// The memory form of a per-point work store: the records in pieces of a few megabytes
// rather than one block. A block of gigabytes is taken (and, under a sanitizer, marked
// usable) in one call that no stop can interrupt; pieces are taken one at a time with a
// look at the stop flag between two, and a long path's store is freed piece by piece.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace lanvik {

// Sizes a piece without writing to it: its pages are first touched by whoever fills the
// records, so a large store is faulted in and written by all the run's threads rather
// than by the run's own thread before they start. Only for plain records, which need no
// construction.
template <typename T> struct UnsetRecordAllocator : std::allocator<T> {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
  template <typename U> struct rebind { using other = UnsetRecordAllocator<U>; };
  UnsetRecordAllocator() = default;
  template <typename U> UnsetRecordAllocator(const UnsetRecordAllocator<U>&) noexcept {}
  template <typename U, typename... Args> void construct(U* at, Args&&... args) {
    if constexpr (sizeof...(Args) > 0)
      ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};

template <typename Record> class RecordPieces {
public:
  static constexpr std::size_t PIECE_RECORDS = 1u << 16;

  enum class Taken { Ok, NoMemory, Stopped };

  // Takes room for `count` records: zeroed records when `zeroed`, else unset records that
  // append() sets in order or the caller sets in place through piece(), in any order.
  // Nothing is kept after NoMemory or Stopped.
  Taken take(std::size_t count, bool zeroed, const std::atomic<bool>* stop) {
    clear();
    try {
      pieces_.reserve((count + PIECE_RECORDS - 1) / PIECE_RECORDS);
      for (std::size_t done = 0; done < count; done += PIECE_RECORDS) {
        if (stop != nullptr && stop->load()) {
          clear();
          return Taken::Stopped;
        }
        const std::size_t size = std::min(PIECE_RECORDS, count - done);
        pieces_.emplace_back();
        if (zeroed)
          pieces_.back().resize(size, Record{});
        else
          pieces_.back().resize(size);
      }
    } catch (const std::bad_alloc&) {
      clear();
      return Taken::NoMemory;
    } catch (const std::length_error&) {
      clear();
      return Taken::NoMemory;
    }
    return Taken::Ok;
  }

  // Sets the record after the ones appended so far.
  void append(const Record& record) {
    pieces_[appended_ / PIECE_RECORDS][appended_ % PIECE_RECORDS] = record;
    ++appended_;
  }

  // The pieces in order, to be worked on in place. Every piece but the last holds
  // PIECE_RECORDS records.
  std::size_t piece_count() const { return pieces_.size(); }
  std::span<Record> piece(std::size_t index) { return pieces_[index]; }
  std::span<const Record> piece(std::size_t index) const { return pieces_[index]; }

  // Sets record i to make(i) for every record, in units of unit_records consecutive
  // records shared among the threads of `workers` (a PointWorkers); false when `stop` cut
  // it short.
  template <typename Workers, typename Make>
  bool fill_in_parallel(Workers& workers, const std::atomic<bool>& stop, std::size_t unit_records,
                        Make&& make) {
    for (std::size_t p = 0; p < pieces_.size(); ++p) {
      const std::span<Record> records = pieces_[p];
      const std::size_t first = p * PIECE_RECORDS;
      const bool filled = workers.for_each_slice(records.size(), unit_records, stop,
                                                 [&](int, std::size_t begin, std::size_t end) {
                                                   for (std::size_t i = begin; i < end; ++i)
                                                     records[i] = make(first + i);
                                                 });
      if (!filled)
        return false;
    }
    return true;
  }

  // Copies the records first .. first + out.size() - 1 out of the pieces, or into them.
  void read(std::size_t first, std::span<Record> out) const {
    for (std::size_t done = 0; done < out.size();) {
      const std::size_t index = first + done;
      const auto& piece = pieces_[index / PIECE_RECORDS];
      const std::size_t offset = index % PIECE_RECORDS;
      const std::size_t part = std::min(out.size() - done, piece.size() - offset);
      std::copy_n(piece.begin() + static_cast<std::ptrdiff_t>(offset), part,
                  out.begin() + static_cast<std::ptrdiff_t>(done));
      done += part;
    }
  }
  void write(std::size_t first, std::span<const Record> in) {
    for (std::size_t done = 0; done < in.size();) {
      const std::size_t index = first + done;
      auto& piece = pieces_[index / PIECE_RECORDS];
      const std::size_t offset = index % PIECE_RECORDS;
      const std::size_t part = std::min(in.size() - done, piece.size() - offset);
      std::copy_n(in.begin() + static_cast<std::ptrdiff_t>(done), part,
                  piece.begin() + static_cast<std::ptrdiff_t>(offset));
      done += part;
    }
  }

  void clear() {
    pieces_.clear();
    pieces_.shrink_to_fit();
    appended_ = 0;
  }

private:
  std::vector<std::vector<Record, UnsetRecordAllocator<Record>>> pieces_;
  std::size_t appended_ = 0;
};

} // namespace lanvik

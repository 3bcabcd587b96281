// The memory form of a per-point work store: the records in pieces of a few megabytes
// rather than one block. A block of gigabytes is taken (and, under a sanitizer, marked
// usable) in one call that no stop can interrupt; pieces are taken one at a time with a
// look at the stop flag between two, and a long path's store is freed piece by piece.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <new>
#include <span>
#include <stdexcept>
#include <vector>

namespace lanvik {

template <typename Record> class RecordPieces {
public:
  static constexpr std::size_t PIECE_RECORDS = 1u << 16;

  enum class Taken { Ok, NoMemory, Stopped };

  // Takes room for `count` records: zeroed records when `zeroed`, else empty room that
  // append() fills in order. Nothing is kept after NoMemory or Stopped.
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
          pieces_.back().resize(size);
        else
          pieces_.back().reserve(size);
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

  // Appends after the records appended so far, into the room take() made.
  void append(const Record& record) {
    pieces_[appended_ / PIECE_RECORDS].push_back(record);
    ++appended_;
  }

  // The pieces in order, to be worked on in place. Every piece but the last holds
  // PIECE_RECORDS records; one filled by append() holds those appended so far.
  std::size_t piece_count() const { return pieces_.size(); }
  std::span<Record> piece(std::size_t index) { return pieces_[index]; }
  std::span<const Record> piece(std::size_t index) const { return pieces_[index]; }

  // Copies the records first .. first + out.size() - 1 out of the pieces, or into them.
  void read(std::size_t first, std::span<Record> out) const {
    for (std::size_t done = 0; done < out.size();) {
      const std::size_t index = first + done;
      const std::vector<Record>& piece = pieces_[index / PIECE_RECORDS];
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
      std::vector<Record>& piece = pieces_[index / PIECE_RECORDS];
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
  std::vector<std::vector<Record>> pieces_;
  std::size_t appended_ = 0;
};

} // namespace lanvik

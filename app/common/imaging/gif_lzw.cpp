// The string table is an open-addressed hash of 5003 slots (a prime a little above 4096
// codes) keyed by pixel x 4096 + prefix code, probed by double hashing, as in the classic
// compress program that GIF's LZW comes from.
#include "common/imaging/gif_lzw.h"

#include <array>

namespace imaging {

namespace {

constexpr int kHashSize = 5003;
constexpr int kMaxCodeWidth = 12;
constexpr int kMaxCode = 4095;
constexpr std::size_t kSubBlockCapacity = 254;

// Codes one stream: Compress finds the strings, OutputCode packs their codes into bytes, and
// AddByte gathers those into sub-blocks. Nothing is reset at the end, so each stream needs a new
// coder.
class LzwCoder {
public:
  LzwCoder(int initialCodeWidth, std::vector<std::uint8_t>& out)
      : initialWidth_(initialCodeWidth), clearCode_(1 << (initialCodeWidth - 1)),
        endCode_(clearCode_ + 1), nextFreeCode_(clearCode_ + 2), codeWidth_(initialCodeWidth),
        largestCode_((1 << initialCodeWidth) - 1), out_(out) {
    // Free slots hold -1 because 0 is a real key (pixel 0 after prefix 0).
    hash_.fill(-1);
  }

  void Compress(const std::vector<std::uint8_t>& pixels) {
    if (pixels.empty()) {
      OutputCode(clearCode_);
      OutputCode(endCode_);
      return;
    }
    OutputCode(clearCode_);
    std::int32_t prefix = pixels[0];
    for (std::size_t i = 1; i < pixels.size(); ++i) {
      const std::int32_t pixel = pixels[i];
      const std::int32_t key = (pixel << 12) + prefix;
      // Pixel and prefix stay below 256 and 4096, so the slot is at most 4095 and inside the
      // table.
      int slot = (pixel << 4) ^ prefix;
      if (hash_[slot] == key) {
        prefix = code_[slot];
        continue;
      }
      if (hash_[slot] >= 0) {
        // The table size is prime, so any step from 1 to 5002 reaches every slot before repeating.
        const int step = slot == 0 ? 1 : kHashSize - slot;
        bool found = false;
        do {
          slot -= step;
          if (slot < 0) {
            slot += kHashSize;
          }
          if (hash_[slot] == key) {
            found = true;
            break;
          }
        } while (hash_[slot] > 0);
        if (found) {
          prefix = code_[slot];
          continue;
        }
      }
      OutputCode(prefix);
      // All 4096 codes are taken: the new string is dropped and the table starts afresh.
      if (nextFreeCode_ > kMaxCode) {
        ClearBlock();
      } else {
        code_[slot] = nextFreeCode_++;
        hash_[slot] = key;
      }
      prefix = pixel;
    }
    OutputCode(prefix);
    OutputCode(endCode_);
  }

private:
  void OutputCode(std::int32_t code) {
    accumulator_ &= (1u << bitCount_) - 1;
    // Codes fill from the low bit up: 4, 0 and 6 at 3 bits each make 0x184, so 0x84 goes out and
    // one bit waits.
    accumulator_ |= static_cast<std::uint32_t>(code) << bitCount_;
    bitCount_ += codeWidth_;
    while (bitCount_ >= 8) {
      AddByte(static_cast<std::uint8_t>(accumulator_ & 0xFF));
      accumulator_ >>= 8;
      bitCount_ -= 8;
    }
    // This runs before Compress adds the string that follows the code, so the width grows one code
    // late, in step with a decoder, which learns each string one code later.
    if (nextFreeCode_ > largestCode_ || clearFlag_) {
      if (clearFlag_) {
        codeWidth_ = initialWidth_;
        largestCode_ = (1 << initialWidth_) - 1;
        clearFlag_ = false;
      } else {
        ++codeWidth_;
        // At 12 bits the limit becomes 4096, which nextFreeCode_ never exceeds, so the width
        // cannot reach 13.
        largestCode_ = codeWidth_ == kMaxCodeWidth ? kMaxCode + 1 : (1 << codeWidth_) - 1;
      }
    }
    if (code == endCode_) {
      while (bitCount_ > 0) {
        AddByte(static_cast<std::uint8_t>(accumulator_ & 0xFF));
        accumulator_ >>= 8;
        bitCount_ = bitCount_ > 8 ? bitCount_ - 8 : 0;
      }
      FlushBlock();
    }
  }

  void ClearBlock() {
    hash_.fill(-1);
    nextFreeCode_ = clearCode_ + 2;
    // Set before the clear code is written: that code still goes out at the old width, and only
    // then does the width fall back.
    clearFlag_ = true;
    OutputCode(clearCode_);
  }

  void AddByte(std::uint8_t byte) {
    block_[blockLength_++] = byte;
    if (blockLength_ >= kSubBlockCapacity) {
      FlushBlock();
    }
  }

  void FlushBlock() {
    // An empty block would write a zero length byte, which ends the image data in a GIF.
    if (blockLength_ == 0) {
      return;
    }
    out_.push_back(static_cast<std::uint8_t>(blockLength_));
    out_.insert(out_.end(), block_.begin(), block_.begin() + static_cast<long>(blockLength_));
    blockLength_ = 0;
  }

  const int initialWidth_;
  const std::int32_t clearCode_;
  const std::int32_t endCode_;
  std::int32_t nextFreeCode_;
  int codeWidth_;
  std::int32_t largestCode_;
  bool clearFlag_ = false;
  std::uint32_t accumulator_ = 0;
  int bitCount_ = 0;
  std::array<std::int32_t, kHashSize> hash_{};
  std::array<std::int32_t, kHashSize> code_{};
  std::array<std::uint8_t, 256> block_{};
  std::size_t blockLength_ = 0;
  std::vector<std::uint8_t>& out_;
};

} // namespace

void LzwCompress(const std::vector<std::uint8_t>& pixels, int initialCodeWidth,
                 std::vector<std::uint8_t>& out) {
  LzwCoder coder(initialCodeWidth, out);
  coder.Compress(pixels);
}

} // namespace imaging

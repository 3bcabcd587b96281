/*
 * Walks the bytes with one cursor through header, optional colour table, a single image descriptor
 * and its sub-blocks, then joins the sub-block data and decodes it as LZW codes into palette
 * indices. The first failed check sets error and returns with ok still false and the fields read
 * so far kept. ok becomes true only after the pixel count has matched the image size.
 */
#include "common/imaging/test_gif_decoder.h"

#include <fstream>
#include <iterator>

namespace imaging::testing {

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

DecodedGif DecodeGif(const std::vector<std::uint8_t>& bytes) {
  DecodedGif gif;
  std::size_t at = 0;
  const auto need = [&](std::size_t count) { return at + count <= bytes.size(); };
  const auto u16 = [&]() {
    const int value = bytes[at] | (bytes[at + 1] << 8);
    at += 2;
    return value;
  };
  // Six signature bytes, two 16-bit sizes and three single bytes make 13, so the reads down to the
  // colour table need no further check.
  if (!need(13)) {
    gif.error = "short header";
    return gif;
  }
  gif.signature.assign(bytes.begin(), bytes.begin() + 6);
  at = 6;
  gif.width = u16();
  gif.height = u16();
  gif.packed = bytes[at];
  at += 3;
  if ((gif.packed & 0x80) != 0) {
    // The low three bits n stand for 2^(n+1) entries of three bytes: n = 7 gives 3 << 8 = 768
    // bytes.
    const std::size_t tableBytes = 3u << ((gif.packed & 7) + 1);
    if (!need(tableBytes)) {
      gif.error = "short colour table";
      return gif;
    }
    gif.colourTable.assign(bytes.begin() + static_cast<long>(at),
                           bytes.begin() + static_cast<long>(at + tableBytes));
    at += tableBytes;
  }
  // Eleven bytes cover the separator, four offset bytes skipped unread, four size bytes, the
  // packed byte and the minimum code size.
  if (!need(11) || bytes[at] != 0x2C) {
    gif.error = "no image descriptor";
    return gif;
  }
  at += 1 + 4;
  if (u16() != gif.width || u16() != gif.height) {
    gif.error = "image size differs from screen";
    return gif;
  }
  at += 1; // packed byte of the image
  gif.minimumCodeSize = bytes[at++];
  std::vector<std::uint8_t> data;
  while (true) {
    if (!need(1)) {
      gif.error = "sub-blocks run off the end";
      return gif;
    }
    const int length = bytes[at++];
    if (length == 0) {
      break;
    }
    if (!need(static_cast<std::size_t>(length))) {
      gif.error = "sub-block cut short";
      return gif;
    }
    gif.subBlockLengths.push_back(length);
    data.insert(data.end(), bytes.begin() + static_cast<long>(at),
                bytes.begin() + static_cast<long>(at) + length);
    at += static_cast<std::size_t>(length);
  }
  // A missing trailer, or bytes after it, leave trailerFound false without setting error, so a
  // caller must check it besides ok.
  gif.trailerFound = need(1) && bytes[at] == 0x3B && at + 1 == bytes.size();

  // LZW decoding: codes are packed least significant bit first; the width grows when the
  // next table slot needs one more bit, up to 12 bits.
  const int clearCode = 1 << gif.minimumCodeSize;
  const int endCode = clearCode + 1;
  std::vector<std::vector<std::uint8_t>> table;
  const auto resetTable = [&]() {
    table.assign(static_cast<std::size_t>(clearCode + 2), {});
    for (int i = 0; i < clearCode; ++i) {
      table[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i)};
    }
  };
  resetTable();
  int width = gif.minimumCodeSize + 1;
  std::size_t bitPosition = 0;
  // -1 means no predecessor: the first code after a clear adds no table entry.
  int previous = -1;
  while (true) {
    if (bitPosition + static_cast<std::size_t>(width) > data.size() * 8) {
      gif.error = "code stream ends without an end code";
      return gif;
    }
    int code = 0;
    for (int bit = 0; bit < width; ++bit, ++bitPosition) {
      code |= ((data[bitPosition / 8] >> (bitPosition % 8)) & 1) << bit;
    }
    gif.codes.push_back(code);
    if (code == clearCode) {
      resetTable();
      width = gif.minimumCodeSize + 1;
      previous = -1;
      continue;
    }
    if (code == endCode) {
      break;
    }
    std::vector<std::uint8_t> entry;
    if (code < static_cast<int>(table.size())) {
      entry = table[static_cast<std::size_t>(code)];
      if (entry.empty()) {
        gif.error = "code refers to a reserved slot";
        return gif;
      }
    } else if (code == static_cast<int>(table.size()) && previous >= 0) {
      // The code names the entry about to be added, which is the previous string plus its own
      // first byte: with minimum code size 2, codes 1 then 6 give 1 and then 1 1.
      entry = table[static_cast<std::size_t>(previous)];
      entry.push_back(entry.front());
    } else {
      gif.error = "code beyond the table";
      return gif;
    }
    gif.indices.insert(gif.indices.end(), entry.begin(), entry.end());
    if (previous >= 0 && table.size() < 4096) {
      std::vector<std::uint8_t> added = table[static_cast<std::size_t>(previous)];
      added.push_back(entry.front());
      table.push_back(std::move(added));
    }
    previous = code;
    // With minimum code size 2 the table starts at 6 entries and 3-bit codes; reaching 8 entries
    // makes the next code 4 bits wide.
    if (static_cast<int>(table.size()) == (1 << width) && width < 12) {
      ++width;
    }
  }
  if (gif.indices.size() != static_cast<std::size_t>(gif.width) * gif.height) {
    gif.error = "pixel count differs from the image size";
    return gif;
  }
  gif.ok = true;
  return gif;
}

} // namespace imaging::testing

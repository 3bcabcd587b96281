// A small GIF reader for the tests, written from the GIF format description alone, so the
// tests decode our files with code that shares nothing with the writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace imaging::testing {

struct DecodedGif {
  bool ok = false;
  std::string error;
  std::string signature;
  int width = 0;
  int height = 0;
  int packed = 0;
  std::vector<std::uint8_t> colourTable; // red, green, blue per entry
  int minimumCodeSize = 0;
  std::vector<int> subBlockLengths;
  std::vector<int> codes;            // the code stream as read
  std::vector<std::uint8_t> indices; // the decoded pixels, top row first
  bool trailerFound = false;
};

DecodedGif DecodeGif(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadFileBytes(const std::string& path);

} // namespace imaging::testing

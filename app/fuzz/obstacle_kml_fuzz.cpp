// libFuzzer target: an obstacle list (comma-separated) turned into the KML document a map
// program opens. Besides the sanitizers' findings it aborts when a document is made that a
// KML reader could not take: bytes that are no UTF-8, a control character, a markup
// character of the list that is not escaped, or a coordinate that is no finite number. The
// first byte chooses the decimal comma.
#include <cstdint>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "fuzz/fuzz_support.h"
#include "scenario/files/obstacle_kml.h"

namespace tessaly {
namespace {

using fuzzing::Finding;

bool IsUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || i + length > bytes.size())
      return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
        return false;
    i += length;
  }
  return true;
}

std::size_t Count(std::string_view text, std::string_view word) {
  std::size_t count = 0;
  for (std::size_t at = text.find(word); at != std::string_view::npos;
       at = text.find(word, at + word.size()))
    ++count;
  return count;
}

void Check(const std::string& kml) {
  if (!IsUtf8(kml))
    Finding("obstacle_kml", "the document is no UTF-8", kml);
  for (const char c : kml)
    if (static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n' && c != '\t')
      Finding("obstacle_kml", "the document holds a control character", kml);
  // Every '&' starts an entity, and every '<' a tag of the document's own.
  for (std::size_t at = kml.find('&'); at != std::string::npos; at = kml.find('&', at + 1)) {
    const std::size_t end = kml.find(';', at);
    if (end == std::string::npos || end - at > 6)
      Finding("obstacle_kml", "an '&' of the list is not escaped", kml);
  }
  if (Count(kml, "<Placemark>") != Count(kml, "</Placemark>") || Count(kml, "<") != Count(kml, ">"))
    Finding("obstacle_kml", "a '<' or '>' of the list is not escaped", kml);
  for (std::size_t at = kml.find("<coordinates>"); at != std::string::npos;
       at = kml.find("<coordinates>", at + 1)) {
    const std::size_t start = at + std::string_view("<coordinates>").size();
    const std::string text = kml.substr(start, kml.find("</coordinates>", start) - start);
    static const std::regex kPoint(R"(-?[0-9]+\.[0-9]+,-?[0-9]+\.[0-9]+,0)");
    if (!std::regex_match(text, kPoint))
      Finding("obstacle_kml", "a coordinate is no finite number: " + text, kml);
  }
}

} // namespace
} // namespace tessaly

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  if (size < 1 || size > 64 * 1024)
    return 0;
  ScopedNumericLocale locale(data[0] % 2 == 0 ? ScopedNumericLocale::Point()
                                              : ScopedNumericLocale::Comma());
  const ComposedFile kml =
      ComposeObstacleKml(SplitTextLines(fuzzing::AsText(data + 1, size - 1)), "list.csv");
  if (!kml.ok())
    return 0;
  Check(kml.bytes);
  return 0;
}

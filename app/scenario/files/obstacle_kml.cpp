#include "scenario/files/obstacle_kml.h"

#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/text_fields.h"

namespace tessaly {
namespace {

constexpr int kHeadingLines = 3;
constexpr int kFieldsNeeded = 13; // field 14, the height, may be missing

// Windows-1252 bytes 0x80 to 0x9F as Unicode; the bytes from 0xA0 are Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The list's text (Windows-1252) as XML character data of the UTF-8 document.
std::string XmlText(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    case '\'':
      out += "&apos;";
      break;
    default:
      // XML carries no control character but the tab, not even as a reference.
      if (byte < 0x20 && c != '\t')
        throw std::runtime_error("'" + text + "' holds the control character " +
                                 std::to_string(byte) + ", which a KML document cannot carry");
      AppendUtf8(out, byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte);
    }
  }
  return out;
}

// A coordinate field. The list separates its fields by commas, so its numbers can only
// carry a point, whatever the user locale.
double ReadListNumber(const std::string& field) {
  const std::string text = TrimBlanks(field);
  const char* first = text.data() + (text.rfind('+', 0) == 0 ? 1 : 0);
  const char* last = text.data() + text.size();
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (text.empty() || error != std::errc() || end != last || !std::isfinite(value))
    throw std::runtime_error("'" + text + "' is not a number");
  return value;
}

// Degrees, minutes and seconds as decimal degrees. The sign is the degrees text's own,
// so a position within one degree of the equator or the prime meridian keeps its side.
double DecimalDegrees(const std::string& degrees, const std::string& minutes,
                      const std::string& seconds) {
  const double magnitude = std::fabs(ReadListNumber(degrees)) + ReadListNumber(minutes) / 60 +
                           ReadListNumber(seconds) / 3600;
  return TrimBlanks(degrees).rfind('-', 0) == 0 ? -magnitude : magnitude;
}

// Thirteen decimals with a point whatever the user locale.
std::string KmlCoordinate(double value) {
  std::string text = FormatWithPattern(value, "####0.0000000000000");
  for (char& c : text)
    if (c != '-' && (c < '0' || c > '9'))
      c = '.';
  return text;
}

void AppendLine(std::string& bytes, const std::string& line) { bytes += line + "\r\n"; }

void AppendPlacemark(std::string& bytes, std::string line) {
  const auto field = [&line](int index) { return GetField(line, index, ","); };
  const int fields = CountFields(line, ",");
  if (fields < kFieldsNeeded)
    throw std::runtime_error("the line has " + std::to_string(fields) + " fields, " +
                             std::to_string(kFieldsNeeded) + " are needed");
  const std::string name = TrimBlanks(field(1));
  const double latitude = DecimalDegrees(field(2), field(3), field(4));
  const double longitude = DecimalDegrees(field(5), field(6), field(7));
  const std::string height = fields >= 14 ? field(14) : std::string();
  std::string description = XmlText(field(11)) + "\r\n" + XmlText(field(8)) + " MSL ";
  if (!height.empty())
    description.append("(").append(XmlText(height)).append(" AGL)");
  description += "\r\nPart 77 " + XmlText(field(13)) + " Surface";

  AppendLine(bytes, "    <Placemark>");
  AppendLine(bytes, "       <name>" + XmlText(name) + "</name>");
  AppendLine(bytes, "       <description>" + description + "</description>");
  AppendLine(bytes, "       <color>ff00ff00</color>");
  AppendLine(bytes, "       <Point>");
  AppendLine(bytes, "          <coordinates>" + KmlCoordinate(longitude) + "," +
                        KmlCoordinate(latitude) + ",0</coordinates>");
  AppendLine(bytes, "       </Point>");
  AppendLine(bytes, "    </Placemark>");
}

} // namespace

ComposedFile ComposeObstacleKml(const std::vector<std::string>& csv_lines,
                                const std::string& csv_name) {
  ComposedFile kml;
  if (csv_lines.size() < kHeadingLines) {
    kml.failure =
        csv_name + " ends within its " + std::to_string(kHeadingLines) + " heading lines.";
    return kml;
  }
  AppendLine(kml.bytes, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  AppendLine(kml.bytes, "<kml xmlns=\"http://www.opengis.net/kml/2.2\">");
  AppendLine(kml.bytes, "  <Document>");
  AppendLine(kml.bytes, "    <name>Obstacle Points</name>");
  for (std::size_t i = kHeadingLines; i < csv_lines.size(); ++i) {
    if (TrimBlanks(csv_lines[i]).empty())
      continue;
    try {
      AppendPlacemark(kml.bytes, csv_lines[i]);
    } catch (const std::exception& failure) {
      kml.bytes.clear();
      kml.failure =
          csv_name + " line " + std::to_string(i + 1) + ": " + failure.what() + "\n" + csv_lines[i];
      return kml;
    }
  }
  AppendLine(kml.bytes, "  </Document>");
  AppendLine(kml.bytes, "</kml>");
  return kml;
}

} // namespace tessaly

/*
 * Moves a track between three forms: the editor grid's five texts, nodes in feet, degrees and feet
 * per second, and the lines of the file. On saving, grid texts become nodes, TrackFileLines lays
 * out counts, applied lines and nodes, and WriteTrackFile hands the lines on. Reading runs the
 * other way and stops at the first line it cannot use, keeping what it had gathered. No state is
 * kept between calls, but number texts follow the numeric locale, so a file has to be read under
 * the form it was written in.
 */
#include "scatterers/track_file.h"

#include <array>
#include <cmath>
#include <exception>

#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"

namespace tessaly {

namespace {

// Writing factors are the file's historical single-precision ones; reading factors are
// their reciprocals as the file was always read, so a round trip keeps single precision.
constexpr std::array<float, 3> kLengthToFeet = {1.0f, 3.28084f, 6076.0f};
// The position in each table is the unit code, so entries have to keep the same order in the "to"
// and "from" tables.
constexpr std::array<double, 3> kLengthFromFeet = {1.0, 1.0 / 3.28083989501, 1.0 / 6076.0};
constexpr std::array<float, 4> kSpeedToFeetPerSecond = {1.0f, 3.28084f, 1.6878098f, 0.9113444f};
constexpr std::array<double, 4> kSpeedFromFeetPerSecond = {1.0, 1.0 / 3.280839895013123,
                                                           1.0 / 1.68780986, 1.0 / 0.911344415};

// The negative check comes before the cast to size_t, which would turn -1 into a huge index. Code
// 3 gives nothing for a length, whose tables hold three entries, but is valid for a speed. A
// reciprocal is worked out in double and rounded to single only on return.
template <typename Table> std::optional<float> Factor(const Table& table, int code) {
  if (code < 0 || static_cast<std::size_t>(code) >= table.size())
    return std::nullopt;
  return static_cast<float>(table[static_cast<std::size_t>(code)]);
}

// Runs of blanks count as one separator and no empty item is produced, so the padding in front of
// a right-aligned field has no effect.
std::vector<std::string> BlankSeparatedItems(const std::string& line) {
  std::vector<std::string> items;
  std::string item;
  for (const char c : line) {
    if (c == ' ' || c == '\t') {
      if (!item.empty())
        items.push_back(std::move(item));
      // A moved-from string has no guaranteed content, so it is cleared before the next item is
      // gathered.
      item.clear();
    } else {
      item += c;
    }
  }
  // The last item usually has no blank after it and would be lost without this.
  if (!item.empty())
    items.push_back(std::move(item));
  return items;
}

// A count line: its first blank-separated item as a whole number of at least 0.
std::optional<int> ReadCount(const std::string& line) {
  const std::vector<std::string> items = BlankSeparatedItems(line);
  if (items.empty())
    return std::nullopt;
  try {
    const double value = ReadLocaleNumber(items.front());
    // The upper bound keeps the cast to int in range. The comparison with floor refuses 2.5, and
    // also NaN, which is unequal even to itself.
    if (value < 0 || value > 1e6 || value != std::floor(value))
      return std::nullopt;
    return static_cast<int>(value);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Values are found by blanks, not by column, so "1 2 3 4 5" reads as well as a padded line. Two
// values that touched would become one item and leave the line short. Items after the fifth are
// ignored.
std::optional<TrackNode> ReadNodeLine(const std::string& line) {
  const std::vector<std::string> items = BlankSeparatedItems(line);
  if (items.size() < 5)
    return std::nullopt;
  std::array<float, 5> values{};
  try {
    for (std::size_t i = 0; i < values.size(); ++i)
      values[i] = ReadLocaleSingle(items[i]);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return TrackNode{values[0], values[1], values[2], values[3], values[4]};
}

} // namespace

std::optional<float> TrackLengthToFeet(int length_unit) {
  return Factor(kLengthToFeet, length_unit);
}
std::optional<float> TrackLengthFromFeet(int length_unit) {
  return Factor(kLengthFromFeet, length_unit);
}
std::optional<float> TrackSpeedToFeetPerSecond(int speed_unit) {
  return Factor(kSpeedToFeetPerSecond, speed_unit);
}
std::optional<float> TrackSpeedFromFeetPerSecond(int speed_unit) {
  return Factor(kSpeedFromFeetPerSecond, speed_unit);
}

std::string FormatTrackNodeValue(float value) {
  static constexpr std::array<const char*, 8> kPatterns = {
      "#####0.000####", "#####0.000###", "#####0.000##", "#####0.000#",
      "#####0.000",     "#####0.00",     "#####0.0",     "#####0"};
  std::string text;
  // The first text of at most 14 characters wins, which leaves a blank in the field of 15. For
  // -1234567936, three decimals give "-1234568000.000" with 15 characters, so the next pattern is
  // taken: "-1234568000.00".
  for (const char* pattern : kPatterns) {
    text = FormatSingleWithPattern(value, pattern);
    if (text.size() < static_cast<std::size_t>(kTrackFieldWidth))
      return text;
  }
  // Beyond ten thousand billion the whole digits alone fill the field: the exponent form
  // keeps every digit single precision holds, and every reader takes it.
  return FormatSingleWithPattern(value, "0.000000E+00");
}

std::string FormatTrackNodeLine(const TrackNode& node) {
  std::string line;
  // ReadNodeLine takes the values back in this same order. Five fields of 15 make 75 characters,
  // below the limit of 94.
  for (const float value : {node.x_ft, node.y_ft, node.z_ft, node.angle_deg, node.speed_ftps})
    line += PadToWidth(FormatTrackNodeValue(value), kTrackFieldWidth);
  return line;
}

std::optional<std::array<std::string, 5>> TrackNodeGridTexts(const TrackNode& node, int length_unit,
                                                             int speed_unit) {
  const std::optional<float> length = TrackLengthFromFeet(length_unit);
  const std::optional<float> speed = TrackSpeedFromFeetPerSecond(speed_unit);
  if (!length || !speed)
    return std::nullopt;
  // The angle goes through this unscaled, as degrees are used in both the grid and the file.
  const auto text = [](float value) { return FormatSingleWithPattern(value, "#####0.000####"); };
  return std::array<std::string, 5>{text(node.x_ft * *length), text(node.y_ft * *length),
                                    text(node.z_ft * *length), text(node.angle_deg),
                                    text(node.speed_ftps * *speed)};
}

std::optional<TrackNode> TrackNodeFromGridTexts(const std::array<std::string, 5>& texts,
                                                int length_unit, int speed_unit) {
  const std::optional<float> length = TrackLengthToFeet(length_unit);
  const std::optional<float> speed = TrackSpeedToFeetPerSecond(speed_unit);
  if (!length || !speed)
    return std::nullopt;
  std::array<float, 5> values{};
  // One cell that cannot be read, an empty one included, refuses the whole node. With metres and
  // knots, "150.5" becomes 150.5 * 3.28084 = 493.766 ft and a speed of "15.5" becomes 26.161 ft/s.
  try {
    for (std::size_t i = 0; i < values.size(); ++i)
      values[i] = ReadLocaleSingle(TrimBlanks(texts[i]));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return TrackNode{values[0] * *length, values[1] * *length, values[2] * *length, values[3],
                   values[4] * *speed};
}

std::optional<TrackAppliedRow> ParseTrackAppliedLine(const std::string& line) {
  // Without a separator, find gives npos and substr takes the whole line, so "4" is row 4 with an
  // empty name. Later separators stay in the name.
  const std::size_t dash = line.find(" - ");
  const std::string row_text = TrimBlanks(line.substr(0, dash));
  // Digits only and at most six of them: std::stoi below can then neither throw nor overflow, and
  // signs or decimals are refused.
  if (row_text.empty() || row_text.find_first_not_of("0123456789") != std::string::npos ||
      row_text.size() > 6)
    return std::nullopt;
  TrackAppliedRow row;
  row.row = std::stoi(row_text);
  if (dash != std::string::npos)
    row.name = TrimBlanks(line.substr(dash + 3));
  return row;
}

std::vector<std::string> TrackFileLines(const TrackContent& content) {
  std::vector<std::string> lines;
  // Both counts come from the vectors' sizes, so they agree with the lines that follow them.
  lines.push_back(FormatWithPattern(static_cast<double>(content.applied_lines.size()), "#0"));
  for (const std::string& applied : content.applied_lines)
    // Trimmed after the cut as well: a cut that ends in blanks would lose them on the next
    // save, and a file saved twice must stay the same.
    lines.push_back(TrimBlanks(TrimBlanks(applied).substr(0, kTrackMaxLineLength)));
  lines.push_back(FormatWithPattern(static_cast<double>(content.nodes.size()), "#0"));
  for (const TrackNode& node : content.nodes)
    lines.push_back(FormatTrackNodeLine(node));
  return lines;
}

std::string WriteTrackFile(const std::filesystem::path& path, const TrackContent& content) {
  return WriteTextLines(path, TrackFileLines(content));
}

TrackReadResult ReadTrackFile(const std::filesystem::path& path) {
  TrackReadResult result;
  std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  if (!lines)
    return result;
  // Set before any parsing, so a caller can tell a damaged file from one that could not be read.
  result.opened = true;
  result.lines = std::move(*lines);
  const std::vector<std::string>& all = result.lines;
  std::size_t next = 0;
  const std::optional<int> applied_count = next < all.size() ? ReadCount(all[next]) : std::nullopt;
  if (!applied_count)
    return result;
  ++next;
  // Applied lines are kept as they stand, without checking that they hold a row. `next` is the
  // line index for the whole file and moves on with each item.
  for (int i = 0; i < *applied_count; ++i, ++next) {
    if (next >= all.size())
      return result;
    result.content.applied_lines.push_back(all[next]);
  }
  const std::optional<int> node_count = next < all.size() ? ReadCount(all[next]) : std::nullopt;
  if (!node_count)
    return result;
  // Stored before the nodes are read, so a track that is too long can be told from a damaged one:
  // 51 declared nodes leave 50 in `content`, `declared_nodes` at 51 and `complete` false.
  result.declared_nodes = *node_count;
  ++next;
  for (int i = 0; i < *node_count; ++i, ++next) {
    if (i >= kTrackMaxNodes || next >= all.size())
      return result;
    const std::optional<TrackNode> node = ReadNodeLine(all[next]);
    if (!node)
      return result;
    result.content.nodes.push_back(*node);
  }
  // With one applied line and two nodes this is 1 + 1 + 1 + 2 = 5. Lines from here on stay in
  // `lines` but are not examined.
  result.node_end = next;
  result.complete = true;
  return result;
}

} // namespace tessaly

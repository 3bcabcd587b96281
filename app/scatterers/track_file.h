// The moving-scatterer track file (.ds): the main-list rows whose scatterers move, then up
// to 50 nodes in feet, degrees and feet per second, then an optional generated tail that
// no reader uses. The scenario writer and the ILS library read it, so its bytes are an
// interface: CR LF lines of at most 94 characters (the library reads 94), numbers in the
// user locale's form, node values right-aligned in fields of 15 with at least one blank
// in front.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

constexpr int kTrackMaxNodes = 50;
constexpr int kTrackFieldWidth = 15;
constexpr std::size_t kTrackMaxLineLength = 94;

struct TrackNode {
  float x_ft = 0, y_ft = 0, z_ft = 0;
  float angle_deg = 0; // added to the scatterers' own orientation
  float speed_ftps = 0;
};

// An applied row as "<row> - <name>": the main-list row and the scatterer name it held.
struct TrackAppliedRow {
  int row = 0;
  std::string name;
};

struct TrackContent {
  std::vector<std::string> applied_lines; // as listed in the editor: "<row> - <name>"
  std::vector<TrackNode> nodes;
};

// Unit factors, single precision as the file was always written. Length codes 0 ft, 1 m,
// 2 nmi; speed codes 0 ft/s, 1 m/s, 2 knots, 3 km/h. Nothing for any other code.
std::optional<float> TrackLengthToFeet(int length_unit);
std::optional<float> TrackLengthFromFeet(int length_unit);
std::optional<float> TrackSpeedToFeetPerSecond(int speed_unit);
std::optional<float> TrackSpeedFromFeetPerSecond(int speed_unit);

// A value as it stands in a node field: "#####0.000####", with fewer decimals when the
// text would fill the field, so a blank always separates two values; the exponent form
// for a value whose whole digits alone would fill it.
std::string FormatTrackNodeValue(float value);
// Five values right-aligned in fields of 15.
std::string FormatTrackNodeLine(const TrackNode& node);

// The row before the first " - " and the trimmed name after it; nothing when the text
// before it is no whole number.
std::optional<TrackAppliedRow> ParseTrackAppliedLine(const std::string& line);

// The file's lines without a tail; applied lines are cut to the longest line the library
// reads.
std::vector<std::string> TrackFileLines(const TrackContent& content);

// Writes the file whole through a temporary file; an empty text on success, else why not.
std::string WriteTrackFile(const std::filesystem::path& path, const TrackContent& content);

// A node as the editor's grid shows it: lengths in the display unit, the speed in the
// grid's speed unit, each "#####0.000####". Nothing for a unit without a factor.
std::optional<std::array<std::string, 5>> TrackNodeGridTexts(const TrackNode& node, int length_unit,
                                                             int speed_unit);
// The grid's five texts in the file's units; nothing when a text is no number or a unit
// has no factor.
std::optional<TrackNode> TrackNodeFromGridTexts(const std::array<std::string, 5>& texts,
                                                int length_unit, int speed_unit);

struct TrackReadResult {
  bool opened = false;     // false: the file could not be read at all
  bool complete = false;   // false: the file was damaged; `content` holds what came before
  int declared_nodes = -1; // the node count line's value, -1 when unread
  TrackContent content;
  std::vector<std::string> lines; // the file's lines, line ends removed
  std::size_t node_end = 0;       // the first line after the nodes, where a tail begins
};

// Reads the applied lines and the nodes; a count that is no number, a missing or short
// line, a value that is no number or more than 50 nodes leaves `complete` false.
TrackReadResult ReadTrackFile(const std::filesystem::path& path);

} // namespace tessaly

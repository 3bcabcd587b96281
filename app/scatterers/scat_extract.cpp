/*
 * Splits a scenario's lines into blocks, each opened by a CM line, and turns a block back into the
 * lines of a file of its own. FindScatBlocks only cuts the text and notes structural faults in the
 * block's error; it reads no placement or card numbers. RecoveredScatLines reads them later, and
 * there an unreadable value travels as std::invalid_argument from NumbersOf up to the catch that
 * turns it into the error text. Cards are kept as a flat list of lines, three to a card, so both
 * functions step by three.
 */
#include "scatterers/scat_extract.h"

#include <cstddef>
#include <stdexcept>

#include "common/geometry.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"

namespace tessaly {
namespace {

// The line's case is folded, so "en" ends the scenario as "EN" does; the code passed in must
// therefore be upper case. A line shorter than two characters matches no two-letter code.
bool StartsWith(const std::string& line, std::string_view code) {
  return UpperCase1252(line.substr(0, 2)) == code;
}

bool IsCardStart(const std::string& line) {
  return StartsWith(line, "SP") || StartsWith(line, "SW");
}

std::vector<double> NumbersOf(const std::string& line, std::size_t first_item, std::size_t count) {
  std::string text = line;
  // Fields count from 1, so five values from item 3 need 3 + 5 - 1 = 7 fields. Checking first
  // keeps a short line from being reported as a bad number.
  if (static_cast<std::size_t>(CountFields(text, " ")) < first_item + count - 1)
    throw std::invalid_argument("'" + TrimBlanks(line) + "' holds too few values");
  std::vector<double> values;
  for (std::size_t item = first_item; item < first_item + count; ++item) {
    const std::string field = GetField(text, static_cast<int>(item), " ");
    try {
      values.push_back(ReadLocaleNumber(field));
    } catch (const RunTimeError&) {
      throw std::invalid_argument("'" + field + "' in '" + TrimBlanks(line) + "' is not a number");
    }
  }
  return values;
}

// A value right-aligned in its column as the scenario writer lays it; one too wide for its
// column keeps one blank in front rather than losing digits.
std::string Column(double value, std::string_view pattern, std::size_t width) {
  const std::string text = FormatWithPattern(value, pattern);
  // The comparison is strict because the fields are later split at blanks: in a width of 10, the
  // ten characters of "1234567.00" get a blank in front and take 11.
  return text.size() < width ? PadToWidth(text, static_cast<int>(width)) : " " + text;
}

// The members stand in the order of the placement line, since RecoveredScatLines fills them by
// position. The reference moves no coordinate; it only counts in IsNone.
struct Placement {
  double origin_x_ft = 0, origin_y_ft = 0, rotation_deg = 0, z_ft = 0, reference = 0;
  bool IsNone() const {
    return origin_x_ft == 0 && origin_y_ft == 0 && rotation_deg == 0 && z_ft == 0 && reference == 0;
  }
};

// The card's value line in the file's own frame: turned back about the placed origin,
// moved back from it and lowered by the height offset.
std::string UnplacedValues(const std::string& values_line, bool wire, const Placement& placed) {
  std::vector<double> v = NumbersOf(values_line, 1, 7);
  // The turn comes before the subtraction because the pivot is given in site coordinates. A block
  // placed at (100, 50) with an end on that point keeps the end there and then moves it to (0, 0).
  RotateSegment(v[0], v[1], v[2], v[3], placed.origin_x_ft, placed.origin_y_ft,
                -placed.rotation_deg);
  v[0] -= placed.origin_x_ft;
  v[1] -= placed.origin_y_ft;
  v[2] -= placed.origin_x_ft;
  v[3] -= placed.origin_y_ft;
  v[4] -= placed.z_ft;
  // A wire's sixth value is lowered like its fifth; on other cards it stays, so a height of 20
  // remains 20 when the base drops by 10.
  if (wire)
    v[5] -= placed.z_ft;
  std::string line = Column(v[0], "#####0.00", 13);
  for (std::size_t i = 1; i < 6; ++i)
    line += Column(v[i], "#####0.00", 10);
  return line + Column(v[6], wire ? "#####0.0000" : "#####0.00", 10);
}

} // namespace

std::vector<ScatBlock> FindScatBlocks(const std::vector<std::string>& scenario) {
  std::vector<ScatBlock> blocks;
  std::size_t i = 0;
  while (i < scenario.size() && !StartsWith(scenario[i], "EN")) {
    if (!StartsWith(scenario[i], "CM")) {
      ++i;
      continue;
    }
    ScatBlock block;
    block.naming_line = scenario[i];
    std::string naming = scenario[i];
    block.name = GetField(naming, 2, " ");
    // The name comes from a file someone sent: it may name a file in the scatterer
    // folder, nowhere else.
    if (block.name.find_first_of("/\\") != std::string::npos || block.name == "." ||
        block.name == "..")
      block.error = "'" + block.name + "' is no plain file name";
    // The naming line is passed before the placement check, so the error path's continue still
    // moves forward and cannot loop on the same line.
    ++i;
    if (i >= scenario.size() || !StartsWith(scenario[i], "CM")) {
      block.error = "its placement line is missing";
      blocks.push_back(std::move(block));
      continue;
    }
    block.placement_line = scenario[i++];
    while (i < scenario.size() && IsCardStart(scenario[i])) {
      // A card needs lines i to i + 2. With four lines and i = 2 the third is absent, so the scan
      // ends here and the block is still returned, carrying its error.
      if (i + 2 >= scenario.size()) {
        block.error =
            "the scenario file ends in the middle of its card '" + TrimBlanks(scenario[i]) + "'";
        i = scenario.size();
        break;
      }
      block.cards.insert(block.cards.end(), scenario.begin() + static_cast<std::ptrdiff_t>(i),
                         scenario.begin() + static_cast<std::ptrdiff_t>(i + 3));
      i += 3;
    }
    blocks.push_back(std::move(block));
  }
  return blocks;
}

std::vector<std::string> RecoveredScatLines(const ScatBlock& block, std::string& error) {
  error.clear();
  std::vector<std::string> lines{block.naming_line};
  try {
    // Items 3 to 7 follow the CM code and the include mark: "CM 1 100 50 30 10 0" gives origin
    // (100, 50), rotation 30, height 10 and reference 0.
    const std::vector<double> p = NumbersOf(block.placement_line, 3, 5);
    const Placement placed{p[0], p[1], p[2], p[3], p[4]};
    // Reading card + 2 relies on the list holding whole cards, which FindScatBlocks ensures by
    // adding three lines at a time.
    for (std::size_t card = 0; card < block.cards.size(); card += 3) {
      lines.push_back(block.cards[card]);
      lines.push_back(block.cards[card + 1]);
      lines.push_back(
          placed.IsNone()
              ? block.cards[card + 2]
              : UnplacedValues(block.cards[card + 2], StartsWith(block.cards[card], "SW"), placed));
    }
  } catch (const std::invalid_argument& failure) {
    // Lines gathered before the failure are dropped, so a caller never gets half a file.
    error = failure.what();
    return {};
  }
  return lines;
}

} // namespace tessaly

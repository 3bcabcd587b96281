// The plate and wire cards of a scatterer file in the ILS card form, as every reader of the
// program takes them: the scenario writer that copies them into the computation input and
// the site plan that draws their outlines read the same cards from the same lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The items of a card line: the texts between runs of blanks.
std::vector<std::string> CardItems(std::string_view line);

// One card: a line whose first item is exactly "SP" (plate) or "SW" (wire), then the line of
// its parameters (units letter, sign code, two-sided flag, material; files of the importer
// of text lists carry three: units, sign code, material) and the line of its values.
struct ScatCard {
  bool wire = false;
  std::string head;                    // line 1, trimmed
  std::vector<std::string> parameters; // the items of line 2
  std::vector<std::string> values;     // the items of line 3
  std::size_t line = 0;                // line 1's number in the file, from 1

  const std::string& Units() const { return parameters[0]; }
  const std::string& SignCode() const { return parameters[1]; }
  // The last item: the fourth of the editor's lines, the third of the importer's.
  const std::string& Material() const { return parameters.back(); }
};

// What stopped the reading; the cards before it stay.
struct ScatCardProblem {
  std::size_t line = 0; // from 1
  bool cut = false;     // the file ends inside the card
  std::string what;     // for a message after "line N"
};

struct ScatCardList {
  std::vector<ScatCard> cards;
  std::vector<ScatCardProblem> problems; // at most one: the reading stops there
};

// Reads the cards after the header line (line 1). Lines that begin no card are passed over.
// A card whose second or third line is missing, or whose second line holds fewer than three
// items, stops the reading.
ScatCardList ReadScatCards(const std::vector<std::string>& lines);

} // namespace tessaly

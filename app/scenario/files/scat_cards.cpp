/*
 * Splits lines at blanks and gathers three-line cards in one forward pass, which ends at the first
 * damaged card.
 */
#include "scenario/files/scat_cards.h"

#include <algorithm>

#include "common/text_basics.h"

namespace tessaly {

std::vector<std::string> CardItems(std::string_view line) {
  std::vector<std::string> items;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(' ', at);
    if (start == std::string_view::npos)
      break;
    // After the last item find gives npos, which min turns into the line's length, so the loop
    // ends.
    const std::size_t end = std::min(line.find(' ', start), line.size());
    items.emplace_back(line.substr(start, end - start));
    at = end;
  }
  return items;
}

ScatCardList ReadScatCards(const std::vector<std::string>& lines) {
  ScatCardList list;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> head = CardItems(lines[i]);
    if (head.empty() || (head[0] != "SP" && head[0] != "SW"))
      continue;
    const std::size_t number = i + 1;
    // With six lines, a card beginning at i = 4 would need index 6, so it is cut.
    if (i + 2 >= lines.size()) {
      list.problems.push_back({number, true, "begins a card whose lines end before its values"});
      break;
    }
    ScatCard card;
    card.wire = head[0] == "SW";
    card.head = TrimBlanks(lines[i]);
    card.parameters = CardItems(lines[i + 1]);
    card.values = CardItems(lines[i + 2]);
    card.line = number;
    // Units() and SignCode() index the items unchecked, so a shorter list must not become a card.
    if (card.parameters.size() < 3) {
      list.problems.push_back({number + 1, false,
                               "holds " + std::to_string(card.parameters.size()) +
                                   " of the units letter, sign code and material a card's second "
                                   "line holds"});
      break;
    }
    list.cards.push_back(std::move(card));
    // Together with ++i this steps past the card's values.
    i += 2;
  }
  return list;
}

} // namespace tessaly

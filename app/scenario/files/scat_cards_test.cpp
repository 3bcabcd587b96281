/*
 * Checks the card reader on lines held in memory, without files. One test feeds well-formed cards
 * in differing layouts through a table of cases; the other mixes cards with unrelated lines and
 * then damages a card in two ways. Both also check the line numbers, which count from 1 with the
 * header included.
 */
#include "scenario/files/scat_cards.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(ScatCardsTest, CardsAreTakenWhateverTheBlanksBetweenTheirItems) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> parameters;
    std::vector<std::string> values;
    const char* material;
  };
  const std::vector<Case> cases = {
      {"the editor's layout",
       {"CM  A.PSC       x", "SP    wall", "    f    0    1    3",
        "    0.00    0.00    100.00    0.00    0.00    10.00    0.00"},
       {"f", "0", "1", "3"},
       {"0.00", "0.00", "100.00", "0.00", "0.00", "10.00", "0.00"},
       "3"},
      {"single blanks",
       {"CM  A.PSC x", "SP wall", "f 0 1 3", "0 0 100 0 0 10 0"},
       {"f", "0", "1", "3"},
       {"0", "0", "100", "0", "0", "10", "0"},
       "3"},
      {"the importer's three items",
       {"CM  A.PSC      (none)", "SP  ", "    F    0    0", "     1.0      2.0"},
       {"F", "0", "0"},
       {"1.0", "2.0"},
       "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScatCardList list = ReadScatCards(c.lines);
    EXPECT_TRUE(list.problems.empty());
    ASSERT_EQ(list.cards.size(), 1u);
    const ScatCard& card = list.cards[0];
    EXPECT_FALSE(card.wire);
    EXPECT_EQ(card.line, 2u);
    EXPECT_EQ(card.parameters, c.parameters);
    EXPECT_EQ(card.values, c.values);
    EXPECT_EQ(card.Material(), c.material);
  }
}

TEST(ScatCardsTest, OtherLinesArePassedOverAndADamagedCardStopsTheReading) {
  const ScatCardList mixed =
      ReadScatCards({"SP header is no card", "", "note", "SW  w", "f 0 0 0", "1 2 3 4 5 6 7", "SPx",
                     "sp lower", "SP", "m 1 1 2", "1 2 3 4 5 6 7", "left over"});
  ASSERT_EQ(mixed.cards.size(), 2u);
  EXPECT_TRUE(mixed.cards[0].wire);
  EXPECT_EQ(mixed.cards[0].line, 4u);
  EXPECT_EQ(mixed.cards[1].head, "SP");
  EXPECT_EQ(mixed.cards[1].SignCode(), "1");
  EXPECT_TRUE(mixed.problems.empty());

  const ScatCardList cut = ReadScatCards({"CM", "SP a", "f 0 1 0", "1 2 3 4 5 6 7", "SP b", "f"});
  EXPECT_EQ(cut.cards.size(), 1u);
  ASSERT_EQ(cut.problems.size(), 1u);
  EXPECT_TRUE(cut.problems[0].cut);
  EXPECT_EQ(cut.problems[0].line, 5u);

  const ScatCardList short_parameters = ReadScatCards({"CM", "SW", "f 0", "1 2 3 4 5 6 7"});
  EXPECT_TRUE(short_parameters.cards.empty());
  ASSERT_EQ(short_parameters.problems.size(), 1u);
  EXPECT_FALSE(short_parameters.problems[0].cut);
  EXPECT_EQ(short_parameters.problems[0].line, 3u);
}

} // namespace
} // namespace tessaly

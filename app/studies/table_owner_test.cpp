/*
 * Checks the first line predicted for a list's table and the decision whether to ask before
 * replacing one. The first test varies navaid, category and the presence of a scenario line. The
 * second runs a table of cases through ReplaceTableQuestion, matching only the telling part of
 * each message, so that the rest of the wording can change freely apart from two phrases required
 * in every question.
 */
#include "studies/table_owner.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// Sets only the two fields these tests vary. In the expected lines navaid 0 gives Localizer, 1
// Glideslope and 2 VOR.
SharedState StateOf(uint8_t NavaidType, uint8_t category) {
  SharedState state;
  state.udtScenario.NavaidType = NavaidType;
  state.udtRunSettings.bytAnalysisCat = category;
  return state;
}

TEST(ListTableIdentification, IsTheFirstLineThePassWrites) {
  const std::vector<std::string> ils = {"\"/d/fac.dat\"", "Filename,ILS_Cat,Fac_dX(ft)"};
  // For ILS the state alone makes the difference: one and the same list yields both lines below.
  EXPECT_EQ(ListTableIdentification(StateOf(0, 2), ils, ","), "Cat2,Localizer,");
  EXPECT_EQ(ListTableIdentification(StateOf(1, 1), ils, ","), "Cat1,Glideslope,");
  const std::vector<std::string> vor = {"\"/d/vor.dat\"", "Filename,FlightType,Scat"};
  EXPECT_EQ(ListTableIdentification(StateOf(2, 1), vor, ","), "FlightType,VOR,\"/d/vor.dat\"");
  // The single line holds the names, so its second field, Flight, still opens the result, while
  // the missing scenario leaves an empty pair of quotes.
  EXPECT_EQ(ListTableIdentification(StateOf(2, 1), {"Filename,Flight,Scat"}, ","),
            "Flight,VOR,\"\"")
      << "a list without its scenario line";
}

// Which existing tables Begin writes over without a word, and what the question says of the
// others.
TEST(ReplaceTableQuestion, OnlyTheListAndCategoryThatWroteATableReplaceItUnasked) {
  // fac2 differs from fac1 only in category and hgt1 only in list, so a comparison that ignored
  // either member would fail a case below.
  const TableStudy fac1{"/d/fac.itl", "Cat1,Localizer,"};
  const TableStudy fac2{"/d/fac.itl", "Cat2,Localizer,"};
  const TableStudy hgt1{"/d/hgt.itl", "Cat1,Localizer,"};
  const TableStudy vor_a{"/d/orb.itl", "FlightType,VOR,\"/d/a.dat\""};
  struct Case {
    const char* why;
    const char* table;
    std::optional<std::string> first_line;
    TableStudy study;
    std::optional<TableStudy> written_here;
    const char* said; // nullptr: no question
  };
  // The first six cases expect silence, the others a question. "/d/mine.cas" does not follow the
  // name of fac.itl, so only the record of its writer keeps that case silent. In the case of the
  // empty file, the full stop and line break straight after "another study" show that no empty
  // brackets are added for an unknown kind.
  const Case cases[] = {
      {"no such table", "/d/fac-Cat I.cas", std::nullopt, fac1, std::nullopt, nullptr},
      {"written here by the same study", "/d/mine.cas", "Cat1,Localizer,", fac1, fac1, nullptr},
      {"the list's own name and line", "/d/fac-Cat I.cas", "Cat1,Localizer,", fac1, std::nullopt,
       nullptr},
      {"a cycled table of the list", "/d/fac-50.cas", "Cat1,Localizer,", fac1, std::nullopt,
       nullptr},
      {"conditions off: the list's base name", "/d/fac.cas", "Cat1,Localizer,", fac1, std::nullopt,
       nullptr},
      {"the same VOR list", "/d/orb.cas", "FlightType,VOR,\"/d/a.dat\"", vor_a, std::nullopt,
       nullptr},
      {"another list wrote it here", "/d/fac-Cat I.cas", "Cat1,Localizer,", hgt1, fac1,
       "holds the critical-area table of the list fac.itl (Cat I LLZ)"},
      {"another category wrote it here", "/d/fac.cas", "Cat1,Localizer,", fac2, fac1,
       "the list fac.itl (Cat I LLZ).\n\nBegin would replace it with the table of the list "
       "fac.itl (Cat II LLZ)"},
      {"another list's name", "/d/fac-Cat I.cas", "Cat1,Localizer,", hgt1, std::nullopt,
       "/d/fac-Cat I.cas holds the critical-area table of another study (Cat I LLZ)"},
      {"the list's name, another category", "/d/fac.cas", "Cat1,Localizer,", fac2, std::nullopt,
       "another study (Cat I LLZ)"},
      {"a name that only begins like the list's", "/d/factory.cas", "Cat1,Localizer,", fac1,
       std::nullopt, "another study (Cat I LLZ)"},
      {"a glide slope table", "/d/fac.cas", "Cat1,Glideslope,", fac1, std::nullopt,
       "another study (Cat I GS)"},
      {"an empty or unreadable file", "/d/fac.cas", "", fac1, std::nullopt,
       "the critical-area table of another study.\n"},
      {"another scenario's VOR list", "/d/orb.cas", "FlightType,VOR,\"/d/b.dat\"", vor_a,
       std::nullopt, "another study (VOR)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string question =
        ReplaceTableQuestion(c.table, c.first_line, c.study, c.written_here, ",");
    // A null `said` demands an exactly empty result, since any text at all would make the caller
    // ask.
    if (c.said == nullptr) {
      EXPECT_EQ(question, "");
      continue;
    }
    EXPECT_NE(question.find(c.said), std::string::npos) << question;
    // Whoever the owner is, the question must ask for the decision and name the box that lets the
    // user keep both tables.
    EXPECT_NE(question.find("Replace it?"), std::string::npos) << question;
    EXPECT_NE(question.find("\"Conditional Filename\""), std::string::npos) << question;
  }
}

} // namespace
} // namespace tessaly

#include "scatterers/scat_file_list_rules.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "common/shared_state.h"

namespace tessaly {
namespace {

const std::filesystem::path kFolder =
    std::filesystem::path(SCATTERERS_TESTDATA) / "scatlist_folder";

// The codes the list gives the fixture folder's files, listing every kind.
std::vector<std::string> CodesOfFolder(uint8_t navaid_type) {
  SharedState state;
  state.strScatDir = kFolder.string();
  state.udtScenario.NavaidType = navaid_type;
  std::vector<std::string> lines;
  ScatNameTable names;
  ScatDescriptionTable descriptions;
  int16_t count = 0;
  ScanScatFiles(lines, names, descriptions, count, navaid_type == kNavaidVor ? 7 : 6, 1, state);
  return ListedKindCodes(lines, count, names, kFolder);
}

// ROOF is a card-form plate and SHED a positional plate without kind letter: the scan
// marks SHED "P " in both listings and ROOF "P " in the VOR listing. Their forms decide.
TEST(ScatFileListRules, PlainPlateCodeFollowsTheFilesForm) {
  const std::vector<std::string> vor = {"VP", "VP", "VP", "VW", "VP", "P ", "VP", "VC", "VP", "VP"};
  const std::vector<std::string> localizer = {"VP", "VP", "VP", "VW", "VP",
                                              "IP", "VP", "VC", "VP", "VP"};
  EXPECT_EQ(CodesOfFolder(kNavaidVor), vor);
  EXPECT_EQ(CodesOfFolder(kNavaidLocalizer), localizer);
}

TEST(ScatFileListRules, EmptyListingHasNoCodes) {
  ScatNameTable names;
  EXPECT_TRUE(ListedKindCodes({"[none found in directory]"}, 0, names, kFolder).empty());
}

TEST(ScatFileListRules, FamilyByFirstLetter) {
  struct Case {
    const char* code;
    uint8_t navaid_type;
    bool fits;
  };
  constexpr Case kCases[] = {
      {"VP", kNavaidVor, true},        {"VC", kNavaidTacan, true},
      {"IP", kNavaidVor, false},       {"P ", kNavaidTacan, false},
      {"W ", kNavaidLocalizer, true},  {"IW", kNavaidGlideSlope, true},
      {"VW", kNavaidLocalizer, false}, {"VP", kNavaidOffsetLocalizer, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.code) + " on navaid " + std::to_string(c.navaid_type));
    EXPECT_EQ(KindFitsNavaid(c.code, c.navaid_type), c.fits);
  }
}

TEST(ScatFileListRules, ChosenEntriesFillConsecutiveRowsSkippingTheOtherFamily) {
  const std::vector<std::string> codes = {"VP", "IP", "VP", "VC", "P ", "VW"};
  const std::vector<bool> chosen = {false, true, true, true, true, true};
  using P = ListPlacement;
  EXPECT_EQ(PlaceChosenEntries(chosen, codes, kNavaidVor, 10, 150),
            (std::vector<P>{{10, 2}, {11, 3}, {12, 5}}));
  // Rows past the last one are not filled.
  EXPECT_EQ(PlaceChosenEntries(chosen, codes, kNavaidVor, 149, 150),
            (std::vector<P>{{149, 2}, {150, 3}}));
  EXPECT_EQ(PlaceChosenEntries(chosen, codes, kNavaidLocalizer, 1, 150),
            (std::vector<P>{{1, 1}, {2, 4}}));
  // A selected position without a code (the "[none found ...]" line) is no file.
  EXPECT_TRUE(PlaceChosenEntries({true}, {}, kNavaidLocalizer, 1, 150).empty());
}

TEST(ScatFileListRules, ListHeight) {
  EXPECT_EQ(ListHeightInRows(1), 1);
  EXPECT_EQ(ListHeightInRows(3), 3);
  EXPECT_EQ(ListHeightInRows(4), 5);
  EXPECT_EQ(ListHeightInRows(200), 5);
}

} // namespace
} // namespace tessaly

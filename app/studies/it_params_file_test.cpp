/*
 * Checks the set-up text against a stored sample, through round trips and with damaged input. One
 * filled record, written with a fixed list of scatterer rows, is the starting point that several
 * tests vary by an option, a count or a few characters of the text. The fixture sets the decimal
 * separator to a point, so the expected strings do not depend on the machine's locale.
 */
#include "studies/it_params_file.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

// Five rows against the four chosen in Site4, so a writer that copied the whole list would be
// noticed.
const std::vector<std::string> kScatList = {"\"hangar\",0,0,0,0", "\"aircraft\",0,0,0,0",
                                            "\"tower\",12.00,-3.00,0.00,45.00", "\"fence\",0,0,0,0",
                                            "\"fifth\",0,0,0,0"};

// Site4: facility Y and three facility types, scatterer X, Z and angle, four chosen rows.
IterSettings Site4() {
  IterSettings s;
  s.intItOptions = 159;
  // Bits 1, 4 and 32 stay clear, so the sample also has idle lines: facility X, facility rotation
  // and scatterer Y.
  s.bytItParamMask = 2 | 8 | 16 | 64 | 128;
  s.dblItFacYStart = -500;
  s.dblItFacYStop = 500;
  s.dblItFacYInc = 250;
  s.intItFacTypes[0] = 3;
  s.intItFacTypes[1] = 2;
  s.intItFacTypes[2] = 5;
  s.intItFacTypes[3] = 7;
  s.dblItScatXStart = -100;
  s.dblItScatXStop = 100;
  s.dblItScatXInc = 0.25;
  s.dblItScatZStop = 30;
  s.dblItScatZInc = 10;
  s.dblItScatAngleStart = -45;
  s.dblItScatAngleStop = 45;
  s.dblItScatAngleInc = 22.5;
  s.bytItScatCount = 4;
  return s;
}

std::string Written(const IterSettings& settings) {
  // The placeholder turns a refusal into an ordinary string mismatch in the comparing test.
  return ItParamsBytes(settings, "Site4", kScatList).value_or("<refused>");
}

class ItParamsFileTest : public ::testing::Test {
protected:
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
};

TEST_F(ItParamsFileTest, WritesTheLayoutByteForByte) {
  const std::optional<std::string> expected =
      ReadWholeFile(std::filesystem::path(STUDIES_TESTDATA) / "site4.itp");
  ASSERT_TRUE(expected);
  EXPECT_EQ(Written(Site4()), *expected);
}

TEST_F(ItParamsFileTest, RoundTripsThroughFreshRecordsToTheSameBytes) {
  struct Case {
    const char* name;
    IterSettings settings;
  };
  IterSettings nothing;
  nothing.intItOptions = 159;
  IterSettings step_through = Site4();
  step_through.intItOptions = 159 | 1024; // chosen rows stepped one by one: no list
  IterSettings du_study = Site4();
  // The writer masks these three bits out, so the file holds plain 159.
  du_study.intItOptions = 159 | 2048 | 4096 | 8192;
  IterSettings no_rows = Site4();
  no_rows.bytItScatCount = 0;
  const Case cases[] = {{"nothing iterated", nothing},
                        {"site4", Site4()},
                        {"step through", step_through},
                        {"DU bits", du_study},
                        {"no rows", no_rows}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string first = Written(c.settings);
    IterSettings fresh;
    const std::optional<ItParamsRead> read = ReadItParamsBytes(first, fresh);
    ASSERT_TRUE(read);
    EXPECT_EQ(fresh.intItOptions & (2048 | 4096 | 8192), 0) << "a DU study is not kept";
    EXPECT_EQ(fresh.bytItParamMask, c.settings.bytItParamMask);
    fresh.bytItScatCount = c.settings.bytItScatCount; // the rows themselves are not read
    // Bytes are compared rather than records, because the DU bits do not come back from the file.
    EXPECT_EQ(Written(fresh), first);
  }
}

TEST_F(ItParamsFileTest, FacilityTypesAndChosenRowsShapeTheTail) {
  const std::vector<std::string> lines = SplitTextLines(Written(Site4()));
  // Title, option word, FACILITY, three ranges, the type line and three types make 10 lines;
  // SCATTERER, four ranges, the count and four rows make the other 10.
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[6], "8  3 ");
  EXPECT_EQ(lines[7], " 2 ");
  EXPECT_EQ(lines[9], " 7 ");
  EXPECT_EQ(lines[15], " 4 ");
  EXPECT_EQ(lines[19], kScatList[3]);

  IterSettings settings;
  const std::optional<ItParamsRead> read = ReadItParamsBytes(Written(Site4()), settings);
  ASSERT_TRUE(read);
  EXPECT_EQ(settings.intItFacTypes[0], 3);
  EXPECT_EQ(settings.intItFacTypes[3], 7);
  EXPECT_EQ(settings.bytItParamMask & 8, 8);
  EXPECT_EQ(read->scatterer_iterated, (std::array<bool, 4>{true, false, true, true}));
  EXPECT_EQ(settings.dblItScatXInc, 0.25);

  IterSettings stepping = Site4();
  stepping.intItOptions = 159 | 1024;
  // The 20 lines lose the count line and its four rows.
  EXPECT_EQ(SplitTextLines(Written(stepping)).size(), 15u) << "ends after the angle line";
  IterSettings short_list = Site4();
  // One more than the five rows in kScatList.
  short_list.bytItScatCount = 6;
  EXPECT_FALSE(ItParamsBytes(short_list, "Site4", kScatList)) << "ScatList.tmp lacks a row";
}

TEST_F(ItParamsFileTest, NumbersTakeThePrintFormInTheLocale) {
  IterSettings settings;
  settings.bytItParamMask = 16;
  settings.dblItScatXStart = 0.25;
  // Scatterer X is at index 8 here and at 11 in Site4, because without types there are no type
  // lines after "0 0". The ten characters are " 16 ", " .25 " and one blank of padding towards the
  // next print zone.
  EXPECT_EQ(SplitTextLines(Written(settings))[8].substr(0, 10), " 16  .25  ");
  // Holds for the rest of the test, so the text is both written and read back with a comma.
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  const std::string bytes = Written(settings);
  EXPECT_EQ(SplitTextLines(bytes)[8].substr(0, 10), " 16  ,25  ");
  IterSettings fresh;
  ASSERT_TRUE(ReadItParamsBytes(bytes, fresh));
  EXPECT_EQ(fresh.dblItScatXStart, 0.25);
}

TEST_F(ItParamsFileTest, AFlagMarksOnlyItsOwnQuantity) {
  // A hand-edited flag holding other bits once marked other quantities iterated, and the
  // next save wrote them so.
  const std::string file = "Iteration Parameters for file x\r\n 159 \r\nFACILITY\r\n"
                           " 3  1 2 3\r\n 0 0 0 0\r\n 0 0 0 0\r\n 5 0\r\nSCATTERER\r\n"
                           " 255 1 2 3\r\n 0 0 0 0\r\n 1 0 0 0\r\n 0 0 0 0\r\n";
  IterSettings settings;
  const std::optional<ItParamsRead> read = ReadItParamsBytes(file, settings);
  ASSERT_TRUE(read);
  // The flags 3, 5, 255 and 1 become 1, 8, 16 and 64, together 89; ORed as they stand they would
  // give 255. The 1 on the Z line must yield 64, not the facility X bit.
  EXPECT_EQ(settings.bytItParamMask, 1 | 8 | 16 | 64);
  EXPECT_EQ(read->scatterer_iterated, (std::array<bool, 4>{true, false, true, false}));
  IterSettings again;
  ASSERT_TRUE(ReadItParamsBytes(Written(settings), again));
  EXPECT_EQ(again.bytItParamMask, settings.bytItParamMask);
}

TEST_F(ItParamsFileTest, ADamagedFileChangesNothing) {
  const std::string whole = Written(Site4());
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string not_a_number = whole;
  // The angle increment is the last field the reader parses, so this case fails after all the
  // others have been accepted and shows that they are not handed over piecemeal.
  not_a_number.replace(not_a_number.find("22.5"), 4, "abc!");
  std::string too_many_types = whole;
  too_many_types.replace(too_many_types.find("8  3 "), 5, "8  51 ");
  // The first cut keeps the heading with its CR LF, 11 characters, and 19 characters of the X
  // line: flag, start and stop without the increment. The second leaves a count of three followed
  // by a single type.
  const Case cases[] = {
      {"cut in the scatterer lines", whole.substr(0, whole.find("SCATTERER") + 30)},
      {"cut after the types", whole.substr(0, whole.find(" 5 "))},
      {"empty", ""},
      {"not a number", not_a_number},
      {"more than 50 types", too_many_types},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IterSettings settings;
    // 77 and 5 differ from the 159 and -100 in the sample, so a partial read would show.
    settings.intItOptions = 77;
    settings.dblItScatXStart = 5;
    EXPECT_FALSE(ReadItParamsBytes(c.bytes, settings));
    EXPECT_EQ(settings.intItOptions, 77);
    EXPECT_EQ(settings.dblItScatXStart, 5);
  }
}

TEST_F(ItParamsFileTest, NameAndDefaults) {
  EXPECT_EQ(ItParamsPath("/data/Site4.dat"), std::filesystem::path("/data/Site4.itp"));
  EXPECT_EQ(ItParamsPath("/data/run.1.dat"), std::filesystem::path("/data/run.itp"));
  // Starting from the filled sample makes sure the zeros below come from the reset.
  IterSettings settings = Site4();
  ResetItParams(settings);
  EXPECT_EQ(settings.intItOptions, 159);
  EXPECT_EQ(settings.bytItParamMask, 0);
  EXPECT_EQ(settings.intItFacTypes[0], 0);
  EXPECT_EQ(settings.bytItScatCount, 0);
  EXPECT_EQ(settings.dblItScatAngleInc, 0);
  EXPECT_EQ(settings.dblItFacYStart, 0);
}

} // namespace
} // namespace tessaly

/*
 * Runs the window's rules on small lists written out in the tests and compares whole texts and
 * numbers. IlsLine builds case lines that match kNames field for field, so the scan, the search
 * and the titles can share them. The tests of the plot pair and of the cycle are sequences: each
 * call starts from the state the one before it left, so their steps cannot be reordered. One test
 * sets a comma locale for its own scope.
 */
#include "studies/get_tolerance_logic.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

using Entries = std::vector<std::string>;

// Fifteen names, counted from 1. A condition list i comes from field i + 3, so Scat_dX is list 5,
// Scat_dRot list 8, DU_PairOrElem list 9 and DU_AntX list 12.
constexpr const char* kNames = "Filename,ILS_Cat,Fac_dX(ft),Fac_dY(ft),Fac_dT(ft),Array,Scat_Name,"
                               "Scat_dX(ft),Scat_dY(ft),Scat_dZ(ft),Scat_dRot,DU_PairOrElem,"
                               "DU_Amp(dB),DU_Phs(Deg),DU_AntX(ft)";

// The line has fifteen fields and no closing delimiter, the same count as kNames. The default `du`
// is a quoted empty text, so the field is present but empty.
std::string IlsLine(const std::string& file, const std::string& scat_x,
                    const std::string& du = "\"\"", const std::string& ant_x = "0.0000") {
  return "\"/runs/" + file + ".dat\",\"ILS3\",0.00,0.00,0.00,\"LOC14\",\"Bldg1\"," + scat_x +
         ",0.00,0.00,15.0," + du + ",0.00,0.00," + ant_x;
}

TEST(AnalysisArea, LimitsFollowModeNavaidAndCategory) {
  struct Case {
    int mode;
    uint8_t navaid, category;
    double runway;
    bool bit;
    double far_ft, near_ft;
  };
  // Rows give mode, navaid, category, runway length, then the expected bit and limits. Mode 1
  // ignores category and runway; mode 2 keeps the near limit of mode 0 and halves the far one.
  constexpr Case kCases[] = {
      {0, 0, 3, 2500, false, 24304, -5000},  // short runway: 5000 ft past the threshold
      {0, 0, 3, 10000, false, 24304, -8000}, // runway less 2000 ft
      {0, 4, 2, 10000, false, 24304, -3000}, // offset localizer counts as localizer
      {0, 1, 2, 10000, false, 24304, 0},     // glide slope
      {0, 1, 1, 10000, false, 24304, 3500},  // point C
      {1, 0, 3, 10000, true, 24304, 12152},  {2, 0, 3, 2500, true, 12152, -5000},
      {2, 1, 3, 2500, true, 12152, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << int(c.navaid) << " " << int(c.category));
    SharedState state;
    state.udtScenario.NavaidType = c.navaid;
    state.udtScenario.RunwayLength = c.runway;
    // Only the category 1 row expects this distance; the other rows show that it does not leak
    // into their limits.
    state.udtScenario.IlsPointCDistance = 3500;
    state.udtRunSettings.bytAnalysisCat = c.category;
    // The options start with the bit opposite to the expected one, so a call that left it alone
    // would fail in every row. The start value 32 | 1 = 33 also carries a second bit.
    state.udtIterSettings.bytAnalysisOptions = c.bit ? 0 : 32 | 1;
    SetAnalysisArea(c.mode, state);
    EXPECT_EQ((state.udtIterSettings.bytAnalysisOptions & 32) != 0, c.bit);
    EXPECT_DOUBLE_EQ(state.udtIterSettings.dblRestrictFar, c.far_ft);
    EXPECT_DOUBLE_EQ(state.udtIterSettings.dblRestrictNear, c.near_ft);
  }
  // An orbit's signal-strength analysis (no category) keeps the limits.
  SharedState state;
  // Category 4 is outside 1 to 3. From 32 | 2 = 34 only the 2 remains, and the limits 11 and 7
  // match no computed value, so any write to them would show.
  state.udtRunSettings.bytAnalysisCat = 4;
  state.udtIterSettings.bytAnalysisOptions = 32 | 2;
  state.udtIterSettings.dblRestrictFar = 11;
  state.udtIterSettings.dblRestrictNear = 7;
  SetAnalysisArea(1, state);
  EXPECT_EQ(state.udtIterSettings.bytAnalysisOptions, 2);
  EXPECT_EQ(state.udtIterSettings.dblRestrictFar, 11);
  EXPECT_EQ(state.udtIterSettings.dblRestrictNear, 7);
}

TEST(Category, CyclesAndVorShowsBearingError) {
  EXPECT_EQ(NextCategory(1), 2);
  EXPECT_EQ(NextCategory(3), 1);
  // Category 0, not a tolerance category itself, steps to the first one.
  EXPECT_EQ(NextCategory(0), 1);
  EXPECT_EQ(CategoryText(0, 2), "Cat II");
  EXPECT_EQ(CategoryText(1, 5), "");
  // The navaid is looked at before the category, so category 3 makes no difference for VOR.
  EXPECT_EQ(CategoryText(2, 3), "Brg Err");
  EXPECT_EQ(ConditionalFileName("/runs/study.itl", " Cat II "), "study-Cat II");
}

TEST(PlotParams, PairHoldsTheTwoBoxesChosenLast) {
  PlotParamPair pair;
  EXPECT_EQ(ParamSelectText(pair), "1;2");
  // The pair starts as 1 and 2 with slot 0 next. Box 7 replaces 1, box 1 then replaces 2, and box
  // 9 replaces 7, which leaves 9 and 1.
  EXPECT_EQ(ChoosePlotParam(pair, 7), std::vector<int>{1});
  EXPECT_EQ(ChoosePlotParam(pair, 1), std::vector<int>{2});
  EXPECT_EQ(ChoosePlotParam(pair, 9), std::vector<int>{7});
  EXPECT_EQ(ParamSelectText(pair), "1;9");
  // A box already in the pair changes nothing.
  EXPECT_TRUE(ChoosePlotParam(pair, 1).empty());
  EXPECT_EQ(ParamSelectText(pair), "1;9");
  // The cleared boxes come in slot order, not in number order.
  EXPECT_EQ(ChoosePlotParam(pair, 13), (std::vector<int>{9, 1}));
  EXPECT_EQ(ParamSelectText(pair), "0;13");
  // After a preset the next box replaces the preset.
  EXPECT_EQ(ChoosePlotParam(pair, 5), std::vector<int>{13});
  // The 0 shows that the second slot is still empty after the preset; the next box would fill it
  // and clear nothing.
  EXPECT_EQ(ParamSelectText(pair), "0;5");
}

TEST(ScanListConditions, MetresListsFirstMetOrderOnceWithCycle) {
  // A quoted title and the names line come first, so the cases start at index 2.
  const std::vector<std::string> lines = {
      "\"/runs/study.dat\"",    kNames,
      IlsLine("s_1", "0.00"),   IlsLine("s_2", "100.00", "\"P1\"", "1.0000"),
      IlsLine("s_3", "200.00"), IlsLine("s_4", "100.00", "\"1U\"")};
  const ConditionLists lists = ScanListConditions(lines, 0, ",", 3.28083989501);
  // Feet are divided by the factor: 100 / 3.28083989501 = 30.48 and 200 gives 60.96. The 100.00 of
  // the second and fourth case makes one entry.
  EXPECT_EQ(lists.entries[5], (Entries{"(Any)", "0.00", "30.48", "60.96", "[Cycle]"}));
  EXPECT_EQ(lists.entries[4], (Entries{"(Any)", "Bldg1", "[Cycle]"}));
  // The rotation is no length, so the factor leaves 15.0 as it is.
  EXPECT_EQ(lists.entries[8], (Entries{"(Any)", "15.0", "[Cycle]"}));
  // An ILS list does take the empty value, here from the first case, and the third case does not
  // add it again.
  EXPECT_EQ(lists.entries[9], (Entries{"(Any)", "", "P1", "1U", "[Cycle]"}));
  EXPECT_EQ(lists.entries[12], (Entries{"(Any)", "0.0000", "0.3048", "[Cycle]"}));
  EXPECT_EQ(lists.entries[2], (Entries{"(Any)", "0.00", "[Cycle]"}));
  for (int selected : lists.selected)
    EXPECT_EQ(selected, 0);
}

TEST(ScanListConditions, ShortLinesAndVorFillOnlyTheirLists) {
  // A header-first list of 11-field lines: lists 9 to 12 keep "(Any)" alone.
  const std::vector<std::string> short_lines = {
      "Filename,Kind,a,b,c,d,e,f,g,h,i",
      "\"/runs/s_1.dat\",\"ILS3\",0.00,0.00,0.00,\"LOC14\",\"B\",10.00,0.00,0.00,0.00"};
  const ConditionLists ils = ScanListConditions(short_lines, 0, ",", 1);
  // Eleven fields reach list 8 (8 + 3 = 11), so these four receive nothing and get no "[Cycle]".
  for (std::size_t k = 9; k <= 12; ++k)
    EXPECT_EQ(ils.entries[k], Entries{"(Any)"}) << k;
  EXPECT_EQ(ils.entries[5], (Entries{"(Any)", "10.00", "[Cycle]"}));

  const std::vector<std::string> vor_lines = {
      "\"/runs/vor.dat\"", "Filename,Flight,Scat,X,Y,Z,Rot",
      "\"/runs/v_1.dat\",\"Orbital\",\"\",10.00,0.00,0.00,0.00",
      "\"/runs/v_2.dat\",\"Orbital\",\"Tower\",20.00,0.00,0.00,0.00"};
  const ConditionLists vor = ScanListConditions(vor_lines, 2, ",", 1);
  EXPECT_EQ(vor.entries[4], (Entries{"(Any)", "Tower", "[Cycle]"})) << "no empty value";
  EXPECT_EQ(vor.entries[5], (Entries{"(Any)", "10.00", "20.00", "[Cycle]"}));
  // Lists on both sides of the VOR range 4 to 8 keep "(Any)" but have no selected row.
  for (std::size_t k : {0u, 3u, 9u, 12u}) {
    EXPECT_EQ(vor.entries[k], Entries{"(Any)"}) << k;
    EXPECT_EQ(vor.selected[k], -1) << k;
  }
}

TEST(ScanListConditions, LocaleFormLinesReadTheUsersSeparatorOnlyWhenCountsMatch) {
  // "/\" delimits a comma-locale list. A line of as many fields as its names line is an
  // older list whose numbers carry the user's comma; entries show the user's comma.
  const ScopedNumericLocale comma(NumericLocale{",", "."});
  // There is no quoted title, so the first line is the names line, with eight fields. The first
  // two cases also have eight and are read with the comma; the third ends in a delimiter, so its
  // 7.25 is read with the point.
  const std::vector<std::string> lines = {
      "F/\\K/\\a/\\b/\\c/\\d/\\e/\\f",
      "\"/r/s_1.dat\"/\\\"ILS3\"/\\0/\\0/\\0/\\\"L\"/\\\"B\"/\\12,50",
      "\"/r/s_2.dat\"/\\\"ILS3\"/\\0/\\0/\\0/\\\"L\"/\\\"B\"/\\12,00",
      "\"/r/s_3.dat\"/\\\"ILS3\"/\\0/\\0/\\0/\\\"L\"/\\\"B\"/\\7.25/\\"};
  const ConditionLists lists = ScanListConditions(lines, 0, "/\\", 1);
  EXPECT_EQ(lists.entries[5], (Entries{"(Any)", "12,50", "12,00", "7,25", "[Cycle]"}));
}

TEST(ConditionCycle, OneListCyclesAndItsValuesNameTheTables) {
  ConditionLists lists;
  lists.entries[2] = {"(Any)", "0.00", "5.00", "[Cycle]"};
  lists.entries[5] = {"(Any)", "0.00", "50.00", "100.00", "[Cycle]"};
  lists.entries[6] = {"(Any)", "1.00", "[Cycle]"};
  // Row 0 is "(Any)"; the default of -1 would stand for no selection.
  lists.selected = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(FindCycledCondition(lists).list, -1);
  // Row 3 is the last of list 2, its "[Cycle]". Stepping list 6 to a plain value must not disturb
  // it, but stepping list 5 to its own last row 4 must.
  StepConditionList(lists, 2, 3);
  StepConditionList(lists, 6, 1);
  EXPECT_EQ(lists.selected[2], 3) << "a value elsewhere leaves the cycle";
  StepConditionList(lists, 5, 4);
  EXPECT_EQ(lists.selected[2], 0) << "only one list stands at [Cycle]";
  const CycledCondition cycled = FindCycledCondition(lists);
  EXPECT_EQ(cycled.list, 5);
  // Five entries less "(Any)" and "[Cycle]" leave three values.
  EXPECT_EQ(cycled.passes, 3);

  struct Case {
    const char* value;
    const char* name;
    const char* table;
  };
  // Decimals of zeros vanish from the table name, others follow "_", and the point and the comma
  // lead to the same table. "Bldg1" has no separator, so its category stays in the name.
  constexpr Case kCases[] = {
      {"0.00", "study-0.00-Cat II", "/runs/study-0.cas"},
      {"50.00", "study-50.00-Cat II", "/runs/study-50.cas"},
      {"100.00", "study-100.00-Cat II", "/runs/study-100.cas"},
      {"0.50", "study-0.50-Cat II", "/runs/study-0_50.cas"},
      {"0,50", "study-0,50-Cat II", "/runs/study-0_50.cas"},
      {"Bldg1", "study-Bldg1-Cat II", "/runs/study-Bldg1-Cat II.cas"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.value);
    const std::string name = CycledConditionalName("/runs/study.itl", c.value, "Cat II");
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(PassTableFile("/runs/study.itl", name, std::string(c.value)), c.table);
  }
  // Without a cycled value the name may be the list's own path; its folder and extension are cut
  // off.
  EXPECT_EQ(PassTableFile("/runs/study.itl", "/runs/study.itl"), "/runs/study.cas");
}

TEST(ListKind, FirstCaseLineDecides) {
  using Lines = std::optional<std::vector<std::string>>;
  const std::string ils_case = "\"/r/a_1.dat\",\"ILS3\",0";
  EXPECT_EQ(CheckListKind(Lines({"\"/r/a.dat\"", "Filename,Kind", ils_case}), 0, ","),
            ListKindCheck::Accepted);
  // Type 1, the glide slope, takes an ILS list as a localizer does.
  EXPECT_EQ(CheckListKind(Lines({"Filename,Kind", ils_case}), 1, ","), ListKindCheck::Accepted);
  EXPECT_EQ(CheckListKind(Lines({"Filename,Kind", ils_case}), 2, ","), ListKindCheck::Refused);
  EXPECT_EQ(CheckListKind(Lines({"H", "\"/r/v_1.dat\",\"Radial\",0"}), 2, ","),
            ListKindCheck::Refused);
  // The kind is compared in upper case, so "orbital" passes as ORB.
  EXPECT_EQ(CheckListKind(Lines({"H", "\"/r/v_1.dat\",\"orbital\",0"}), 2, ","),
            ListKindCheck::Accepted);
  // With a title and a header the cases would start at index 2, which is the size here, so there
  // is no line to judge.
  EXPECT_EQ(CheckListKind(Lines({"\"/r/a.dat\"", "Filename,Kind"}), 0, ","),
            ListKindCheck::Unreadable);
  EXPECT_EQ(CheckListKind(std::nullopt, 0, ","), ListKindCheck::Unreadable);
}

TEST(CaseInspection, LineOfTheReportCaseAndItsTitles) {
  // The names are close on purpose: study_1 begins study_12, and Study_2 differs from study_2 only
  // in its first letter.
  const std::vector<std::string> lines = {"\"/runs/study.dat\"", kNames, IlsLine("study_1", "0.00"),
                                          IlsLine("study_12", "100.00"),
                                          IlsLine("Study_2", "-5.00")};
  EXPECT_EQ(ReportLineCase("study_12            10.0(100.0)"), "study_12");
  // Index 3 is the second case, after the title and the names line. The whole base name must
  // match, so study_1 is passed over.
  EXPECT_EQ(FindListLineOfCase(lines, "study_12", ","), lines[3]);
  EXPECT_FALSE(FindListLineOfCase(lines, "study_2", ",")) << "letter case counts";
  EXPECT_FALSE(FindListLineOfCase(lines, "Filename", ",")) << "the header is no case";
  EXPECT_FALSE(FindListLineOfCase(lines, "", ","));

  ScenarioRecord scenario;
  scenario.CourseWidthDeg = 4.5;
  scenario.ClrCrsSeparation = 8;
  std::string line = "\"/runs/study_12.dat\",\"ILS3\",0.00,0.00,0.00,\"LOC14\",\"Bldg1\",100.00,"
                     "-50.00,0.00,15.0,\"\",0.00,0.00,0.0000";
  CaseTitleValues values = CaseTitleValuesOfLine(line, ",", "All Scats", scenario);
  // The quotes are still there; the titles below show them removed.
  EXPECT_EQ(values.strCaseScatName, "\"Bldg1\"");
  SharedState state;
  SetCaseTitles(values, ".", state);
  EXPECT_EQ(state.udtPlotSettings.strPlotTitle1.Trimmed(), "Bldg1(15.0),100.00,-50.00");
  EXPECT_EQ(state.udtPlotSettings.strPlotTitle2.Trimmed(), "LOC14,4.50,8.00");
  SetCaseTitles(values, ",", state);
  EXPECT_EQ(state.udtPlotSettings.strPlotTitle1.Trimmed(), "Bldg1(15.0)  100.00  -50.00");

  // Type 2 leaves both titles alone, so the text set here must survive the call.
  state.udtScenario.NavaidType = 2;
  state.udtPlotSettings.strPlotTitle1 = "kept";
  SetCaseTitles(values, ".", state);
  EXPECT_EQ(state.udtPlotSettings.strPlotTitle1.Trimmed(), "kept");

  // The name with its two quotes is 7 characters long. With it emptied, the selected scatterer
  // takes its place.
  line.replace(line.find("\"Bldg1\""), 7, "\"\""); // the list quotes an empty name
  EXPECT_EQ(CaseTitleValuesOfLine(line, ",", "Tower", scenario).strCaseScatName, "Tower");
}

TEST(ReportFile, ProposedBesideTheList) {
  EXPECT_EQ(ReportFileName("/runs/study.itl"), "/runs/study.txt");
  // The blanks go before the cut; otherwise the trailing one would count among the last three
  // characters.
  EXPECT_EQ(ReportFileName(" /runs/study.itl "), "/runs/study.txt");
}

} // namespace
} // namespace tessaly

#include "studies/iteration_list_file.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

IterationListCase SampleCase() {
  IterationListCase entry;
  entry.case_path = "/data/STUDY_1.dat";
  entry.run_type = "ILS3";
  entry.array_name = "\"LOC14               \"";
  entry.scatterer = "HANGAR";
  entry.fac_dx = 10;
  entry.fac_dy = -2.5;
  entry.fac_dt = 1.25;
  entry.scat_dx = 100;
  entry.scat_dy = -7.5;
  entry.scat_dz = 3;
  entry.scat_drot = 45;
  entry.du_name = "P1";
  entry.du_amp = -1.5;
  entry.du_phs = 10;
  entry.du_antx = 0.12345;
  entry.max_range = 999999;
  return entry;
}

TEST(IterationListFile, NamesLinesAreAlwaysWhole) {
  EXPECT_EQ(
      IterationListNamesLine(IterationListForm::SetVor, "/\\"),
      "Filename/\\FlightType/\\Scat_Name/\\Scat_dX/\\Scat_dY/\\Scat_dZ/\\Scat_dRot/\\Max_Range");
  EXPECT_EQ(IterationListNamesLine(IterationListForm::Dialog, ","),
            "Filename,ILS_Cat,Fac_dX,Fac_dY,Fac_dT,Array,Scat_Name,Scat_dX,Scat_dY,Scat_dZ,"
            "Scat_dRot");
  EXPECT_EQ(IterationListFields(IterationListNamesLine(IterationListForm::SetIls, ","), ",").at(4),
            "Fac_dT(ft)");
  EXPECT_EQ(IterationListPathLine("  /data/x.dat "), "\"/data/x.dat\"");
  EXPECT_EQ(IterationRunTypeWord(false, 3), "ILS1");
  EXPECT_EQ(IterationRunTypeWord(true, 2), "Radial");
  EXPECT_EQ(IterationRunTypeWord(true, 4), "");
}

TEST(IterationListFile, DataLinesOfEachFormWithEverySegment) {
  const ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  const IterationListCase entry = SampleCase();
  struct Case {
    const char* name;
    std::string line;
    IterationListForm form;
    const char* expected;
  };
  const Case cases[] = {
      {"set ILS", IlsSetCaseLines(entry, 15, ",").at(0), IterationListForm::SetIls,
       "\"/data/STUDY_1.dat\",\"ILS3\",10.00,-2.50,1.25,\"LOC14               \",\"HANGAR\","
       "100.00,-7.50,3.00,45.00,\"P1\",-1.50,10.00,0.1235,"},
      {"set VOR", VorSetCaseLines(entry, 15, ",").at(0), IterationListForm::SetVor,
       "\"/data/STUDY_1.dat\",\"ILS3\",\"HANGAR\",100.00,-7.50,3.00,45.00,999999.00"},
      {"dialog", DialogCaseLine(entry, 15, ","), IterationListForm::Dialog,
       "\"/data/STUDY_1.dat\",\"ILS3\",10,-3,1,\"LOC14               \",\"HANGAR\",100,-8,3,45,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.line, c.expected);
    const std::vector<std::string> fields = IterationListFields(c.line, ",");
    EXPECT_EQ(static_cast<int>(fields.size()), IterationListFieldCount(c.form));
  }
  // The VOR form writes no line without a column bit; bit 8 clear ends after the name.
  EXPECT_TRUE(VorSetCaseLines(entry, 0, ",").empty());
  EXPECT_EQ(VorSetCaseLines(entry, 1, ",").at(0), "\"/data/STUDY_1.dat\",\"HANGAR\"");
  EXPECT_EQ(
      IterationBatchLines("/d/A_1.dat"),
      (std::vector<std::string>{"ILSCALC /d/A_1.dat /d/A_1.out", "ILSPOST SCRATCH\\ILSPOST.TMP"}));
}

TEST(IterationListFile, FieldsByPositionAndTheirNumbers) {
  const ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  const std::string line = "\"/data/S_1.dat\"/\\\"ILS3\"/\\12,50/\\7.25/\\x/\\";
  const std::vector<std::string> fields = IterationListFields(line, "/\\");
  ASSERT_EQ(fields.size(), 6u);
  EXPECT_EQ(IterationListText(fields, 1), "/data/S_1.dat");
  EXPECT_EQ(IterationListText(fields, 9), "");
  // A point is always read; the locale's separator only in a line of the list's own shape.
  EXPECT_EQ(IterationListNumber(fields, 4, false), 7.25);
  EXPECT_EQ(IterationListNumber(fields, 3, true), 12.5);
  EXPECT_FALSE(IterationListNumber(fields, 3, false).has_value());
  EXPECT_FALSE(IterationListNumber(fields, 5, true).has_value());
  EXPECT_FALSE(IterationListNumber(fields, 6, true).has_value());
  EXPECT_FALSE(IterationListNumber(fields, 7, true).has_value());
}

} // namespace
} // namespace tessaly

/*
 * Checks the iteration list from both ends: the exact text the writers produce and what the field
 * functions read back. One sample case feeds the writer tests, with values chosen to make rounding
 * and quoting visible. The last test joins the two sides by writing a case, reading it, writing
 * that reading and reading again. Most of the work runs under a comma locale, so a decimal comma
 * slipping into the output or a point misread on input would show as a failure.
 */
#include "studies/iteration_list_file.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

IterationListCase SampleCase() {
  IterationListCase entry;
  entry.case_path = "/data/STUDY_1.dat";
  entry.run_type = "ILS3";
  // This name brings its own quotes and padding blanks, so it shows that the writers neither quote
  // it twice nor trim inside the quotes.
  entry.array_name = "\"LOC14               \"";
  entry.scatterer = "HANGAR";
  entry.fac_dx = 10;
  // A half, as is -7.5 below, to show how the whole numbers of the dialog form round.
  entry.fac_dy = -2.5;
  entry.fac_dt = 1.25;
  entry.scat_dx = 100;
  entry.scat_dy = -7.5;
  entry.scat_dz = 3;
  entry.scat_drot = 45;
  entry.du_name = "P1";
  entry.du_amp = -1.5;
  entry.du_phs = 10;
  // One decimal more than the list keeps, so writing it loses a digit.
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
  // Index 4 is the fifth column; the ILS set form names units in brackets, which the dialog form
  // leaves out.
  EXPECT_EQ(IterationListFields(IterationListNamesLine(IterationListForm::SetIls, ","), ",").at(4),
            "Fac_dT(ft)");
  EXPECT_EQ(IterationListPathLine("  /data/x.dat "), "\"/data/x.dat\"");
  EXPECT_EQ(IterationRunTypeWord(false, 3), "ILS1");
  EXPECT_EQ(IterationRunTypeWord(true, 2), "Radial");
  // Code 4 is a word for the ILS kinds but lies past the end of the VOR table.
  EXPECT_EQ(IterationRunTypeWord(true, 4), "");
}

TEST(IterationListFile, DataLinesOfEachFormWithEverySegment) {
  // Under this locale the points in the expected lines prove that writing does not follow the
  // user's separator.
  const ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  const IterationListCase entry = SampleCase();
  struct Case {
    const char* name;
    std::string line;
    IterationListForm form;
    const char* expected;
  };
  // Options 15 is 1 + 2 + 4 + 8, all four segments. The sample's -2.5, 1.25 and -7.5 come out as
  // -3, 1 and -8 in the dialog form and with two decimals in the set forms. The VOR line carries
  // "ILS3" because the word is written as given, without a check against the kind.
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
    // The closing delimiter of the ILS and dialog lines counts as one more, empty field, giving 16
    // and 12.
    EXPECT_EQ(static_cast<int>(fields.size()), IterationListFieldCount(c.form));
  }
  // The VOR form writes no line without a column bit; bit 8 clear ends after the name.
  EXPECT_TRUE(VorSetCaseLines(entry, 0, ",").empty());
  // Options 1 leaves the path and the scatterer name, which has no bit of its own.
  EXPECT_EQ(VorSetCaseLines(entry, 1, ",").at(0), "\"/data/STUDY_1.dat\",\"HANGAR\"");
  EXPECT_EQ(
      IterationBatchLines("/d/A_1.dat"),
      (std::vector<std::string>{"ILSCALC /d/A_1.dat /d/A_1.out", "ILSPOST SCRATCH\\ILSPOST.TMP"}));
}

TEST(IterationListFile, FieldsByPositionAndTheirNumbers) {
  const ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  // The fields are the path, the run type, "12,50", "7.25", "x" and an empty one made by the
  // closing delimiter, six in all.
  const std::string line = "\"/data/S_1.dat\"/\\\"ILS3\"/\\12,50/\\7.25/\\x/\\";
  const std::vector<std::string> fields = IterationListFields(line, "/\\");
  ASSERT_EQ(fields.size(), 6u);
  EXPECT_EQ(IterationListText(fields, 1), "/data/S_1.dat");
  // A position beyond the last field gives an empty text and no failure.
  EXPECT_EQ(IterationListText(fields, 9), "");
  // A point is always read; the locale's separator only in a line of the list's own shape.
  EXPECT_EQ(IterationListNumber(fields, 4, false), 7.25);
  // The same field 3 gives 12.5 when the user's form is allowed and nothing on the next line,
  // where it is not.
  EXPECT_EQ(IterationListNumber(fields, 3, true), 12.5);
  EXPECT_FALSE(IterationListNumber(fields, 3, false).has_value());
  // Three ways to have no number even with the user's form allowed: text in field 5, an empty
  // field 6 and a field 7 that does not exist.
  EXPECT_FALSE(IterationListNumber(fields, 5, true).has_value());
  EXPECT_FALSE(IterationListNumber(fields, 6, true).has_value());
  EXPECT_FALSE(IterationListNumber(fields, 7, true).has_value());
}

// What a reader takes back of a set-form ILS line, by position.
IterationListCase ReadIlsSetLine(const std::string& line, const std::string& delimiter) {
  const std::vector<std::string> f = IterationListFields(line, delimiter);
  // The user's form is refused here, so a number written with a comma would turn into -1, a value
  // the sample does not use.
  const auto number = [&](std::size_t n) { return IterationListNumber(f, n, false).value_or(-1); };
  IterationListCase entry;
  entry.case_path = IterationListText(f, 1);
  entry.run_type = IterationListText(f, 2);
  entry.fac_dx = number(3);
  entry.fac_dy = number(4);
  entry.fac_dt = number(5);
  // IterationListText takes the quotes off, and they are put back so that the name has the same
  // shape as in SampleCase when written again.
  entry.array_name = "\"" + IterationListText(f, 6) + "\"";
  entry.scatterer = IterationListText(f, 7);
  entry.scat_dx = number(8);
  entry.scat_dy = number(9);
  entry.scat_dz = number(10);
  entry.scat_drot = number(11);
  entry.du_name = IterationListText(f, 12);
  entry.du_amp = number(13);
  entry.du_phs = number(14);
  entry.du_antx = number(15);
  return entry;
}

// Exact comparison of doubles works because both sides were read from list text already rounded to
// its decimals. The maximum range is left out, as an ILS line does not carry it.
bool SameCase(const IterationListCase& a, const IterationListCase& b) {
  return a.case_path == b.case_path && a.run_type == b.run_type && a.array_name == b.array_name &&
         a.scatterer == b.scatterer && a.fac_dx == b.fac_dx && a.fac_dy == b.fac_dy &&
         a.fac_dt == b.fac_dt && a.scat_dx == b.scat_dx && a.scat_dy == b.scat_dy &&
         a.scat_dz == b.scat_dz && a.scat_drot == b.scat_drot && a.du_name == b.du_name &&
         a.du_amp == b.du_amp && a.du_phs == b.du_phs && a.du_antx == b.du_antx;
}

// Read, write, read: the two reads are equal in either locale and under either delimiter, for
// paths holding the delimiter or longer than 255 characters.
TEST(IterationListFile, ALineReadWrittenAndReadAgainIsUnchanged) {
  struct Case {
    const char* name;
    std::string path;
    std::string scatterer;
  };
  // The second and third cases hold one of the two delimiters inside quoted fields, which must not
  // split there. The last pairs a very long path with an empty scatterer name.
  const Case kCases[] = {
      {"plain", "/data/STUDY_1.dat", "HANGAR"},
      {"delimiter in the folder", "/data/Runway 09,27/STU_1.dat", "HANGAR, north"},
      {"two-character delimiter in the folder", "/data/a/\\b/STU_2.dat", "x/\\y"},
      {"a path of 300 characters", "/" + std::string(280, 'f') + "/long/STUDY_3.dat", ""},
  };
  // Two locales, two delimiters and four cases make sixteen passes, so each path also meets the
  // delimiter it does not contain.
  for (const bool comma : {false, true}) {
    const ScopedNumericLocale locale(comma ? ScopedNumericLocale::Comma()
                                           : ScopedNumericLocale::Point());
    for (const char* delimiter : {",", "/\\"}) {
      for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.name) + (comma ? ", comma locale, " : ", point locale, ") +
                     delimiter);
        IterationListCase written = SampleCase();
        written.case_path = c.path;
        written.scatterer = c.scatterer;
        // This first reading is the reference for the rest, not `written`: 0.12345 has already
        // become 0.1235 in the line. Path and scatterer lose nothing and are compared with the
        // originals directly.
        const IterationListCase first =
            ReadIlsSetLine(IlsSetCaseLines(written, 15, delimiter).at(0), delimiter);
        EXPECT_EQ(first.case_path, c.path);
        EXPECT_EQ(first.scatterer, c.scatterer);
        // Writing 0.1235 again gives the same digits, so from here on a round trip must change
        // nothing.
        const std::string again = IlsSetCaseLines(first, 15, delimiter).at(0);
        EXPECT_TRUE(SameCase(ReadIlsSetLine(again, delimiter), first)) << again;
        EXPECT_EQ(static_cast<int>(IterationListFields(again, delimiter).size()),
                  IterationListFieldCount(IterationListForm::SetIls));
      }
    }
  }
}

} // namespace
} // namespace tessaly

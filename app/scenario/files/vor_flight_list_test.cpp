/*
 * Drives FillVorFlightList with real files in a folder made for each test. A flight is either
 * written as the scratch file or, through Scenario, as the current scenario file; the tests then
 * compare the list texts, the table rows and the reported error. Number texts depend on the
 * locale, so the tests set one themselves with ScopedNumericLocale. The tables and the state
 * belong to the fixture and are not cleared between calls, so the table-driven tests reset
 * whatever an earlier case could leave behind.
 */
#include "scenario/files/vor_flight_list.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// The blanks are part of the check: the range is padded to 7 characters, the radials to 6 and the
// altitude to 8.
constexpr const char* kDefaultOrbitEntry =
    "Orbital  1   10.0 nmi radius from    0.0\xB0  to  360.0\xB0 at  3000.0 ft";

class VorFlightList : public ::testing::Test {
protected:
  // The process number and the test name keep tests that run side by side apart. A folder left by
  // an earlier run is removed first, because an old flight file would be read instead of a new one
  // being made.
  VorFlightList() {
    folder_ = fs::temp_directory_path() /
              ("vor_flight_list_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "Scratch");
    state_.strAppPath = folder_.string();
  }
  ~VorFlightList() override { fs::remove_all(folder_); }

  // Must name the same file that the filler derives from strAppPath, since the tests write it,
  // delete it and compare its bytes.
  fs::path Scratch() const { return folder_ / "Scratch" / "VORFlight.tmp"; }
  void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // A scenario file as the current one; `name` is what the caller passes.
  std::string Scenario(const std::string& file, const std::string& bytes) {
    WriteFile(folder_ / file, bytes);
    state_.strCurrentDatFile = (folder_ / file).string();
    return state_.strCurrentDatFile;
  }

  // Columns 1 to 7 of the first table row: radials, ranges, altitudes and step.
  void ExpectFirstRow(const std::array<double, 7>& expected) const {
    // The order of the items in a segment line, so an expected row can be copied from the flight
    // text. Type and segment number are checked apart from these.
    const double row0[] = {tables_.dblSegStartRadial[0], tables_.dblSegStartRange[0],
                           tables_.dblSegStartAlt[0],    tables_.dblSegEndRadial[0],
                           tables_.dblSegEndRange[0],    tables_.dblSegEndAlt[0],
                           tables_.dblSegStep[0]};
    for (std::size_t i = 0; i < expected.size(); ++i)
      EXPECT_DOUBLE_EQ(row0[i], expected[i]) << "column " << i;
  }

  fs::path folder_;
  SharedState state_;
  VorSegmentTables tables_;
};

TEST_F(VorFlightList, MissingScratchFileBecomesTheDefaultOrbitInTheLocalesForm) {
  struct Case {
    NumericLocale locale;
    const char* file;
    const char* entry;
  };
  const Case cases[] = {
      {ScopedNumericLocale::Point(),
       " 1 \r\n   1   0.0 10.00  3000.0 360.0 10.00  3000.0  0.100\r\n", kDefaultOrbitEntry},
      {ScopedNumericLocale::Comma(),
       " 1 \r\n   1   0,0 10,00  3000,0 360,0 10,00  3000,0  0,100\r\n",
       "Orbital  1   10,0 nmi radius from    0,0\xB0  to  360,0\xB0 at  3000,0 ft"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.DecimalSeparator);
    ScopedNumericLocale locale(c.locale);
    // Without this the second case would read the first one's file, written with the other decimal
    // sign, and create nothing.
    fs::remove(Scratch());
    // Fresh run settings, so the values checked below must come from this call. The folder has to
    // be set again with them.
    state_ = SharedState();
    state_.strAppPath = folder_.string();
    const VorFlightFill fill = FillVorFlightList(state_, "", 1, tables_);
    // Compared byte for byte, so the column widths, the blank behind the count and the CR LF ends
    // are all fixed here.
    EXPECT_EQ(Bytes(Scratch()), c.file);
    ASSERT_EQ(fill.result, VorFlightFillResult::Filled);
    EXPECT_EQ(fill.entries, std::vector<std::string>{c.entry});
    EXPECT_EQ(fill.error, "");
    const RunSettings& run = state_.udtRunSettings;
    EXPECT_EQ(run.bytRunType, 1);
    // The run settings get a range of 40 and a step of 0.01, while the file and the table row
    // below hold 10 and 0.1. The two sets are separate, so changing one does not change the other.
    EXPECT_EQ(run.dblVorStartRange, 40);
    EXPECT_EQ(run.dblVorStep, 0.01);
    EXPECT_EQ(run.dblVorEndRadial, 360);
    EXPECT_EQ(run.dblFeetPerUnit, 1);
    ExpectFirstRow({0, 10, 3000, 360, 10, 3000, 0.1});
    EXPECT_EQ(tables_.bytSegType[0], 1);
    EXPECT_EQ(tables_.bytSegNumber[0], 1);
  }
  // An existing scratch file is only read: the run settings keep their values.
  state_.udtRunSettings.bytRunType = 3;
  FillVorFlightList(state_, "", 1, tables_);
  EXPECT_EQ(state_.udtRunSettings.bytRunType, 3);
}

// The scratch flight file outlives a change of the user's locale: the flight written under
// one separator lists the same segments at the next start under the other.
TEST_F(VorFlightList, AFlightWrittenUnderOneLocaleListsUnderTheOther) {
  struct Case {
    NumericLocale writer, reader;
  };
  const Case cases[] = {{ScopedNumericLocale::Comma(), ScopedNumericLocale::Point()},
                        {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}};
  for (const Case& c : cases) {
    SCOPED_TRACE("written with " + c.writer.DecimalSeparator);
    fs::remove(Scratch());
    {
      // The inner block ends the writer's locale before the reader's is set further down.
      ScopedNumericLocale locale(c.writer);
      FillVorFlightList(state_, "", 1, tables_); // writes the default orbit
    }
    std::string file = Bytes(Scratch());
    // A radial leg and a fix behind the orbit, in the writer's form.
    std::string more = "   2  45.5 12.50  2500.0  45.5  2.25  1200.0  0.250\r\n"
                       "   4 270.0  8.75  1800.0 270.1  8.85  1800.0  0.100    fix\r\n";
    // The dots in these lines are all decimal points, so a plain replacement gives the writer's
    // form.
    std::replace(more.begin(), more.end(), '.', c.writer.DecimalSeparator[0]);
    // The count takes the first three bytes, " 1 ". Replacing them with the same number of bytes
    // leaves the orbit line behind them as it was written.
    file.replace(0, 3, " 3 ");
    file += more;
    WriteFile(Scratch(), file);

    ScopedNumericLocale locale(c.reader);
    const VorFlightFill orbit = FillVorFlightList(state_, "", 1, tables_);
    EXPECT_EQ(orbit.error, "");
    ASSERT_EQ(orbit.entries.size(), 1u);
    EXPECT_DOUBLE_EQ(tables_.dblSegStep[0], 0.1);
    EXPECT_DOUBLE_EQ(tables_.dblSegStartRange[0], 10);

    // The same file is read once per type, and each read writes its segment to row 0 over the one
    // before.
    const VorFlightFill radial = FillVorFlightList(state_, "", 2, tables_);
    EXPECT_EQ(radial.error, "");
    ASSERT_EQ(radial.entries.size(), 1u);
    // Every number here must survive the change of the decimal sign: 12,50 read under the point
    // locale is still 12.5.
    ExpectFirstRow({45.5, 12.5, 2500, 45.5, 2.25, 1200, 0.25});

    const VorFlightFill fix = FillVorFlightList(state_, "", 4, tables_);
    EXPECT_EQ(fix.error, "");
    ASSERT_EQ(fix.entries.size(), 1u);
    EXPECT_DOUBLE_EQ(tables_.dblSegStartRange[0], 8.75);
  }
}

TEST_F(VorFlightList, MetricUnitsShowRangesInKilometres) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // Switches the list to kilometres; the scratch file written by the next call still holds
  // nautical miles.
  state_.udtRunSettings.bytDistUnits = 1;
  VorFlightFill fill = FillVorFlightList(state_, "", 1, tables_);
  ASSERT_EQ(fill.entries.size(), 1u);
  // The first 33 characters end just before the first radial, so only the number, the range and
  // its unit are compared.
  EXPECT_EQ(fill.entries[0].substr(0, 33), "Orbital  1   18.5 km radius from ");
  // The factor in use makes 10 nmi 18.519648 km rather than 18.52, and the tolerance is tight
  // enough to tell them apart.
  EXPECT_NEAR(tables_.dblSegStartRange[0], 18.519648, 1e-6);
  EXPECT_DOUBLE_EQ(tables_.dblSegStep[0], 0.1); // an orbit's step is in degrees

  WriteFile(Scratch(), "2\r\n2 45 1 1000 45 12 1000 0.1\r\n1 0 10 3000 360 10 3000 0.1\r\n");
  fill = FillVorFlightList(state_, "", 2, tables_);
  ASSERT_EQ(fill.entries.size(), 1u);
  // A radial's step is a distance, so 0.1 nmi becomes 0.18519648 km, unlike the orbit's step
  // above.
  EXPECT_NEAR(tables_.dblSegStep[0], 0.18519648, 1e-8);
  // 1 nmi is shown as 1.9 km and 12 nmi as 22.2 km; the altitudes stay in feet.
  EXPECT_EQ(fill.entries[0],
            "Radial  1   45.0\xB0 radial from    1.9 km and  1000.0 ft,  to   22.2 "
            "km and  1000.0 ft");
}

TEST_F(VorFlightList, SegmentsOfTheChosenTypeAreListedAndNumbered) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // Five lines: one of unknown type, a fix marked by its ninth item, an RNAV leg, an orbit, and a
  // fix given by type 4. The 99s of the last line stand where a fix's end values are replaced.
  WriteFile(Scratch(), " 5 \r\n"
                       "5 10 5 2000 20 8 2500 0.5\r\n"
                       "3 10 5 2000 20 8 2500 0.5 fix\r\n"
                       "3 30 6 2100 40 9 2600 0.5\r\n"
                       "1 0 10 3000 360 10 3000 0.1\r\n"
                       "4 15 7 1500 99 99 99 1\r\n");
  struct Case {
    uint8_t type;
    std::vector<std::string> entries;
    std::vector<int> segment_numbers;
  };
  const Case cases[] = {
      {2, {}, {}},
      {3,
       {"RNAV  1    6.0 nmi and  30.0\xB0 at  2100.0 ft,  to    9.0 nmi and  40.0\xB0 at  2600.0 "
        "ft"},
       {3}},
      {4,
       {"Fix  1    5.0 nmi radius and   10.0\xB0 at  2000.0 ft",
        "Fix  2    7.0 nmi radius and   15.0\xB0 at  1500.0 ft"},
       {2, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    // Clears the rows of the case before, so that an untouched row can be told from one written
    // now.
    tables_ = VorSegmentTables();
    const VorFlightFill fill = FillVorFlightList(state_, "", c.type, tables_);
    EXPECT_EQ(fill.entries, c.entries);
    for (std::size_t i = 0; i < c.segment_numbers.size(); ++i)
      EXPECT_EQ(tables_.bytSegNumber[i], c.segment_numbers[i]);
    // The flight has no radial, so the list is empty and the first row must still be blank.
    if (c.entries.empty()) {
      EXPECT_EQ(tables_.bytSegType[0], 0) << "no row is written";
    }
  }
  // A fix ends 0.1 beyond its start, at its start altitude.
  EXPECT_DOUBLE_EQ(tables_.dblSegEndRadial[0], 10.1);
  // The tables still hold the last case, the two fixes. The first line gives 8 as its end range,
  // yet the row must hold 5.1, the start plus 0.1.
  EXPECT_DOUBLE_EQ(tables_.dblSegEndRange[0], 5.1);
  EXPECT_DOUBLE_EQ(tables_.dblSegEndAlt[0], 2000);
  // 15 plus 0.1, not the 99 written in the line.
  EXPECT_DOUBLE_EQ(tables_.dblSegEndRadial[1], 15.1);
  EXPECT_EQ(tables_.bytSegType[1], 4);
}

TEST_F(VorFlightList, ScenarioFilesGiveTheirFlightOrNothing) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // The range of 20 differs from the default orbit's 10, so the table row shows which file was
  // read.
  const std::string flight = "1\r\n1 0 20 3000 90 20 3000 1\r\n";
  struct Case {
    const char* name;
    const char* file;
    std::string bytes;
    uint8_t navaid;
    VorFlightFillResult result;
    std::size_t entries;
  };
  // The type that comes with each case matters: with 3 the count is expected behind an FP line,
  // found here in lower case with blanks before it. With 2 it is expected right after the first
  // line.
  const Case cases[] = {
      {"positional VOR", "site.dat", "VOR site line\r\n" + flight, 2, VorFlightFillResult::Filled,
       1},
      {"command form", "cmd.dat", "SY  Sarovan\r\n" + flight, 2, VorFlightFillResult::Unchanged, 0},
      {"iteration list", "study.ITL", "VOR site line\r\n" + flight, 2,
       VorFlightFillResult::Unchanged, 0},
      {"TACAN flight block", "tac.dat", "TACAN site\r\nAR x\r\n  fp  flight\r\n" + flight, 3,
       VorFlightFillResult::Filled, 1},
      {"TACAN without flight", "tac2.dat", "TACAN site\r\n" + flight, 3,
       VorFlightFillResult::TacanFlightMissing, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tables_ = VorSegmentTables();
    state_.udtScenario.NavaidType = c.navaid;
    // Sets the current scenario file and passes the same path as the name, so the name exists and
    // the scenario is chosen.
    const std::string name = Scenario(c.file, c.bytes);
    const VorFlightFill fill = FillVorFlightList(state_, name, 1, tables_);
    EXPECT_EQ(fill.result, c.result);
    EXPECT_EQ(fill.entries.size(), c.entries);
    // 0 means the row was left blank, which covers both the unchanged and the missing-flight
    // results.
    EXPECT_EQ(tables_.dblSegStartRange[0], c.entries ? 20 : 0);
  }
  // The call after this one still has type 3 from the last case. The scratch flight is listed all
  // the same, because the FP search applies to scenario files only.
  EXPECT_FALSE(fs::exists(Scratch())) << "a scenario file is read, the scratch file not made";
  // A name under which no file exists means the scratch flight file.
  EXPECT_EQ(FillVorFlightList(state_, "no such file.dat", 1, tables_).entries,
            std::vector<std::string>{kDefaultOrbitEntry});
}

TEST_F(VorFlightList, AskedForTheFirstSegmentsTypeListsThatType) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    const char* name;
    const char* flight;
    uint8_t listed_type;
    std::vector<int> segment_numbers;
  };
  // In the first case the type 5 line does not settle the type but still counts as a line, so the
  // radials are numbers 2 and 3. In the second the "fix" mark outweighs the leading 3, so the type
  // is 4 and the orbit is left out.
  const Case cases[] = {
      {"a line of no type is passed over",
       "3\r\n5 0 1 1000 0 9 1000 1\r\n2 10 1 1000 10 9 1000 1\r\n"
       "2 20 1 1000 20 9 1000 1\r\n",
       2,
       {2, 3}},
      {"a fix-marked line is a fix",
       "2\r\n3 10 5 2000 20 8 2500 0.5 fix\r\n1 0 10 3000 360 10 3000 1\r\n",
       4,
       {1}},
      {"no segments", "0\r\n", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tables_ = VorSegmentTables();
    // Replaces the flight of the case before; the filler reads the file afresh on each call.
    WriteFile(Scratch(), c.flight);
    const VorFlightFill fill = FillVorFlightList(state_, "", kFirstSegmentsType, tables_);
    EXPECT_EQ(fill.listed_type, c.listed_type);
    // Stops here on a wrong size, before the rows are compared one by one.
    ASSERT_EQ(fill.entries.size(), c.segment_numbers.size());
    for (std::size_t i = 0; i < c.segment_numbers.size(); ++i)
      EXPECT_EQ(tables_.bytSegNumber[i], c.segment_numbers[i]);
  }
}

TEST_F(VorFlightList, DamagedFlightsReportTheFailedStepAndListWhatWasRead) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // The second line's start range is no number: it keeps the first line's 12.
  WriteFile(Scratch(), "3\r\n1 0 12 3000 90 12 3000 1\r\n1 0 x 3000 90 12 3000 1\r\n");
  const VorFlightFill fill = FillVorFlightList(state_, "", 1, tables_);
  // The damaged line is listed too; a failed item is reported but does not drop its segment.
  ASSERT_EQ(fill.entries.size(), 2u);
  EXPECT_DOUBLE_EQ(tables_.dblSegStartRange[1], 12);
  EXPECT_EQ(fill.error, "'Type mismatch' in FillVORFlightTypeList");

  // 300 does not fit the byte that holds the count, so the call fails at the count and not at the
  // lines missing behind it.
  WriteFile(Scratch(), "300\r\n1 0 12 3000 90 12 3000 1\r\n");
  EXPECT_EQ(FillVorFlightList(state_, "", 1, tables_).error, "'Overflow' in FillVORFlightTypeList");
}

TEST_F(VorFlightList, MoreSegmentsThanTheTablesHoldAreCountedAsLeftOut) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  std::string file = "60\r\n";
  // Each line's start range is its own number, so a row tells which line it came from.
  for (int i = 1; i <= 60; ++i)
    file += "1 0 " + std::to_string(i) + " 3000 360 10 3000 1\r\n";
  WriteFile(Scratch(), file);
  const VorFlightFill fill = FillVorFlightList(state_, "", 1, tables_);
  EXPECT_EQ(fill.entries.size(), 50u);
  EXPECT_EQ(fill.left_out, 10);
  EXPECT_DOUBLE_EQ(tables_.dblSegStartRange[49], 50);
  EXPECT_EQ(tables_.bytSegNumber[49], 50);
  // Segments left out are reported by their count alone, not as an error.
  EXPECT_EQ(fill.error, "");
}

} // namespace
} // namespace tessaly

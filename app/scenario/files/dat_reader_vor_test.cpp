#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/text_lines.h"
#include "panel/panel_link.h"
#include "scenario/files/dat_reader.h"
#include "scenario/files/dat_reader_test_support.h"
#include "scenario/files/plot_params_block.h"

namespace tessaly {
namespace {

using testing::BoxText;
using testing::CellText;
using testing::FixtureLines;

class VorReaderTest : public testing::DatReaderTest {
protected:
  VorReaderTest() {
    panel_.calls.FillVORFlightTypeList = [this](const std::string& name) {
      calls_.push_back("Fill " + name);
    };
    panel_.calls.ShowTraceLegends = [this] { calls_.push_back("ShowTraceLegends"); };
  }

  std::vector<std::string> ScratchFlightFile() {
    return ReadTextLines(folder_ / "scratch" / "VORFlight.tmp")
        .value_or(std::vector<std::string>{"(none)"});
  }

  std::vector<std::string> Row(const DatReadOutcome& out, int row) {
    std::vector<std::string> cells;
    for (int col = 1; col <= 8; ++col)
      cells.push_back(CellText(out, row, col).value_or("(unwritten)"));
    return cells;
  }

  std::vector<std::string> calls_;
};

using Cells = std::vector<std::string>;

TEST_F(VorReaderTest, VorFileFillsStationFlightFileAndTable) {
  testing::WriteBytes(folder_ / "para" / "FENCE.PSC", "\"fence.psc\" \"Airport fence\"\r\n");
  const DatReadOutcome out = Read(FixtureLines("read_vor_feet.dat"));
  ASSERT_EQ(out.failure, "");
  const ScenarioRecord& sc = state_.udtScenario;
  EXPECT_EQ(sc.NavaidType, kNavaidVor);
  EXPECT_FLOAT_EQ(sc.NavaidFrequencyMHz, 113);
  EXPECT_EQ(sc.ArrayCode, 1);
  EXPECT_DOUBLE_EQ(sc.AntennaHeight, 4);
  EXPECT_DOUBLE_EQ(sc.CounterpoiseRadius, 26);
  EXPECT_DOUBLE_EQ(sc.CounterpoiseHeight, 12);
  EXPECT_DOUBLE_EQ(sc.StationNorth, 100);
  EXPECT_DOUBLE_EQ(sc.StationEast, -50);
  EXPECT_EQ(sc.VorGroundType, 2);
  // The ground list shows the library's type 2 as its second entry.
  EXPECT_EQ(state_.udtIterSettings.bytGroundType, 1);
  EXPECT_EQ(BoxText(out, 0), "VOR");
  // The fix segment goes back to type 4 and keeps its mark; the others stay as written.
  EXPECT_EQ(ScratchFlightFile(),
            (Cells{" 3", "  2  90.0  1.00  1000.0  90.0 10.00  1000.0   0.500",
                   "  4  45.0  5.00  2000.0  45.0  5.00  2000.0   1.000    fix",
                   "  1  0.0  10.00  3000.0 360.0 10.00  3000.0   2.000"}));
  // The plate file's quoted header gives its description without the quotes.
  EXPECT_EQ(Row(out, 1),
            (Cells{"X", "VP", "fence", "Airport fence", "100.00", "-50.00", "10.00", "30.00"}));
  // A group of no records fills no row; the older form has no angle.
  EXPECT_EQ(Row(out, 2),
            (Cells{"", "VW", "tower", "[Not Avial]", "200.00", "100.00", "0.00", "0.00"}));
  EXPECT_FALSE(CellText(out, 3, 3));
  EXPECT_EQ(calls_, Cells{"Fill VORFlight.Tmp"});
  EXPECT_EQ(state_.udtIterSettings.bytPlotParamsRead, 0);
  EXPECT_EQ(state_.udtRunSettings.bytScaleUpdate & 1, 1);
  EXPECT_EQ(out.grid_header_kind, kNavaidVor);
}

// The description column shows what the scatterer file's header describes, in each form
// the writers give it, and never the header's quotes.
TEST_F(VorReaderTest, DescriptionFromEachHeaderForm) {
  const struct {
    const char* header;
    const char* description;
  } cases[] = {
      {"\"fence.PSC\" \"Airport fence\"", "Airport fence"},       // the plate editor's
      {"\"my fence.PSC\" \"  Airport fence \"", "Airport fence"}, // a name with a blank
      {"\"fence.PSC\" \"\"", ""},
      {"fence.PSC       Airport fence", "Airport fence"}, // Break Out and conversion
      {"fence.PSC    \"quoted\" once", "\"quoted\" once"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    testing::WriteBytes(folder_ / "para" / "FENCE.PSC", std::string(c.header) + "\r\n");
    const DatReadOutcome out = Read(FixtureLines("read_vor_feet.dat"));
    ASSERT_EQ(out.failure, "");
    EXPECT_EQ(CellText(out, 1, 4), c.description);
  }
}

TEST_F(VorReaderTest, OffsetsInMetresAndWithoutReferenceShift) {
  state_.udtRunSettings.bytDistUnits = 1;
  state_.udtIterSettings.intScatRefBits = 10;
  const DatReadOutcome out = Read(FixtureLines("read_vor_feet.dat"));
  ASSERT_EQ(out.failure, "");
  EXPECT_EQ(Row(out, 1),
            (Cells{"X", "VP", "fence", "[Not Avial]", "30.48", "-15.24", "3.05", "30.00"}));
  EXPECT_DOUBLE_EQ(state_.udtScenario.StationNorth, 100 / 3.28083989501);
}

TEST_F(VorReaderTest, GroupLineForms) {
  const struct {
    const char* line;
    Cells row;
  } cases[] = {
      {"  2  0      100.0      200.0        0.0   fence.psc",
       {"", "VP", "fence", "[Not Avial]", "100.00", "200.00", "0.00", "0.00"}},
      {"  2  1        1.5        2.5        3.5      -10.0   \"sub\\mast.csc\"   \"\"",
       {"X", "VC", "mast", "[Not Avial]", "1.50", "2.50", "3.50", "-10.00"}},
      {"  2  1        1.5        2.5        3.5      -10.0   \"wall.wsc\"   \"Old\"",
       {"X", "VW", "wall", "[Not Avial]", "1.50", "2.50", "3.50", "-10.00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> lines = FixtureLines("read_vor_feet.dat");
    lines[5] = c.line;
    const DatReadOutcome out = Read(lines);
    ASSERT_EQ(out.failure, "");
    EXPECT_EQ(Row(out, 1), c.row);
    EXPECT_EQ(CellText(out, 2, 3), "tower"); // both record pairs were passed over
  }
}

TEST_F(VorReaderTest, SegmentCountsAndTheEndOfTheGroups) {
  std::vector<std::string> lines = FixtureLines("read_vor_feet.dat");
  lines.erase(lines.begin() + 1, lines.begin() + 5);
  lines.insert(lines.begin() + 1, "   0");
  lines.insert(lines.begin() + 7, "OP  Veltrane Other Parameters");
  const DatReadOutcome out = Read(lines);
  ASSERT_EQ(out.failure, "");
  EXPECT_EQ(ScratchFlightFile(), Cells{" 0"});
  EXPECT_EQ(CellText(out, 1, 3), "fence");
  EXPECT_FALSE(CellText(out, 2, 3)); // the groups ended at "OP"

  // Without a count line the first group line's count is taken for it, its records for
  // segments, and the next record line fails as a group line.
  lines = FixtureLines("read_vor_feet.dat");
  lines.erase(lines.begin() + 1, lines.begin() + 5);
  const DatReadOutcome uncounted = Read(lines);
  EXPECT_EQ(ScratchFlightFile()[0], " 2");
  EXPECT_EQ(ScratchFlightFile()[1], " VP");
  EXPECT_EQ(uncounted.failure.rfind("'Type mismatch' in ReadDatFile", 0), 0u);
}

TEST_F(VorReaderTest, PlotParameterFileBesideTheScenario) {
  PlotSettings saved;
  saved.strPlotTitle1 = "Radial 090";
  testing::WriteBytes(folder_ / "a.ppp", PlotParamFileText(saved, 2));
  std::vector<int> units_chosen;
  panel_.calls.SetUnitsOption = [&](int index, bool value) {
    if (value)
      units_chosen.push_back(index);
  };
  state_.udtRunSettings.bytScaleUpdate = 3;
  const DatReadOutcome out = Read(FixtureLines("read_vor_feet.dat"), "a.b.dat");
  ASSERT_EQ(out.failure, "");
  EXPECT_EQ(state_.udtPlotSettings.strPlotTitle1.Trimmed(), "Radial 090");
  EXPECT_EQ(units_chosen, std::vector<int>{2});
  EXPECT_EQ(state_.udtIterSettings.bytPlotParamsRead, 1);
  EXPECT_EQ(state_.udtRunSettings.bytScaleUpdate, 2);
  EXPECT_EQ(calls_.back(), "ShowTraceLegends");
}

TEST_F(VorReaderTest, WhileValidatingOnlyRecordsAndTheTwoKeptCells) {
  context_.validation_loaded = true;
  const DatReadOutcome out = Read(FixtureLines("read_vor_feet.dat"));
  ASSERT_EQ(out.failure, "");
  EXPECT_TRUE(out.boxes.empty());
  EXPECT_EQ(out.cells.size(), 2u);
  EXPECT_EQ(CellText(out, 1, 2), "VP");
  EXPECT_EQ(CellText(out, 2, 8), "0.00");
  EXPECT_TRUE(calls_.empty());
  EXPECT_DOUBLE_EQ(state_.udtScenario.StationNorth, 100);
}

TEST_F(VorReaderTest, ErrorPathResetsTheNavaid) {
  std::vector<std::string> lines = FixtureLines("read_vor_feet.dat");
  lines.pop_back(); // the last group's record is cut short
  state_.strScatDir = "/elsewhere";
  const DatReadOutcome out = Read(lines);
  EXPECT_EQ(out.failure.rfind("'Input past end of file' in ReadDatFile", 0), 0u);
  EXPECT_TRUE(out.reset_navaid_panel);
  EXPECT_EQ(state_.strScatDir, (folder_ / "para" / "").string());
  EXPECT_EQ(file_, "");
  EXPECT_EQ(CellText(out, 1, 3), "fence"); // what was read stays
}

TEST_F(VorReaderTest, TacanFileAsWrittenReadsBack) {
  testing::WriteBytes(folder_ / "para" / "tower.wsc", "\"tower.wsc\" Mast\r\n");
  panel_.calls.InitTACAN = [this] { calls_.push_back("InitTACAN"); };
  const DatReadOutcome out = Read(FixtureLines("read_tacan_feet.dat"));
  ASSERT_EQ(out.failure, "");
  const ScenarioRecord& sc = state_.udtScenario;
  EXPECT_EQ(sc.NavaidType, kNavaidTacan);
  EXPECT_EQ(sc.VorGroundType, 5);
  EXPECT_EQ(state_.udtIterSettings.bytGroundType, 4); // "Swamp", as the library computes it
  EXPECT_FLOAT_EQ(sc.NavaidFrequencyMHz, 1150);
  EXPECT_EQ(sc.CourseElementCount, 2);
  EXPECT_EQ(sc.ArrayName, "TCN_2");
  EXPECT_DOUBLE_EQ(sc.StationNorth, 100);
  EXPECT_DOUBLE_EQ(sc.StationEast, -50);
  EXPECT_DOUBLE_EQ(sc.AntennaHeight, 20);
  EXPECT_DOUBLE_EQ(sc.GroundElevation, 5);
  EXPECT_EQ(sc.CourseElementName, "TCN_EL");
  EXPECT_EQ(BoxText(out, 1), "1150.00");
  EXPECT_EQ(BoxText(out, 2), "TCN_2");
  EXPECT_EQ(BoxText(out, 3), "TCN_EL");
  EXPECT_EQ(ScratchFlightFile(), (Cells{" 2", "  1  0.0  10.00  3000.0 360.0 10.00  3000.0   2.000",
                                        "  4  45.0  5.00  2000.0  45.0  5.00  2000.0   1.000"}));
  EXPECT_EQ(Row(out, 1),
            (Cells{"X", "VP", "fence", "[Not Avial]", "100.00", "-50.00", "10.00", "30.00"}));
  EXPECT_EQ(Row(out, 2), (Cells{"", "VW", "tower", "Mast", "200.00", "100.00", "0.00", "0.00"}));
  EXPECT_EQ(calls_.front(), "InitTACAN");
}

TEST_F(VorReaderTest, TacanFileInTheOlderLayout) {
  // Item 2 of "tcn 0" is ground type 0; the pattern line names the element third; without
  // an "FP" line the segment count is the sixth line after the pattern line; group lines
  // hold no angle.
  std::vector<std::string> lines = FixtureLines("read_tacan_feet.dat");
  lines[1] = "    tcn    0";
  lines[8] = "    -7      0.00    TCN_OLD";
  lines[13] = "    1.0000";
  lines[14] = "   0";
  lines.erase(lines.begin() + 15, lines.begin() + 17);
  lines[16] = " 1  1   100.0   -50.0    10.0    fence.psc";
  testing::WriteBytes(folder_ / "scratch" / "VORFlight.tmp", " 1\r\nkept\r\n");
  const DatReadOutcome out = Read(lines);
  ASSERT_EQ(out.failure, "");
  EXPECT_EQ(state_.udtScenario.VorGroundType, 0);
  EXPECT_EQ(state_.udtScenario.CourseElementName, "TCN_OLD");
  EXPECT_EQ(ScratchFlightFile(), (Cells{" 1", "kept"}));
  EXPECT_EQ(Row(out, 1),
            (Cells{"X", "VP", "fence", "[Not Avial]", "100.00", "-50.00", "10.00", "(unwritten)"}));
}

} // namespace
} // namespace tessaly

namespace tessaly {
namespace {

// A file cut short or damaged fails with the description and the last line the file has;
// the reader never looks past that line.
TEST_F(VorReaderTest, DamagedFilesFailNamingALineOfTheFile) {
  struct Case {
    const char* what;
    std::size_t keep_lines; // the fixture's first lines
    const char* last_line;  // replaces the last kept line, when given
    const char* failure;    // the start of the message
    const char* line;       // "line N: text" it ends with
  };
  const Case cases[] = {
      // Without an "FP" line the count is sought five lines past the pattern line, which
      // here lie past the end of the file.
      {"TACAN cut after its pattern line", 11, nullptr, "'Input past end of file'",
       "line 11: 360.0000"},
      {"TACAN number with an exponent too long for any number", 3,
       "       1e66666666666666666666666666", "'Overflow'", "line 3: 1e66666666666666666666666666"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = FixtureLines("read_tacan_feet.dat");
    lines.resize(c.keep_lines);
    if (c.last_line != nullptr)
      lines.back() = c.last_line;
    const DatReadOutcome out = Read(lines);
    EXPECT_EQ(out.failure.rfind(std::string(c.failure) + " in ReadDatFile", 0), 0u) << out.failure;
    const std::string ending = c.line;
    EXPECT_EQ(out.failure.substr(out.failure.size() - std::min(ending.size(), out.failure.size())),
              ending);
  }
}

} // namespace
} // namespace tessaly

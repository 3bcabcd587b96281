/*
 * Checks the exact text of both forms and that reading brings back what was written. Most tests
 * start from Traces, which fills nearly every stored member, turn it into lines, and either
 * compare these with literals or feed them to a reader through a BlockCursor. Comparing the text
 * written again after reading covers all stored fields at once. Further cases replace or drop
 * single lines to reach optional fields, short blocks and refused counts.
 */
#include "scenario/files/plot_params_block.h"

#include <fstream>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/run_time_error.h"
#include "common/text_lines.h"
#include "scenario/files/dat_writer_test_support.h"

namespace tessaly {
namespace {

// The titles, remarks and legends hold double quotes on purpose, so each round trip also tests
// reading by position.
PlotSettings Traces(int count) {
  PlotSettings p;
  p.strPlotTitle1 = "Runway 27 \"north\" approach";
  p.strPlotTitle2 = "Second title";
  p.strPlotDate = "16-Dec-26";
  p.strPlotRunway = "27L";
  p.strPlotAirport = "XYZ";
  p.strPlotRemarks = "Remarks with \"quotes\"";
  p.bytTraceCount = static_cast<uint8_t>(count);
  p.dblXLeft = -1.25;
  p.dblXRight = 30000;
  p.dblXInc = 2500.125;
  p.bytXScale = 10;
  p.bytY1Units = 0;
  p.bytY2Units = 3;
  p.dblYTop[1] = 150;
  p.dblYBottom[1] = -150;
  p.dblYInc[1] = 50;
  p.dblYTop[2] = 0.5;
  p.dblYBottom[2] = -0.5;
  p.dblYInc[2] = 0.125;
  p.bytY1Scale = 10;
  p.bytY2Scale = 5;
  // One digit short of the marker 999999, so the readers must keep it as a plain number.
  p.sngY1AxisX = 99999;
  p.bytY1Kind = 1;
  p.bytY2Kind = 9;
  p.bytVorFlightType = 2;
  for (int i = 1; i <= count; ++i) {
    p.bytTraceOn[i] = 1;
    p.bytTraceColor[i] = static_cast<uint8_t>(i);
    p.bytTraceStyle[i] = static_cast<uint8_t>(i - 1);
    p.bytTraceScaleCode[i] = 1;
    p.bytTraceAuxCode[i] = 1;
    p.bytTraceComponent[i] = 2;
    p.bytTraceFilter[i] = 1;
    p.bytTraceOutput[i] = static_cast<uint8_t>(i - 1);
    p.bytTraceSignal[i] = 2;
    // Exactly 11 characters with its quotes, so the legend fills its full width.
    p.strLegend[i] = "Trace " + std::to_string(i) + " \"a\"";
    p.dblTraceCrsWidth[i] = 0.7;
    p.dblTraceCrsModBal[i] = 0.125;
    p.dblTraceCrsSBOPhase[i] = -12.5;
    p.dblTraceClrWidth[i] = 2.2;
    p.dblTraceClrModBal[i] = 0;
    p.dblTraceClrSBOPhase[i] = 0;
    p.dblTraceClrCrsSep[i] = -18;
    p.dblTraceCaptureAng[i] = 1.7;
  }
  return p;
}

std::vector<std::string> BlockLines(const PlotSettings& p) {
  // The readers expect the cursor after the header, so index 0 here is the first title and index 4
  // the X-axis line.
  std::vector<std::string> lines = SplitTextLines(PlotParamsBlock(p));
  lines.erase(lines.begin()); // the header
  return lines;
}

TEST(PlotParamsBlock, LinesPerTraceCount) {
  // The block has 8 + 4n lines: 12 for one trace, 24 for four. The file has 7 + 2n + 1: 10 and 16.
  const struct {
    int traces;
    std::size_t block_lines, file_lines;
  } cases[] = {{1, 12, 10}, {4, 24, 16}};
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.traces);
    EXPECT_EQ(SplitTextLines(PlotParamsBlock(Traces(c.traces))).size(), c.block_lines);
    EXPECT_EQ(SplitTextLines(PlotParamFileText(Traces(c.traces), 1)).size(), c.file_lines);
  }
}

TEST(PlotParamsBlock, LinesAsWritten) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  PlotSettings p = Traces(1);
  // With its decimal this needs 11 characters in a column of 10, so the last digit is cut and the
  // point stays.
  p.dblXRight = 123456789;
  const std::vector<std::string> block = SplitTextLines(PlotParamsBlock(p));
  EXPECT_EQ(block[0], "PS  Veltrane Output Parameters");
  // The title's 101 characters and two quotes.
  EXPECT_EQ(block[1].size(), 103u);
  EXPECT_EQ(block[3], "\"16-Dec-26\" \"27L \" \"XYZ \"");
  EXPECT_EQ(block[5], " 1      -1.25 123456789.   2500.125  10") << "cut to its width";
  // The number at the end is the place of Y axis 1, right-aligned in 15 characters after a blank.
  EXPECT_EQ(block[6], " 0      150.0     -150.0       50.0  10       99999.000");
  EXPECT_EQ(block[7], " 3        0.5       -0.5      0.125   5");
  EXPECT_EQ(block[8], " 1  1  0  0  0");
  EXPECT_EQ(block[9], " 1  1  2  1  0  2 \"Trace 1 \"a\"\"");
  EXPECT_EQ(block[10], "      0.70      0.125     -12.50");
  EXPECT_EQ(block[11], "      2.20       0.00       0.00     -18.00       1.70");

  const std::vector<std::string> file = SplitTextLines(PlotParamFileText(p, 2));
  EXPECT_EQ(file[4], block[5] + "   2");
  // The first 39 characters are common to both forms; the cut removes the axis place before the
  // two kinds are compared.
  EXPECT_EQ(file[5], block[6].substr(0, 39) + "   1   9");
  EXPECT_EQ(file[6], block[7] + "   1   9");
  // Only one blank before the style here, where the block has two.
  EXPECT_EQ(file[7], " 1  1  0 0  0");
  EXPECT_EQ(file[8], block[9]);
  EXPECT_EQ(file[9], " 2");
}

TEST(PlotParamsBlock, WriteReadWriteGivesTheSameBytes) {
  for (const NumericLocale& numbers :
       {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}) {
    // A block without traces keeps its count field: its X line once lost it and shifted.
    for (const int traces : {0, 1, 4}) {
      SCOPED_TRACE(numbers.DecimalSeparator + std::to_string(traces));
      ScopedNumericLocale locale(numbers);
      const PlotSettings written = Traces(traces);
      const std::vector<std::string> lines = BlockLines(written);
      PlotSettings read;
      BlockCursor block{lines};
      ReadPlotParamsBlock(block, read);
      // Every line was consumed, so reader and writer agree on the number of lines per trace.
      EXPECT_EQ(block.next, lines.size());
      EXPECT_EQ(read.strPlotTitle1, written.strPlotTitle1) << "a quote inside stays";
      EXPECT_EQ(read.strPlotRemarks, written.strPlotRemarks);
      EXPECT_EQ(read.strLegend[1], written.strLegend[1]);
      EXPECT_EQ(PlotParamsBlock(read), PlotParamsBlock(written));

      testing::ProgramFolder folder;
      // Two dots in the name show that the base ends at the first one.
      const std::filesystem::path scenario = folder.path() / "a.b.dat";
      ASSERT_EQ(WritePlotParamsBlock(scenario, written, 2), "");
      ASSERT_TRUE(std::filesystem::exists(folder.path() / "a.ppp"));
      PlotSettings from_file;
      RunSettings run;
      // Set beforehand, so the 0 expected below proves that a successful read clears it.
      run.bytScaleUpdate = 1;
      // Differs from the 2 in the file, so the value must come from there.
      uint8_t unit = 1;
      ReadPlotParamFile(scenario, from_file, run, unit);
      EXPECT_EQ(unit, 2);
      EXPECT_EQ(run.bytScaleUpdate, 0);
      EXPECT_EQ(from_file.bytVorTraceCount, traces);
      EXPECT_EQ(PlotParamFileText(from_file, unit), PlotParamFileText(written, 2));
    }
  }
}

// A style of two digits joined the item before it in the file form ("012"), and a code of
// three digits was cut to two: either came back as another code.
TEST(PlotParamsBlock, CodesOfTwoAndThreeDigitsReadBackInBothForms) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    uint8_t color, style, component;
    const char* file_style_line;
  };
  // The first style fits its column with a blank in front, the second fills it and needs one
  // added, and the third is wider than the column and must not be cut.
  const Case cases[] = {
      {1, 0, 2, " 1  1  0 0  0"},
      {12, 12, 2, " 1 12  0 12  0"},
      {150, 255, 100, " 1 150  0 255  0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file_style_line);
    PlotSettings written = Traces(1);
    written.bytTraceColor[1] = c.color;
    written.bytTraceStyle[1] = c.style;
    written.bytTraceComponent[1] = c.component;

    const std::vector<std::string> lines = BlockLines(written);
    PlotSettings from_block;
    BlockCursor block{lines};
    ReadPlotParamsBlock(block, from_block);
    EXPECT_EQ(PlotParamsBlock(from_block), PlotParamsBlock(written));

    testing::ProgramFolder folder;
    const std::filesystem::path scenario = folder.path() / "codes.dat";
    ASSERT_EQ(WritePlotParamsBlock(scenario, written, 1), "");
    // Index 7 is the first trace's style line, after four text lines and three axis lines.
    EXPECT_EQ(SplitTextLines(PlotParamFileText(written, 1)).at(7), c.file_style_line);
    PlotSettings from_file;
    RunSettings run;
    uint8_t unit = 2;
    ReadPlotParamFile(scenario, from_file, run, unit);
    for (const PlotSettings* read : {&from_block, &from_file}) {
      EXPECT_EQ(read->bytTraceColor[1], c.color);
      EXPECT_EQ(read->bytTraceStyle[1], c.style);
      EXPECT_EQ(read->bytTraceComponent[1], c.component);
    }
  }
}

TEST(PlotParamsBlock, ReadersDifferInThePlaceOfYAxisOne) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    const char* name;
    const char* y1_line;
    bool alternative;
    float axis_x;
  };
  // The expected 7 is the value set before reading and means the reader left the place alone;
  // -1.25 is the left end that Traces sets.
  const Case cases[] = {
      {"a sixth field is taken", " 0 150 -150 50 10 2500", false, 2500},
      {"999999 means the left end", " 0 150 -150 50 10 999999", false, -1.25},
      {"the default place stays", " 0 150 -150 50 10 99999", false, 99999},
      {"five fields leave it", " 0 150 -150 50 10", false, 7},
      {"the Alt reader keeps it", " 0 150 -150 50 10 2500", true, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = BlockLines(Traces(1));
    // The line of Y axis 1, after four text lines and the X-axis line.
    lines[5] = c.y1_line;
    PlotSettings read;
    read.sngY1AxisX = 7;
    BlockCursor block{lines};
    if (c.alternative)
      ReadPlotParamsBlockAlt(block, read);
    else
      ReadPlotParamsBlock(block, read);
    EXPECT_EQ(read.sngY1AxisX, c.axis_x);
    // Whichever reader runs, the first five fields are still taken.
    EXPECT_EQ(read.dblYTop[1], 150);
  }
}

TEST(PlotParamsBlock, AutoTitlingShortBlocksAndTooManyTraces) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  const std::vector<std::string> lines = BlockLines(Traces(1));

  PlotSettings auto_titled;
  // The bit that makes the block reader keep the titles.
  auto_titled.bytPlotFlags = 4;
  auto_titled.strPlotTitle1 = "Kept";
  BlockCursor block{lines};
  ReadPlotParamsBlock(block, auto_titled);
  EXPECT_EQ(auto_titled.strPlotTitle1.Trimmed(), "Kept");
  // Shows that the two title lines were still consumed; otherwise the remarks would come from
  // another line.
  EXPECT_EQ(auto_titled.strPlotRemarks, Traces(1).strPlotRemarks);

  // Ends after the X-axis line, so the X values arrive while the Y values keep what they had.
  const std::vector<std::string> short_block(lines.begin(), lines.begin() + 5);
  PlotSettings partial;
  partial.dblYTop[1] = 42;
  BlockCursor cut{short_block};
  ReadPlotParamsBlock(cut, partial);
  EXPECT_EQ(partial.dblXRight, 30000);
  EXPECT_EQ(partial.dblYTop[1], 42);

  std::vector<std::string> five = lines;
  // Five traces, one more than the reader accepts.
  five[4] = " 5 0 1 1 10";
  BlockCursor too_many{five};
  PlotSettings read;
  EXPECT_THROW(ReadPlotParamsBlock(too_many, read), RunTimeError);
  ProgramError().Clear();
}

TEST(PlotParamsBlock, AMissingPlotParameterFileAsksForDefaultScales) {
  testing::ProgramFolder folder;
  PlotSettings plot = Traces(1);
  RunSettings run;
  uint8_t unit = 1;
  // No .ppp file was written to this folder, so the reader can only set the bit and must keep the
  // titles.
  ReadPlotParamFile(folder.path() / "vor.dat", plot, run, unit);
  EXPECT_EQ(run.bytScaleUpdate & 1, 1);
  EXPECT_EQ(plot.strPlotTitle1, Traces(1).strPlotTitle1);
}

} // namespace
} // namespace tessaly

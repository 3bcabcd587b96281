/*
 * Checks that the other-parameter block survives being written, read and written again, and that
 * it is put into a scenario file without harming the rest. Most tests start from Options, write a
 * block, read its value lines into a fresh SharedState and compare both the values and a second
 * block. Equal bytes matter because a value that shifts slightly on each save would drift over
 * time. The reader divides the width by the length factor, so a fresh state needs that factor
 * before it reads. The last tests work on real files and look at the message boxes.
 */
#include "scenario/files/other_params_block.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/platform_hooks.h"
#include "common/text_lines.h"
#include "scenario/files/dat_writer_input.h"
#include "scenario/files/dat_writer_test_support.h"

namespace tessaly {
namespace {

// A state with a distinct value in most items, so that a swapped or lost one shows. The width is
// in metres: 45.72 times the factor is just under 150 feet.
SharedState Options() {
  SharedState shared;
  shared.lngStateBits = kStateShowAllScatterers | kStateShowToolTips;
  shared.udtIterSettings.bytAnalysisOptions = 35;
  shared.udtIterSettings.intItOptions = 1024 + 16384;
  shared.udtIterSettings.strSecondaryDelimiter = ",";
  shared.udtIterSettings.dblRestrictNear = 1.5;
  shared.udtIterSettings.dblRestrictFar = 12000.25;
  shared.udtPlotSettings.bytDarkOnWhite = 1;
  shared.udtPlotSettings.bytShowCompass = 1;
  shared.udtPlotSettings.bytShowRunway = 1;
  shared.udtPlotSettings.strRwyDesig = "";
  shared.udtScenario.IlsPointCDistance = 1000; // feet, in every display unit
  shared.udtScenario.RunwayHeadingDeg = 87.5f;
  shared.udtScenario.RunwayWidth = 45.72f;
  shared.udtRunSettings.dblFeetPerUnit = 3.28083989501;
  return shared;
}

// Drops the header, since the reader takes the three value lines alone. A block that is too short
// throws at at() instead of passing on blank lines.
std::array<std::string, 3> ValueLines(const std::string& block) {
  const std::vector<std::string> lines = SplitTextLines(block);
  return {lines.at(1), lines.at(2), lines.at(3)};
}

TEST(OtherParamsBlock, WriteReadWriteGivesTheSameBytes) {
  struct Case {
    NumericLocale locale;
    const char* line4;
  };
  // The point C distance takes six characters with its sign blank and trailing blank, and the
  // heading is right-aligned in the next ten, which gives six blanks between 1000 and 87.50. The
  // width follows in free form, with as many digits as it needs.
  const Case cases[] = {
      {ScopedNumericLocale::Point(), " 1000      87.50 149.999999999857 "},
      {ScopedNumericLocale::Comma(), " 1000      87,50 149,999999999857 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.DecimalSeparator);
    ScopedNumericLocale locale(c.locale);
    const SharedState written = Options();
    const std::string block = OtherParamsBlock(written);
    EXPECT_EQ(SplitTextLines(block).at(3), c.line4);
    // The three numbers before it take 10 + 5 + 7 = 22 characters. The delimiter is held padded to
    // five, so with its quotes it is seven wide, right-aligned in nine.
    EXPECT_EQ(SplitTextLines(block).at(1).substr(22, 9), "  \",    \"")
        << "the delimiter keeps its blanks";

    SharedState read;
    read.udtRunSettings.dblFeetPerUnit = 3.28083989501;
    ReadOtherParamsBlock(ValueLines(block), read);
    EXPECT_EQ(read.udtScenario.IlsPointCDistance, 1000);
    EXPECT_EQ(read.udtScenario.RunwayWidth, 45.72f);
    EXPECT_EQ(read.udtIterSettings.strSecondaryDelimiter.Padded(), ",    ");
    EXPECT_EQ(read.udtPlotSettings.strRwyDesig.Padded(), "  ");
    EXPECT_EQ(read.udtIterSettings.dblRestrictFar, 12000.25);
    // Covers the items not compared one by one above, such as the plot switches and the option
    // numbers.
    EXPECT_EQ(OtherParamsBlock(read), block);
  }
}

TEST(OtherParamsBlock, ANegativeRunwayWidthStaysApartFromTheHeading) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  SharedState written = Options();
  // With a factor of 1 the width is written as the plain -30.
  written.udtRunSettings.dblFeetPerUnit = 1;
  written.udtScenario.RunwayHeadingDeg = 179.33f;
  written.udtScenario.RunwayWidth = -30;
  const std::string block = OtherParamsBlock(written);
  // The heading fills its column to the last character and a negative number brings no blank of
  // its own. Without the extra one the line would hold 179.33-30, and the width would no longer be
  // a separate third item.
  EXPECT_EQ(SplitTextLines(block).at(3), " 1000     179.33 -30 ");
  SharedState read;
  read.udtRunSettings.dblFeetPerUnit = 1;
  ReadOtherParamsBlock(ValueLines(block), read);
  EXPECT_EQ(read.udtScenario.RunwayHeadingDeg, 179.33f);
  EXPECT_EQ(read.udtScenario.RunwayWidth, -30.0f);
  EXPECT_EQ(OtherParamsBlock(read), block);
}

TEST(OtherParamsBlock, TheRunningProgramsBitsKeepTheirCurrentValues) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  SharedState saved_during_run = Options();
  saved_during_run.lngStateBits = kStateComputing | kStateStopRequested | kStateShowToolTips;
  const std::string block = OtherParamsBlock(saved_during_run);
  // All three bits are written, those of the running program too; it is the reader that leaves
  // them out.
  EXPECT_EQ(SplitTextLines(block).at(1).substr(0, 10), "       259");

  SharedState idle;
  idle.lngStateBits = kStateKeepFlightValues;
  ReadOtherParamsBlock(ValueLines(block), idle);
  // Apart from the running program's bits the file replaces the state: the flight-value bit was
  // set here but not in the file, so it is cleared, while the saved computing and stop bits are
  // not taken over.
  EXPECT_EQ(idle.lngStateBits, kStateShowToolTips);
  SharedState running;
  running.lngStateBits = kStateComputing;
  ReadOtherParamsBlock(ValueLines(block), running);
  // The current computing bit stays, and the stop request from the file does not reach the running
  // computation.
  EXPECT_EQ(running.lngStateBits, kStateComputing | kStateShowToolTips);
}

// A value wider than its column was cut to the column, or joined the value before it, and
// came back as another number.
TEST(OtherParamsBlock, ValuesWiderThanTheirColumnsReadBack) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    const char* what;
    double near, far;
    float heading;
    const char* line2;
    float width = 45.72f;
  };
  // The limits have columns of twelve. 99999999.500 is exactly twelve characters and still gets a
  // blank in front, because a full column would touch the item before it. 999999999048.000 has
  // sixteen and is written whole after one blank. The heading -1234567.00 has eleven characters
  // for a column of ten, but needs no extra blank since the distance before it ends in one.
  const Case cases[] = {
      {"columns that hold them", 1.5, 12000.25, 87.5f, "       1.500   12000.250"},
      {"a far limit of twelve digits", 0, 999999999048, 87.5f, "        .000 999999999048.000"},
      {"a near limit that fills its column", 99999999.5, 0, 87.5f, " 99999999.500        .000"},
      {"a heading of eleven characters", 0, 0, -1234567.0f, "        .000        .000"},
      // Written with seven digits it read back as 9.999999E+27 and moved on every save.
      {"a heading beyond seven digits", 0, 0, std::nextafter(1e28f, 2e28f),
       "        .000        .000"},
      {"a width beyond seven digits", 0, 0, 87.5f, "        .000        .000",
       std::nextafter(1e28f, 2e28f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SharedState written = Options();
    written.udtIterSettings.dblRestrictNear = c.near;
    written.udtIterSettings.dblRestrictFar = c.far;
    written.udtScenario.RunwayHeadingDeg = c.heading;
    written.udtScenario.RunwayWidth = c.width;
    const std::string block = OtherParamsBlock(written);
    const std::string line2 = SplitTextLines(block).at(1);
    // Cutting after the last double quote leaves just the two limits, whatever the earlier columns
    // hold.
    EXPECT_EQ(line2.substr(line2.rfind('"') + 1), c.line2);
    SharedState read;
    read.udtRunSettings.dblFeetPerUnit = written.udtRunSettings.dblFeetPerUnit;
    ReadOtherParamsBlock(ValueLines(block), read);
    EXPECT_EQ(read.udtIterSettings.dblRestrictNear, c.near);
    EXPECT_EQ(read.udtIterSettings.dblRestrictFar, c.far);
    // Exact comparison is intended: the value must return as the same single, not merely a close
    // one.
    EXPECT_EQ(read.udtScenario.RunwayHeadingDeg, c.heading);
    EXPECT_EQ(read.udtScenario.RunwayWidth, c.width);
    EXPECT_EQ(OtherParamsBlock(read), block);
  }
}

// In metres the width is written in feet with fifteen digits; read back through a single
// in feet it lost the digits that bring it back to its hundredths, and moved on every save.
TEST(OtherParamsBlock, AWidthInMetresComesBackToItsHundredths) {
  for (const NumericLocale& numbers :
       {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}) {
    ScopedNumericLocale locale(numbers);
    // 65915.13 metres is about 216,257 feet, where neighbouring singles lie 1/64 foot apart,
    // roughly 0.005 metre. Rounding the feet to a single there can bring back another width, so
    // the larger values test what 45.72 alone might not.
    for (const float width : {45.72f, 65915.13f, 68228.94f}) {
      SCOPED_TRACE(width);
      SharedState written = Options();
      written.udtScenario.RunwayWidth = width;
      const std::string block = OtherParamsBlock(written);
      SharedState read;
      read.udtRunSettings.dblFeetPerUnit = written.udtRunSettings.dblFeetPerUnit;
      ReadOtherParamsBlock(ValueLines(block), read);
      EXPECT_EQ(read.udtScenario.RunwayWidth, width);
      EXPECT_EQ(OtherParamsBlock(read), block);
    }
  }
}

// The designator and the delimiter stand between double quotes and the reader takes what
// stands between the first pair: a double quote inside them has no form in the block.
TEST(OtherParamsBlock, ADoubleQuoteInAQuotedTextIsRefusedByName) {
  struct Case {
    const char* name;
    std::function<void(SharedState&)> set;
    const char* failure;
  };
  const Case cases[] = {
      {"designator", [](SharedState& s) { s.udtPlotSettings.strRwyDesig = "\""; },
       "The runway designator \"\"\" holds a double quote, which the scenario file's "
       "other-parameter block (line 3, item 6) keeps between double quotes and cannot hold: "
       "choose another runway designator in Other Parameters"},
      {"delimiter", [](SharedState& s) { s.udtIterSettings.strSecondaryDelimiter = "a\"b"; },
       "The secondary delimiter \"a\"b\" holds a double quote, which the scenario file's "
       "other-parameter block (line 2, item 4) keeps between double quotes and cannot hold: "
       "choose another secondary delimiter in Other Parameters"},
  };
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SharedState shared = Options();
    c.set(shared);
    try {
      OtherParamsBlock(shared);
      // Reached only when the block was written without an exception, which is the failure here.
      ADD_FAILURE() << "written";
    } catch (const ScenarioWriteFailure& refused) {
      EXPECT_EQ(std::string(refused.what()), c.failure);
    }
  }
  // Every designator the dialog offers reads back as it was.
  for (const char* designator : {"", "R", "L", "C"}) {
    SCOPED_TRACE(designator);
    SharedState written = Options();
    written.udtPlotSettings.strRwyDesig = designator;
    const std::string block = OtherParamsBlock(written);
    SharedState read;
    read.udtRunSettings.dblFeetPerUnit = written.udtRunSettings.dblFeetPerUnit;
    ReadOtherParamsBlock(ValueLines(block), read);
    // Compared trimmed because the designator is held padded to two characters, so the empty one
    // comes back as two blanks.
    EXPECT_EQ(read.udtPlotSettings.strRwyDesig.Trimmed(), designator);
    EXPECT_EQ(OtherParamsBlock(read), block);
  }
}

TEST(ReplaceOtherParamsBlock, ReplacesTheFirstHeaderAndItsThreeLines) {
  const std::string block = "OP  new\r\n1\r\n2\r\n3\r\n";
  struct Case {
    const char* name;
    const char* file;
    const char* expected;
  };
  // A header is OP in capitals with two blanks at the start of a line, so op and OP with a single
  // blank do not count and the block is appended. Kept lines are written anew with CR LF, which is
  // why the bare LF after OP one changes.
  const Case cases[] = {
      {"no block: appended", "SD  x\r\nPS  y\r\n", "SD  x\r\nPS  y\r\nOP  new\r\n1\r\n2\r\n3\r\n"},
      {"a block: replaced, later lines kept", "A\r\nOP  old\r\na\r\nb\r\nc\r\nZ\r\n",
       "A\r\nOP  new\r\n1\r\n2\r\n3\r\nZ\r\n"},
      {"no header but look-alikes", "op  low\r\nOP one\n",
       "op  low\r\nOP one\r\nOP  new\r\n1\r\n2\r\n3\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReplaceOtherParamsBlock(c.file, block), c.expected);
  }
}

class AddOtherParmsTest : public testing::SaveTest {
protected:
  testing::ProgramFolder folder_;
};

TEST_F(AddOtherParmsTest, RewritesTheFileInPlace) {
  const std::filesystem::path path = folder_.path() / "site.dat";
  // The temporary stream closes at the end of this statement, so the bytes are on file before the
  // block is rewritten.
  std::ofstream(path, std::ios::binary) << "EN  End of Input\r\nOP  old\r\n1\r\n2\r\n3\r\n";
  SharedState shared = Options();
  AddOtherParmsToDatFile(path.string(), shared);
  EXPECT_EQ(testing::ReadBytes(path), "EN  End of Input\r\n" + OtherParamsBlock(shared));
  // The temporary file has taken the scenario file's name, so nothing may remain under its own.
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "temp.ddd"));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(AddOtherParmsTest, LeavesFilesAloneItMustNotOrCannotChange) {
  struct Case {
    const char* name;
    uint8_t navaid;
    std::function<void(const std::filesystem::path&)> prepare;
    const char* message;
    const char* designator = "";
  };
  // An empty message means the file is skipped silently; otherwise the text must appear in the one
  // box shown. A directory with something in it stands where temp.ddd should go, so that name
  // cannot be opened for writing. In every case the scenario file must keep its old bytes.
  const Case cases[] = {
      {"VOR", kNavaidVor, [](const std::filesystem::path&) {}, ""},
      {"TACAN", kNavaidTacan, [](const std::filesystem::path&) {}, ""},
      {"read-only scenario file", kNavaidLocalizer,
       [](const std::filesystem::path& path) {
         std::filesystem::permissions(path, std::filesystem::perms::owner_read);
       },
       "is read-only' in AddOtherParmsToDatFile"},
      {"temp.ddd cannot be written", kNavaidLocalizer,
       [](const std::filesystem::path& path) {
         std::filesystem::create_directories(path.parent_path() / "temp.ddd" / "x");
       },
       "site.dat\": Is a directory' in AddOtherParmsToDatFile"},
      {"a designator the block cannot hold", kNavaidLocalizer, [](const std::filesystem::path&) {},
       "holds a double quote, which the scenario file's other-parameter block (line 3, item 6) "
       "keeps between double quotes and cannot hold",
       "\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.shown.clear();
    // Each case gets its own folder, since a read-only file or a directory named temp.ddd would
    // spoil the next one.
    testing::ProgramFolder folder;
    const std::filesystem::path path = folder.path() / "site.dat";
    std::ofstream(path, std::ios::binary) << "old\r\n";
    c.prepare(path);
    SharedState shared = Options();
    shared.udtScenario.NavaidType = c.navaid;
    shared.udtPlotSettings.strRwyDesig = c.designator;
    AddOtherParmsToDatFile(path.string(), shared);
    EXPECT_EQ(testing::ReadBytes(path), "old\r\n");
    if (c.message[0] == '\0') {
      EXPECT_TRUE(boxes.shown.empty());
    } else {
      ASSERT_EQ(boxes.shown.size(), 1u);
      // Part of the text is enough, as the full message can hold the path of a folder that differs
      // between runs.
      EXPECT_NE(boxes.shown[0].text.find(c.message), std::string::npos) << boxes.shown[0].text;
    }
  }
  SharedState shared = Options();
  AddOtherParmsToDatFile((folder_.path() / "none.dat").string(), shared);
  // A missing scenario file must not come into being with nothing but this block in it.
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "none.dat"));
}

} // namespace
} // namespace tessaly

/*
 * Checks the record steps on real files in a test folder, after one test of the line format alone.
 * A test writes the file a step reads, runs the step against a fake window, then compares the
 * output file, the result and the status text. The base fixture holds the folder and the fake
 * window; the derived ones add a calibration chart, a dB record or event marks with trace scales.
 * The last test runs the steps as one chain, where they feed one another through their files, and
 * compares whole files byte by byte.
 */
#include "tools/digitizer/record_chain.h"

#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_size_limit_test_support.h"
#include "common/locale_seam.h"
#include "tools/digitizer/digitizer_test_support.h"
#include "tools/digitizer/record_line.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

using testing::ReadBytes;
using testing::WriteBytes;

// Ends each line with CR LF, as the steps write theirs, so the same helper serves for inputs and
// for byte-exact expected outputs.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  return bytes;
}

// The window the steps run in: the units key is pressed on the second pass of events after
// the question, or the window is closed there.
class FakeHost : public RecordChainHost {
public:
  void ShowStatus(const std::string& text) override { statuses.push_back(text); }
  // Stands in for the user's key press. The units question resets `passes`, so the first pass
  // leaves the choice at 0 and the wait loop has to go round once more before the answer arrives.
  // With no `unit_target` and no `close_instead` that loop would not end.
  void LetEventsRun() override {
    ++passes;
    if (unit_target && passes == 2 && !close_instead)
      *unit_target = unit_answer;
  }
  // Returns at once, so the wait between two looks at the units choice costs the tests no time.
  void Pause(int) override {}
  // Turns true on the second pass, the one that would have brought the answer, so a cancelled wait
  // has also gone round the loop once.
  bool Cancelled() override { return close_instead && passes >= 2; }
  void FocusUnitBox() override {
    focused = true;
    // Starts the count afresh for each question; without it a second normalisation on the same
    // host would be past pass 2 already and get no answer.
    passes = 0;
  }

  // Kept in order of arrival: `back()` is what the user would be left reading, and `front()` shows
  // that nothing was reported before it.
  std::vector<std::string> statuses;
  // Points at the choice the step under test is waiting on; the test owns that variable and must
  // set this before the question is asked.
  uint8_t* unit_target = nullptr;
  uint8_t unit_answer = 2;
  bool close_instead = false;
  bool focused = false;
  int passes = 0;
};

class RecordChain : public ::testing::Test {
protected:
  void SetUp() override {}

  fs::path File(const std::string& name) const { return dir_ / name; }
  // Unlike the steps' own reader this keeps lines without numbers, so the blank line between two
  // traces shows up as an empty entry. A file that is not there gives an empty list.
  std::vector<RecordLineItems> Read(const std::string& name) const {
    std::vector<RecordLineItems> lines;
    std::ifstream in(File(name), std::ios::binary);
    std::string text;
    while (std::getline(in, text))
      lines.push_back(ReadRecordLine(text));
    return lines;
  }

  // Must stay declared before `dir_` and `folder_`, which are initialised from it in declaration
  // order.
  testing::TestFolder test_folder_{"record_chain"};
  fs::path dir_ = test_folder_.Path();
  // The steps join folder and file name without adding a separator, so this form has to bring its
  // own.
  std::string folder_ = test_folder_.RecordDir();
  FakeHost host_;
};

TEST(RecordLine, PrintedFormAndItsReader) {
  EXPECT_EQ(PrintedLine(PrintedDouble(1234))
                .Then(",")
                .Then(PrintedDouble(5678))
                .Then(",\"  = lower left limit\"")
                .Text(),
            " 1234 , 5678 ,\"  = lower left limit\"");
  // A zone is 14 columns wide: the first mark takes 8 with its sign column and trailing blank, 6
  // blanks fill the zone, and the second mark starts with its own sign column.
  EXPECT_EQ(EndLine(), " 999999        999999 ");
  // A minus sign takes the column a positive number leaves blank, so -.25 starts right at column
  // 14 while 7 stands one column into its zone.
  EXPECT_EQ(PrintedLine(PrintedSingle(5)).Zone(PrintedDouble(-0.25)).Zone(PrintedDouble(7)).Text(),
            " 5            -.25           7 ");
  struct Case {
    std::string number;
    std::string printed;
  };
  // A double prints up to fifteen digits and a single up to seven. The single 0.1f widened to
  // double therefore shows its tail, .100000001490116, while printed as a single it is .1 again.
  // The zero before the point is dropped.
  for (const Case& c : std::vector<Case>{{PrintedDouble(0.5), " .5 "},
                                         {PrintedDouble(-0.5), "-.5 "},
                                         {PrintedDouble(0.1f), " .100000001490116 "},
                                         {PrintedSingle(0.1f), " .1 "},
                                         {PrintedSingle(223.6068f), " 223.6068 "},
                                         {PrintedDouble(1.0 / 3), " .333333333333333 "}})
    EXPECT_EQ(c.number, c.printed);

  struct Read {
    std::string line;
    std::vector<double> numbers;
    std::string label;
  };
  // The reader takes commas and blanks alike as separators, drops the CR that reading up to the LF
  // leaves behind, and returns a quoted text as the label. A line of blanks gives no numbers,
  // which is how the steps know to pass over it.
  for (const Read& r : std::vector<Read>{
           {" 1234 , 5678 ,\"  = lower left limit\"", {1234, 5678}, "  = lower left limit"},
           {" .5           -3 ", {.5, -3}, ""},
           {"1,2,3\r", {1, 2, 3}, ""},
           {"-.25 , 1.234568E+07", {-.25, 12345680}, ""},
           {"    ", {}, ""},
           {"           ", {}, ""}}) {
    SCOPED_TRACE(r.line);
    const RecordLineItems items = ReadRecordLine(r.line);
    EXPECT_EQ(items.numbers, r.numbers);
    EXPECT_EQ(items.label, r.label);
  }
  EXPECT_TRUE(IsEndLine(ReadRecordLine(EndLine())));
  // A value one below the mark is still an ordinary point, so the test for the end line must not
  // be a loose comparison.
  EXPECT_FALSE(IsEndLine(ReadRecordLine(" 999998 , 1 ")));
}

// The corners of the three lie-outs, and where the bottom corners, taken as edge marks, and
// the top corner end after untilting.
TEST_F(RecordChain, UntiltLevelsTheBottomEdgeAboutThePivot) {
  struct Case {
    const char* name;
    RecordCorners corners;
    // Where the bottom edge, drawn on at its slant, meets the x of the outer upper corner. For
    // "rising" the slope is 1/100 and the upper left corner lies 1 to the left of the lower one,
    // so the pivot is (-1, 0 - 1 * 0.01).
    double pivot_x, pivot_y;
    // Turning keeps the distance to the pivot. In "rising" the left mark is sqrt(1 + 0.01 * 0.01)
    // = 1.00005 away along the slant, which puts it at -1 + 1.00005 = 0.00005 once level; the
    // right mark, 101 times as far, lands at 100.00505.
    double mark1_x, mark2_x;
    // The upper corner across from the pivot: the right one for "rising" and "level", the left one
    // for "falling".
    double top_x, top_y;
  };
  const Case cases[] = {
      {"rising", {0, 0, -1, 100, 100, 1, 99, 101}, -1, -0.01, 0.00005, 100.00505, 99, 99.995},
      {"falling", {0, 1, 1, 101, 100, 0, 101, 100}, 101, -0.01, -0.00505, 99.99995, 1, 99.995},
      {"level", {0, 0, 0, 100, 100, 0, 100, 100}, 0, 0, 0, 100, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(File("r.dat"), Lines({" 0 , 0 ,\"  = lower left limit\"", " 1 , 1 ", " 2 , 2 ",
                                     " 3 , 3 ", " 50 , 40 ", EndLine()}));
    // A copy, because untilting overwrites the lower corners while the checks below still need the
    // values it started from.
    RecordCorners corners = c.corners;
    EventArray x{}, y{};
    // The two lower corners double as event marks, so the marks show whether the bottom edge
    // really came out level.
    x[1] = c.corners.llx;
    y[1] = c.corners.lly;
    x[2] = c.corners.lrx;
    y[2] = c.corners.lry;
    double top_x = 0, top_y = 0;
    ASSERT_TRUE(UntiltRecord(host_, folder_, "r", 1, x, y, 2, corners, top_x, top_y));
    EXPECT_NEAR(corners.lly, c.pivot_y, 1e-9);
    // Compared exactly, as both corners are given the pivot's height and not a turned one.
    EXPECT_EQ(corners.lry, corners.lly);
    EXPECT_NEAR(x[1], c.mark1_x, 5e-6);
    EXPECT_NEAR(x[2], c.mark2_x, 5e-6);
    EXPECT_NEAR(y[1], c.pivot_y, 1e-9);
    EXPECT_NEAR(y[2], c.pivot_y, 1e-9);
    // Exact as well: the x is taken before the corner is turned, and only the height comes from
    // the turn.
    EXPECT_EQ(top_x, c.top_x);
    EXPECT_NEAR(top_y, c.top_y, 5e-4);
    // The pivot side decides which lower corner moves: "falling" takes the lower right corner out
    // to the upper right x of 101, the others take the lower left corner to the upper left x.
    if (std::string(c.name) == "falling")
      EXPECT_EQ(corners.lrx, 101);
    else
      EXPECT_EQ(corners.llx, c.corners.ulx);
    // The four limit lines are skipped; the end line is kept as two zones.
    const auto out = Read("r.out");
    ASSERT_EQ(out.size(), 2u);
    // Starts one character before the first mark to include its sign column, and runs to the end
    // of the file, so anything written after the end line would fail here too.
    EXPECT_EQ(ReadBytes(File("r.out")).substr(ReadBytes(File("r.out")).find("999999") - 1),
              EndLine() + "\r\n");
    if (std::string(c.name) == "level") {
      EXPECT_EQ(out[0].numbers, (std::vector<double>{50, 40})) << "a level record keeps y";
    }
  }
  EXPECT_EQ(host_.statuses.back(), "Untilting record... Please Wait...");
}

TEST_F(RecordChain, UntiltTurnsAPointAboveThePivotAndReflectsPointsOnTheOtherSide) {
  // Level bottom, pivot (10, 0): a point straight above keeps its place (a right angle), a
  // point left of the pivot is reflected to its right.
  WriteBytes(File("r.dat"),
             Lines({" 0 , 0 ", " 10 , 100 ", " 110 , 0 ", " 110 , 100 ", " 10 , 30 ", " 4 , 5 "}));
  // The upper left corner at x 10 becomes the pivot's x, and equal lower heights make the slant 0.
  // The point (4, 5) is 6 to the left of it, and as its distance is laid off to the right it comes
  // out at 10 + 6 = 16.
  RecordCorners corners{0, 0, 10, 100, 110, 0, 110, 100};
  EventArray x{}, y{};
  double top_x = 0, top_y = 0;
  ASSERT_TRUE(UntiltRecord(host_, folder_, "r", 1, x, y, 0, corners, top_x, top_y));
  const auto out = Read("r.out");
  // Two points follow the four skipped lines. The input has no end line, and none is added.
  ASSERT_EQ(out.size(), 2u);
  EXPECT_NEAR(out[0].numbers[0], 10, 1e-12);
  EXPECT_NEAR(out[0].numbers[1], 30, 1e-12);
  EXPECT_NEAR(out[1].numbers[0], 16, 1e-12);
  EXPECT_NEAR(out[1].numbers[1], 5, 1e-12);
}

TEST_F(RecordChain, UntiltRefusesBottomCornersOneAboveTheOtherAndAMissingRecord) {
  RecordCorners corners{5, 0, 5, 100, 5, 10, 100, 100};
  EventArray x{}, y{};
  double top_x = 0, top_y = 0;
  // The record is read before the corners are compared, so the missing file is what gets reported
  // although these corners would be refused as well.
  EXPECT_FALSE(UntiltRecord(host_, folder_, "none", 1, x, y, 0, corners, top_x, top_y));
  EXPECT_EQ(host_.statuses.back(), "Cannot read the record file " + folder_ + "none.dat");
  WriteBytes(File("r.dat"), Lines({" 1 , 1 "}));
  EXPECT_FALSE(UntiltRecord(host_, folder_, "r", 1, x, y, 0, corners, top_x, top_y));
  EXPECT_EQ(host_.statuses.back(),
            "The lower corners have the same x: the record cannot be untilted");
  EXPECT_FALSE(fs::exists(File("r.out")));
}

TEST_F(RecordChain, CalibrationRecordBecomesAChartOfBaselineAndPoints) {
  WriteBytes(File("c.dat"), Lines({PrintedLine(" 5 ").Zone(" 50 ").Zone(" 80 ").Text(),
                                   PrintedLine(" 4 ").Zone(" 50 ").Zone(" 60 ").Text(),
                                   PrintedLine(" 3 ").Zone(" 50 ").Zone(" 40 ").Text()}));
  // Both lower corners are at height 2, so the slant is 0, the points keep their places and the
  // pivot's height of 2 becomes the chart's first line.
  RecordCorners corners{0, 2, 0, 100, 100, 2, 100, 100};
  EventArray x{}, y{};
  double top_x = 0, top_y = 0;
  ASSERT_TRUE(UntiltRecord(host_, folder_, "c", 2, x, y, 0, corners, top_x, top_y));
  // A calibration record has no limit lines to skip: its first line is already a chart point. The
  // leading value passes through unturned, and x and y are the second and third numbers.
  EXPECT_EQ(ReadBytes(File("c.cal")),
            Lines({" 2 ", " 5             50            80 ", " 4             50            60 ",
                   " 3             50            40 "}));
  EXPECT_EQ(host_.statuses.back(), "Cal chart saved as:" + folder_ + "c.CAL");
}

// An output the user marked read-only is refused by name, a write the system stops half-way
// gives the system's reason; the old output stays and the steps after it do not run.
TEST_F(RecordChain, AnOutputThatCannotBeWrittenIsNamedWithTheReason) {
  struct Case {
    const char* name;
    fs::perms mode;
    bool size_limited;
    const char* failure;
  };
  const Case cases[] = {
      {"read-only output", fs::perms::owner_read, false,
       "cannot replace \"%\": the file is read-only"},
      {"full disk", fs::perms::owner_read | fs::perms::owner_write, true,
       "cannot write \"%\": File too large"},
  };
  std::string raw;
  // Four lines are skipped as limits and 396 points remain. At 19 bytes or more a line, a
  // 14-column zone, the second number and CR LF, the output is over 7500 bytes and cannot fit
  // under the 4096 limit set below.
  for (int i = 0; i < 400; ++i)
    raw += " " + std::to_string(i) + " , " + std::to_string(i) + " \r\n";
  WriteBytes(File("r.dat"), raw);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(File("r.out"), "old\r\n");
    fs::permissions(File("r.out"), c.mode);
    // Made anew for each case, since untilting changes the corners even when the write fails
    // afterwards.
    RecordCorners corners{0, 0, 0, 100, 100, 0, 100, 100};
    EventArray x{}, y{};
    double top_x = 0, top_y = 0;
    // Starts as true so that the later check can pass only if the step itself returned false.
    bool untilted = true;
    {
      // Lives for the step's call alone; the inner block ends it before the checks run.
      std::optional<testing::ScopedFileSizeLimit> limit;
      if (c.size_limited)
        limit.emplace(4096);
      untilted = UntiltRecord(host_, folder_, "r", 1, x, y, 0, corners, top_x, top_y);
    }
    std::string failure = c.failure;
    failure.replace(failure.find('%'), 1, File("r.out").string());
    EXPECT_FALSE(untilted);
    EXPECT_EQ(host_.statuses.back(), "The record cannot be written: " + failure);
    EXPECT_EQ(ReadBytes(File("r.out")), "old\r\n");
    // Gives write permission back so that the next case can put its own old file in place.
    fs::permissions(File("r.out"), fs::perms::owner_all);
  }
}

class Calibration : public RecordChain {
protected:
  // Chart of 5, 4, 3 at heights 80, 60, 40 over a chart baseline of 10.
  void SetUp() override {
    RecordChain::SetUp();
    // The first line is the baseline of 10 and the rest are value, x and y, so y 90 stands for a
    // height of 80. The chart's x does not enter the calculation.
    WriteBytes(File("cal.cal"), Lines({" 10 ", " 5  50  90 ", " 4  50  70 ", " 3  50  50 "}));
  }
  // Takes heights above the baseline and writes them as raw y values, so a height of 60 goes into
  // the file as 160. The returned values leave out the end line.
  std::vector<double> Calibrate(std::vector<double> heights, double baseline = 100) {
    std::string out;
    for (double h : heights)
      out += PrintedLine(PrintedDouble(7)).Zone(PrintedDouble(baseline + h)).Text() + "\r\n";
    WriteBytes(File("r.out"), out + EndLine() + "\r\n");
    bool calibrated = false;
    EXPECT_TRUE(ApplyCalibration(host_, folder_, "r", baseline, calibrated, "cal"));
    EXPECT_TRUE(calibrated);
    std::vector<double> values;
    for (const auto& line : Read("r.tmp"))
      if (!line.numbers.empty() && !IsEndLine(line))
        values.push_back(line.numbers[1]);
    return values;
  }
};

TEST_F(Calibration, HeightsBetweenAndBeyondTheChartPoints) {
  // At point 2, halfway between 3 and 2, at point 1, above the top, below the bottom.
  EXPECT_EQ(Calibrate({60, 50, 80, 90, 20}), (std::vector<double>{4, 3.5, 5, 5.5, 2}));
  EXPECT_EQ(host_.statuses.front(), "Applying calibration to trace");
  const std::string tmp = ReadBytes(File("r.tmp"));
  EXPECT_EQ(tmp.substr(0, tmp.find('\n') + 1), PrintedLine(" 7 ").Zone(" 4 ").Text() + "\r\n");
  EXPECT_TRUE(tmp.ends_with(EndLine() + "\r\n"));
}

TEST_F(Calibration, ChartsTheTableCannotHoldAreRefused) {
  std::string chart = " 0 \r\n";
  // One row more than the table's 150, with falling values and heights, so the count is the one
  // thing to refuse.
  for (int k = 0; k < 151; ++k)
    chart += PrintedLine(PrintedDouble(200 - k)).Zone(" 1 ").Zone(PrintedDouble(400 - k)).Text() +
             "\r\n";
  WriteBytes(File("cal.cal"), chart);
  // The record is read before the chart's rows are counted, so it has to exist for the count to be
  // reached.
  WriteBytes(File("r.out"), Lines({" 1 , 50 "}));
  double baseline = 0;
  bool calibrated = false;
  EXPECT_FALSE(ApplyCalibration(host_, folder_, "r", baseline, calibrated, "cal"));
  EXPECT_EQ(host_.statuses.back(),
            "The calibration chart " + folder_ + "cal.cal needs 2 to 150 points");
  EXPECT_FALSE(fs::exists(File("r.tmp")));
  EXPECT_FALSE(calibrated);
  EXPECT_FALSE(ApplyCalibration(host_, folder_, "r", baseline, calibrated, "nochart"));
  EXPECT_EQ(host_.statuses.back(), "Cannot read the record file " + folder_ + "nochart.cal");
}

class Normalizing : public RecordChain {
protected:
  // Writes the dB record and ties the fake key press to `unit_`, the same variable the step waits
  // on.
  bool Normalize(std::initializer_list<std::pair<double, double>> points) {
    std::string db;
    for (const auto& [a, b] : points)
      db += PrintedLine(PrintedDouble(a)).Then(",").Then(PrintedDouble(b)).Text() + "\r\n";
    WriteBytes(File("r.db"), db);
    host_.unit_target = &unit_;
    return NormalizeRecord(host_, folder_, "r", unit_);
  }
  std::vector<double> Column(const std::string& name, std::size_t index) {
    std::vector<double> values;
    for (const auto& line : Read(name))
      if (!line.numbers.empty())
        values.push_back(line.numbers[index]);
    return values;
  }
  // Starts at a value other than 0 to show that the step clears the old choice before asking; if
  // it did not, the wait would be skipped and this left-over taken.
  uint8_t unit_ = 9;
};

TEST_F(Normalizing, AmplitudesInTheChosenUnitsShiftedAndScaledToOne) {
  struct Case {
    uint8_t answer;
    float amplitude;
  };
  // At 0 dB the amplitude is sqrt(1 * 0.05) = 0.2236068, then multiplied by 1, 1000 or 1000000 for
  // answers 1, 2 and 3.
  for (const Case& c : {Case{1, 0.2236068f}, Case{2, 223.6068f}, Case{3, 223606.8f}}) {
    host_.unit_answer = c.answer;
    ASSERT_TRUE(Normalize({{180, 0}, {90, 10}, {0, 20}}));
    EXPECT_TRUE(host_.focused);
    const auto amplitudes = Column("r.nn", 1);
    ASSERT_EQ(amplitudes.size(), 3u);
    EXPECT_EQ(static_cast<float>(amplitudes[0]), c.amplitude);
  }
  // Degrees to radians with 3.14159, in single precision.
  const auto angles = Column("r.nn", 0);
  EXPECT_EQ(static_cast<float>(angles[0]), 3.14159f);
  EXPECT_NEAR(angles[1], 1.570795, 5e-7);
  EXPECT_EQ(angles[2], 0);
  const auto shifted = Column("r.ou2", 1);
  // The 0 dB point is the smallest of the three and is what the others are shifted down by; the 20
  // dB point is the largest and so becomes 1 in the next check.
  EXPECT_EQ(shifted[0], 0);
  EXPECT_EQ(Column("r.nor", 1).back(), 1);
  const std::string nor = ReadBytes(File("r.nor"));
  // Nine lines of 11 blanks and CR LF, 13 bytes each, come before the points.
  EXPECT_EQ(nor.substr(0, 9 * 13), [] {
    std::string blanks;
    for (int i = 0; i < 9; ++i)
      blanks += "           \r\n";
    return blanks;
  }());
  EXPECT_EQ(host_.statuses,
            (std::vector<std::string>{
                " Please choose scale: 1)Volts    2)mVolts    3)uVolts", "Normalizing record",
                "Complete.. *.NOR = normalized, *.NN = not normalized, *.DB = dB",
                " Please choose scale: 1)Volts    2)mVolts    3)uVolts", "Normalizing record",
                "Complete.. *.NOR = normalized, *.NN = not normalized, *.DB = dB",
                " Please choose scale: 1)Volts    2)mVolts    3)uVolts", "Normalizing record",
                "Complete.. *.NOR = normalized, *.NN = not normalized, *.DB = dB"}));
}

TEST_F(Normalizing, StrongSignalsFlatRecordsAndAClosedWindow) {
  // Microvolts of 70 dBm and more lie above the starting minimum: no point is the minimum.
  host_.unit_answer = 3;
  // 20 and 14 dB give about 2236068 and 1120689 microvolts, both over the search's starting
  // minimum of 1000000. That figure is then what gets subtracted, leaving 1236068 and 120689, and
  // no point is forced to 0.
  ASSERT_TRUE(Normalize({{0, 20}, {1, 14}}));
  const auto nn = Column("r.nn", 1);
  const auto ou2 = Column("r.ou2", 1);
  ASSERT_EQ(ou2.size(), 2u);
  EXPECT_NEAR(nn[0], 2236068, 1);
  EXPECT_NEAR(ou2[0], nn[0] - 1000000, 1);
  EXPECT_NEAR(ou2[1], nn[1] - 1000000, 1);
  const auto nor = Column("r.nor", 1);
  EXPECT_EQ(nor[0], 1);
  EXPECT_NEAR(nor[1], (nn[1] - 1000000) / (nn[0] - 1000000), 1e-6);
  // A flat record has nothing to scale by: every point stays 0.
  host_.unit_answer = 1;
  // Equal amplitudes all shift to 0, so the largest is 0 too and the division is passed over.
  ASSERT_TRUE(Normalize({{0, 3}, {1, 3}, {2, 3}}));
  EXPECT_EQ(Column("r.nor", 1), (std::vector<double>{0, 0, 0}));
  // Closing the window ends the wait; nothing more is written.
  fs::remove(File("r.nn"));
  host_.close_instead = true;
  // Returns false from the wait, before any output is saved; the file left by the earlier runs was
  // removed so that a new one would be noticed.
  EXPECT_FALSE(Normalize({{0, 3}}));
  EXPECT_FALSE(fs::exists(File("r.nn")));
  // No dB record: said so, and no question asked.
  fs::remove(File("r.db"));
  host_.statuses.clear();
  host_.focused = false;
  EXPECT_FALSE(NormalizeRecord(host_, folder_, "r", unit_));
  EXPECT_EQ(host_.statuses,
            (std::vector<std::string>{"Cannot read the record file " + folder_ + "r.db"}));
  EXPECT_FALSE(host_.focused);
}

class EventAdjust : public RecordChain {
protected:
  // With marks 0 and 100 at the same x values, an event value equals its x. Trace 1 has its larger
  // number at the bottom, so its y runs downwards; trace 3 keeps a scale of 0 to 0.
  void SetUp() override {
    RecordChain::SetUp();
    x_[1] = 0;
    x_[2] = 100;
    value_[1] = 0;
    value_[2] = 100;
    top_[1] = -100;
    bottom_[1] = 100;
    top_[2] = 10;
    bottom_[2] = 0;
  }
  // Runs the step over a recording 200 high with its bottom at 0, and returns the output with
  // blank separator lines as empty entries. The mode picks both the input and the output file, and
  // the flag must come back cleared in either mode, on failure as well.
  std::vector<std::vector<double>> Adjust(const std::string& out, bool calibrated = false) {
    WriteBytes(File(calibrated ? "r.tmp" : "r.out"), out);
    EventAdjustment adjustment{x_, value_, count_, top_, bottom_, 0, 200};
    bool flag = calibrated;
    ok_ = EventAdjustRecord(host_, folder_, "r", adjustment, flag);
    EXPECT_FALSE(flag);
    std::vector<std::vector<double>> lines;
    for (const auto& line : Read(calibrated ? "r.db" : "r.plt"))
      lines.push_back(line.numbers);
    return lines;
  }
  EventArray x_{}, value_{};
  TraceArray top_{}, bottom_{};
  int count_ = 2;
  bool ok_ = false;
};

TEST_F(EventAdjust, EdgesMapXAndTheTraceScaleMapsY) {
  // Halfway between the edges, beyond the right edge, and the bottom, top and middle heights.
  const auto lines =
      Adjust(Lines({" 50 , 0 ", " 120 , 200 ", " 130 , 100 ", EndLine(), " 10 , 100 ", EndLine()}));
  // Trace 1 at height 200 gives 100 - 200 * 200 / 200 = -100, and trace 2 at height 100 gives 0 +
  // 10 * 100 / 200 = 5. The first end line becomes the separator; the last one has nothing after
  // it and leaves no line.
  EXPECT_TRUE(ok_);
  EXPECT_EQ(lines,
            (std::vector<std::vector<double>>{{50, 100}, {120, -100}, {130, 0}, {}, {10, 5}}));
  EXPECT_EQ(ReadBytes(File("r.plt")),
            Lines({" 50 , 100 ", " 120 ,-100 ", " 130 , 0 ", "    ", " 10 , 5 "}));
  EXPECT_EQ(host_.statuses.back(), "Event adjusting record... Please Wait...");
}

// The record holds x to fifteen digits, the marks hold theirs to full precision: a point
// on a mark is that mark's value exactly, where the arithmetic would leave it a rounding off
// (3.7E-15 for 0).
TEST_F(EventAdjust, APointOnAMarkTakesItsValueExactly) {
  x_[1] = 15099.817783999812;
  x_[2] = 30129.483795132713;
  value_[1] = 0;
  value_[2] = 10;
  // Each x is its mark cut to fifteen digits, roughly 1E-11 off, which would move the value by
  // about 1E-14. The step treats anything within 1E-9 of the span, here 1E-8, as being on the
  // mark.
  const auto lines = Adjust(Lines({" 15099.8177839998 , 0 ", " 30129.4837951327 , 0 "}));
  EXPECT_TRUE(ok_);
  EXPECT_EQ(lines, (std::vector<std::vector<double>>{{0, 100}, {10, 100}}));
  EXPECT_EQ(ReadBytes(File("r.plt")), Lines({" 0 , 100 ", " 10 , 100 "}));
}

TEST_F(EventAdjust, TracesRunTowardIncreasingValues) {
  struct Case {
    const char* name;
    double first, last;
    std::vector<std::vector<double>> expected;
  };
  // x 50, 40, 60 in a trace, then 30 in the next: a point toward smaller values repeats the
  // last value, whichever way the values grow along x; the next trace starts afresh.
  const Case cases[] = {
      {"growing to the right", 0, 100, {{50, 100}, {50, 100}, {60, 100}, {}, {30, 0}}},
      {"growing to the left", 100, 0, {{50, 100}, {60, 100}, {60, 100}, {}, {70, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    value_[1] = c.first;
    value_[2] = c.last;
    // Growing to the left, x 50, 40 and 60 stand for 50, 60 and 40, so it is the third point that
    // repeats 60. In the next trace x 30 gives 70, and its y is 0 because the second scale has 0
    // at the bottom.
    EXPECT_EQ(Adjust(Lines({" 50 , 0 ", " 40 , 0 ", " 60 , 0 ", EndLine(), " 30 , 0 ", EndLine()})),
              c.expected);
  }
}

TEST_F(EventAdjust, DiscreteMarksInterpolateBetweenTheirNeighbours) {
  // Marks entered right to left at 90, 60, 10 for 1, 2, 4; the last of fifty marks too.
  count_ = 3;
  x_[1] = 90;
  x_[2] = 60;
  x_[3] = 10;
  value_[1] = 1;
  value_[2] = 2;
  value_[3] = 4;
  // Sorted, the marks are 10, 60 and 90 for 4, 2 and 1. x 75 is halfway from 2 to 1; x 0 follows
  // the line through the two leftmost marks, 4 + 2 * 10 / 50 = 4.4. The points go right to left so
  // that the values rise and none is held back.
  EXPECT_EQ(Adjust(Lines({" 75 , 0 ", " 35 , 0 ", " 0 , 0 "})),
            (std::vector<std::vector<double>>{{1.5, 100}, {3, 100}, {4.4, 100}}));
  // The same marks entered left to right, and a trace taken the other way: the values come
  // from the marks that enclose each point all the same.
  x_[1] = 10;
  x_[3] = 90;
  value_[1] = 4;
  value_[3] = 1;
  // x 105 lies beyond the last mark and goes on along the pair at 60 and 90: 2 - 45 / 30 = 0.5.
  EXPECT_EQ(Adjust(Lines({" 105 , 0 ", " 75 , 0 ", " 35 , 0 "})),
            (std::vector<std::vector<double>>{{0.5, 100}, {1.5, 100}, {3, 100}}));
  count_ = kMaxEvents;
  for (int i = 1; i <= kMaxEvents; ++i) {
    x_[static_cast<std::size_t>(i)] = 1000 - 10 * i;
    value_[static_cast<std::size_t>(i)] = i;
  }
  // The marks run from x 990 for 1 down to 500 for 50, so x 505 is halfway between marks 49 and 50
  // and shows that the last allowed mark takes part.
  EXPECT_EQ(Adjust(Lines({" 985 , 0 ", " 505 , 0 "})),
            (std::vector<std::vector<double>>{{1.5, 100}, {49.5, 100}}));
}

TEST_F(EventAdjust, CalibratedModeKeepsTheValueAndFailuresStopWithTheLinesSoFar) {
  const auto db = Adjust(Lines({PrintedLine(" 25 ").Zone(" 3.5 ").Text(), EndLine()}), true);
  // The y of 3.5 is written as it stands: calibrated mode uses neither the trace scales nor the
  // recording's height.
  EXPECT_EQ(ReadBytes(File("r.db")), Lines({" 25 , 3.5 "}));
  // A fourth trace has no scale.
  Adjust(Lines({" 50 , 0 ", EndLine(), " 50 , 0 ", EndLine(), " 50 , 0 ", EndLine(), " 50 , 0 ",
                EndLine()}));
  EXPECT_FALSE(ok_);
  // The separator before the fourth trace is already out when its first point stops the run, so
  // the kept lines end with it. The third trace reads 0 from its scale of 0 to 0.
  EXPECT_EQ(ReadBytes(File("r.plt")),
            Lines({" 50 , 100 ", "    ", " 50 , 0 ", "    ", " 50 , 0 ", "    "}));
  EXPECT_EQ(host_.statuses.back(), "Event adjustment stopped: a fourth trace has no scale");
  x_[2] = 0;
  Adjust(Lines({" 50 , 0 "}));
  EXPECT_FALSE(ok_);
  EXPECT_EQ(host_.statuses.back(), "Event adjustment stopped: two event marks at the same x");
  fs::remove(File("r.tmp"));
  EventAdjustment adjustment{x_, value_, 2, top_, bottom_, 0, 200};
  bool flag = true;
  EXPECT_FALSE(EventAdjustRecord(host_, folder_, "r", adjustment, flag));
  // The flag is cleared before the input is opened, so a missing file does not leave calibrated
  // mode set for the next run.
  EXPECT_FALSE(flag);
  EXPECT_EQ(host_.statuses.back(), "Cannot read the record file " + folder_ + "r.tmp");
}

// The whole chain on a two-trace record laid at a slant, after a calibration chart of the
// same lie-out: every file as the fixtures hold it, under a point and a comma locale.
TEST_F(RecordChain, WholeChainWritesTheFixtureFilesInAnyLocale) {
  const fs::path data = DIGITIZER_TESTDATA;
  struct Locale {
    const char* name;
    NumericLocale numeric;
    const char* c_locale;
  };
  for (const Locale& locale : {Locale{"point", ScopedNumericLocale::Point(), "C"},
                               Locale{"comma", ScopedNumericLocale::Comma(), "de_DE.UTF-8"}}) {
    SCOPED_TRACE(locale.name);
    ScopedNumericLocale numeric(locale.numeric);
    // Copied into a string, as the text behind the returned pointer may change with the next
    // `setlocale` call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, locale.c_locale);
    // The second locale finds the first one's copies still in the folder, hence the overwriting.
    fs::copy_file(data / "chart.dat", File("chart.dat"), fs::copy_options::overwrite_existing);
    fs::copy_file(data / "slant.dat", File("slant.dat"), fs::copy_options::overwrite_existing);

    RavelinState state;
    state.strRecordDir = folder_;
    state.strRunName = "chart";
    RecordCorners chart_corners{0, 0, -1, 100, 100, 1, 99, 101};
    // The chart has to come first: the slanted record's calibration reads the chart.cal this run
    // writes. Corners of its own are needed because the run changes them.
    ASSERT_TRUE(RunPostProcessingChain(host_, state, chart_corners, true, false));

    state.strRunName = "slant";
    state.strCalName = "chart";
    state.bytEventCount = 2;
    state.dblEventValue[1] = 0;
    state.dblEventValue[2] = 100;
    state.dblScaleTop = {0, -100, 10, 0};
    state.dblScaleBottom = {0, 100, 0, 0};
    RecordCorners corners{0, 0, -1, 100, 100, 1, 99, 101};
    // The edge marks are given as taken, before untilting; the chain turns them together with the
    // record, so they still match its points afterwards.
    state.dblEventX[1] = corners.llx;
    state.dblEventY[1] = corners.lly;
    state.dblEventX[2] = corners.lrx;
    state.dblEventY[2] = corners.lry;
    host_.unit_target = &state.bytUnitChoice;
    host_.unit_answer = 2;
    // Runs the event adjustment twice: the first reads slant.tmp, writes slant.db and clears the
    // calibrated flag, so the second goes back to slant.out and writes slant.plt.
    ASSERT_TRUE(RunPostProcessingChain(host_, state, corners, false, true));
    std::setlocale(LC_ALL, previous.c_str());
    for (const char* name : {"chart.cal", "slant.out", "slant.tmp", "slant.db", "slant.nn",
                             "slant.ou2", "slant.nor", "slant.plt"}) {
      SCOPED_TRACE(name);
      // Compared as bytes, so a decimal comma slipping into a number or a changed line ending
      // would show.
      EXPECT_EQ(ReadBytes(File(name)), ReadBytes(data / name));
    }
  }
}

} // namespace
} // namespace tessaly

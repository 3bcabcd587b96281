/*
 * Runs the self-test, the reply parsers and whole digitizing runs against one fake that is both
 * the serial line and the window. Tests script it with queued presses, stream pieces per status
 * text, a status to stop at or a write that fails, then compare the statuses, the bytes sent and
 * the record files. The fake moves on by passes of events counted from the last status, so a
 * script follows the prompts and needs no real time. The fixture gives each digitizing test its
 * own folder and a tablet that has already passed its self-test.
 */
#include "tools/digitizer/tablet_protocol.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "tools/digitizer/digitizer_parameters.h"
#include "tools/digitizer/tablet_digitizing.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// A tablet on a line, and the window the steps run in: replies come as a real tablet sends
// them, only once the program waits for them (the second pass of events after a prompt; the
// first pass is the one before the wait).
class FakeTablet : public TabletLine, public TabletHost {
public:
  explicit FakeTablet(RavelinState& state) : state_(state) {}

  // TabletLine
  bool Open(int port) override {
    open_ = present_ports.count(port) > 0;
    return open_;
  }
  void Close() override { open_ = false; }
  bool IsOpen() const override { return open_; }
  bool Write(const std::string& bytes) override {
    // The counter is the number of writes that still succeed; at 0 each further write fails, as it
    // does on a closed line. A failed write leaves nothing in `sent`.
    if (!open_ || fail_after_writes == 0)
      return false;
    --fail_after_writes;
    sent += bytes;
    // The answer is queued only when the last self-test command arrives, so the earlier read of
    // the tablet's report finds an empty buffer and cannot swallow it.
    if (bytes == "\x1bw\r")
      input_ += self_test_answer;
    return true;
  }
  std::string Read(std::size_t count) override {
    // substr stops at the end of the input, so a short buffer gives what it has, and exactly that
    // much is then removed.
    const std::string text = input_.substr(0, count);
    input_.erase(0, text.size());
    return text;
  }
  // A closed line reports -1, which the protocol code turns into a PortError.
  int Waiting() override { return open_ ? static_cast<int>(input_.size()) : -1; }

  // TabletHost
  void ShowStatus(const std::string& text) override {
    statuses.push_back(text);
    // Each status starts a new count, so every prompt gets its own first and second pass.
    passes_since_status_ = 0;
  }
  void LetEventsRun() override {
    ++passes_since_status_;
    if (passes_since_status_ < 2 || statuses.empty())
      return;
    // At the stop status nothing is delivered, so the wait cannot be satisfied before Cancelled()
    // reports the stop.
    if (cancel_at_status == statuses.back())
      return;
    if (statuses.back().starts_with("Start digitizing")) {
      // Indexing the map adds an empty queue for a trace without a script, which then simply
      // delivers nothing.
      auto& chunks = stream[statuses.back()];
      if (!chunks.empty()) {
        // One piece arrives per pass, which lets a test split a record across two deliveries.
        // bytDataWaiting is raised with each piece and never lowered by the fake.
        input_ += chunks.front();
        chunks.pop_front();
        state_.bytDataWaiting = 1;
      }
    } else if (passes_since_status_ == 2 && !replies.empty()) {
      // The test for exactly the second pass hands out one reply per status, however long the wait
      // goes on. Presses queued for later prompts therefore stay in the queue.
      input_ += replies.front();
      replies.pop_front();
    }
  }
  void Pause(int ms) override { paused_ms += ms; }
  bool Cancelled() override {
    // The stop also holds off until the second pass, so it falls inside the wait and not in the
    // pass before it.
    return !statuses.empty() && statuses.back() == cancel_at_status && passes_since_status_ >= 2;
  }
  void EnableDataTimer(bool on) override { timer_on = on; }
  void DrawEventMark(double x) override { marks.push_back(x); }
  void PlotTracePoint(double, double) override { ++plotted; }
  void SetSurfaceCorners(double, double, double, double) override {}
  void ShowCornerHint(int corner) override { hints.push_back(corner); }

  // A point press as the tablet replies: 20 characters.
  static std::string Press(int x, int y, int button) {
    char text[32];
    // Press(1000, 2000, 1) gives "+01000,+02000,01,1\r\n": 18 visible characters plus the line end
    // make the 20 that WaitForPointReply needs. A coordinate above 99999 or a negative one would
    // break that length or layout.
    std::snprintf(text, sizeof text, "+%05d,+%05d,%02d,1\r\n", x, y, button);
    return text;
  }

  std::set<int> present_ports{1};
  std::string self_test_answer = "_";
  // Large enough that no write fails unless a test lowers it.
  int fail_after_writes = 1 << 30;
  std::string sent;
  std::vector<std::string> statuses;
  std::deque<std::string> replies;
  // Keyed by the full status text of the trace; the pieces in each queue are delivered in order.
  std::map<std::string, std::deque<std::string>> stream;
  // Matches no status the tests expect, so by default nothing is stopped.
  std::string cancel_at_status = "-";
  int paused_ms = 0;
  bool timer_on = false;
  std::vector<double> marks;
  std::vector<int> hints;
  int plotted = 0;

private:
  RavelinState& state_;
  bool open_ = false;
  std::string input_;
  int passes_since_status_ = 0;
};

// The literal is split after "\x1b" where the next letter is a hex digit (C or a); joined, the
// escape would take that letter in as part of its number.
const std::string kSelfTestSequence = "\x1b"
                                      "C2\r\x1bZ\r\x1bQ\r\x1bT1\r\x11\r\x1b"
                                      "a\r\x1bt\r\x1bw\r";

TEST(TabletSelfTestTest, TheAnswerDecidesReadinessCaptionAndPort) {
  struct Case {
    const char* answer;
    int port;
    const char* status;
    const char* caption;
    uint8_t ready;
    bool open;
  };
  const Case cases[] = {
      {"_", 1, "Tablet OK.. Idle", "Digitize", 1, true},
      {"W", 1, "Tablet OK.. Idle", "Digitize", 1, true},
      {"", 1, "Tablet Failed Self Test. Error code is 'Tablet not Found'", "Connect", 0, false},
      {" ", 1, "Tablet Failed Self Test. Error code is 'Tablet not Found'", "Connect", 0, false},
      {"X", 1, "Tablet Failed Self Test. Error code is X", "Connect", 0, false},
      {"_", 0, "Comm Port Error", "", 7, false},
      {"_", 2, "Comm Port Error", "", 7, false},
  };
  // Port 0 is refused before Open is called and port 2 is not among present_ports, so both rows
  // end as port errors. The starting value 7 is one the self-test never sets, which shows that
  // this path leaves the flag alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("answer '") + c.answer + "' on port " + std::to_string(c.port));
    RavelinState state;
    state.bytTabletReady = 7; // kept through a port error
    FakeTablet tablet(state);
    tablet.self_test_answer = c.answer;
    EXPECT_EQ(RunTabletSelfTest(tablet, tablet, state, c.port), c.caption);
    EXPECT_EQ(tablet.statuses.back(), c.status);
    EXPECT_EQ(state.bytTabletReady, c.ready);
    EXPECT_EQ(tablet.IsOpen(), c.open);
    if (c.port != 1)
      continue;
    EXPECT_EQ(tablet.statuses.front(), "Configuring and testing tablet.. Please wait...");
    // The DC3 that quiets the tablet follows only a pass; after a failed test the line is closed
    // without it.
    EXPECT_EQ(tablet.sent, kSelfTestSequence + (c.ready ? "\x13\r" : ""));
    // Four pauses of 600 ms and the final one of 1000 ms.
    EXPECT_EQ(tablet.paused_ms, 3400);
  }
}

TEST(TabletSelfTestTest, ALineThatFailsOnTheWayIsAPortError) {
  RavelinState state;
  FakeTablet tablet(state);
  // C2, Z and Q go through and the fourth write, T1, fails. The readiness flag is not touched on
  // this path, so it still has its initial value.
  tablet.fail_after_writes = 3;
  EXPECT_EQ(RunTabletSelfTest(tablet, tablet, state, 1), "");
  EXPECT_EQ(tablet.statuses.back(), "Comm Port Error");
  EXPECT_EQ(state.bytTabletReady, 0);
}

TEST(TabletRepliesTest, DecodeDigiOutputTakesLeadingNumbersOfTheFields) {
  struct Case {
    const char* reply;
    double x, y, button, identifier;
  };
  const Case cases[] = {
      {"+01234,+05678,02,1", 1234, 5678, 2, 1},
      {"+01234,+05678,02,1\r\n", 1234, 5678, 2, 1},
      {"-00012, 7.5 cm,x,4,9", -12, 7.5, 0, 4},
      {"ERROR", 9999999, -1, -2, -3}, // no comma: the rest is kept
      {"+00100,+00200", 100, 200, 0, 0},
      {",", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The starting values differ from the results in the table, except where the "ERROR" row
    // expects y, button and identifier to be kept. In "-00012, 7.5 cm,x,4,9" the unit is dropped,
    // "x" reads as 0 and the fifth field is ignored.
    double x = -4, y = -1, button = -2, identifier = -3;
    DecodeDigiOutput(c.reply, x, y, button, identifier);
    EXPECT_EQ(x, c.x) << c.reply;
    EXPECT_EQ(y, c.y) << c.reply;
    EXPECT_EQ(button, c.button) << c.reply;
    EXPECT_EQ(identifier, c.identifier) << c.reply;
  }
}

TEST(TabletRepliesTest, ParseStreamRecordAcceptsOnlyTheRecordLayout) {
  struct Case {
    const char* window;
    bool ok;
    std::array<std::string, 5> parts;
  };
  const Case cases[] = {
      {"+01234,+05678,00,", true, {"", "01234", "05678", "00", ","}},
      {"01234,+05678,00,+", false, {}},
      {"+01234,-05678,00,", false, {}},
      {"+0123,,+05678,00,", false, {}},
      {"+01234,+05678,0,1", false, {}},
      {"+ab cd,+ 12 x,99,", true, {"", "ab cd", " 12 x", "99", ","}},
  };
  // The last row passes because only the separators are checked, not the digits. In
  // "+01234,+05678,0,1" the one-digit code puts the third comma at 15 where 16 is required.
  for (const Case& c : cases) {
    std::array<std::string, 5> parts;
    EXPECT_EQ(ParseStreamRecord(c.window, parts), c.ok) << c.window;
    // After a refusal the parts are not compared, since those before the mismatch may already be
    // filled.
    if (c.ok) {
      EXPECT_EQ(parts, c.parts) << c.window;
    }
  }
}

// Starts each test with an open tablet, one trace in use and a folder named after the test, so
// that tests do not meet each other's records.
class TabletDigitizingTest : public ::testing::Test {
protected:
  TabletDigitizingTest()
      : folder_(fs::temp_directory_path() /
                ("digitizer_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
        tablet_(state_) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The closing slash is needed: the messages the tests expect show the file name joined
    // directly to this text.
    state_.strRecordDir = folder_.string() + "/";
    state_.strRunName = "run7";
    state_.bytRecordType = 1;
    state_.bytXAxisKind = 1;
    state_.bytEventCount = 2;
    state_.bytUsedTraces = 1;
    EXPECT_EQ(RunTabletSelfTest(tablet_, tablet_, state_, 1), "Digitize");
    // Drops what the self-test left behind, so that the tests can compare the whole list of
    // statuses and bytes of the run alone.
    tablet_.sent.clear();
    tablet_.statuses.clear();
  }
  ~TabletDigitizingTest() override { fs::remove_all(folder_); }

  void PressCorners() {
    // The order is that of the prompts: lower left, upper left, lower right, upper right. The
    // corners are slightly tilted on purpose of the geometry checks: the bottom edge rises 20 over
    // 14000 units.
    for (const auto& [x, y] : {std::pair{1000, 2000}, {1010, 9000}, {15000, 2020}, {15010, 9020}})
      tablet_.replies.push_back(FakeTablet::Press(x, y, 1));
  }
  void Run(const std::string& event_list = "", const std::string& highest = "0") {
    RunTabletDigitizing(tablet_, tablet_, state_, {event_list, highest, false});
  }
  std::string Record(const char* name = "run7.dat") {
    // Binary mode keeps the "\r\n" line ends visible to the comparison. A file that is not there
    // reads as an empty string.
    std::ifstream in(folder_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The record of a run that did not complete, beside the earlier one.
  std::string NewRecord() { return Record("run7.dat.new"); }

  static constexpr const char* kLimits = " 1000 , 2000 ,\"  = lower left limit\"\r\n"
                                         " 1010 , 9000 ,\"  = upper left limit\"\r\n"
                                         " 15000 , 2020 ,\"  = lower right limit\"\r\n"
                                         " 15010 , 9020 ,\"  = upper right limit\"\r\n";
  static constexpr const char* kEndLine = " 999999        999999 \r\n";
  static constexpr const char* kStreamCommands = "\x1b"
                                                 "C2\r\x11\r\x1bI025\r\x1bR7\r\x1bM2\r";
  static constexpr const char* kEndOfTrace = "\x1bM3\r\x1bG\r\x1bM2\r";

  fs::path folder_;
  RavelinState state_;
  FakeTablet tablet_;
};

TEST_F(TabletDigitizingTest, EdgesAndOneTraceWriteLimitsPointsAndOneEndLine) {
  PressCorners();
  // Two stray characters, a point, records of no button, the end of the trace, in pieces.
  tablet_.stream["Start digitizing the first trace"] = {
      "x\n+01234,+056", "78,01,1234\r\n+01236,+05680,00,1234\r\n", "+01240,+05690,02,1234\r\n"};
  Run();
  // Only the record with code 01 becomes a point. The one with 00 is passed over, and the one with
  // 02 closes the trace without its own 1240, 5690 being written.
  EXPECT_EQ(Record(), std::string(kLimits) + " 1234 , 5678 \r\n" + kEndLine);
  EXPECT_EQ(tablet_.plotted, 1);
  EXPECT_EQ(tablet_.sent, std::string("\x1b"
                                      "C2\r\x1bM1\r\x11\r") +
                              kStreamCommands + kEndOfTrace);
  const std::vector<std::string> statuses = {"Digitize *Lower Left* Limit of the Recording",
                                             "Digitize *Upper Left* Limit of the Recording",
                                             "Digitize *Lower Right* Limit of the Recording",
                                             "Digitize *Upper Right* Limit of the Recording",
                                             "Start digitizing the first trace",
                                             "Untilting record... Please Wait...",
                                             "Event adjusting record... Please Wait...",
                                             "Complete"};
  EXPECT_EQ(tablet_.statuses, statuses);
  EXPECT_EQ(tablet_.hints, (std::vector<int>{0, 1, 2, 3, -1}));
  // The edges are the bottom corners as taken, turned by the chain onto the level bottom
  // through the pivot below the upper left corner.
  const double bottom = 2000 + 10 * std::tan(std::atan(20.0 / 14000));
  // The edge rises by 20/14000 per unit, so 10 units right of the lower left corner it stands at
  // 2000 + 10 * 20 / 14000, about 2000.0143.
  EXPECT_NEAR(state_.dblEventY[1], bottom, 1e-9);
  EXPECT_NEAR(state_.dblEventY[2], bottom, 1e-9);
  // Both lie on the bottom edge's line, the lower left one left of the pivot (reflected).
  EXPECT_NEAR(state_.dblEventX[1], 1010 + std::hypot(10, bottom - 2000), 1e-9);
  // 13990 is the distance from the pivot's x, 1010, to the lower right corner's x, 15000.
  EXPECT_NEAR(state_.dblEventX[2], 1010 + std::hypot(13990, 2020 - bottom), 1e-9);
  EXPECT_TRUE(fs::exists(folder_ / "run7.out"));
  EXPECT_TRUE(fs::exists(folder_ / "run7.plt"));
  EXPECT_FALSE(tablet_.timer_on);
}

TEST_F(TabletDigitizingTest, EveryTraceEndsWithItsEndLineWhateverItsEndCode) {
  state_.bytUsedTraces = 3;
  PressCorners();
  // A second end record stays in the buffer when the first trace ends; it must not end the
  // second trace. Code 03 ends a trace as 02 does.
  tablet_.stream["Start digitizing the first trace"] = {
      "+00001,+00002,01,1\r\n+00003,+00004,02,1\r\n+00005,+00006,02,1\r\n"};
  tablet_.stream["Start digitizing the second trace"] = {
      "+00007,+00008,01,1\r\n+00009,+00010,03,1\r\n"};
  tablet_.stream["Start digitizing the third trace"] = {"+00011,+00012,01,1\r\n",
                                                        "+00013,+00014,02,1\r\n"};
  Run();
  // The coordinates of the closing records (3, 4), (9, 10) and (13, 14) are absent, and so is the
  // left-over (5, 6).
  EXPECT_EQ(Record(), std::string(kLimits) + " 1 , 2 \r\n" + kEndLine + " 7 , 8 \r\n" + kEndLine +
                          " 11 , 12 \r\n" + kEndLine);
  EXPECT_EQ(tablet_.statuses.back(), "Complete");
}

TEST_F(TabletDigitizingTest, NoTraceChecked) {
  state_.bytUsedTraces = 0;
  PressCorners();
  Run();
  // End lines belong to traces, so without a trace the record stops after the four limits.
  EXPECT_EQ(Record(), kLimits);
  EXPECT_EQ(tablet_.statuses.back(), "Complete");
  EXPECT_EQ(tablet_.sent.find(kStreamCommands), std::string::npos);
}

TEST_F(TabletDigitizingTest, DiscreteEventsArePromptedMarkedAndConfirmed) {
  struct Case {
    std::vector<double> values;
    const char* list;
    std::vector<std::string> prompts;
  };
  const Case cases[] = {
      {{5, 4, 3, 2, 1, 0},
       "5,4,3,2,1,0",
       {"Digitize Event 5", "Digitize Event 4", "Digitize Event 3", "Digitize Event 2",
        "Digitize Event 1", "Digitize Event 0"}},
      {{.5, 1}, ".5,1", {"Digitize Event .5", "Digitize Event 1"}},
      {{static_cast<double>(0.1f), 2},
       ".1,2",
       {"Digitize Event .100000001490116", "Digitize Event 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    tablet_.statuses.clear();
    tablet_.marks.clear();
    state_.bytXAxisKind = 2;
    state_.bytUsedTraces = 0;
    state_.bytEventCount = static_cast<uint8_t>(c.values.size());
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      // Event values and positions are stored from index 1, hence the i + 1 here and in the checks
      // below.
      state_.dblEventValue[i + 1] = c.values[i];
    }
    PressCorners();
    for (std::size_t i = 0; i < c.values.size(); ++i)
      tablet_.replies.push_back(FakeTablet::Press(2000 + 100 * static_cast<int>(i), 3000, 1));
    // This press answers the closing "Press any button" status. Button 3 shows that the button's
    // number does not matter there, and the empty queue checked at the end shows that the press
    // was consumed.
    tablet_.replies.push_back(FakeTablet::Press(1, 1, 3));
    Run(c.list);
    std::vector<std::string> expected(c.prompts);
    // The four corner prompts are copied from the actual list, so this test checks only what
    // follows them. With no trace in use that list goes straight to "Complete", without the
    // untilting and adjusting statuses.
    expected.insert(expected.begin(), tablet_.statuses.begin(), tablet_.statuses.begin() + 4);
    expected.push_back("Event Entry Successful... Press any button on stylus");
    expected.push_back("Complete");
    EXPECT_EQ(tablet_.statuses, expected);
    ASSERT_EQ(tablet_.marks.size(), c.values.size());
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      // The positions are compared exactly: here they stay as pressed, although the corners are
      // tilted.
      EXPECT_EQ(state_.dblEventX[i + 1], 2000 + 100 * static_cast<double>(i));
      EXPECT_EQ(tablet_.marks[i], state_.dblEventX[i + 1]);
    }
    EXPECT_TRUE(tablet_.replies.empty());
  }
}

TEST_F(TabletDigitizingTest, ASingleEventCannotBeEnteredAndTheTracesFollowAllTheSame) {
  state_.bytXAxisKind = 2;
  state_.bytEventCount = 1;
  state_.dblEventValue[1] = 7;
  state_.dblEventX[1] = 42;
  PressCorners();
  tablet_.stream["Start digitizing the first trace"] = {"+00001,+00002,02,1\r\n"};
  Run("7");
  // Indexes 0 to 3 are the corner prompts, so 4 is the first status of the event step.
  EXPECT_EQ(tablet_.statuses[4], "Event Entry Failed");
  EXPECT_EQ(tablet_.statuses[5], "Start digitizing the first trace");
  // No mark is taken; with the one earlier mark the chain cannot place the points and says so.
  EXPECT_TRUE(tablet_.marks.empty());
  EXPECT_EQ(tablet_.statuses.back(), "Event adjustment needs 2 to 50 event marks");
  // The only stream record carries the end code, so no point is written. The record still stands
  // under its final name although the adjustment was refused.
  EXPECT_EQ(Record(), std::string(kLimits) + kEndLine);
}

TEST_F(TabletDigitizingTest, ACalibrationRecordHoldsItsPointsOnly) {
  state_.bytRecordType = 2;
  PressCorners();
  for (int y : {5000, 4000, 3000})
    tablet_.replies.push_back(FakeTablet::Press(1500, y, 1));
  // Button 2 ends the points, and this press, prompted as value 2, is not written itself.
  tablet_.replies.push_back(FakeTablet::Press(1500, 2000, 2));
  Run("", "5");
  // The values count down by one from the highest, 5. The limits are taken in a calibration run
  // too but do not appear in its record.
  EXPECT_EQ(Record(), " 5             1500          5000 \r\n"
                      " 4             1500          4000 \r\n"
                      " 3             1500          3000 \r\n");
  const std::vector<std::string> tail(tablet_.statuses.begin() + 4, tablet_.statuses.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{
                "Digitize the point 5 - Button 2 to end", "Digitize the point 4 - Button 2 to end",
                "Digitize the point 3 - Button 2 to end", "Digitize the point 2 - Button 2 to end",
                "Untilting record... Please Wait...",
                "Cal chart saved as:" + state_.strRecordDir + "run7.CAL", "Complete"}));
  std::ifstream chart(folder_ / "run7.cal", std::ios::binary);
  const std::string chart_text{std::istreambuf_iterator<char>(chart),
                               std::istreambuf_iterator<char>()};
  EXPECT_EQ(std::count(chart_text.begin(), chart_text.end(), '\n'), 4);
}

// A stopped run keeps what it took in its new record and leaves the earlier record whole;
// a run that completes replaces it.
TEST_F(TabletDigitizingTest, StoppingInAWaitKeepsWhatWasTaken) {
  std::ofstream(folder_ / "run7.dat", std::ios::binary) << "earlier record\r\n";
  PressCorners();
  // The fake delivers nothing at the stop status, so a fourth press would stay queued and be taken
  // as the first corner of the next run.
  tablet_.replies.pop_back();
  tablet_.cancel_at_status = "Digitize *Upper Right* Limit of the Recording";
  Run();
  EXPECT_EQ(tablet_.statuses.back(), kDigitizingCancelled);
  EXPECT_EQ(NewRecord(), " 1000 , 2000 ,\"  = lower left limit\"\r\n"
                         " 1010 , 9000 ,\"  = upper left limit\"\r\n"
                         " 15000 , 2020 ,\"  = lower right limit\"\r\n");
  EXPECT_EQ(Record(), "earlier record\r\n");
  EXPECT_EQ(tablet_.hints.back(), -1);

  tablet_.cancel_at_status = "Start digitizing the first trace";
  PressCorners();
  tablet_.stream["Start digitizing the first trace"] = {"+00001,+00002,01,1\r\n"};
  Run();
  EXPECT_EQ(tablet_.statuses.back(), kDigitizingCancelled);
  // The second run starts its new record afresh: the three lines of the first stopped run are
  // gone. The stop came before any stream piece was delivered, so there is neither a point nor an
  // end line.
  EXPECT_EQ(NewRecord(), kLimits);
  EXPECT_EQ(Record(), "earlier record\r\n");
  EXPECT_FALSE(tablet_.timer_on);

  tablet_.cancel_at_status = "-";
  PressCorners();
  // Replaces the piece that the stopped run left undelivered.
  tablet_.stream["Start digitizing the first trace"] = {"+01234,+05678,01,1\r\n",
                                                        "+01240,+05690,02,1\r\n"};
  Run();
  EXPECT_EQ(tablet_.statuses.back(), "Complete");
  EXPECT_EQ(Record(), std::string(kLimits) + " 1234 , 5678 \r\n" + kEndLine);
  // Completion leaves no .dat.new behind; its content is now in run7.dat.
  EXPECT_FALSE(fs::exists(folder_ / "run7.dat.new"));
}

TEST_F(TabletDigitizingTest, AClosedLineEndsTheDigitizingBeforeTheTraces) {
  std::ofstream(folder_ / "run7.dat", std::ios::binary) << "earlier record\r\n";
  tablet_.Close();
  Run();
  // The list holds the error alone: the run ends before even the first corner prompt is shown.
  EXPECT_EQ(tablet_.statuses, std::vector<std::string>{"Comm Port Error"});
  EXPECT_EQ(Record(), "earlier record\r\n");
  EXPECT_TRUE(tablet_.sent.empty());
}

// A record that cannot be written is named with the reason, and a read-only one is left as
// the user marked it.
TEST_F(TabletDigitizingTest, ARecordThatCannotBeWrittenIsSaid) {
  const std::string folder = state_.strRecordDir;
  const std::string missing = (folder_ / "missing").string() + "/";
  std::ofstream(folder_ / "run7.dat", std::ios::binary) << "earlier record\r\n";
  fs::permissions(folder_ / "run7.dat", fs::perms::owner_read);
  struct Case {
    std::string record_dir;
    std::string failure;
  };
  const Case cases[] = {
      {missing, "cannot write \"" + missing + "run7.dat.new\": No such file or directory"},
      {folder, "cannot replace \"" + folder + "run7.dat\": the file is read-only"},
  };
  // The first row fails on the new file, whose folder does not exist; the second on the earlier
  // record, which is read-only and would have to be replaced.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record_dir);
    state_.strRecordDir = c.record_dir;
    PressCorners();
    Run();
    EXPECT_EQ(tablet_.statuses.back(), "The record cannot be written: " + c.failure);
  }
  EXPECT_EQ(Record(), "earlier record\r\n");
  // Gives the file its rights back so that the fixture can delete the folder even where a
  // read-only file resists removal.
  fs::permissions(folder_ / "run7.dat", fs::perms::owner_all);
}

TEST(RecordLinesTest, PrintedForm) {
  EXPECT_EQ(LimitLine(1234, 5678, "  = lower left limit"),
            " 1234 , 5678 ,\"  = lower left limit\"");
  // A number that is not negative has a blank in place of its sign, each number is followed by a
  // blank, and the zero before the decimal point is dropped: -0.5 prints as "-.5".
  EXPECT_EQ(PointLine(-0.5, 12.25), "-.5 , 12.25 ");
  // 9999999 is the x that DecodeDigiOutput gives for a reply without a comma; it must print as
  // plain digits, not with an exponent.
  EXPECT_EQ(PointLine(9999999, 3), " 9999999 , 3 ");
  EXPECT_EQ(EndLine(), " 999999        999999 ");
  // Here the fields start at columns 0, 14 and 28, and the sign's blank puts the digits 2 and 3 at
  // 15 and 29.
  EXPECT_EQ(CalPointLine(-1.5f, 2, 3), "-1.5           2             3 ");
}

} // namespace
} // namespace tessaly

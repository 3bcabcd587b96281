/*
 * Checks the colour comparison, the snapping search and whole mouse runs against real files in a
 * test folder. The first two are called directly, with a small in-memory surface standing for the
 * picture. The runs go through the MouseRun fixture: its Corners helper takes a run past the
 * corner limits, further releases, presses and drags play the user, and the results are read from
 * the state, from what FakeMouseHost collected and from the bytes on disk. A record under way is
 * read as scan.dat.new, a completed one as scan.dat.
 */
#include "tools/digitizer/mouse_digitizing.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "tools/digitizer/digitizer_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Red sits in the lowest byte, so Rgb(0, 0, 77) is 0x4D0000.
constexpr uint32_t Rgb(int r, int g, int b) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16;
}

TEST(ColourSimilarity, SignedDifferencesUnderTheSensitivityTable) {
  struct Case {
    uint32_t pixel;
    uint32_t target;
    float tolerance;
    int match;
  };
  // Pairs such as 26 and 27 sit on either side of a threshold. The float's own error settles most
  // of the halves: 0.1f is slightly above 0.1 and gives 25.5000004, so 26, while 0.7f is slightly
  // below and gives 178.499997, so 178. 0.5f is exact, and 127.5 goes to the even 128.
  const Case cases[] = {
      {Rgb(0, 0, 0), Rgb(0, 0, 0), 0, 1},          {Rgb(1, 0, 0), Rgb(0, 0, 0), 0, 0},
      {Rgb(0, 0, 1), Rgb(0, 0, 0), 0, 0},          {Rgb(200, 0, 0), Rgb(200, 0, 0), 0, 1},
      {Rgb(0, 0, 0), Rgb(200, 0, 0), 0, 1},        {Rgb(201, 0, 0), Rgb(200, 0, 0), 0, 0},
      {Rgb(255, 255, 255), Rgb(0, 0, 0), 1.0f, 1}, {Rgb(26, 26, 26), Rgb(0, 0, 0), 0.1f, 1},
      {Rgb(27, 0, 0), Rgb(0, 0, 0), 0.1f, 0},      {Rgb(0, 128, 0), Rgb(0, 0, 0), 0.5f, 1},
      {Rgb(0, 129, 0), Rgb(0, 0, 0), 0.5f, 0},     {Rgb(0, 0, 77), Rgb(0, 0, 0), 0.3f, 1},
      {Rgb(0, 0, 178), Rgb(0, 0, 0), 0.7f, 1},     {Rgb(0, 0, 179), Rgb(0, 0, 0), 0.7f, 0},
      {Rgb(229, 0, 0), Rgb(0, 0, 0), 0.9f, 1},     {Rgb(230, 0, 0), Rgb(0, 0, 0), 0.9f, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TestColorForSimilarity(c.pixel, c.target, c.tolerance), c.match)
        << std::hex << c.pixel << " against " << c.target << " at " << c.tolerance;
  // The slider's sensitivities 0 to 10 as the window passes them: each threshold T matches
  // a channel T lighter and refuses one T + 1 lighter, in every channel.
  const int thresholds[] = {0, 26, 51, 77, 102, 128, 153, 178, 204, 229, 255};
  for (int s = 0; s <= 10; ++s) {
    const float tolerance = static_cast<float>(s) / 10.0f;
    const int t = thresholds[s];
    for (int shift : {0, 8, 16}) {
      const uint32_t target = 0;
      EXPECT_EQ(TestColorForSimilarity(static_cast<uint32_t>(t) << shift, target, tolerance), 1)
          << s;
      // At 255 no lighter value exists in a channel: t + 1 would be 256 and spill into the next
      // byte.
      if (t < 255) {
        EXPECT_EQ(TestColorForSimilarity(static_cast<uint32_t>(t + 1) << shift, target, tolerance),
                  0)
            << s;
      }
    }
  }
}

// A 9 x 9 white surface with some coloured pixels.
struct Surface {
  std::map<std::pair<int, int>, uint32_t> coloured;
  // Counts calls of color_at, so a test can tell which pixels were left unread.
  int reads = 0;
  PixelGrid Grid(int width = 9, int height = 9) {
    // The lambda captures this, so the Surface must outlive the grid it hands out.
    return {width, height, [this](int c, int r) {
              ++reads;
              const auto found = coloured.find({c, r});
              return found == coloured.end() ? Rgb(255, 255, 255) : found->second;
            }};
  }
};

// At sensitivity 10 the threshold is 255, so white matches black. The four diagonal neighbours of
// (4, 4) are then equally near, and (5, 5) is the last of them scanned.
TEST(ColourSnapping, NearestMatchLastInScanOrderCrossSkippedWindowClipped) {
  Surface surface;
  // Every pixel matches at sensitivity 10: one row down, one column right.
  EXPECT_EQ(SnapToDetectedColor(surface.Grid(), 4, 4, {3, 1.0f, Rgb(0, 0, 0)}),
            std::make_pair(5, 5));
  // Radius 1 with nothing black: dropped; the cross through the point is never read.
  surface.coloured[{4, 3}] = Rgb(0, 0, 0);
  surface.coloured[{5, 4}] = Rgb(0, 0, 0);
  surface.reads = 0;
  EXPECT_EQ(SnapToDetectedColor(surface.Grid(), 4, 4, {1, 0, Rgb(0, 0, 0)}), std::nullopt);
  // The 3 x 3 window has nine pixels; without the five of the cross, four are read. The two black
  // ones lie on the cross and so cannot match.
  EXPECT_EQ(surface.reads, 4);
  // The nearer of two, and the later of two equally near ones.
  surface.coloured[{2, 2}] = Rgb(0, 0, 0);
  surface.coloured[{7, 5}] = Rgb(0, 0, 0);
  EXPECT_EQ(SnapToDetectedColor(surface.Grid(), 4, 4, {3, 0, Rgb(0, 0, 0)}), std::make_pair(2, 2))
      << "distance 2.83 beats 3.16";
  surface.coloured[{6, 6}] = Rgb(0, 0, 0);
  EXPECT_EQ(SnapToDetectedColor(surface.Grid(), 4, 4, {3, 0, Rgb(0, 0, 0)}), std::make_pair(6, 6))
      << "equal distance: the later in scan order";
  // A point at the surface's corner reads only pixels on the surface.
  surface.reads = 0;
  EXPECT_EQ(SnapToDetectedColor(surface.Grid(), 8, 8, {10, 1.0f, Rgb(0, 0, 0)}),
            std::make_pair(7, 7));
  // The window is clipped to the whole 9 x 9 surface; leaving out row 8 and column 8 makes 8 x 8
  // reads.
  EXPECT_EQ(surface.reads, 64);
}

// The window a run plays in: it records what it is asked to show.
class FakeMouseHost : public MouseDigitizingHost {
public:
  void ShowStatus(const std::string& text) override { statuses.push_back(text); }
  void LetEventsRun() override {}
  void Pause(int) override {}
  // Never cancelling lets the adjustment after a run go through to its end.
  bool Cancelled() override { return false; }
  void ShowCornerHint(int corner) override { hints.push_back(corner); }
  void ShowGuide(int index, double x1, double y1, double x2, double y2) override {
    // Keyed by guide number, so a redrawn guide replaces its former position and the tests see the
    // latest one.
    guides[index] = {x1, y1, x2, y2};
  }
  void HideGuides() override { guides.clear(); }
  void DrawEventMark(double x, double y, double radius, bool last) override {
    marks.push_back({x, y, radius, last ? 1.0 : 0.0});
  }
  void DrawTracePoint(double x, double y) override { points.push_back({x, y}); }
  // On a drop the point is left unchanged, so the 999999 seen afterwards comes from
  // WriteTracePoint. snap_shift makes a snapped point distinguishable from the one clicked.
  bool SnapPoint(float& x, float& y) override {
    if (drop_points)
      return false;
    x += snap_shift;
    y += snap_shift;
    return true;
  }
  void RunEnded() override { ++ended; }
  void ShowTraceDirection(int shown) override { direction = shown; }

  std::vector<std::string> statuses;
  std::vector<int> hints;
  std::map<int, std::vector<double>> guides;
  std::vector<std::vector<double>> marks;
  std::vector<std::vector<double>> points;
  bool drop_points = false;
  float snap_shift = 0;
  int ended = 0;
  int direction = 0;
};

class MouseRun : public ::testing::Test {
protected:
  void SetUp() override {
    // The defaults describe a run with axis kind 1, whose two lower corners become the marks with
    // values 0 and 100. Tests change these fields before calling Corners.
    state_.strRecordDir = test_folder_.RecordDir();
    state_.strRunName = "scan";
    state_.bytRecordType = 1;
    state_.bytInputMode = 0;
    state_.bytXAxisKind = 1;
    state_.bytEventCount = 2;
    state_.dblEventValue[1] = 0;
    state_.dblEventValue[2] = 100;
    state_.dblScaleTop[1] = -100;
    state_.dblScaleBottom[1] = 100;
  }

  // A level recording: lower left (1000, 9000), upper left (1000, 1000), lower right
  // (9000, 9000), upper right (9000, 1000), in a surface of 10000 x 10000 units.
  void Corners(MouseButton button = MouseButton::Left) {
    // Start resets the step, so this can also begin a new run after one that finished, was aborted
    // or stopped. It ends at step 6 with axis kind 1, otherwise at step 5.
    run_.Start(10000, 10000, true);
    run_.Release(button, 1000, 9000);
    run_.Release(button, 1000, 1000);
    run_.Release(button, 9000, 9000);
    run_.Release(button, 9000, 1000);
  }
  std::string Record() const { return testing::ReadBytes(folder_ / "scan.dat"); }
  // The record of a run under way, beside the earlier one until it is whole.
  std::string NewRecord() const { return testing::ReadBytes(folder_ / "scan.dat.new"); }
  // The four lines in the order OpenRecord writes them, with CRLF line ends.
  static constexpr const char* kLimits = " 1000 , 9000 ,\"  = lower left limit\"\r\n"
                                         " 1000 , 1000 ,\"  = upper left limit\"\r\n"
                                         " 9000 , 9000 ,\"  = lower right limit\"\r\n"
                                         " 9000 , 1000 ,\"  = upper right limit\"\r\n";

  // The order of the members matters. folder_ is initialised from test_folder_, and run_ refers to
  // state_ and host_. Since destruction goes in reverse, a run still open at the end of a test can
  // abort while its state exists.
  testing::TestFolder test_folder_{"mouse_run"};
  fs::path folder_ = test_folder_.Path();
  RavelinState state_;
  FakeMouseHost host_;
  MouseDigitizing run_{state_, host_};
};

// Follows one run from the first corner to the finished files. The corners use all three buttons
// in turn, since any of them is accepted there.
TEST_F(MouseRun, EdgesCornersGuidesThenTheNextReleaseOpensTheRecord) {
  run_.Start(10000, 10000, true);
  run_.Release(MouseButton::Right, 1000, 9000);
  // h = 500: guide 1 up, guide 2 to the right.
  EXPECT_EQ(host_.guides[1], (std::vector<double>{1000, 9000, 1000, 8500}));
  EXPECT_EQ(host_.guides[2], (std::vector<double>{1000, 9000, 1500, 9000}));
  run_.Release(MouseButton::Middle, 1000, 1000);
  run_.Release(MouseButton::Left, 9000, 9000);
  // Ticks point right from the left edge and up from the bottom edge.
  EXPECT_NEAR(host_.guides[3][2], 1500, 1e-9);
  EXPECT_NEAR(host_.guides[3][3], 1000, 1e-9);
  EXPECT_NEAR(host_.guides[4][2], 9000, 1e-9);
  EXPECT_NEAR(host_.guides[4][3], 8500, 1e-9);
  run_.Release(MouseButton::Left, 9000, 1000);
  EXPECT_EQ(host_.guides[2], (std::vector<double>{1000, 1000, 9000, 1000}));
  // Start shows hint 0, each of the first three corners shows the next one, and the fourth hides
  // them.
  EXPECT_EQ(host_.hints, (std::vector<int>{0, 1, 2, 3, -1}));
  EXPECT_EQ(state_.bytMouseStep, 6);
  EXPECT_EQ(state_.dblEventX[1], 1000);
  EXPECT_EQ(state_.dblEventX[2], 9000);
  EXPECT_EQ(host_.statuses.back(), "Event Entry Successful... Press any mouse button");
  EXPECT_FALSE(fs::exists(folder_ / "scan.dat"));
  // This release just opens the record: its position (5, 5) does not appear among the lines.
  run_.Release(MouseButton::Left, 5, 5);
  EXPECT_EQ(NewRecord(), kLimits);
  EXPECT_FALSE(fs::exists(folder_ / "scan.dat")) << "only a whole record takes the name";
  EXPECT_EQ(host_.statuses.back(), "Start digitizing the trace - Right Click to stop");
  // An immediate right release: the limits and the end line, then the chain.
  run_.Release(MouseButton::Right, 5, 5);
  EXPECT_EQ(Record(), std::string(kLimits) + "999999        999999\r\n");
  EXPECT_FALSE(fs::exists(folder_ / "scan.dat.new"));
  EXPECT_EQ(state_.bytMouseStep, 8);
  EXPECT_EQ(host_.ended, 1);
  EXPECT_EQ(host_.statuses.back(), "Adjustment Complete...");
  EXPECT_TRUE(fs::exists(folder_ / "scan.out"));
  EXPECT_TRUE(fs::exists(folder_ / "scan.plt"));
  run_.Release(MouseButton::Left, 7, 7);
  EXPECT_EQ(state_.bytMouseStep, 8) << "releases after the end are ignored";
}

// With axis kind 2 the marks are clicked one by one. The prompt after a mark names the value of
// the next, so the texts run 5, 4, 3 before the closing message.
TEST_F(MouseRun, DiscreteMarksPromptInTurnAndTheLastIsBlue) {
  state_.bytXAxisKind = 2;
  state_.bytEventCount = 3;
  state_.dblEventValue[1] = 5;
  state_.dblEventValue[2] = 4;
  state_.dblEventValue[3] = 3;
  Corners();
  EXPECT_EQ(host_.statuses.back(), "Digitize Event 5");
  run_.Release(MouseButton::Right, 8000, 9000); // not a mark
  run_.Release(MouseButton::Left, 8000, 9000);
  EXPECT_EQ(host_.statuses.back(), "Digitize Event 4");
  run_.Release(MouseButton::Left, 5000, 9000);
  EXPECT_EQ(host_.statuses.back(), "Digitize Event 3");
  EXPECT_EQ(state_.bytMouseStep, 5);
  run_.Release(MouseButton::Left, 2000, 9000);
  EXPECT_EQ(state_.bytMouseStep, 6);
  EXPECT_EQ(host_.statuses.back(), "Event Entry Successful... Press any mouse button");
  // With h = 500 the radii are 0.15 * 500 = 75 and, for the last mark, 0.25 * 500 = 125.
  EXPECT_EQ(host_.marks, (std::vector<std::vector<double>>{
                             {8000, 9000, 75, 0}, {5000, 9000, 75, 0}, {2000, 9000, 125, 1}}));
  EXPECT_EQ(state_.dblEventX[3], 2000);
}

TEST_F(MouseRun, TracePointsReverseMotionSnappingAndButtons) {
  struct Case {
    const char* name;
    double left_value, right_value; // the edges' distances
    bool no_reverse;
    const char* dragged; // the three dragged points
  };
  // Drags to x 5000, 4000 and 4500: with Prevent Reverse Motion a point toward smaller
  // distance keeps the last x (with its own y), whichever way the distances grow.
  const Case cases[] = {
      {"growing to the right", 0, 100, true, " 5000 , 500 \r\n 5000 , 550 \r\n 5000 , 600 \r\n"},
      {"growing to the right, free", 0, 100, false,
       " 5000 , 500 \r\n 4000 , 550 \r\n 4500 , 600 \r\n"},
      {"growing to the left", 100, 0, true, " 5000 , 500 \r\n 4000 , 550 \r\n 4000 , 600 \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_.dblEventValue[1] = c.left_value;
    state_.dblEventValue[2] = c.right_value;
    // Asked before Corners sets this pass's marks, so the last case reads the event x values left
    // over from the passes before it.
    EXPECT_EQ(TracingDirection(state_), c.right_value > c.left_value ? 1 : -1);
    Corners();
    run_.Release(MouseButton::Left, 0, 0);
    // The press and the first drag each write (5000, 500), which is why the expected record holds
    // that line twice.
    run_.PressLeft(5000, 500);
    run_.DragLeft(5000, 500, c.no_reverse);
    run_.DragLeft(4000, 550, c.no_reverse);
    run_.DragLeft(4500, 600, c.no_reverse);
    // A release is not held back by the reverse check, so 4500 is written even where the drags
    // stayed at 5000.
    run_.Release(MouseButton::Middle, 4500, 650);
    run_.Release(MouseButton::Right, 0, 0);
    // In the last case the direction is -1: going from 5000 to 4000 is forward, while 4500 is a
    // step back and is held at 4000.
    EXPECT_EQ(Record(), std::string(kLimits) + " 5000 , 500 \r\n" + c.dragged + " 4500 , 650 \r\n" +
                            "999999        999999\r\n");
    EXPECT_EQ(host_.direction, TracingDirection(state_));
  }
  state_.dblEventValue[1] = 0;
  state_.dblEventValue[2] = 100;
  // A point the snapping cannot place is dropped and frees the next drag.
  Corners();
  run_.Release(MouseButton::Left, 0, 0);
  run_.DragLeft(5000, 500, true);
  host_.drop_points = true;
  // The reverse check first holds this point at 5000, then the failed snap overwrites x with
  // 999999.
  run_.DragLeft(4000, 500, true);
  EXPECT_EQ(state_.sngLastTraceX, 999999);
  host_.drop_points = false;
  host_.snap_shift = 1;
  run_.DragLeft(6000, 500, true);
  // The dropped point leaves no line. The next drag, at (6000, 500), is written after the shift of
  // 1 as (6001, 501).
  EXPECT_EQ(NewRecord(), std::string(kLimits) + " 5000 , 500 \r\n 6001 , 501 \r\n");
}

TEST_F(MouseRun, AbortRemovesThePartialRecordAndARecordThatCannotBeCreatedStopsTheRun) {
  Corners();
  run_.Release(MouseButton::Left, 0, 0);
  run_.PressLeft(5000, 500);
  EXPECT_EQ(NewRecord(), std::string(kLimits) + " 5000 , 500 \r\n");
  run_.Abort();
  EXPECT_EQ(state_.bytMouseStep, 0);
  EXPECT_FALSE(fs::exists(folder_ / "scan.dat.new"));
  EXPECT_FALSE(fs::exists(folder_ / "scan.dat"));
  // No output file exists because the adjustment is started from Finish, which an aborted run does
  // not reach.
  EXPECT_FALSE(fs::exists(folder_ / "scan.out"));

  // A folder that does not exist makes opening the record fail, which leads to Stop.
  state_.strRecordDir = (folder_ / "missing").string() + "/";
  Corners();
  run_.Release(MouseButton::Left, 0, 0);
  EXPECT_EQ(state_.bytMouseStep, 0);
  EXPECT_TRUE(host_.guides.empty());
  EXPECT_EQ(host_.statuses.back(), "The record cannot be written: cannot write \"" +
                                       state_.strRecordDir +
                                       "scan.dat.new\": No such file or directory");
  // Abort does not call RunEnded, so the single count comes from the stopped second run.
  EXPECT_EQ(host_.ended, 1);
}

// An earlier record stays as it was while a new run takes its points and when the run is
// stopped; the whole new record replaces it; an earlier record marked read-only is refused
// before any point is taken.
TEST_F(MouseRun, TheEarlierRecordIsReplacedOnlyByAWholeOne) {
  testing::WriteBytes(folder_ / "scan.dat", "earlier record\r\n");
  Corners();
  run_.Release(MouseButton::Left, 0, 0);
  run_.PressLeft(5000, 500);
  EXPECT_EQ(Record(), "earlier record\r\n");
  run_.Abort();
  EXPECT_EQ(Record(), "earlier record\r\n");
  Corners();
  EXPECT_FALSE(fs::exists(folder_ / "scan.dat.new")) << "a new run drops the stopped one's";
  run_.Release(MouseButton::Left, 0, 0);
  run_.PressLeft(5000, 500);
  run_.Release(MouseButton::Right, 0, 0);
  EXPECT_EQ(Record(), std::string(kLimits) + " 5000 , 500 \r\n999999        999999\r\n");

  // The completed record is made read-only but can still be read, so its bytes can be compared
  // after the refusal.
  fs::permissions(folder_ / "scan.dat", fs::perms::owner_read);
  const std::string whole = Record();
  Corners();
  run_.Release(MouseButton::Left, 0, 0);
  // The refusal comes when the record is opened, on the release after the corners, so the run
  // never reaches the trace.
  EXPECT_EQ(state_.bytMouseStep, 0);
  EXPECT_EQ(host_.statuses.back(), "The record cannot be written: cannot replace \"" +
                                       (folder_ / "scan.dat").string() +
                                       "\": the file is read-only");
  EXPECT_FALSE(fs::exists(folder_ / "scan.dat.new"));
  EXPECT_EQ(Record(), whole);
  // Write permission is restored because Windows refuses to delete a read-only file.
  fs::permissions(folder_ / "scan.dat", fs::perms::owner_all);
}

// Release has two guards, a non-zero bytParamError and bytInputMode 1. They are set one at a time,
// so each is seen to block on its own.
TEST_F(MouseRun, ReleasesAreIgnoredBeforeStartAfterARefusedCheckAndInTabletInput) {
  run_.Release(MouseButton::Left, 1, 1);
  EXPECT_EQ(state_.bytMouseStep, 0);
  run_.Start(10000, 10000, true);
  state_.bytParamError = 4;
  run_.Release(MouseButton::Left, 1, 1);
  EXPECT_EQ(state_.bytMouseStep, 1);
  state_.bytParamError = 0;
  state_.bytInputMode = 1;
  run_.Release(MouseButton::Left, 1, 1);
  EXPECT_EQ(state_.bytMouseStep, 1);
  state_.bytInputMode = 0;
  run_.Release(MouseButton::Left, 1, 1);
  // The ignored releases did not end the run: once both guards are clear, the next one is taken as
  // the first corner.
  EXPECT_EQ(state_.bytMouseStep, 2);
}

} // namespace
} // namespace tessaly

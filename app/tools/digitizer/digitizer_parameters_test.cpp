/*
 * Drives the parameter check, the event list and the small helpers through tables of cases, with
 * no panel or device. Most cases start from boxes that are complete but for one thing and change
 * that alone, so the code that comes back belongs to the change. The expected texts fix the number
 * format as well as the values: a point, no zero before it, and single precision rounding.
 */
#include "tools/digitizer/digitizer_parameters.h"

#include <functional>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// Adds only the folder to the panel defaults. Both edges are still 0, so the check refuses these
// boxes with code 10 until a test sets another Scale Right.
DigitizerParameterBoxes DefaultBoxes() {
  DigitizerParameterBoxes boxes;
  boxes.record_dir = "/data/rec/";
  return boxes;
}

// Selects the event list instead of the edges. With the list left empty, the check has to build it
// from start, stop and step.
DigitizerParameterBoxes DiscreteBoxes(const char* start, const char* stop, const char* step,
                                      const char* list = "") {
  DigitizerParameterBoxes boxes = DefaultBoxes();
  boxes.edges = false;
  boxes.event_start = start;
  boxes.event_stop = stop;
  boxes.event_step = step;
  boxes.event_edit = list;
  return boxes;
}

TEST(DigitizerParametersTest, RefusalsCarryTheirCodeAndMessage) {
  struct Case {
    const char* what;
    // Takes the boxes by reference, so a case can change one field or replace the whole set with
    // DiscreteBoxes.
    std::function<void(DigitizerParameterBoxes&)> change;
    uint8_t code;
    const char* message;
  };
  const Case cases[] = {
      {"defaults: both edges 0", [](auto&) {}, 10, "Event Start and Stop are Equal"},
      {"no folder", [](auto& b) { b.record_dir.clear(); }, 1, "Check File Directory"},
      {"blank run name", [](auto& b) { b.run_name = "   "; }, 2, "Check Run Number"},
      {"calibration applied without name",
       [](auto& b) {
         b.cal_name = " ";
         b.apply_cal = true;
       },
       3, "Check Calibration Name"},
      {"empty Scale Left", [](auto& b) { b.scale_left = ""; }, 4, "Check Scale Left"},
      {"empty Scale Right", [](auto& b) { b.scale_right = ""; }, 5, "Check Scale Right"},
      {"empty Start", [](auto& b) { b = DiscreteBoxes("", "0", "1"); }, 6, "Check Event Start"},
      {"empty Stop", [](auto& b) { b = DiscreteBoxes("5", "", "1"); }, 7, "Check Event Stop"},
      {"Start equals Stop", [](auto& b) { b = DiscreteBoxes("3", "3.0", "1"); }, 10,
       "Event Start and Stop are Equal"},
      {"Step 0 with an empty list", [](auto& b) { b = DiscreteBoxes("5", "0", "0"); }, 8,
       "Check Event Step"},
      {"empty Step", [](auto& b) { b = DiscreteBoxes("5", "0", ""); }, 8, "Check Event Step"},
      {"empty piece inside", [](auto& b) { b = DiscreteBoxes("5", "0", "1", "1,,3"); }, 9,
       "Event String Parse Failed"},
      {"trailing comma", [](auto& b) { b = DiscreteBoxes("5", "0", "1", "1,2,"); }, 9,
       "Event String Parse Failed"},
      {"more events than the arrays hold", [](auto& b) { b = DiscreteBoxes("0", "60", "1"); }, 9,
       "Event String Parse Failed"},
      {"trace scale that is no number",
       [](auto& b) {
         // Gives the edges different values, which leaves the trace box as the only thing wrong in
         // this case.
         b.scale_right = "10";
         b.scale_bottom[1] = "ten";
       },
       kTraceBoxNotANumber, "Trace 1 Scale Bot. is not a number"},
      {"trace offset that is no number",
       [](auto& b) {
         b.scale_right = "10";
         // Row 2 must be checked for its offset to be read at all; row 1 is already checked by
         // default.
         b.use[2] = true;
         b.offset[2] = "";
       },
       kTraceBoxNotANumber, "Trace 2 Offset is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DigitizerParameterBoxes boxes = DefaultBoxes();
    c.change(boxes);
    RavelinState state;
    const ParameterCheck check = GetParameters(boxes, state);
    EXPECT_EQ(check.code, c.code);
    // The code is expected in the state as well as in the returned check, since the two are set
    // together.
    EXPECT_EQ(state.bytParamError, c.code);
    EXPECT_EQ(check.message, c.message);
  }
}

TEST(DigitizerParametersTest, AcceptedDiscreteListsAndTheirValues) {
  struct Case {
    const char* list;
    std::vector<double> values;
  };
  // A piece counts by its leading number: "2.5 km" is 2.5 and "abc" is 0, not a refusal. Equal
  // values may repeat. The last case expects 0.1 rounded to single precision and widened again.
  const Case cases[] = {
      {"7", {7}},
      {"2.5 km,2.5", {2.5, 2.5}},
      {"abc, -3", {0, -3}},
      {" .5,1 ", {0.5, 1}},
      {"0.1,2", {static_cast<double>(0.1f), 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    DigitizerParameterBoxes boxes = DiscreteBoxes("5", "0", "1", c.list);
    RavelinState state;
    // Starts with an old error code, so the test shows that an accepted check clears it.
    state.bytParamError = 4;
    EXPECT_EQ(GetParameters(boxes, state).code, 0);
    EXPECT_EQ(state.bytParamError, 0);
    EXPECT_EQ(state.bytXAxisKind, 2);
    // Ends the test on a wrong count, so the loop below never compares values that were not set.
    ASSERT_EQ(state.bytEventCount, c.values.size());
    // The state counts events from 1, the expected list from 0.
    for (std::size_t i = 0; i < c.values.size(); ++i)
      EXPECT_EQ(state.dblEventValue[i + 1], c.values[i]);
  }
}

TEST(DigitizerParametersTest, AnEmptyListIsBuiltFromTheRangeWithTheStepTurnedTowardsStop) {
  struct Case {
    const char *start, *stop, *step, *list;
  };
  // The second case has its step pointing away from Stop: -2 is used as 2 and gives 0,2,4, with 5
  // left out because no step lands on it.
  const Case cases[] = {
      {"5", "0", "1", "5,4,3,2,1,0"},
      {"0", "5", "-2", "0,2,4"},
      {"5", "0", "2", "5,3,1"},
      {"0", "1", ".25", "0,.25,.5,.75,1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    DigitizerParameterBoxes boxes = DiscreteBoxes(c.start, c.stop, c.step);
    RavelinState state;
    EXPECT_EQ(GetParameters(boxes, state).code, 0);
    EXPECT_EQ(boxes.event_edit, c.list);
    EXPECT_EQ(boxes.event_step, c.step) << "the check leaves the step box as it was";
  }
}

TEST(DigitizerParametersTest, EditWritesTheTurnedStepBack) {
  struct Case {
    const char *start, *stop, *step, *step_after, *list;
  };
  // A step of 0 is first made 1 and then turned, so 3 to 0 ends with -1. With Start equal to Stop
  // the list is the one value. In the last case the tenth value shows single precision rounding as
  // .09999996, while the value after it is exactly 0.
  const Case cases[] = {
      {"5", "0", "1", "-1", "5,4,3,2,1,0"},
      {"0", "5", "-2", "2", "0,2,4"},
      {"5", "0", "2", "-2", "5,3,1"},
      {"0", "3", "0", "1", "0,1,2,3"},
      {"3", "0", "0", "-1", "3,2,1,0"},
      {"4", "4", "1", "1", "4"},
      {"1", "0", "0.1", "-.1", "1,.9,.8,.7,.6,.5,.4,.3,.2,.09999996,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    DigitizerParameterBoxes boxes = DiscreteBoxes(c.start, c.stop, c.step);
    PutEvents(boxes);
    EXPECT_EQ(boxes.event_step, c.step_after);
    EXPECT_EQ(boxes.event_edit, c.list);
  }
}

TEST(DigitizerParametersTest, TracesCountUpToTheFirstUncheckedRow) {
  struct Case {
    std::array<bool, 4> use;
    uint8_t used;
  };
  // Entry 0 of each array is unused. In the second case row 1 is unchecked, so the count is 0
  // although rows 2 and 3 are checked.
  const Case cases[] = {{{false, true, false, false}, 1},
                        {{false, false, true, true}, 0},
                        {{false, true, true, false}, 2},
                        {{false, true, false, true}, 1},
                        {{false, true, true, true}, 3}};
  for (const Case& c : cases) {
    DigitizerParameterBoxes boxes = DefaultBoxes();
    // Makes the edges differ, since equal ones would refuse the boxes after the traces were
    // counted.
    boxes.scale_right = "100";
    boxes.use = c.use;
    RavelinState state;
    EXPECT_EQ(GetParameters(boxes, state).code, 0);
    EXPECT_EQ(state.bytUsedTraces, c.used);
  }
  DigitizerParameterBoxes boxes = DefaultBoxes();
  boxes.scale_left = "-2.5";
  // The unit after the number is ignored, so the right edge is expected as 12.
  boxes.scale_right = "12 nm";
  RavelinState state;
  ASSERT_EQ(GetParameters(boxes, state).code, 0);
  EXPECT_EQ(state.dblScaleTop[1], -100);
  EXPECT_EQ(state.dblScaleBottom[1], 100);
  EXPECT_EQ(state.bytEventCount, 2);
  EXPECT_EQ(state.dblEventValue[1], -2.5);
  EXPECT_EQ(state.dblEventValue[2], 12);
  EXPECT_EQ(state.strRunName, "file1");
  EXPECT_EQ(state.bytRecordType, 1);
}

// The empty name is accepted because apply_cal is false by default. The same run covers the second
// record type, which regular = false selects.
TEST(DigitizerParametersTest, AnEmptyCalibrationNamePassesWhileNotApplied) {
  DigitizerParameterBoxes boxes = DefaultBoxes();
  boxes.scale_right = "1";
  boxes.cal_name = "";
  boxes.regular = false;
  RavelinState state;
  EXPECT_EQ(GetParameters(boxes, state).code, 0);
  EXPECT_EQ(state.bytRecordType, 2);
}

TEST(DigitizerParametersTest, NextCommPortCyclesThroughPresentPortsOneToEight) {
  struct Case {
    uint16_t mask;
    uint8_t from;
    std::vector<uint8_t> next;
  };
  // Bits 0, 2 and 5 are set, which stand for ports 1, 3 and 6.
  const uint16_t ports_1_3_6 = 0b100101;
  // From 3 the search goes to 6, wraps to 1 and returns to 3. With port 3 alone present it finds 3
  // again, and an empty mask gives 0. The last mask holds ports 8 and 9, of which only 8 is within
  // reach.
  const Case cases[] = {
      {ports_1_3_6, 3, {6, 1, 3}},
      {ports_1_3_6, 0, {1}},
      {0b100, 3, {3, 3}},
      {0, 3, {0}},
      {0, 0, {0}},
      {0xFF00, 0, {0}}, // ports 9 and above are never chosen
      {0x0180, 8, {8}},
  };
  for (const Case& c : cases) {
    uint8_t port = c.from;
    for (uint8_t expected : c.next) {
      // The port found becomes the start of the next search, so one case follows the whole cycle.
      port = FindNextCommPort(port, c.mask);
      // The cast makes the message print the port as a number; a uint8_t would come out as a
      // character.
      EXPECT_EQ(port, expected) << "mask " << c.mask << " from " << int(c.from);
    }
  }
}

TEST(DigitizerParametersTest, PortBoxAndChosenFolder) {
  // 255 is the highest number accepted and 256 the first refused. The last text is too large for
  // an int and must be refused without overflowing.
  const std::pair<const char*, int> ports[] = {{"", 1},      {" 3 ", 3},        {"0", 0},
                                               {"255", 255}, {"256", 0},        {"-1", 0},
                                               {"2x", 0},    {"99999999999", 0}};
  for (const auto& [text, port] : ports)
    EXPECT_EQ(CommPortFromBox(text), port) << text;
  EXPECT_EQ(RecordFolderFromChoice("/data/Rec"), "/data/Rec/");
  EXPECT_EQ(RecordFolderFromChoice("/data/Rec/"), "/data/Rec/");
  EXPECT_EQ(RecordFolderFromChoice("/"), "/");
  EXPECT_EQ(RecordFolderFromChoice(""), "");
}

TEST(DigitizerParametersTest, EventValuesAreWrittenShortWithAPoint) {
  EXPECT_EQ(EventValueText(0.5), ".5");
  EXPECT_EQ(EventValueText(1), "1");
  EXPECT_EQ(EventValueText(-0.25), "-.25");
  // The value passed is the double nearest to single precision 0.1, so digits beyond .1 appear
  // here, whereas the event list writes the same step as .1.
  EXPECT_EQ(EventValueText(static_cast<double>(0.1f)), ".100000001490116");
}

} // namespace
} // namespace tessaly

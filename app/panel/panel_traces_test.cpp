/*
 * Drives the trace option buttons with simulated right clicks, key presses and clicks, then
 * compares the check marks, the plot settings and the panel fields. The cases cover both ways of
 * keeping the on state: flags, marks and count together, or, with VOR, marks and count alone. The
 * fixture shows the trace values before a case starts, because the switching code decides from the
 * marks on screen.
 */
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include "panel/panel_frame.h"
#include "panel/panel_values_test_support.h"

namespace tessaly {
namespace {

using panel_test::PanelValuesTest;
using panel_test::RightClick;

class TraceSelectionTest : public PanelValuesTest {
protected:
  TraceSelectionTest() {
    main_->show();
    panel_->ShowTraceValues();
  }
  ~TraceSelectionTest() override { main_->hide(); }

  QRadioButton* Option(int t) { return MainPanelFrame().optTrace[static_cast<std::size_t>(t)]; }
  bool Check(int t) { return panel_->CheckShown(t); }
  PlotSettings& plot() { return shared().udtPlotSettings; }
};

TEST_F(TraceSelectionTest, IlsTracesStayALeadingRun) {
  // Ascending order matters: trace 3 is refused while trace 2 is off, and trace 4 while trace 3 is
  // off.
  for (int t : {2, 3, 4})
    RightClick(Option(t));
  EXPECT_EQ(plot().bytTraceCount, 4);
  EXPECT_TRUE(Check(4));

  RightClick(Option(3)); // off: takes trace 4 with it
  EXPECT_EQ(plot().bytTraceCount, 2);
  EXPECT_EQ(plot().bytTraceOn[3], 0);
  EXPECT_EQ(plot().bytTraceOn[4], 0);
  EXPECT_FALSE(Check(3));
  EXPECT_FALSE(Check(4));

  RightClick(Option(4)); // trace 3 is off: nothing
  EXPECT_EQ(plot().bytTraceCount, 2);
  EXPECT_FALSE(Check(4));
  EXPECT_EQ(plot().bytTraceOn[4], 0);

  RightClick(Option(1)); // trace 1 is never switched off
  EXPECT_EQ(plot().bytTraceOn[1], 1);
  EXPECT_EQ(plot().bytTraceCount, 1);
  EXPECT_EQ(plot().bytCurTrace, 1);
  EXPECT_TRUE(Check(1));
}

TEST_F(TraceSelectionTest, SpaceAndEnterSwitchATrace) {
  testing::PressKey(Option(2), Qt::Key_Space);
  EXPECT_EQ(plot().bytTraceOn[2], 1);
  EXPECT_EQ(plot().bytCurTrace, 2);
  EXPECT_TRUE(Shared().udtSession.bytScenarioChanged);
  // Trace 2 on and current: its definition fields can be edited.
  EXPECT_TRUE(Field(30)->isEnabled());
  // The same toggle through the other key: the mark is on now, so Return switches trace 2 off and
  // the count falls from 2 to 1.
  testing::PressKey(Option(2), Qt::Key_Return);
  EXPECT_EQ(plot().bytTraceOn[2], 0);
  EXPECT_EQ(plot().bytTraceCount, 1);
  // The current trace is off now: its definition cannot be edited.
  EXPECT_FALSE(Field(35)->isEnabled());
}

// VOR and TACAN keep the on state in the check marks and the count only.
TEST_F(TraceSelectionTest, VorTraceSwitchesItsLegendAndOutputFields) {
  shared().udtScenario.NavaidType = kNavaidVor;
  // SelectTrace takes the kind from the scenario record, not from this argument, so both are set
  // to VOR.
  panel_->MainScreenSetup(kNavaidVor);
  RightClick(Option(2));
  EXPECT_TRUE(Check(2));
  EXPECT_EQ(plot().bytTraceCount, 2);
  EXPECT_EQ(plot().bytTraceOn[2], 0);
  EXPECT_TRUE(Field(27)->isEnabled());
  EXPECT_TRUE(Field(47)->isEnabled());
  EXPECT_TRUE(MainPanelFrame().imgDropList[47]->isEnabled());
  RightClick(Option(2));
  EXPECT_FALSE(Check(2));
  EXPECT_FALSE(Field(47)->isEnabled());
  EXPECT_EQ(plot().bytTraceCount, 1);
}

TEST_F(TraceSelectionTest, TraceDefaultsLeaveTraceOneAloneWithNarrowWidths) {
  // Traces 2 and 3 go on first, so that the reset to one trace has something to undo.
  for (int t : {2, 3})
    RightClick(Option(t));
  panel_->InitTraceDefaults();
  panel_->ShowTraceValues();
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(plot().dblTraceCrsWidth[i], 0.7);
    EXPECT_EQ(plot().dblTraceClrWidth[i], 0.7);
    EXPECT_EQ(Check(i), i == 1);
  }
  EXPECT_EQ(plot().bytTraceCount, 1);
  EXPECT_EQ(Text(35), "0.70");
}

TEST_F(TraceSelectionTest, ClickingATraceShowsItsDefinition) {
  int read_back = 0;
  testing::StubPanel counting(&MainWindowPanel());
  // Counts the read-back instead of doing it, so the widths set below are not replaced by what the
  // fields hold.
  counting.calls.GetValues = [&](int) { ++read_back; };
  plot().dblTraceCrsWidth[1] = 3.64;
  plot().dblTraceCrsWidth[2] = 1.25;
  plot().bytTraceOn[2] = 1;
  Option(2)->click();
  EXPECT_EQ(read_back, 1);
  EXPECT_EQ(plot().bytCurTrace, 2);
  EXPECT_EQ(Text(35), "1.25");
  Option(1)->click();
  EXPECT_EQ(Text(35), "3.64");
}

} // namespace
} // namespace tessaly

// The Plot Parameters dialog as the user sees it: its boxes in captioned groups, one row per
// trace, every caption whole, nothing drawn over another, the whole dialog on a 1366 x 768
// screen, and long titles showing their start.
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "plots/frmPlotParams.h"
#include "plots/plot_test_files.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

// The room a dialog has on a 1366 x 768 screen once the window frame, its title bar and the
// desktop's task bar are taken.
constexpr int kScreenRoomWidth = 1340;
// These leave 1366 - 1340 = 26 pixels of width and 768 - 720 = 48 of height for the frame, the
// title bar and the task bar.
constexpr int kScreenRoomHeight = 720;

// Gives a control a readable name for failure messages: its object name where it has one, such as
// txtInData(5), else the text of a label or the title of a group, and as a last resort its class
// name.
std::string Name(const QWidget* control) {
  if (!control->objectName().isEmpty())
    return control->objectName().toStdString();
  if (const auto* label = qobject_cast<const QLabel*>(control))
    return "label \"" + label->text().toStdString() + "\"";
  if (const auto* group = qobject_cast<const QGroupBox*>(control))
    return "group \"" + group->title().toStdString() + "\"";
  return control->metaObject()->className();
}

// The controls a user looks at: the group boxes and everything placed in them or beside them,
// not the inner parts that a control is made of.
std::vector<QWidget*> ShownControls(QWidget& dialog) {
  // findChildren goes down through every level, so the parent test below is what drops the inner
  // parts of a control. isVisible is true only once the dialog itself is shown, so calling this
  // before show() would give an empty list.
  std::vector<QWidget*> controls;
  for (QWidget* control : dialog.findChildren<QWidget*>()) {
    QWidget* parent = control->parentWidget();
    if (control->isVisible() && (parent == &dialog || qobject_cast<QGroupBox*>(parent)))
      controls.push_back(control);
  }
  return controls;
}

// A control's own geometry is relative to its parent, which may be a group box. Mapping to the
// dialog gives controls of different groups one common origin, so that their positions can be
// compared.
QRect OnDialog(QWidget& dialog, const QWidget* control) {
  return QRect(control->mapTo(&dialog, QPoint(0, 0)), control->size());
}

// Controls of one row may differ in height, so tops are not compared: the middle of `other` must
// lie within the height of `one`. With `one` covering 100 to 121 and `other` 103 to 118, the
// middle is 110 and they share a row.
bool SameRow(QWidget& dialog, const QWidget* one, const QWidget* other) {
  const QRect a = OnDialog(dialog, one);
  const QRect b = OnDialog(dialog, other);
  return a.top() <= b.center().y() && b.center().y() <= a.bottom();
}

// Opens the real dialog, without a main window, on a state with two Y axes, all five traces on,
// and titles and a file path too long for their boxes. The state is filled before the dialog is
// constructed, so the dialog meets these values from the start.
class PlotParamsLayoutTest : public testing::WindowTest {
protected:
  PlotParamsLayoutTest() {
    testing::SetUpIlsApproach(shared(), 4);
    shared().udtRunSettings.bytRunType = 1;
    PlotSettings& p = shared().udtPlotSettings;
    p.bytYAxisCount = 2;
    for (int t = 1; t <= 4; ++t)
      p.bytTraceOn[t] = 1;
    p.bytOtherOn = 1;
    p.strPlotTitle1 = "Localizer with a hangar and aircraft on the taxiway, "
                      "course structure from threshold to seven miles out";
    p.strPlotTitle2 = "Second title: hangar and aircraft on the taxiway, "
                      "run with the measured flight of the commissioning";
    p.strOtherFile = "/data/flight inspection/commissioning 2026/runway 27/approach 3.orx";
    dialog_ = new frmPlotParams(nullptr, shared());
    // Sizes, positions and focus are settled only when the dialog is shown, active and its pending
    // events are handled. The tests measure straight after this, so the three calls must stay
    // ahead of them.
    dialog_->show();
    QApplication::setActiveWindow(dialog_);
    QApplication::processEvents();
  }
  // The QPointer turns null if the dialog has been destroyed during a test, and deleting null does
  // nothing.
  ~PlotParamsLayoutTest() override { delete dialog_; }

  // A missing name is recorded as a failure but the test goes on, so a caller must check the
  // result for null before using it.
  QWidget* Control(const QString& name) {
    QWidget* control = dialog_->findChild<QWidget*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }
  QLineEdit* Box(int i) { return dialog_->txtInData[i]; }

  QPointer<frmPlotParams> dialog_;
};

TEST_F(PlotParamsLayoutTest, EachGroupHoldsItsControls) {
  struct Group {
    const char* title;
    std::vector<QString> controls;
  };
  // Both ends are included: boxes(7, 11) gives the five names txtInData(7) to txtInData(11).
  const auto boxes = [](int first, int last) {
    std::vector<QString> names;
    for (int i = first; i <= last; ++i)
      names.push_back(QString("txtInData(%1)").arg(i));
    return names;
  };
  // Boxes 22 to 33 are legend, colour and style of traces 1 to 4, four boxes of each kind in turn.
  // The Other trace has its three at 37 to 39, because 34 to 36 belong to other groups.
  std::vector<QString> traces = boxes(22, 33);
  for (const QString& name : boxes(37, 39))
    traces.push_back(name);
  for (int t = 0; t < 5; ++t)
    for (const char* kind : {"chkTrace(%1)", "shpColor(%1)", "linType(%1)"})
      traces.push_back(QString(kind).arg(t));
  std::vector<QString> options = {"chkXAxisAtBottom",   "chkAutoTitle",  "chkPlotRemoveBias",
                                  "chkShowPtCOnCatIII", "chkKm",         "optFlag(0)",
                                  "optFlag(1)",         "txtInData(34)", "txtInData(35)"};
  const Group groups[] = {
      {"X-Axis", boxes(7, 11)},
      {"Y-Axis #1", boxes(12, 16)},
      {"Y-Axis #2", boxes(17, 21)},
      {"Traces", traces},
      {"LFCU Options",
       {"txtInData(36)", "cmdOtherFile", "chkOtherSort", "chkNegateILSDev", "chkOrlixRefLOC",
        "lblOrlixRunType", "lblOrlixDataPoints", "lblOrlixTH2GS", "lblOrlixGS2LOC",
        "lblOrlixTH2LOC"}},
      {"Plot Options", options},
  };
  for (const Group& group : groups) {
    SCOPED_TRACE(group.title);
    std::vector<QGroupBox*> found;
    for (QGroupBox* box : dialog_->findChildren<QGroupBox*>())
      if (box->title() == group.title && box->isVisible())
        found.push_back(box);
    // This has to stop the test, since found[0] is used below.
    ASSERT_EQ(found.size(), 1u) << "one group captioned so";
    for (const QString& name : group.controls) {
      if (QWidget* control = Control(name)) {
        EXPECT_TRUE(found[0]->isAncestorOf(control)) << name.toStdString();
      }
    }
  }
}

// A box's caption stands just left of it on its row, in the same group.
TEST_F(PlotParamsLayoutTest, EveryCaptionStandsBesideItsBox) {
  // Counts the paired captions, since the loop would also pass if no label had a buddy. The layout
  // code pairs 25: 7 for titles and tolerance, 15 for the axes, 1 for the Other file and 2 for the
  // VOR limits.
  int captions = 0;
  for (QLabel* label : dialog_->findChildren<QLabel*>()) {
    QWidget* box = label->buddy();
    if (box == nullptr)
      continue;
    ++captions;
    SCOPED_TRACE(Name(label) + " of " + Name(box));
    EXPECT_EQ(label->parentWidget(), box->parentWidget());
    EXPECT_TRUE(SameRow(*dialog_, box, label));
    // QRect::right() is the last pixel inside the rectangle, so a caption and a box that just
    // touch have a gap of 1 and an overlap gives 0 or less.
    const int gap = OnDialog(*dialog_, box).left() - OnDialog(*dialog_, label).right();
    EXPECT_GT(gap, 0);
    EXPECT_LE(gap, 2 * label->fontMetrics().averageCharWidth() + 12);
  }
  EXPECT_GE(captions, 23) << "titles, axes, the VOR limits and the Other file";
}

// Check box, legend, line colour, line style, swatch and style name of a trace, left to right
// on one row; the rows of the traces one under the other.
TEST_F(PlotParamsLayoutTest, EachTraceHasARowOfItsOwn) {
  int previous_top = -1;
  for (int t = 0; t < 5; ++t) {
    SCOPED_TRACE(t);
    const bool other = t == 4;
    // Boxes are picked as in TraceGroup: t = 3 takes 25, 29 and 33, while t = 4, the Other trace,
    // takes 37, 38 and 39.
    const QWidget* row[] = {dialog_->chkTrace[t],     Box(other ? 37 : 22 + t),
                            Box(other ? 38 : 26 + t), Box(other ? 39 : 30 + t),
                            dialog_->shpColor[t],     dialog_->linType[t]};
    for (std::size_t k = 1; k < std::size(row); ++k) {
      EXPECT_TRUE(SameRow(*dialog_, row[0], row[k])) << Name(row[k]);
      EXPECT_GT(OnDialog(*dialog_, row[k]).left(), OnDialog(*dialog_, row[k - 1]).right())
          << Name(row[k]);
    }
    EXPECT_GT(OnDialog(*dialog_, row[1]).top(), previous_top);
    // Despite its name the variable keeps the bottom edge of the row above, so the next legend box
    // must start below it. The initial -1 lets the first row start anywhere in the dialog.
    previous_top = OnDialog(*dialog_, row[1]).bottom();
  }
}

TEST_F(PlotParamsLayoutTest, CaptionsWholeNothingOverAnotherAndTheDialogFitsTheScreen) {
  EXPECT_LE(dialog_->width(), kScreenRoomWidth);
  EXPECT_LE(dialog_->height(), kScreenRoomHeight);
  const std::vector<QWidget*> controls = ShownControls(*dialog_);
  for (QWidget* control : controls) {
    // Only labels and buttons, check boxes and radio buttons among them, must have their full
    // preferred width. A line edit may be narrower than its text because it scrolls.
    if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control)) {
      EXPECT_GE(control->width(), control->sizeHint().width()) << Name(control) << " cut";
    }
    EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
        << Name(control) << " leaves its group";
  }
  // Starting j at i + 1 compares each pair once. A group box naturally covers the controls in it,
  // so pairs of container and content are skipped.
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      QWidget* one = controls[i];
      QWidget* other = controls[j];
      if (one->isAncestorOf(other) || other->isAncestorOf(one))
        continue;
      EXPECT_FALSE(OnDialog(*dialog_, one).intersects(OnDialog(*dialog_, other)))
          << Name(one) << " and " << Name(other) << " overlap";
    }
}

// Titles longer than their boxes show how they begin, also in the box the user is in.
TEST_F(PlotParamsLayoutTest, LongTitlesShowTheirStart) {
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    QLineEdit* box = Box(i);
    // Without an overflowing text the checks below would prove nothing, so this is a precondition
    // and ends the test.
    ASSERT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width())
        << "a text longer than its box";
    EXPECT_EQ(box->cursorPosition(), 0);
    // The cursor rectangle is in the box's own coordinates, so a left edge in the first quarter
    // shows that the view has not scrolled, which the position 0 alone does not tell.
    const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_LT(cursor.left(), box->width() / 4) << "the cursor, and the view, at the start";
  }
  EXPECT_EQ(dialog_->focusWidget(), Box(0)) << "the dialog opens in Title 1";
  EXPECT_EQ(Box(0)->selectedText(), Box(0)->text()) << "Title 1 selected whole";
  // End moves the cursor and the view to the end of the title. Return then goes on to Title 2, and
  // leaving Title 1 has to bring its start back into view.
  testing::PressKey(Box(0), Qt::Key_End);
  EXPECT_EQ(Box(0)->cursorPosition(), Box(0)->text().size()) << "the user at the title's end";
  testing::PressKey(Box(0), Qt::Key_Return);
  ASSERT_EQ(dialog_->focusWidget(), Box(1));
  EXPECT_EQ(Box(1)->selectedText(), Box(1)->text());
  // A whole selection with the cursor at 0 is one made from the end backwards. Selected forwards,
  // the cursor would stand at the end and the box would show the tail of the title.
  EXPECT_EQ(Box(1)->cursorPosition(), 0);
  EXPECT_EQ(Box(0)->cursorPosition(), 0) << "the title left shows its start again";
}

} // namespace
} // namespace tessaly

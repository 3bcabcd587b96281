/*
 * Drives the program's shared message dialog as a user would and checks the answers it leaves. A
 * test writes a request into the mailbox, lets UpdateMessage lay it out and shows the dialog;
 * scripted responders or direct key presses and clicks answer it, and the result is read from the
 * mailbox or the shared values. Other tests measure the drawn widgets, to prove that texts, boxes
 * and scale words stay in view. The same form serves one request after another, so tests that
 * leave it open hide or unload it themselves.
 */
#include "services/frmMessage.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QStyle>

#include "common/locale_seam.h"
#include "platform/key_answer_test_support.h"
#include "services/aircraft_outline.h"
#include "services/message_requests.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

using Inputs = std::vector<std::pair<std::string, std::string>>;

class MessageDialogWindowTest : public testing::WindowTest {
protected:
  // Writes the request, lays the dialog out and shows it; the responder answers.
  void Ask(const std::string& caption, const std::function<void(frmMessage&)>& adjust = {}) {
    // The order matters: UpdateMessage reads the caption, and `adjust` comes after it so that the
    // layout does not undo the caller's changes. A scripted answer has to be queued before Ask,
    // because the modal call returns only once the dialog is answered.
    mailbox().lblTemp.SetCaption(caption);
    MessageForm().UpdateMessage();
    if (adjust)
      adjust(MessageForm());
    ShowMessageModal();
  }
  // Needs at least one window shown before; back() on an empty list is undefined.
  const platform::ShownWindow& LastShown() { return responder_->Shown().back(); }
};

// The two "Rotate Around:" options show their whole captions side by side inside the dialog,
// "Scat. Cntr" chosen, as the user first sees them.
TEST_F(MessageDialogWindowTest, TheRotationOptionsShowTheirWholeCaptions) {
  mailbox().lblTemp.SetCaption("19");
  MessageForm().UpdateMessage();
  MessageForm().show();
  // Lets the pending show and layout events run, so that the positions measured below are final.
  QApplication::processEvents();
  const QRadioButton& centre = *MessageForm().optChoice[1];
  const QRadioButton& threshold = *MessageForm().optChoice[2];
  EXPECT_TRUE(centre.isChecked());
  EXPECT_FALSE(threshold.isChecked());
  for (const QRadioButton* option : {&centre, &threshold}) {
    SCOPED_TRACE(option->text().toStdString());
    EXPECT_TRUE(option->isVisible());
    // An option narrower than its size hint would cut its caption.
    EXPECT_GE(option->width(), option->sizeHint().width());
    // right() is the last column inside the widget, x + width - 1, hence the comparison with
    // width() - 1.
    EXPECT_LE(option->geometry().right(), MessageForm().width() - 1);
  }
  // Strictly less, so the two options do not share even one column.
  EXPECT_LT(centre.geometry().right(), threshold.x());
  MessageForm().hide();
}

// Columns of a label that its text paints, read from the label drawn alone.
std::vector<bool> PaintedColumns(QLabel& label) {
  // Grabbing the label draws it without the siblings lying over it, so a box on top cannot hide
  // the text from the image.
  const QImage image = label.grab().toImage();
  // The top left pixel stands for the background, which requires that the text leaves that corner
  // blank.
  const QRgb background = image.pixel(0, 0);
  std::vector<bool> painted(image.width(), false);
  // One differing pixel is enough to mark a column, so the soft edges of letters count as text
  // too.
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      painted[x] = painted[x] || image.pixel(x, y) != background;
  return painted;
}

// A refusal longer than the dialog is wide shows whole: its line wraps at the words, the
// dialog grows to hold it, and the OK button stays below the text. A short notice keeps the
// dialog's size.
TEST_F(MessageDialogWindowTest, ALongLineWrapsAndTheDialogGrowsToShowItWhole) {
  frmMessage& form = MessageForm();
  // Taken before any message is laid out, as the measure for both passes and for the final check.
  const QSize usual = form.size();
  const std::string refusal =
      "X Right takes a number: digits, a minus sign and the decimal separator, or a length "
      "with its unit letter; \"12/3\" is none. X Right (-12000.0) must be greater than X Left.";
  for (const std::string& text : {std::string("Short notice"), refusal}) {
    SCOPED_TRACE(text);
    mailbox().lblTemp.SetCaption(text);
    form.UpdateMessage();
    // Free text is a notice whose button the caller shows itself, after the layout.
    form.Edit([](MessageDialogState& dialog) { dialog.cmdOKMid.visible = true; });
    form.show();
    QApplication::processEvents();
    // A caption that is no code appears in the middle one of the three lines.
    const QLabel& line = *form.lblmessage[1];
    EXPECT_EQ(line.text().toStdString(), text);
    const QFontMetrics metrics(line.font());
    // Selects the expectation for each pass: the short text has to fit on one line, and only the
    // long one may wrap and make the dialog taller.
    const bool long_line = text == refusal;
    EXPECT_EQ(line.wordWrap(), long_line);
    // Every wrapped line of the text lies inside the label, the label inside the dialog.
    EXPECT_GE(line.height(), long_line ? line.heightForWidth(line.width()) : line.height());
    // Measured as a single line, the long text may be at most four label widths; the short one has
    // to fit in one width.
    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(text)),
              long_line ? 4 * line.width() : line.width());
    // The label ends at or above the button's top, and the next check keeps the button inside the
    // dialog.
    EXPECT_LE(line.geometry().bottom(), form.cmdOKMid->y());
    EXPECT_LE(form.cmdOKMid->geometry().bottom(), form.height() - 1);
    EXPECT_EQ(form.width(), usual.width());
    EXPECT_EQ(form.height() > usual.height(), long_line);
    // Unloading returns the form to its loaded state, so the long text is not measured in what the
    // short one left behind.
    form.Unload();
  }
  EXPECT_EQ(form.size(), usual) << "the next message starts from the usual size";
}

// A box standing in a line's blanks leaves every letter of that line in view, in each layout
// with boxes ("Change Runway Parameters" covered the "f" of its width's "ft", Move and
// Rotate's "Rotate =" showed "g" for "deg"), and still shows its whole number.
TEST_F(MessageDialogWindowTest, BoxesLeaveTheirLinesLettersInView) {
  // Five and three digits give the runway boxes long numbers to show in full.
  shared().udtScenario.RunwayLength = 10000;
  shared().udtScenario.RunwayWidth = 150;
  for (const char* code : {"12", "13", "16", "17", "18", "19", "21", "22", "24"}) {
    // The unit's text ends the lines and differs in width between the two settings, so the blanks
    // are checked with both.
    for (int unit : {0, 1}) {
      SCOPED_TRACE(std::string("layout ") + code + ", unit " + std::to_string(unit));
      shared().udtRunSettings.bytDistUnits = static_cast<std::uint8_t>(unit);
      mailbox().lblTemp.SetCaption(code);
      MessageForm().UpdateMessage();
      MessageForm().show();
      QApplication::processEvents();
      for (QLabel* line : MessageForm().lblmessage) {
        const std::vector<bool> painted = PaintedColumns(*line);
        for (QLineEdit* box :
             {MessageForm().txtInput, MessageForm().txtInput2, MessageForm().txtInput3}) {
          // Line 3's box stands a pixel above the line ("Rotate =" lost the "de" of "deg").
          const int box_middle = box->y() + box->height() / 2;
          // A box belongs to the line whose height contains the box's middle; hidden boxes and
          // those beside another line are passed over.
          if (!box->isVisible() || box_middle < line->y() ||
              box_middle >= line->y() + line->height())
            continue;
          SCOPED_TRACE(box->objectName().toStdString() + " on " + line->text().toStdString());
          // The box may not get out of the way by shrinking: its own text still has to fit.
          EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->text()));
          for (int x = box->x(); x < box->x() + box->width(); ++x) {
            // Turns a position in the dialog into a column of the label's image: x = 120 with the
            // label at 20 is column 100. Columns left or right of the image hold no text and are
            // skipped.
            const int column = x - line->x();
            if (column >= 0 && column < static_cast<int>(painted.size()) && painted[column]) {
              // Fails without ending the test, and the break reports each box once instead of once
              // per covered column.
              ADD_FAILURE() << "the box covers the line's text at x = " << x;
              break;
            }
          }
        }
      }
      MessageForm().hide();
    }
  }
}

// Runs of painted columns separated by at least `gap` blank columns: the words a label shows.
std::vector<std::pair<int, int>> PaintedWords(const std::vector<bool>& painted, int gap) {
  std::vector<std::pair<int, int>> words;
  // Starting at `gap` makes the first painted column open a word even at x = 0; without it back()
  // could be called on an empty list. With gap 3, painted columns 2, 3, 5 and 9 give (2, 5) and
  // (9, 9): the single blank at 4 is bridged, the three from 6 to 8 separate. Both ends of a pair
  // are inclusive.
  int blank_run = gap;
  for (int x = 0; x < static_cast<int>(painted.size()); ++x) {
    if (!painted[x]) {
      ++blank_run;
      continue;
    }
    if (blank_run >= gap)
      words.emplace_back(x, x);
    words.back().second = x;
    blank_run = 0;
  }
  return words;
}

// The aircraft size slider shows "Size -" before it and all seven scale words under it, the
// first under the slider's left end and "50x" under its right end (it fell off the label).
TEST_F(MessageDialogWindowTest, TheSizeSliderShowsItsWholeScale) {
  // The form is shown inside `adjust`, so the widgets are measured in their final places before
  // the modal call starts.
  Ask("18", [](frmMessage& form) {
    form.show();
    QApplication::processEvents();
    const QSlider& slider = *form.sldMag;
    // Only the end of the last run is used, the rightmost painted column of "Size -", so a gap of
    // 1 serves here.
    const int size_right =
        form.Label1->x() + PaintedWords(PaintedColumns(*form.Label1), 1).back().second;
    EXPECT_LT(size_right, slider.x());
    // Five blank columns part the scale words, while the narrower gaps between the letters of one
    // word are bridged.
    const std::vector<std::pair<int, int>> words =
        PaintedWords(PaintedColumns(*form.lblSliderLabels), 5);
    // An assertion, since front() and back() below need words to be there.
    ASSERT_EQ(words.size(), 7u);
    // The handle's centre stops half a handle short of each end of the slider. With a handle of 20
    // on a slider at 50 and 200 wide, the end words have to be centred near 60 and 240.
    const int handle = slider.style()->pixelMetric(QStyle::PM_SliderLength, nullptr, &slider);
    const int label_x = form.lblSliderLabels->x();
    EXPECT_NEAR(label_x + (words.front().first + words.front().second) / 2.0,
                slider.x() + handle / 2.0, 3);
    EXPECT_NEAR(label_x + (words.back().first + words.back().second) / 2.0,
                slider.x() + slider.width() - handle / 2.0, 3);
    // A last word reaching the label's final column could be one that is cut off there.
    EXPECT_LT(words.back().second, form.lblSliderLabels->width() - 1);
  });
}

// A question the caller builds itself: Yes, No and Cancel.
void ThreeButtons(frmMessage& form) {
  form.Edit([](MessageDialogState& d) {
    // Each button is replaced as a whole, caption first and then whether it shows.
    d.cmdOK = {"Yes", true};
    d.cmdOKMid = {"No", true};
    d.cmdCancel = {"Cancel", true};
  });
}

void MidOk(frmMessage& form) {
  form.Edit([](MessageDialogState& d) { d.cmdOKMid.visible = true; });
}

TEST_F(MessageDialogWindowTest, AnswersThroughTheMailboxAndTheSharedValues) {
  // One request with its answer: `inputs` pairs control names with the text or choice to enter, an
  // empty `button` means the close box, and `mailbox` is the caption expected afterwards. `adjust`
  // adds what a caller would set after the layout, and `check` looks at results that go into the
  // shared values.
  struct Case {
    std::string caption;
    Inputs inputs;
    std::string button;
    std::string mailbox;
    std::function<void(frmMessage&)> adjust = {};
    std::function<void(const SharedState&)> check = {};
    bool comma_locale = false;
  };
  // Code "17" answers in the order txtInput2, txtInput, txtInput3, so 1.5, -2 and "3,125" become
  // "1.50,-2.00,3.125": two decimals for the first two, three for the last. Emptied boxes answer a
  // bare 0, while in code "24" the untouched ones give "0.00" beside the typed 45. Where the
  // answer goes into the shared values, the mailbox keeps its code.
  const Case cases[] = {
      {"1", {}, "cmdOK", "Y"},
      {"1", {}, "cmdCancel", "N"},
      {"1", {}, "", "N"}, // the close box never answers Yes
      {"11", {}, "cmdOK", "Y"},
      {"25", {}, "cmdOK", "Y"},
      {"25", {}, "cmdCancel", "N"},
      {"Save", {}, "cmdOK", "Y", ThreeButtons},
      {"Save", {}, "cmdOKMid", "N", ThreeButtons},
      {"Save", {}, "cmdCancel", "C", ThreeButtons},
      {"Save", {}, "", "C", ThreeButtons},
      {"Flight Step Cannot Be Zero!", {}, "cmdOKMid", "Y", MidOk},
      {"2", {}, "cmdOKMid", "Stop"},
      {"5", {}, "cmdOKMid", "5"},
      {"9", {{"txtInput", "7.5"}}, "cmdOKMid", "8"}, // halves to even
      {"10", {{"txtInput", "6.5"}}, "cmdOKMid", "6"},
      {"9", {{"txtInput", ""}}, "cmdOKMid", ""},
      {"9", {{"txtInput", "many"}}, "cmdOKMid", "9"},    // no number: no answer
      {"10", {{"txtInput", "40000"}}, "cmdOKMid", "10"}, // beyond 16 bits: no answer
      {"19", {{"txtInput", ""}}, "cmdOKMid", ""},
      {"19", {{"txtInput", "30"}, {"optChoice(2)", "1"}}, "cmdOKMid", "T30"},
      {"19", {{"txtInput", "30"}}, "cmdOKMid", "30"},
      // Both centres answer in the locale's form, as the rotating command reads it back.
      {"19", {{"txtInput", "12,5"}, {"optChoice(2)", "1"}}, "cmdOKMid", "T12,5", {}, {}, true},
      {"19", {{"txtInput", "12,5"}}, "cmdOKMid", "12,5", {}, {}, true},
      {"17", {{"txtInput", ""}, {"txtInput2", ""}, {"txtInput3", ""}}, "cmdOKMid", "0,0,0"},
      {"17",
       {{"txtInput2", "1.5"}, {"txtInput", "-2"}, {"txtInput3", "3,125"}},
       "cmdOKMid",
       "1.50,-2.00,3.125"},
      {"24", {{"txtInput", ""}, {"txtInput2", ""}, {"txtInput3", ""}}, "cmdOKMid", "0|0|0"},
      {"24", {{"txtInput3", "45"}}, "cmdOKMid", "0.00|0.00|45.00"},
      {"21", {{"txtInput", ""}}, "cmdOKMid", "0,"},
      {"21", {{"txtInput", "1234.5678"}}, "cmdOKMid", "1234.568,"},
      {"23", {{"txtInput", " KJFK "}}, "cmdOKMid", "KJFK"},
      {"23", {}, "cmdOKMid", ""},
      {"26", {}, "cmdOKMid", "2"}, // Capture Effect unless changed
      {"26", {{"optStartOver(0)", "1"}}, "cmdOKMid", "0"},
      {"28", {}, "cmdOKMid", "28"}, // no choice: the code stays
      {"28", {{"optRunChoice(3)", "1"}}, "cmdOKMid", "3"},
      {"16",
       {{"txtInput2", "0"}, {"txtInput", ""}},
       "cmdOKMid",
       "16",
       {},
       [](const SharedState& s) {
         // The 0 and the empty box bring in 10000 and 150 in place of the 5000 and 100 set before
         // each case. In the next case "x" is no number, and the length stays 5000 although 8000
         // was typed.
         EXPECT_EQ(s.udtScenario.RunwayLength, 10000);
         EXPECT_EQ(s.udtScenario.RunwayWidth, 150);
       }},
      {"16",
       {{"txtInput2", "8000"}, {"txtInput", "x"}},
       "cmdOKMid",
       "16",
       {},
       [](const SharedState& s) { EXPECT_EQ(s.udtScenario.RunwayLength, 5000); }},
      {"22",
       {{"txtInput", "0"}},
       "cmdOKMid",
       "22",
       {},
       [](const SharedState& s) { EXPECT_EQ(s.udtIterSettings.lngItStartNumber, 1); }},
      {"22",
       {{"txtInput", "17"}},
       "cmdOKMid",
       "22",
       {},
       [](const SharedState& s) { EXPECT_EQ(s.udtIterSettings.lngItStartNumber, 17); }},
      {"12",
       {{"txtInput", "4,5"}},
       "cmdOKMid",
       "12",
       {},
       [](const SharedState& s) { EXPECT_EQ(s.udtIterSettings.dblMsgInputValue, 4.5); }},
      {"14",
       {{"txtInput", ""}},
       "cmdOKMid",
       "14",
       {},
       [](const SharedState& s) { EXPECT_EQ(s.udtIterSettings.dblMsgInputValue, 0); }},
      {"4",
       {{"txtInput", "2.5"}},
       "cmdOKMid",
       "4",
       {},
       [](const SharedState& s) { EXPECT_EQ(s.udtIterSettings.dblUserUnitScale, 2.5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption + " " + c.button + (c.comma_locale ? " comma locale" : ""));
    // Filled only for the comma cases and destroyed at the end of the pass, so the locale does not
    // reach the next case.
    std::optional<ScopedNumericLocale> locale;
    if (c.comma_locale)
      locale.emplace(ScopedNumericLocale::Comma());
    // Starts each case from fresh values, so no answer of an earlier one can satisfy a check.
    shared() = SharedState();
    // Chosen unlike the values the cases expect to be written, so that a missing write shows: 5000
    // against 10000 here, and 9 against 4.5 or 0 for the input value below.
    shared().udtScenario.RunwayLength = 5000;
    shared().udtScenario.RunwayWidth = 100;
    shared().udtIterSettings.dblMsgInputValue = 9;
    // Works out the code the responder has to match, which for free text such as "Save" is not the
    // caption itself. A label of its own keeps the mailbox untouched.
    const MessageRequest request = ReadMessageRequest([&] {
      MailboxLabel label;
      label.SetCaption(c.caption);
      return label;
    }());
    responder_->Then({"frmMessage", CodeText(request.code), c.inputs, c.button});
    Ask(c.caption, c.adjust);
    EXPECT_EQ(mailbox().lblTemp.Caption(), c.mailbox);
    if (c.check)
      c.check(shared());
    EXPECT_FALSE(MessageForm().isVisible());
    // Nothing left in the queue proves that the scripted answer was used and that the dialog did
    // not end without it.
    EXPECT_EQ(responder_->Pending(), 0u);
  }
  EXPECT_EQ(responder_->Problems(), std::vector<std::string>());
}

TEST_F(MessageDialogWindowTest, ShowsTheLayoutTheUserSees) {
  // With this unit setting the distance lines end in "m".
  shared().udtRunSettings.bytDistUnits = 1;
  responder_->Then({"frmMessage", "17", {}, "cmdOKMid"});
  Ask("17");
  const platform::ShownWindow& shown = LastShown();
  EXPECT_EQ(shown.texts.at("lblTitle"), "Enter Relative Distances");
  // The run of blanks is the room in which the text box stands.
  EXPECT_EQ(shown.texts.at("lblmessage(0)"), "Delta X =                        m");
  EXPECT_EQ(shown.texts.at("txtInput3"), "0");
  EXPECT_EQ(shown.texts.at("cmdOKMid"), "OK");
  // Controls that are not shown have no entry in `texts`, so a count of 0 means hidden.
  EXPECT_EQ(shown.texts.count("cmdOK"), 0u);
  EXPECT_EQ(shown.texts.count("cmdCancel"), 0u);
  EXPECT_EQ(shown.texts.count("sldMag"), 0u);
  EXPECT_EQ(shown.pressed, std::vector<std::string>{"cmdOKMid"});
}

TEST_F(MessageDialogWindowTest, StopPressedAtAPollEndsTheLoopThere) {
  // Set before UpdateMessage, which puts the file name on the middle line checked at the end.
  mailbox().lblTempFilename.SetCaption("approach.dat");
  mailbox().lblTemp.SetCaption("2");
  MessageForm().UpdateMessage();
  // Modeless, so control returns and the loop can run while the dialog is open.
  ShowMessageModeless();
  constexpr int kStopAtPoll = 3;
  responder_->Then({"frmMessage", "2", {}, "cmdOKMid", kStopAtPoll});

  // The poll comes before the step is recorded: polls 1 and 2 let steps 1 and 2 run, and the third
  // presses Stop and ends the loop before step 3.
  std::vector<int> steps_run;
  for (int step = 1; step <= 10; ++step) {
    if (ProgressStopPolled())
      break;
    steps_run.push_back(step);
  }
  EXPECT_EQ(steps_run, (std::vector<int>{1, 2}));
  EXPECT_EQ(mailbox().lblTemp.Caption(), "Stop");
  EXPECT_FALSE(MessageForm().isVisible());
  EXPECT_EQ(LastShown().texts.at("lblmessage(1)"), "approach.dat");
  EXPECT_EQ(LastShown().texts.at("cmdOKMid"), "Stop");
}

// The user meets "Glide Slope Moved" with the keyboard: OK shows as the default with the
// focus, Return answers it and Escape cancels; a notice with one button takes either key.
TEST_F(MessageDialogWindowTest, ReturnAndEscapeAnswerTheQuestionsAndNotices) {
  struct Case {
    const char* request;
    int key;
    const char* focused;
    const char* answer;
  };
  // The same Cancel button answers "N" to the coded question "25" but "C" to the free text "Save".
  const Case cases[] = {
      {"25", Qt::Key_Return, "cmdOK", "Y"},
      {"25", Qt::Key_Enter, "cmdOK", "Y"},
      {"25", Qt::Key_Escape, "cmdOK", "N"},
      {"Save", Qt::Key_Escape, "cmdOK", "C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.request) + " key " + std::to_string(c.key));
    platform::testing::KeyAnswerResponder user(c.key);
    Ask(c.request, [](frmMessage& form) {
      // Request "25" brings its own Cancel; only the free text needs its buttons added. The form
      // is not yet open at this point, so isVisibleTo is asked and not isVisible.
      if (!form.cmdCancel->isVisibleTo(&form))
        form.Edit([](MessageDialogState& dialog) {
          dialog.cmdOK.visible = true;
          dialog.cmdCancel.visible = true;
        });
    });
    EXPECT_EQ(user.shown, 1);
    EXPECT_EQ(user.focused_button, c.focused);
    EXPECT_TRUE(user.focused_is_default);
    EXPECT_FALSE(user.still_open);
    EXPECT_EQ(mailbox().lblTemp.Caption(), c.answer);
    EXPECT_FALSE(ProgressStopPolled()) << "answering a question asks no run to stop";
  }
  for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
    platform::testing::KeyAnswerResponder user(key);
    Ask("Flight Step Cannot Be Zero!", [](frmMessage& form) {
      form.Edit([](MessageDialogState& d) { d.cmdOKMid.visible = true; });
    });
    EXPECT_EQ(user.focused_button, "cmdOKMid");
    EXPECT_FALSE(user.still_open) << "the notice closes on key " << key;
  }
}

TEST_F(MessageDialogWindowTest, EscapeDuringAProgressDisplayOnlyAsksToStop) {
  mailbox().lblTemp.SetCaption("6");
  MessageForm().UpdateMessage();
  ShowMessageModeless();
  // Polled once beforehand, so the stop seen after Escape can only come from that key.
  EXPECT_FALSE(ProgressStopPolled());
  // Sent to a label to show that Escape is handled away from the text boxes as well.
  testing::PressKey(MessageForm().lblTitle, Qt::Key_Escape);
  EXPECT_TRUE(ProgressStopPolled());
  EXPECT_TRUE(MessageForm().isVisible());
  // Asking to stop is no answer: the request code stays and the dialog remains open until it is
  // unloaded here.
  EXPECT_EQ(mailbox().lblTemp.Caption(), "6");
  MessageForm().Unload();
}

TEST_F(MessageDialogWindowTest, EnterMovesOnAndTheBoxTakesTheLocalesMark) {
  mailbox().lblTemp.SetCaption("17");
  frmMessage& form = MessageForm();
  form.UpdateMessage();
  ShowMessageModeless();
  form.txtInput2->setFocus();
  testing::PressKey(form.txtInput2, Qt::Key_A, Qt::ControlModifier); // select the 0 to replace it
  testing::TypeText(form.txtInput2, "2,5");
  testing::PressKey(form.txtInput2, Qt::Key_Return);
  // Enter in txtInput2 moves on to txtInput, the order in which this request also lists its
  // answers. Leaving the box has rewritten "2,5" as "2.5", in the widget and in the state alike.
  EXPECT_EQ(form.focusWidget(), form.txtInput);
  EXPECT_EQ(form.txtInput2->text(), "2.5");
  EXPECT_EQ(form.State().txtInput2.text, "2.5");
  form.cmdOKMid->click();
  // The two boxes not typed in still hold 0 and are answered as 0.00.
  EXPECT_EQ(mailbox().lblTemp.Caption(), "2.50,0.00,0.00");
}

// The overlay editor's row that asks for the aircraft's size.
class OverlayRowCells final : public OverlayRow {
public:
  // In the initializer the name outside the parentheses is the member, the one inside the
  // parameter.
  explicit OverlayRowCells(std::map<int, std::string> cells) : cells(std::move(cells)) {}
  std::string Cell(int column) const override {
    // A column never set reads as empty text. find is used because operator[] would insert an
    // entry and cannot be called in a const method.
    const auto cell = cells.find(column);
    return cell == cells.end() ? std::string() : cell->second;
  }
  void SetCell(int column, const std::string& text) override { cells[column] = text; }
  std::map<int, std::string> cells;
};

TEST_F(MessageDialogWindowTest, TheSliderSizesTheAircraftOnTheRowThatAsked) {
  // Columns 2 and 3 hold the starting point, 10 and 20; the sizing writes its results to columns 4
  // and 5.
  OverlayRowCells row({{2, "10"}, {3, "20"}, {8, "727"}});
  const std::map<int, std::string> before = row.cells;
  shared().udtPlotSettings.dblCritXRight = 1000;
  shared().udtPlotSettings.dblCritYTop = 500;

  mailbox().lblTemp.SetCaption("18");
  frmMessage& form = MessageForm();
  form.UpdateMessage(&row);
  EXPECT_EQ(row.cells, before); // laying out moves no slider
  EXPECT_TRUE(form.sldMag->isVisibleTo(&form));
  // Goes through the slider's valueChanged as a user's drag would, and so writes to the row at
  // once, before any button is pressed.
  form.sldMag->setValue(2000);
  EXPECT_EQ(form.lblMag->text(), "2.00");
  EXPECT_EQ(row.cells[4], "316.40"); // 10 + 2 x 153.2
  EXPECT_EQ(row.cells[5], "20.00");

  // With 90 typed the length moves to the other axis: column 4 falls back to 10.00 and column 5
  // becomes 20 + 2 x 153.2 = 326.40.
  responder_->Then({"frmMessage", "18", {{"txtInput2", "90"}}, "cmdOKMid"});
  ShowMessageModal();
  EXPECT_EQ(row.cells[4], "10.00");
  EXPECT_EQ(row.cells[5], "326.40");
  EXPECT_EQ(mailbox().lblTemp.Caption(), "18");

  // The row belonged to that request: the next one, asked without a row, leaves it alone.
  const std::map<int, std::string> answered = row.cells;
  form.UpdateMessage();
  form.sldMag->setValue(4000);
  // The scale is not linear: 2000 stood for 2.00, and 4000 stands for 5.00.
  EXPECT_EQ(form.lblMag->text(), "5.00");
  EXPECT_EQ(row.cells, answered);
}

TEST_F(MessageDialogWindowTest, LocatesTheConverterThroughAFileDialog) {
  shared().strAppPath = "/opt/sarovan";
  // Three answers in turn: cmdOK opens the file dialog on top, the file is chosen there, and
  // cmdOKMid then closes the message, which stayed open meanwhile.
  responder_->Then({"frmMessage", "27", {}, "cmdOK"})
      .Then({"FileDialog", "", {{"FileName", "/tools/lfcu/lfcu.exe"}}, "Open"})
      .Then({"frmMessage", "27", {}, "cmdOKMid"});
  Ask("27");
  EXPECT_EQ(shared().strConverterExe, "/tools/lfcu/lfcu.exe");
  EXPECT_EQ(mailbox().lblTemp.Caption(), "27");
  const auto& shown = responder_->Shown();
  // The message counts as one window although it was answered twice; both presses are collected in
  // its single entry.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].window, "FileDialog");
  EXPECT_EQ(shown[1].texts.at("FileName"), "lfcu.exe");
  // The search starts in the program's own folder, with the file name already filled in.
  EXPECT_EQ(shown[1].texts.at("Folder"), "/opt/sarovan");
  EXPECT_EQ(shown[0].pressed, (std::vector<std::string>{"cmdOK", "cmdOKMid"}));
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(MessageDialogWindowTest, ChoosesTheScatFolderFromTheFolderList) {
  const auto folder = std::filesystem::temp_directory_path() / "shell_scat_folder";
  std::filesystem::create_directories(folder);
  // Starts from another folder, so that the check can only pass if the choice is stored. The
  // choice travels from Dir1 into the dialog's state, and cmdFarLeftOK puts it into the shared
  // value.
  shared().strScatDir = "/";
  responder_->Then({"frmMessage", "8", {{"Dir1", folder.string()}}, "cmdFarLeftOK"});
  Ask("8");
  EXPECT_EQ(shared().strScatDir, folder.string());
  std::filesystem::remove_all(folder);
}

TEST_F(MessageDialogWindowTest, AClosedDialogStartsAgainFromItsLoadedState) {
  responder_->Then({"frmMessage", "12", {{"txtInput", "3"}}, "cmdOKMid"});
  Ask("12");
  const frmMessage& form = MessageForm();
  // These are the loaded captions and not those of request "12": the answer unloaded the dialog,
  // which also replaced the typed 3 and hid the box again.
  EXPECT_EQ(form.lblTitle->text(), "Message");
  EXPECT_EQ(form.lblmessage[1]->text(), "Please Wait");
  EXPECT_EQ(form.txtInput->text(), "Text1");
  EXPECT_FALSE(form.txtInput->isVisibleTo(&form));
}

} // namespace
} // namespace tessaly

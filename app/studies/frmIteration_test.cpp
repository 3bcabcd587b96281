// The Scatterer Iteration dialog through the panel's "More" button and its DU dialog through
// "Choose": the click rules and their bits, the boxes as the user leaves them, what OK commits
// and the next opening shows again, and what every other way out leaves alone.
#include <filesystem>
#include <fstream>

#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "common/file_resolver.h"
#include "common/locale_seam.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "navaid/frmFlightPlot.h"
#include "panel/panel_boxes.h"
#include "panel/panel_link.h"
#include "studies/frmIteration.h"

#include "platform/flex_grid.h"
#include "studies/frmLocArrayIt.h"
#include "studies/options_window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Hands a modal window to the test while it is shown, then lets the script answer it.
class ModalHand : public platform::ModalResponder {
public:
  // Installing hands back the responder that was active, which previous_ keeps so that the
  // destructor can put it back. The two callbacks are declared ahead of scripted_ and previous_,
  // so they are already constructed, and empty, when this object becomes reachable as the
  // responder.
  explicit ModalHand(platform::ScriptedResponder& scripted)
      : scripted_(scripted), previous_(platform::InstallModalResponder(this)) {}
  ~ModalHand() override { platform::InstallModalResponder(previous_); }
  // A copy would run the destructor's reinstall a second time and could unseat a responder that is
  // still in use.
  ModalHand(const ModalHand&) = delete;
  ModalHand& operator=(const ModalHand&) = delete;

  // Called with the window already visible and before the script presses anything, so a test can
  // check and fill the controls first. It stays set from one window to the next until the test
  // assigns nullptr.
  std::function<void(QWidget&)> on_modal;
  // Called once the script has answered, message boxes included. A test uses it to put a result in
  // place as if the window had produced it.
  std::function<void()> after_modal;

  void AnswerModal(QWidget& window) override {
    // Message boxes go straight to the script: a callback written for one dialog would otherwise
    // be handed the wrong window. Events are processed before and after the callback so that it
    // sees a laid-out window and its own changes have settled before the answer.
    if (on_modal && window.objectName() != "MsgBox") {
      window.show();
      QApplication::processEvents();
      on_modal(window);
      QApplication::processEvents();
    }
    scripted_.AnswerModal(window);
    if (after_modal)
      after_modal();
  }
  void ShownModeless(QWidget& window) override { scripted_.ShownModeless(window); }
  void Poll() override { scripted_.Poll(); }
  std::optional<std::string> AnswerFileDialog(const platform::FileDialogRequest& request) override {
    return scripted_.AnswerFileDialog(request);
  }

private:
  // Held by reference, so the scripted responder has to outlive this object.
  platform::ScriptedResponder& scripted_;
  platform::ModalResponder* previous_;
};

class IterationDialogTest : public testing::OptionsWindowTest {
protected:
  // Puts a ModalHand over the base fixture's responder_. Tests still queue their answers with
  // responder_->Then, and modal_ adds the two callbacks around them.
  void SetUp() override { modal_.emplace(*responder_); }
  // The order matters: the dialog closes and its events run while a responder is still there to
  // answer, then modal_ goes, since it refers to *responder_, and the base fixture is torn down
  // last.
  void TearDown() override {
    if (frmIteration* dialog = Dialog(); dialog && !leave_open_)
      dialog->close();
    QApplication::processEvents();
    modal_.reset();
    testing::OptionsWindowTest::TearDown();
  }

  // The search covers the whole tree under the main window and finds hidden dialogs too, so a null
  // result after OK or Cancel means that the dialog is really gone and not merely hidden.
  frmIteration* Dialog() const { return main_->findChild<frmIteration*>(); }
  // The panel's "More" button, as a user presses it.
  frmIteration& More() {
    // Goes through the real button, so a second call with the dialog open exercises bringing it to
    // the front. The returned reference ends with the dialog; after OK or Cancel a test has to
    // call this again.
    auto* more = main_->findChild<QPushButton*>("cmdMoreIt");
    EXPECT_NE(more, nullptr);
    more->click();
    QApplication::processEvents();
    frmIteration* dialog = Dialog();
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }
  void Click(frmIteration& dialog, int n) {
    // click() sends the signals of a user's click and does nothing on a disabled box, unlike
    // setChecked, which would change the box without running the click rules.
    dialog.chkIterate[static_cast<std::size_t>(n)]->click();
    QApplication::processEvents();
  }
  void Ok(frmIteration& dialog) {
    dialog.cmdOK->click();
    QApplication::processEvents();
  }
  // The focus event is sent straight to the box, so the leave rule runs without the test depending
  // on which window the desktop has made active.
  static void Leave(QLineEdit& box) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&box, &out);
    QApplication::processEvents();
  }
  static void Type(QLineEdit& box, const QString& text) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&box, &in);
    // setText goes past the key handling, which lets a test place text such as "1-2" in a box and
    // see what leaving it does. The rules for single keys are tested through Key instead.
    box.setText(text);
    Leave(box);
  }
  static void Key(QLineEdit& box, Qt::Key key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&box, &press);
    QApplication::processEvents();
  }
  static std::vector<int> CheckedBoxes(const frmIteration& dialog) {
    std::vector<int> checked;
    // Boxes are numbered from 1; element 0 of the array holds no box and must not be dereferenced.
    for (int n = 1; n <= 13; ++n)
      if (dialog.chkIterate[static_cast<std::size_t>(n)]->isChecked())
        checked.push_back(n);
    return checked;
  }
  static std::vector<int> EnabledBoxes(const frmIteration& dialog) {
    std::vector<int> enabled;
    for (int n = 1; n <= 13; ++n)
      if (dialog.chkIterate[static_cast<std::size_t>(n)]->isEnabled())
        enabled.push_back(n);
    return enabled;
  }
  std::optional<std::string> ScatList() const {
    return ReadWholeFile(folder_ / "scratch" / "ScatList.tmp");
  }
  bool MessageShown(const std::string& part) const {
    // Looks through all windows shown since the fixture began, not just the latest, so the text
    // searched for has to be one that no earlier step of the same test has produced.
    for (const platform::ShownWindow& shown : responder_->Shown())
      for (const auto& [name, text] : shown.texts)
        if (shown.window == "MsgBox" && text.find(part) != std::string::npos)
          return true;
    return false;
  }

  std::optional<ModalHand> modal_;
  bool leave_open_ = false; // the main window closes with the dialog still open
};

TEST_F(IterationDialogTest, SingleScatterersEndEveryOtherIteration) {
  OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
  IterSettings& settings = Shared().udtIterSettings;
  // Bit 1 of bytItParamMask belongs to box 1 and bit 32 of intScatRefBits to box 13. Both are set
  // before the dialog opens, so the test starts from a stored set-up rather than from clicks.
  settings.bytItParamMask = 1;
  settings.intScatRefBits = 32;
  settings.dblItFacXStart = -20;
  frmIteration& dialog = More();
  EXPECT_EQ(CheckedBoxes(dialog), (std::vector<int>{1, 13}));
  EXPECT_EQ(dialog.txtInData[1]->text(), "-20");
  EXPECT_TRUE(dialog.txtInData[1]->isEnabled());
  EXPECT_FALSE(dialog.chkIterate[13]->isEnabled()) << "the maximum range is a VOR quantity";

  Click(dialog, 9);
  EXPECT_EQ(CheckedBoxes(dialog), std::vector<int>{9});
  EXPECT_TRUE(dialog.lstScats->isEnabled());
  ASSERT_EQ(dialog.lstScats->count(), 2);
  EXPECT_EQ(dialog.lstScats->item(0)->text(), "aircraft");
  EXPECT_EQ(dialog.lstScats->item(1)->text(), "hangar");
  for (int index : {1, 2, 3})
    EXPECT_FALSE(dialog.txtInData[static_cast<std::size_t>(index)]->isEnabled());
  // The bits go at the click itself and not at OK, which is why the dialog needs to put them back
  // when it is left another way.
  EXPECT_EQ(settings.bytItParamMask & 1, 0);
  EXPECT_EQ(settings.intScatRefBits & 32, 0);

  // Two files chosen: one single-form line each, all four column groups on.
  dialog.lstScats->item(0)->setSelected(true);
  dialog.lstScats->item(1)->setSelected(true);
  Ok(dialog);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(ScatList(), "\"aircraft\",0,0,0,0\r\n\"hangar\",0,0,0,0\r\n");
  EXPECT_EQ(settings.bytItScatCount, 2);
  // The expected sum is 1 + 2 + 4 + 8 + 1024 = 1039: the four low bits are the column groups and
  // 1024 marks the stepping through single scatterers.
  EXPECT_EQ(settings.intItOptions & (1 | 2 | 4 | 8 | 1024), 1 | 2 | 4 | 8 | 1024);

  // Reopened: the same entries are chosen, and only box 9 is checked.
  frmIteration& again = More();
  EXPECT_EQ(CheckedBoxes(again), std::vector<int>{9});
  EXPECT_TRUE(again.lstScats->item(0)->isSelected());
  EXPECT_TRUE(again.lstScats->item(1)->isSelected());
}

TEST_F(IterationDialogTest, ClickRulesChangeOnlyTheirOwnBits) {
  OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
  IterSettings& settings = Shared().udtIterSettings;
  // 4096 is the DU amplitude bit and 15 the four column groups. Together with 64 in
  // intScatRefBits, the DU X position, they give the dialog stored DU iterations to show in box
  // 11.
  settings.intItOptions = 4096 | 15;
  settings.intScatRefBits = 64;
  frmIteration& dialog = More();
  // Taken after the dialog has opened, so that the comparisons below measure the clicks alone and
  // not what opening does to the settings.
  const int16_t options = settings.intItOptions;
  const int16_t ref_bits = settings.intScatRefBits;
  const uint8_t mask = settings.bytItParamMask;
  EXPECT_TRUE(dialog.chkIterate[11]->isChecked()) << "a DU amplitude iteration is shown";

  // Clicking box 10 on and off must come back to exactly the starting value: it owns bit 1024 and
  // may not disturb the DU bits or the parameter mask.
  Click(dialog, 10);
  EXPECT_EQ(settings.intItOptions, options | 1024);
  Click(dialog, 10);
  EXPECT_EQ(settings.intItOptions, options);
  EXPECT_EQ(settings.intScatRefBits, ref_bits);
  EXPECT_EQ(settings.bytItParamMask, mask);

  Click(dialog, 12);
  EXPECT_EQ(settings.intItOptions & 16384, 16384);
  Click(dialog, 12);
  EXPECT_EQ(settings.intItOptions & 16384, 0);

  // Facility Y while stepping through the table ends the stepping.
  Click(dialog, 10);
  Click(dialog, 2);
  EXPECT_EQ(CheckedBoxes(dialog), std::vector<int>{2}) << "box 10 cleared every other box";
  EXPECT_FALSE(dialog.lstScats->isEnabled());
  EXPECT_EQ(dialog.lstScats->count(), 2) << "refilled";
  EXPECT_EQ(settings.intItOptions & 1024, 0);
  // Unchecking a box disables its start, stop and increment. For the facility boxes 1 to 3 the
  // trio of box n starts at 3n - 2, so box 2 has 4, 5 and 6.
  Click(dialog, 2);
  for (int index : {4, 5, 6})
    EXPECT_FALSE(dialog.txtInData[static_cast<std::size_t>(index)]->isEnabled());
}

TEST_F(IterationDialogTest, ChangeWithATrackChecksTheDynamicScatterer) {
  OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
  frmIteration& dialog = More();
  const fs::path track = data_ / "taxi.ds";
  std::ofstream(track) << "1\r\n";
  // The editor is left without a track: nothing changes.
  responder_->Then({"frmDynamicScatterer", "", {}, ""});
  dialog.Command2->click();
  QApplication::processEvents();
  EXPECT_FALSE(dialog.chkIterate[12]->isChecked());
  // Stands in for a user choosing a track in the editor: the path appears in the shared state
  // while the modal window is being answered, and the dialog finds it there when the editor
  // returns.
  modal_->after_modal = [&] { Shared().strTrackFile = track.string(); };
  responder_->Then({"frmDynamicScatterer", "", {}, ""});
  dialog.Command2->click();
  QApplication::processEvents();
  EXPECT_TRUE(dialog.chkIterate[12]->isChecked());
  EXPECT_EQ(Shared().udtIterSettings.intItOptions & 16384, 16384);
  // The callback captures the local track by reference and must not be left in place once the test
  // returns, because closing the dialog in TearDown comes later.
  modal_->after_modal = nullptr;
}

TEST_F(IterationDialogTest, IncrementsAndNumbersAsTheBoxIsLeft) {
  OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
  frmIteration& dialog = More();
  Click(dialog, 5);
  struct Case {
    const char *start, *stop, *increment, *shown;
  };
  // A zero increment becomes 1, and the sign follows the direction of the range: 10 down to 2 with
  // 5 gives -5.00, and 0 up to 10 with -2.5 gives 2.50.
  constexpr Case kCases[] = {
      {"0", "10", "0", "1.00"},
      {"10", "0", "0", "-1.00"},
      {"10", "2", "5", "-5.00"},
      {"0", "10", "-2.5", "2.50"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.increment);
    // Start and stop are entered before the increment because the increment is corrected against
    // them at the moment its own box is left.
    Type(*dialog.txtInData[10], c.start);
    Type(*dialog.txtInData[11], c.stop);
    Type(*dialog.txtInData[12], c.increment);
    EXPECT_EQ(dialog.txtInData[12]->text(), c.shown);
  }
  EXPECT_EQ(dialog.txtInData[10]->text(), "0.00");

  // Letters other than F, M and N never reach a range box; F converts the text.
  dialog.txtInData[11]->setText("3");
  Key(*dialog.txtInData[11], Qt::Key_A, "a");
  EXPECT_EQ(dialog.txtInData[11]->text(), "3");
  // With distance unit 1 the F key reads the text as feet and converts to metres: 3 x 0.3048 =
  // 0.9144, shown as 0.914. The third decimal is still there because the box has not been left,
  // which is what brings the two-decimal format.
  Shared().udtRunSettings.bytDistUnits = 1;
  Key(*dialog.txtInData[11], Qt::Key_F, "f");
  EXPECT_EQ(dialog.txtInData[11]->text(), "0.914");
  Shared().udtRunSettings.bytDistUnits = 0;

  // A box without a number is named and keeps the focus; OK commits nothing.
  responder_->Then({"MsgBox", "", {}, "OK"});
  Type(*dialog.txtInData[10], "1-2");
  EXPECT_TRUE(MessageShown("\"1-2\" in \"Start :\" is not a number."));
  responder_->Then({"MsgBox", "", {}, "OK"});
  Ok(dialog);
  EXPECT_NE(Dialog(), nullptr);
  EXPECT_TRUE(MessageShown("of \"Iterate Scatterer X Location\" is not a number."));
  // The X scatterer box is checked in the dialog, yet the panel still shows it unchecked: one bad
  // number refuses the whole commit and not just its own range.
  EXPECT_FALSE(ThePanel().IterateChecked(0));

  {
    // The locale lasts to the end of this block. A point typed under it is still accepted as the
    // decimal separator and rewritten, so "2.5" becomes "2,50".
    const ScopedNumericLocale comma(ScopedNumericLocale::Comma());
    // The plan view redrawn after each box reads the panel's point numbers from before the
    // locale changed under the running program as numbers of either separator: no message.
    Type(*dialog.txtInData[10], "2.5");
    EXPECT_EQ(dialog.txtInData[10]->text(), "2,50");
    Type(*dialog.txtInData[11], "12,5");
    EXPECT_EQ(dialog.txtInData[11]->text(), "12,50");
  }
}

TEST_F(IterationDialogTest, OkHandsTheScattererRangesToThePanel) {
  OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
  frmIteration& dialog = More();
  Click(dialog, 6);
  // Box 6 has the trio 13 to 15. The scatterer boxes continue the facility numbering without a gap
  // although there is no trio for box 4, so for boxes 5 and 6 the first index is 3n - 5.
  Type(*dialog.txtInData[13], "-50");
  Type(*dialog.txtInData[14], "50");
  Type(*dialog.txtInData[15], "25");
  dialog.optItMethod[1]->click();
  Type(*dialog.txtInData[22], "10");
  Ok(dialog);
  EXPECT_TRUE(ThePanel().IterateChecked(1));
  EXPECT_EQ(ThePanel().FieldText(BoxAt(19)), "-50.00");
  EXPECT_EQ(ThePanel().FieldText(BoxAt(21)), "25.00");
  const IterSettings& settings = Shared().udtIterSettings;
  EXPECT_EQ(settings.bytItParamMask & 32, 32);
  // The method is held in two bits: neither for choice 0, 256 for choice 1 and 512 for choice 2.
  // Masking both makes the check fail if the bit of the previous method is left behind.
  EXPECT_EQ(settings.intItOptions & (256 | 512), 256);
  EXPECT_EQ(settings.dblItGridAngle, 10);

  frmIteration& again = More();
  EXPECT_TRUE(again.optItMethod[1]->isChecked());
  EXPECT_EQ(again.txtInData[13]->text(), "-50.00");
  EXPECT_EQ(again.txtInData[22]->text(), "10.00");
  again.optItMethod[2]->click();
  Click(again, 6);
  Ok(again);
  EXPECT_EQ(settings.intItOptions & (256 | 512), 512);
  EXPECT_FALSE(ThePanel().IterateChecked(1));
  EXPECT_EQ(ThePanel().FieldText(BoxAt(19)), "-50.00") << "an unchecked box keeps its texts";
  More().optItMethod[0]->click();
  Ok(*Dialog());
  EXPECT_EQ(settings.intItOptions & (256 | 512), 0);
}

TEST_F(IterationDialogTest, EveryOtherWayOutRestoresTheClickedBits) {
  OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
  IterSettings& settings = Shared().udtIterSettings;
  // A copy, where settings is a reference to the live values; it is what each way out is measured
  // against.
  const IterSettings before = settings;
  struct Way {
    const char* name;
    std::function<void(frmIteration&)> leave;
  };
  const Way ways[] = {
      {"Cancel", [](frmIteration& dialog) { dialog.cmdCancel->click(); }},
      {"Esc",
       [](frmIteration& dialog) {
         QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(&dialog, &esc);
       }},
      {"close box", [](frmIteration& dialog) { dialog.close(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    frmIteration& dialog = More();
    // These clicks write into the shared settings at once, so there is something to undo by the
    // time the dialog is left. The loop opens a new dialog for each way, and a bit left over from
    // one would show up in the next comparison too.
    Click(dialog, 1);
    Click(dialog, 12);
    Click(dialog, 10);
    dialog.optItMethod[2]->click();
    way.leave(dialog);
    QApplication::processEvents();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(settings.bytItParamMask, before.bytItParamMask);
    EXPECT_EQ(settings.intItOptions, before.intItOptions);
    EXPECT_EQ(settings.intScatRefBits, before.intScatRefBits);
  }
}

TEST_F(IterationDialogTest, VorUsesTheScattererBoxesAndTheMaximumRange) {
  OpenExample("vor_turbine.dat", "VORTEST.dat");
  frmIteration& dialog = More();
  // Nearly the reverse of the localizer: the facility boxes, DU parameters and dynamic scatterer
  // are out of use, while the maximum range, disabled for a localizer, can be chosen.
  EXPECT_EQ(EnabledBoxes(dialog), (std::vector<int>{5, 6, 7, 8, 9, 10, 13}));
  EXPECT_FALSE(dialog.Command1->isEnabled());
  EXPECT_FALSE(dialog.grdCust->isEnabled());
  EXPECT_FALSE(dialog.optItMethod[1]->isEnabled());
  Click(dialog, 13);
  EXPECT_TRUE(dialog.txtInData[37]->isEnabled());
  Type(*dialog.txtInData[38], "5000");
  Ok(dialog);
  const IterSettings& settings = Shared().udtIterSettings;
  // This 32 is box 13 in intScatRefBits. The same value in bytItParamMask stands for box 6, so the
  // two fields must not be mixed up.
  EXPECT_EQ(settings.intScatRefBits & 32, 32);
  EXPECT_EQ(settings.dblItMaxRangeStop, 5000);
}

TEST_F(IterationDialogTest, ChooseShowsTheDuDialog) {
  OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
  IterSettings& settings = Shared().udtIterSettings;
  settings.intScatRefBits = 64;
  settings.dblItDUXStart = 0.1234;
  // 999999 in a start value marks a DU range that is not iterated. The DU dialog shows it as 0.00,
  // and OK writes it back for a range whose box is unchecked.
  settings.dblItDUAmpStart = 999999;
  frmIteration& dialog = More();
  EXPECT_TRUE(dialog.chkIterate[11]->isChecked()) << "an X position iteration is shown";

  // Runs for both visits below, the cancelled one and the accepted one. The second visit meets the
  // same opening checks, so anything the cancelled visit had kept would fail there. An ASSERT in
  // here ends this function and not the test.
  modal_->on_modal = [](QWidget& window) {
    auto* du = qobject_cast<frmLocArrayIt*>(&window);
    ASSERT_NE(du, nullptr);
    EXPECT_EQ(du->windowTitle(), "Scatterer Iteration");
    EXPECT_EQ(du->lblTitle->text(), "Iterate Localizer DU Parameters");
    ASSERT_EQ(du->lstElements->count(), 8);
    EXPECT_EQ(du->lstElements->item(7)->text(), "8R");
    ASSERT_EQ(du->lstPairs->count(), 4);
    EXPECT_EQ(du->lstPairs->item(3)->text(), "Pair 4");
    EXPECT_EQ(du->chkIterate[3]->text(), "Iterate X Position  (ft)");
    EXPECT_EQ(du->txtInData[6]->text(), "0.1234");
    EXPECT_EQ(du->txtInData[0]->text(), "0.00") << "a range not iterated shows 0";
    // All eight elements are checked and the second is taken out again, which leaves a gap in the
    // list and seven names to store.
    du->cmdAll[0]->click();
    du->lstElements->item(1)->setCheckState(Qt::Unchecked);
    du->chkIterate[1]->click();
    du->txtInData[0]->setText("10");
    du->txtInData[1]->setText("0");
    du->txtInData[2]->setText("2");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Enter corrects the increment as leaving the box does: the range runs down from 10 to 0, so 2
    // becomes -2.00.
    QApplication::sendEvent(du->txtInData[2], &enter);
    EXPECT_EQ(du->txtInData[2]->text(), "-2.00");
    // Leaving a DU position box keeps its four decimals. Rounding to two would turn 0.1234 into
    // 0.12 and change a stored position the user had only passed through.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(du->txtInData[6], &out);
    EXPECT_EQ(du->txtInData[6]->text(), "0.1234");
    const QImage shot = du->grab().toImage();
    EXPECT_EQ(shot.pixelColor(3, shot.height() - 3), QColor(66, 63, 122));
  };
  // Cancel first: the stored 999999 stays as it is.
  responder_->Then({"frmLocArrayIt", "", {}, "cmdCancel"});
  dialog.cmdIterateDU->click();
  QApplication::processEvents();
  EXPECT_EQ(settings.dblItDUAmpStart, 999999);
  EXPECT_EQ(settings.intItDUCount, 0);

  responder_->Then({"frmLocArrayIt", "", {}, "cmdOK"});
  dialog.cmdIterateDU->click();
  QApplication::processEvents();
  // Cleared before the next visit, because the amplitude is now stored as 10 and the callback's
  // check for 0.00 would no longer hold.
  modal_->on_modal = nullptr;
  EXPECT_TRUE(dialog.chkIterate[11]->isChecked());
  EXPECT_EQ(settings.intItDUCount, 7);
  EXPECT_EQ(settings.strItDUNames[1].Trimmed(), "1L");
  // The names are stored without gaps from index 1, so the third element follows the first
  // directly once the second is left out. Trimmed takes off the padding before the comparison.
  EXPECT_EQ(settings.strItDUNames[2].Trimmed(), "3L");
  // 4096 alone is expected: amplitude is iterated, and 2048, the choice of pairs over single
  // elements, stays off.
  EXPECT_EQ(settings.intItOptions & (2048 | 4096 | 8192), 4096);
  EXPECT_EQ(settings.dblItDUAmpStart, 10);
  EXPECT_EQ(settings.dblItDUAmpInc, -2);
  EXPECT_EQ(settings.dblItDUXStart, 0.1234);
  EXPECT_EQ(settings.dblItDUPhaseStart, 999999);

  // Nothing iterated any more: box 11 ends unchecked, even when the user checked it.
  Click(dialog, 11);
  Click(dialog, 11);
  responder_->Then(
      {"frmLocArrayIt", "", {{"chkIterate(1)", "0"}, {"chkIterate(3)", "0"}}, "cmdOK"});
  dialog.cmdIterateDU->click();
  QApplication::processEvents();
  EXPECT_FALSE(dialog.chkIterate[11]->isChecked());
  EXPECT_EQ(settings.dblItDUAmpStart, 999999);
  EXPECT_EQ(settings.intItOptions & 4096, 0);
}

TEST_F(IterationDialogTest, GlideSlopeShowsStoredPairsDisabled) {
  OpenExample("glideslope_powerline.dat", "GS.dat", {{"frmMessage", "25", {}, "cmdCancel"}});
  // A set-up by pairs is stored directly, because the glide slope's DU dialog shows that choice
  // disabled and it could not be made there by clicking.
  Shared().udtIterSettings.intItOptions = 2048;
  Shared().udtIterSettings.intItDUCount = 1;
  Shared().udtIterSettings.strItDUNames[1] = "P1";
  frmIteration& dialog = More();
  modal_->on_modal = [](QWidget& window) {
    auto* du = qobject_cast<frmLocArrayIt*>(&window);
    ASSERT_NE(du, nullptr);
    EXPECT_EQ(du->lblTitle->text(), "Iterate Glideslope DU Parameters");
    ASSERT_EQ(du->lstElements->count(), 3);
    EXPECT_EQ(du->lstElements->item(1)->text(), "2M");
    ASSERT_EQ(du->lstPairs->count(), 1);
    EXPECT_EQ(du->lstPairs->item(0)->checkState(), Qt::Checked);
    EXPECT_TRUE(du->optItMethod[1]->isChecked());
    EXPECT_FALSE(du->optItMethod[1]->isEnabled());
    EXPECT_TRUE(du->lstPairs->isEnabled()) << "the list of the shown method";
    EXPECT_FALSE(du->lstElements->isEnabled());
  };
  responder_->Then({"frmLocArrayIt", "", {}, "cmdCancel"});
  dialog.cmdIterateDU->click();
  QApplication::processEvents();
  modal_->on_modal = nullptr;
}

TEST_F(IterationDialogTest, TheDialogAsTheUserSeesIt) {
  OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
  frmIteration& dialog = More();
  EXPECT_EQ(dialog.windowTitle(), "Scatterer Iteration");
  // More brings the one dialog to the front instead of opening a second.
  More();
  EXPECT_EQ(main_->findChildren<frmIteration*>().size(), 1u);
  QApplication::processEvents();
  const QImage shot = dialog.grab().toImage();
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.pixelColor(3, 3), QColor(66, 63, 122));
  const QImage box = dialog.txtInData[22]->grab().toImage();
  // The middle of the box near its upper edge has the same colour as the dialog's corner, so this
  // box is drawn on the dialog's background and not on a plain white field.
  EXPECT_EQ(box.pixelColor(box.width() / 2, 3), QColor(66, 63, 122));

  // "Tutorial" shows the Bind/Cycle pages beside the dialog, and leaving closes them.
  dialog.cmdTutorial->click();
  QApplication::processEvents();
  auto* tutorial = dialog.findChild<frmFlightPlot*>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_TRUE(tutorial->isVisible());
  EXPECT_EQ(tutorial->bytTutorialKind, 2) << "the Bind/Cycle pages";
  // The tutorial is a child of the dialog and may be deleted with it. QPointer turns null in that
  // case, where the plain pointer would dangle, so the last check can accept either a deleted or a
  // hidden window.
  const QPointer<QWidget> watched(tutorial);
  dialog.cmdCancel->click();
  QApplication::processEvents();
  EXPECT_TRUE(watched.isNull() || !watched->isVisible());
}

TEST_F(IterationDialogTest, TheMainWindowClosesWithTheDialogOpen) {
  OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
  frmIteration& dialog = More();
  // Leaves a clicked bit uncommitted, so the dialog still has settings to restore while the main
  // window is going away. The test has no expectation of its own; it passes when the teardown runs
  // through.
  Click(dialog, 12);
  leave_open_ = true; // the fixture's close of the main window takes the dialog with it
}

// The case table as the user fills it: boxes, ranges, buttons and keys on the grid.
class CustomGridTest : public IterationDialogTest {
protected:
  frmIteration& Custom(std::initializer_list<int> boxes) {
    OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
    frmIteration& dialog = More();
    // Under "Custom" the columns follow the boxes checked when the method is chosen.
    for (int n : boxes)
      Click(dialog, n);
    dialog.optItMethod[2]->click();
    QApplication::processEvents();
    return dialog;
  }
  // first is the index of the start box, with stop and step in the next two. The step is typed
  // last so that its sign is corrected against the new range and not the previous one.
  static void Range(frmIteration& dialog, int first, const char* start, const char* stop,
                    const char* step) {
    Type(*dialog.txtInData[static_cast<std::size_t>(first)], start);
    Type(*dialog.txtInData[static_cast<std::size_t>(first + 1)], stop);
    Type(*dialog.txtInData[static_cast<std::size_t>(first + 2)], step);
  }
  // Both ends are included. Callers ask for one row more than they expect to be filled and look
  // for "" there, which shows that a fill stopped where it should.
  static std::vector<std::string> Column(const frmIteration& dialog, int col, int first, int last) {
    std::vector<std::string> values;
    for (int row = first; row <= last; ++row)
      values.push_back(dialog.grdCust->TextMatrix(row, col));
    return values;
  }
  static void Press(QWidget& widget, Qt::Key key, const QString& text = {},
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &press);
    QApplication::processEvents();
  }
  // Types into the cell: the first key on the grid opens the entry box, the rest and Enter
  // go to the box, as the focus does for the user.
  static void TypeCell(frmIteration& dialog, int row, int col, const QString& text) {
    dialog.grdCust->SetCurrentCell(row, col);
    dialog.grdCust->setFocus();
    // The character travels in the event's text while the key code is unknown, so this one helper
    // can open the entry box with a digit, a sign or a letter.
    Press(*dialog.grdCust, Qt::Key_unknown, text.left(1));
    for (const QChar c : text.mid(1))
      dialog.txtData->setText(dialog.txtData->text() + c);
    Press(*dialog.txtData, Qt::Key_Return);
  }
  std::string Headers(const frmIteration& dialog) const {
    // Each of the seven columns adds its header and a bar, used or not: two headers give
    // "XFac|AScat|" and five more bars.
    std::string headers;
    for (int col = 1; col <= 7; ++col)
      headers += dialog.grdCust->TextMatrix(0, col) + "|";
    return headers;
  }
};

TEST_F(CustomGridTest, HeadersFollowTheBoxesWithFillButtonsOnlyOutsideOpen) {
  frmIteration& dialog = Custom({2, 3, 7});
  QApplication::processEvents();
  EXPECT_EQ(Headers(dialog), "YFac|ZRot|ZScat|||||");
  EXPECT_EQ(dialog.grdCust->TextMatrix(99, 0), "99");
  EXPECT_EQ(dialog.grdCust->TextMatrix(100, 0), "");
  // Row 0 holds the headers, so 10000 rows leave 9999 for cases; that is the limit named when a
  // fill asks for too many.
  EXPECT_EQ(dialog.grdCust->Rows(), 10000);
  std::vector<bool> shown;
  for (QPushButton* fill : dialog.cmdFill)
    shown.push_back(fill->isVisible());
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false, false, false}));
  EXPECT_TRUE(dialog.grdCust->isEnabled());
  EXPECT_EQ(dialog.lstBindX->count(), 7);
  EXPECT_EQ(dialog.lstBindX->item(2)->text(), "RFac");
  dialog.optItMethod[0]->click();
  QApplication::processEvents();
  for (QPushButton* fill : dialog.cmdFill)
    EXPECT_FALSE(fill->isVisible());
  EXPECT_FALSE(dialog.grdCust->isEnabled());
  EXPECT_FALSE(dialog.grab().toImage().isNull());
}

TEST_F(CustomGridTest, FillBindAndCycleThroughTheirButtons) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  using V = std::vector<std::string>;
  frmIteration& dialog = Custom({1, 3, 6});
  // "Fill" on the "ZRot" column takes the rotation's boxes 7 to 9.
  Range(dialog, 7, "0", "100", "25");
  // Grid columns count from 1 and the Fill buttons from 0, so the button over column 2 is
  // cmdFill[1].
  dialog.grdCust->SetCurrentCell(1, 2);
  dialog.cmdFill[1]->click();
  QApplication::processEvents();
  // From 0 to 100 in steps of 25 is five values with both ends included, and row 6 stays empty.
  EXPECT_EQ(Column(dialog, 2, 1, 6), (V{"0.00", "25.00", "50.00", "75.00", "100.00", ""}));

  Range(dialog, 1, "0", "100", "25");
  Range(dialog, 13, "50", "150", "25");
  for (const auto& [row, value] : {std::pair{1, "0"}, {2, "25"}, {3, "100"}})
    dialog.grdCust->SetTextMatrix(row, 1, value);
  // The bind lists follow the table's order of seven parameters, which has no entry for box 4:
  // item 0 is box 1 and item 4 is box 6. The choice stays selected and serves the Cycle step below
  // as well.
  dialog.lstBindX->item(0)->setSelected(true);
  dialog.lstBindY->item(4)->setSelected(true);
  dialog.cmdBind->click();
  QApplication::processEvents();
  // Each value keeps its relative place in the other range: 25 is a quarter of the way from 0 to
  // 100, so its partner is 50 + 25 = 75, and 100 gives 150. Rows without an X value get nothing.
  EXPECT_EQ(Column(dialog, 3, 1, 4), (V{"50.00", "75.00", "150.00", ""}));

  Range(dialog, 1, "1", "3", "1");
  Range(dialog, 13, "1", "4", "1");
  dialog.cmdCycle->click();
  QApplication::processEvents();
  // Cycle writes each combination, 3 x 4 = 12 rows: the first parameter is held while the second
  // runs through its four values, then steps on. Row 13 stays empty.
  EXPECT_EQ(Column(dialog, 1, 1, 13), (V{"1.00", "1.00", "1.00", "1.00", "2.00", "2.00", "2.00",
                                         "2.00", "3.00", "3.00", "3.00", "3.00", ""}));
  EXPECT_EQ(Column(dialog, 3, 9, 13), (V{"1.00", "2.00", "3.00", "4.00", ""}));

  // A fill that needs more rows than the grid has says so and leaves the column.
  responder_->Then({"MsgBox", "", {}, "OK"});
  Range(dialog, 1, "1", "100000", "1");
  dialog.grdCust->SetCurrentCell(1, 1);
  dialog.cmdFill[0]->click();
  QApplication::processEvents();
  EXPECT_TRUE(MessageShown("9999"));
  EXPECT_EQ(dialog.grdCust->TextMatrix(1, 1), "1.00");
}

TEST_F(CustomGridTest, TypedCellsAndRowKeys) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  // All seven parameters are checked so that the grid uses its full width and the move from the
  // last column can be tested.
  frmIteration& dialog = Custom({1, 2, 3, 5, 6, 7, 8});
  // An entry is worked out as an expression before it is stored, and Enter moves the current cell
  // one column to the right.
  TypeCell(dialog, 1, 1, "2*3");
  EXPECT_EQ(std::stod(dialog.grdCust->TextMatrix(1, 1)), 6.0);
  EXPECT_EQ(dialog.grdCust->Row(), 1);
  EXPECT_EQ(dialog.grdCust->Col(), 2);
  EXPECT_FALSE(dialog.txtData->isVisible());

  Shared().udtRunSettings.bytDistUnits = 0;
  TypeCell(dialog, 1, 2, "10m");
  // The unit is feet here, so the suffix m converts: 10 / 0.3048 = 32.808.
  EXPECT_NEAR(std::stod(dialog.grdCust->TextMatrix(1, 2)), 32.808, 0.001);
  EXPECT_EQ(dialog.grdCust->Col(), 3);

  TypeCell(dialog, 5, 7, "4");
  // Enter in column 7 goes on to the first column of the next row, from row 5 to row 6.
  EXPECT_EQ(dialog.grdCust->Row(), 6);
  EXPECT_EQ(dialog.grdCust->Col(), 1);

  // Esc keeps the cell's old text.
  dialog.grdCust->SetCurrentCell(1, 1);
  Press(*dialog.grdCust, Qt::Key_9, "9");
  Press(*dialog.txtData, Qt::Key_Escape);
  EXPECT_EQ(std::stod(dialog.grdCust->TextMatrix(1, 1)), 6.0);

  for (int row = 1; row <= 6; ++row)
    dialog.grdCust->SetTextMatrix(row, 1, std::to_string(row));
  dialog.grdCust->SetCurrentCell(3, 1);
  Press(*dialog.grdCust, Qt::Key_Insert);
  EXPECT_EQ(Column(dialog, 1, 1, 8),
            (std::vector<std::string>{"1", "2", "", "3", "4", "5", "6", ""}));
  // The inserted blank row is still the current one, so Shift+Delete removes it and the rows below
  // move up to where they were.
  Press(*dialog.grdCust, Qt::Key_Delete, {}, Qt::ShiftModifier);
  EXPECT_EQ(Column(dialog, 1, 1, 7), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", ""}));
}

TEST_F(CustomGridTest, SavedFilesLoadBackUnderTheirHeaders) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  frmIteration& dialog = Custom({1, 8});
  Shared().udtRunSettings.bytDistUnits = 1;
  Shared().udtRunSettings.dblFeetPerUnit = 3.280839895;
  dialog.grdCust->SetTextMatrix(1, 1, "10.00");
  dialog.grdCust->SetTextMatrix(1, 2, "10.00");
  const fs::path file = data_ / "fence.sci";
  responder_->Then({"FileDialog", "", {{"FileName", file.string()}}, "OK"});
  dialog.cmdSave->click();
  QApplication::processEvents();
  // Files hold distances in feet whatever unit is shown: 10.00 m is written as 32.81, while the
  // angle in the second column stays 10.00. Loading divides the distance again, so the grid
  // returns to 10.00.
  EXPECT_EQ(ReadWholeFile(file), std::optional<std::string>("XFac,AScat\r\n32.81,10.00\r\n"));

  responder_->Then({"MsgBox", "", {}, "Yes"});
  dialog.cmdClear->click();
  QApplication::processEvents();
  EXPECT_EQ(dialog.grdCust->TextMatrix(1, 1), "");
  responder_->Then({"FileDialog", "", {{"FileName", file.string()}}, "OK"});
  dialog.cmdLoad->click();
  QApplication::processEvents();
  EXPECT_EQ(Headers(dialog), "XFac|AScat||||||");
  EXPECT_EQ(dialog.grdCust->TextMatrix(1, 1), "10.00");
  EXPECT_EQ(dialog.grdCust->TextMatrix(1, 2), "10.00");

  // Columns in another order land under their own headers; "ZRot" checks the rotation.
  const fs::path turned = data_ / "turned.sci";
  // Written in binary mode so that the line ends reach the file exactly as given.
  std::ofstream(turned, std::ios::binary) << "AScat,ZRot\r\n30.00,32.81\r\n";
  responder_->Then({"FileDialog", "", {{"FileName", turned.string()}}, "OK"});
  dialog.cmdLoad->click();
  QApplication::processEvents();
  // The loaded headers decide which boxes are checked: box 1 goes off and box 3 comes on, and the
  // columns take the table's order, not the file's. The ZRot value is converted as a distance,
  // 32.81 ft to 10.00 m.
  EXPECT_EQ(CheckedBoxes(dialog), (std::vector<int>{3, 8}));
  EXPECT_EQ(Headers(dialog), "ZRot|AScat||||||");
  EXPECT_EQ(dialog.grdCust->TextMatrix(1, 1), "10.00");
  EXPECT_EQ(dialog.grdCust->TextMatrix(1, 2), "30.00");
  // The unit is shared state and is put back so that metres do not carry over into later use of
  // it.
  Shared().udtRunSettings.bytDistUnits = 0;
  Shared().udtRunSettings.dblFeetPerUnit = 1;
}

TEST_F(CustomGridTest, ACommaLocaleSavesAndLoadsTheSameGrid) {
  frmIteration& dialog = Custom({2, 7});
  const ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  dialog.grdCust->SetTextMatrix(1, 1, "12,50");
  dialog.grdCust->SetTextMatrix(1, 2, "-3,25");
  const fs::path file = data_ / "comma.sci";
  responder_->Then({"FileDialog", "", {{"FileName", file.string()}}, "OK"});
  dialog.cmdSave->click();
  QApplication::processEvents();
  // The file uses points in any locale, because the comma separates its columns: 12,50 and -3,25
  // written as shown would read back as four values instead of two.
  EXPECT_EQ(ReadWholeFile(file), std::optional<std::string>("YFac,ZScat\r\n12.50,-3.25\r\n"));
  responder_->Then({"FileDialog", "", {{"FileName", file.string()}}, "OK"});
  dialog.cmdLoad->click();
  QApplication::processEvents();
  EXPECT_EQ(Headers(dialog), "YFac|ZScat||||||");
  EXPECT_EQ(dialog.grdCust->TextMatrix(1, 1), "12,50");
  EXPECT_EQ(dialog.grdCust->TextMatrix(1, 2), "-3,25");
}

// "Iterate" writes the grid's rows; under "Open", which uses no grid, it cannot be pressed,
// so it never answers that the grid holds no case.
TEST_F(CustomGridTest, IterateIsForTheGridMethodsOnly) {
  frmIteration& dialog = Custom({5});
  EXPECT_TRUE(dialog.Command1->isEnabled());
  dialog.optItMethod[0]->click();
  EXPECT_FALSE(dialog.Command1->isEnabled());
  EXPECT_FALSE(dialog.Command1->toolTip().isEmpty());
  dialog.optItMethod[1]->click();
  EXPECT_TRUE(dialog.Command1->isEnabled());
  dialog.optItMethod[0]->click();
  Ok(dialog);
  QApplication::processEvents();
  // Opened again in the Open method, the button stays out of use.
  frmIteration& again = More();
  EXPECT_TRUE(again.optItMethod[0]->isChecked());
  // The button's state has to be set when the stored method is shown, not just when a method is
  // clicked.
  EXPECT_FALSE(again.Command1->isEnabled());
}

TEST_F(CustomGridTest, IterateWritesACaseFilePerRowAndTheListBesideTheStudy) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  frmIteration& dialog = Custom({1});
  for (const auto& [row, value] : {std::pair{1, "0.00"}, {2, "12.50"}, {3, "-20.00"}})
    dialog.grdCust->SetTextMatrix(row, 1, value);
  const fs::path study = data_ / "STUDY.dat";
  responder_->Then({"FileDialog", "", {{"FileName", study.string()}}, "OK"});
  dialog.Command1->click();
  QApplication::processEvents();
  const std::optional<std::vector<std::string>> list = ReadTextLines(data_ / "STUDY.itl");
  ASSERT_TRUE(list);
  // One heading line and one line for each of the three filled rows.
  ASSERT_EQ(list->size(), 4u);
  EXPECT_EQ(list->front().rfind("Filename", 0), 0u);
  for (int n = 1; n <= 3; ++n) {
    const std::string name = "STUDY_" + std::to_string(n) + ".dat";
    // The case files may lie beside the study or in the scratch folder; the test accepts either
    // place but requires the list beside the study.
    EXPECT_TRUE(fs::exists(data_ / name) || fs::exists(folder_ / "scratch" / name)) << name;
  }
  EXPECT_EQ(Shared().strCurrentDatFile, (data_ / "STUDY.itl").string());

  // A cell that is no number stops the study before anything is written and says where.
  fs::remove(data_ / "STUDY.itl");
  // Row 1 is still valid, so the absence of OTHER_1.dat below shows that the grid is checked as a
  // whole before the first case file is written.
  dialog.grdCust->SetTextMatrix(2, 1, "abc");
  responder_->Then({"FileDialog", "", {{"FileName", (data_ / "OTHER.dat").string()}}, "OK"});
  responder_->Then({"MsgBox", "", {}, "OK"});
  dialog.Command1->click();
  QApplication::processEvents();
  EXPECT_TRUE(MessageShown("row 2, column \"XFac\""));
  EXPECT_FALSE(fs::exists(data_ / "OTHER.itl"));
  EXPECT_FALSE(fs::exists(data_ / "OTHER_1.dat") ||
               fs::exists(folder_ / "scratch" / "OTHER_1.dat"));

  // An empty grid has no case: "Iterate" says so and what to do, and writes no list.
  for (int row = 1; row < dialog.grdCust->Rows(); ++row)
    dialog.grdCust->SetTextMatrix(row, 1, "");
  // The file name is asked for before the grid is looked at, so even an empty grid needs the file
  // answer queued ahead of the one for the message.
  responder_->Then({"FileDialog", "", {{"FileName", (data_ / "EMPTY.dat").string()}}, "OK"});
  responder_->Then({"MsgBox", "", {}, "OK"});
  dialog.Command1->click();
  QApplication::processEvents();
  EXPECT_TRUE(MessageShown("The custom grid holds no case"));
  EXPECT_TRUE(MessageShown("File > Save Iterative"));
  EXPECT_FALSE(fs::exists(data_ / "EMPTY.itl"));
}

} // namespace
} // namespace tessaly

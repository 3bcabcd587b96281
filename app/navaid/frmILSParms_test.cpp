/*
 * Exercises the three ILS flight dialogs through the keyboard and buttons, as a user would, and
 * compares the boxes with the shared run settings and scenario. The fixture sets up an approach in
 * feet; a test picks units, opens a dialog, types into boxes by index and ends with OK, View, F3
 * or Escape. The dialogs fill their boxes while being constructed, so values that should appear in
 * them must be stored before Open. Windows raised by a dialog are answered by replies queued
 * beforehand, and the fixture checks at the end that none is left over.
 */
#include <cstring>
#include <filesystem>
#include <memory>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/number_text.h"
#include "navaid/flight_editor_launcher.h"
#include "navaid/flight_preview_test_support.h"
#include "navaid/frmILS1Parms.h"
#include "navaid/frmILS2Parms.h"
#include "navaid/frmILS3Parms.h"
#include "navaid/navaid_test_support.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"

namespace tessaly {
namespace {

constexpr uint8_t kFeet = 0;
constexpr uint8_t kMetres = 1;
constexpr uint8_t kNauticalMiles = 2;
constexpr uint8_t kFeetPerSecond = 0;
constexpr uint8_t kKnots = 2;
constexpr uint8_t kKilometresPerHour = 3;
constexpr double kMetreFactor = 0.3048; // display units per foot

// Every text a shown window held, one after another.
std::string AllTexts(const platform::ShownWindow& shown) {
  // Each text ends with a line break, so a search that includes the break also proves where the
  // text ends.
  std::string all;
  for (const auto& [name, text] : shown.texts)
    all += text + "\n";
  return all;
}

class IlsFlightDialogTest : public testing::WindowTest {
protected:
  IlsFlightDialogTest() {
    ScenarioRecord& scenario = shared().udtScenario;
    scenario.NavaidType = kNavaidLocalizer;
    scenario.CourseArrayX = -11000;
    scenario.RunwayLength = 10000;
    scenario.RunwayWidth = 150;
    scenario.IlsPointCDistance = 1000;
    shared().udtRunSettings = testing::DefaultApproach();
    Units(kFeet, kFeetPerSecond);
  }
  ~IlsFlightDialogTest() override {
    // The dialog goes first, so that a problem raised while it is destroyed is still seen by the
    // two checks. A reply still pending means that an expected window never came up.
    dialog_.reset();
    EXPECT_TRUE(responder_->Problems().empty());
    EXPECT_EQ(responder_->Pending(), 0u);
  }

  void Units(uint8_t dist_units, uint8_t speed_units) {
    RunSettings& run = shared().udtRunSettings;
    run.bytDistUnits = dist_units;
    run.bytSpeedUnits = speed_units;
    // The two factors are reciprocals, feet per metre here and metres per foot below, and have to
    // change together. Units other than metres leave both at 1.
    run.dblFeetPerUnit = dist_units == kMetres ? 3.280839895013123 : 1;
    shared().udtScenario.LengthUnitFactor = dist_units == kMetres ? kMetreFactor : 1;
  }

  // Replaces the dialog held by the fixture, so a reference returned by an earlier call is dead
  // afterwards. The window is made active because the focus checks and the handling on leaving a
  // box depend on keyboard focus.
  template <class Dialog> Dialog& Open() {
    auto dialog = std::make_unique<Dialog>();
    Dialog& shown = *dialog;
    // The base pointer takes ownership, while the reference taken above keeps the concrete type
    // for the caller.
    dialog_ = std::move(dialog);
    dialog_->show();
    QApplication::setActiveWindow(dialog_.get());
    return shown;
  }

  QLineEdit* BoxAt(int index) { return dialog_->txtInData.at(static_cast<std::size_t>(index)); }
  std::string Box(int index) { return BoxAt(index)->text().toStdString(); }

  // Focuses the box (its text is selected) and types over it.
  void Type(int index, const QString& keys) {
    BoxAt(index)->setFocus();
    testing::TypeText(BoxAt(index), keys);
  }
  void Enter(int index) { testing::PressKey(BoxAt(index), Qt::Key_Return); }

  bool Closed() const { return !dialog_->isVisible(); }

  std::unique_ptr<IlsFlightDialog> dialog_;
};

TEST_F(IlsFlightDialogTest, ApproachFillsItsBoxesAndLabels) {
  // Set before Open, as the unit labels and the velocity hint are checked as the dialog first
  // shows them.
  Units(kMetres, kKnots);
  RunSettings& run = shared().udtRunSettings;
  run.sngVelocity = 140;
  run.dblFlightStart = 7407.86;
  frmILS3Parms& dialog = Open<frmILS3Parms>();
  EXPECT_EQ(dialog.windowTitle().toStdString(), "ILS 3 Parameters");
  EXPECT_EQ(dialog.lblTitle->text().toStdString(), "Flight Parameters - ILS 3 / Approach");
  // Stored values appear without conversion, so the intercept still reads 24304.0 under metres.
  // Point C is the exception: its 1000 ft become 1000 * 0.3048 = 304.8. The two altitudes stay in
  // feet.
  const char* texts[] = {"7407.86", "0.0",  "50.0", "0.00",  "3.00",
                         "24304.0", "55.0", "20.0", "140.0", "304.8"};
  const char* units[] = {"m", "m", "m", "deg", "deg", "m", "ft", "ft", "knots", "m"};
  for (int box = 0; box < 10; ++box) {
    EXPECT_EQ(Box(box), texts[box]) << box;
    EXPECT_EQ(dialog.lblUnit[static_cast<std::size_t>(box)]->text().toStdString(), units[box])
        << box;
  }
  // 140 knots * 0.51444 = 72.02 m/sec.
  EXPECT_EQ(dialog.lblVelocityAlt->text().toStdString(), "(72.02 m/sec)");
}

TEST_F(IlsFlightDialogTest, ApproachUnitLettersByKeys) {
  struct Case {
    uint8_t dist_units;
    uint8_t speed_units;
    int box;
    const char* keys;
    const char* ended;
  };
  // A unit letter converts into the unit of its box: 250 m are 820.21 ft and 400 km/h are 215.98
  // knots. Box 6 is in feet whatever the distance unit, so 30M gives 98.43 three times. In the
  // degree boxes 3 and 4 a letter changes nothing but still ends the entry.
  const Case cases[] = {
      {kFeet, kFeetPerSecond, 0, "250M", "820.21"},
      {kMetres, kFeetPerSecond, 0, "1000F", "304.8"},
      {kFeet, kFeetPerSecond, 6, "30M", "98.43"},
      {kMetres, kFeetPerSecond, 6, "30M", "98.43"},
      {kNauticalMiles, kFeetPerSecond, 6, "30M", "98.43"},
      {kFeet, kFeetPerSecond, 0, "12K", "12.0"},
      {kFeet, kFeetPerSecond, 3, "3M", "3.0"},
      {kFeet, kFeetPerSecond, 4, "2.5N", "2.5"},
      {kFeet, kKnots, 8, "400K", "215.98"},
      {kFeet, kFeetPerSecond, 1, "1a+2", "12.0"}, // other characters are dropped
  };
  for (const Case& c : cases) {
    Units(c.dist_units, c.speed_units);
    Open<frmILS3Parms>();
    Type(c.box, c.keys);
    // A letter as the last key ends the entry by itself; after a digit Enter has to do it.
    if (c.keys[std::strlen(c.keys) - 1] >= '0' && c.keys[std::strlen(c.keys) - 1] <= '9')
      Enter(c.box);
    EXPECT_EQ(Box(c.box), c.ended) << c.keys << " in box " << c.box;
    EXPECT_TRUE(BoxAt(c.box + 1)->hasFocus()) << "the entry moves on from box " << c.box;
  }
  BoxAt(2)->setFocus();
  BoxAt(2)->clear();
  testing::TypeText(BoxAt(2), "M");
  EXPECT_EQ(Box(2), "0.0") << "a letter in an empty box gives 0";
}

TEST_F(IlsFlightDialogTest, ApproachMinimumAltitudeAndFocusAfterTheLastBox) {
  frmILS3Parms& dialog = Open<frmILS3Parms>();
  // The minimum altitude in box 7 may not exceed the threshold altitude in box 6. An entry of 60
  // over a threshold of 50 is cut to 50, raising the threshold leaves 50 alone, and lowering it to
  // 40 pulls the minimum down with it.
  Type(6, "50");
  Enter(6);
  Type(7, "60");
  Enter(7);
  EXPECT_EQ(Box(7), "50.0");
  Type(6, "60");
  Enter(6);
  Type(7, "50");
  Enter(7);
  EXPECT_EQ(Box(7), "50.0");
  Type(6, "40");
  Enter(6);
  EXPECT_EQ(Box(7), "40.0") << "the threshold entry checks the minimum too";
  Enter(9);
  EXPECT_TRUE(dialog.cmdOK->hasFocus());
  EXPECT_TRUE(dialog.isVisible()) << "Enter in the last box only moves to OK";
}

TEST_F(IlsFlightDialogTest, ApproachLeavingABoxInACommaLocale) {
  // The argument of emplace is evaluated before the old value is destroyed, so without this reset
  // the new locale would start while the old one is still held.
  locale_.reset();
  locale_.emplace(ScopedNumericLocale::Comma());
  Open<frmILS3Parms>();
  // Typed with a point but shown with a comma once the box is left.
  Type(1, "12.5");
  BoxAt(2)->setFocus();
  EXPECT_EQ(Box(1), "12,5");
  BoxAt(1)->setFocus();
  BoxAt(1)->clear();
  BoxAt(2)->setFocus();
  EXPECT_EQ(Box(1), "0") << "an empty box reads 0 once left";
}

TEST_F(IlsFlightDialogTest, ApproachVelocityHint) {
  frmILS3Parms& dialog = Open<frmILS3Parms>();
  Type(8, "200");
  // 200 ft/s * 0.3048 = 60.96 m/sec, already shown while the box still has the focus.
  EXPECT_EQ(dialog.lblVelocityAlt->text().toStdString(), "(60.96 m/sec)");
  // It shows under the velocity box, covered by no box (point C's box once lay over it).
  QApplication::processEvents();
  ASSERT_TRUE(dialog.lblVelocityAlt->isVisible());
  EXPECT_GE(dialog.lblVelocityAlt->y(), BoxAt(8)->geometry().bottom());
  for (QLineEdit* box : dialog.txtInData) {
    // Boxes the layout hides may keep a place in the window without covering anything, so they are
    // left out.
    if (box->isVisible()) {
      EXPECT_FALSE(box->geometry().intersects(dialog.lblVelocityAlt->geometry()))
          << box->objectName().toStdString();
    }
  }
  // The unit changes while the dialog is open, and the next keystroke already follows it: for km/h
  // the hint is empty.
  Units(kFeet, kKilometresPerHour);
  Type(8, "300");
  EXPECT_EQ(dialog.lblVelocityAlt->text().toStdString(), "");
}

TEST_F(IlsFlightDialogTest, ApproachPointCOnF3AndOnOk) {
  Units(kMetres, kFeetPerSecond);
  Open<frmILS3Parms>();
  responder_->Then({"frmFlightPlot", "", {}, ""});
  BoxAt(9)->setFocus();
  // Emptied but not left, the box counts as 1000 display units on F3: 1000 m are 3280.84 ft. After
  // it has been left it reads 0, and OK then stores 0.
  BoxAt(9)->clear();
  testing::PressKey(BoxAt(9), Qt::Key_F3);
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].window, "frmFlightPlot");
  EXPECT_NEAR(shared().udtScenario.IlsPointCDistance, 3280.84, 0.005);

  Type(9, "");
  dialog_->cmdOK->click();
  EXPECT_EQ(shared().udtScenario.IlsPointCDistance, 0) << "the box read 0 once left";
  EXPECT_TRUE(Closed());
}

TEST_F(IlsFlightDialogTest, ApproachF3PreviewsWhatWasJustTyped) {
  Open<frmILS3Parms>();
  Type(0, "30000");
  // Box 4 still has the focus when F3 is pressed, so the preview has to store an entry that was
  // never ended.
  Type(4, "2.5");
  double start_shown = 0;
  responder_->Then({"frmFlightPlot", "", {}, ""});
  testing::PressKey(BoxAt(4), Qt::Key_F3);
  start_shown = shared().udtRunSettings.dblFlightStart;
  EXPECT_EQ(start_shown, 30000);
  EXPECT_EQ(shared().udtRunSettings.dblFlightElevation, 2.5);
}

TEST_F(IlsFlightDialogTest, ApproachViewThenCancelKeepsTheStoredValues) {
  frmILS3Parms& dialog = Open<frmILS3Parms>();
  Type(2, "25");
  responder_->Then({"frmFlightPlot", "", {}, ""});
  // View stores the boxes before it opens the plot, so 25 is already in the settings. Escape drops
  // only the later 75 and does not bring back the original 50.
  dialog.cmdView->click();
  Type(2, "75");
  testing::PressKey(BoxAt(2), Qt::Key_Escape);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(shared().udtRunSettings.dblFlightLinearStep, 25);
}

TEST_F(IlsFlightDialogTest, TextThatIsNoNumberIsNamedAndNothingIsStored) {
  frmILS3Parms& dialog = Open<frmILS3Parms>();
  // Box 0 holds a valid number, yet it must not be stored while other boxes are bad: the start
  // stays at 24304. Both bad boxes are named in one message.
  Type(0, "1000");
  Type(2, "1/2");
  Type(5, "-");
  responder_->Then({"MsgBox", "", {}, "OK"});
  dialog.cmdOK->click();
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_NE(AllTexts(responder_->Shown()[0]).find("Linear Increment, Range at Intercept"),
            std::string::npos);
  EXPECT_FALSE(Closed());
  EXPECT_EQ(shared().udtRunSettings.dblFlightStart, 24304);

  responder_->Then({"MsgBox", "", {}, "OK"});
  // A preview would have added a third window to the count.
  testing::PressKey(BoxAt(0), Qt::Key_F3);
  EXPECT_EQ(responder_->Shown().size(), 2u) << "no preview of values not stored";
}

TEST_F(IlsFlightDialogTest, LevelRunPointLimit) {
  struct Case {
    uint8_t dist_units;
    const char* start;
    const char* step;
    bool closes;
  };
  // From 1 to 3 degrees at 1000 ft the ground distance is 57290 - 19081 = 38209 ft. Steps of 50 ft
  // make about 764 of them, within the limit of 999, while steps of 30 ft make about 1274.
  const Case cases[] = {
      {kFeet, "1", "50", true},      // 765 points
      {kFeet, "1", "30", false},     // 1275
      {kMetres, "1", "15.24", true}, // 50 ft
      {kFeet, "0", "30", true},      // one point
      {kFeet, "180", "50", false},   // beyond any count
  };
  for (const Case& c : cases) {
    Units(c.dist_units, kFeetPerSecond);
    frmILS2Parms& dialog = Open<frmILS2Parms>();
    Type(0, c.start);
    Type(1, "3");
    Type(2, c.step);
    Type(4, "1000");
    // Queued for refused cases alone, since an unused reply would fail the check in the fixture's
    // destructor.
    if (!c.closes)
      responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
    dialog.cmdOK->click();
    EXPECT_EQ(Closed(), c.closes) << c.start << " " << c.step;
    // cmdOK_Click stores the boxes first because the point count is taken from the shared
    // settings.
    EXPECT_EQ(shared().udtRunSettings.dblFlightAltitude, 1000) << "stored even when refused";
    if (!c.closes) {
      EXPECT_NE(AllTexts(responder_->Shown().back()).find("Error: Flight Points > 999\n"),
                std::string::npos)
          << c.start << " " << c.step;
    }
  }
}

TEST_F(IlsFlightDialogTest, LevelRunAndOrbitBoxes) {
  frmILS2Parms& level = Open<frmILS2Parms>();
  EXPECT_EQ(level.windowTitle().toStdString(), "ILS 2 Parameters");
  EXPECT_EQ(level.lblTitle->text().toStdString(), "Flight Parameters - ILS 2 / Level Run");
  // Changed with the dialog open, because the letter conversion reads the unit at the keystroke.
  // The altitude box stays in feet: 500 * 3.28084 = 1640.42.
  Units(kMetres, kFeetPerSecond);
  Type(4, "500M");
  EXPECT_EQ(Box(4), "1640.42");
  Type(2, "12.5");
  // Moving the focus away is what brings the text to two decimals.
  BoxAt(3)->setFocus();
  EXPECT_EQ(Box(2), "12.50");

  frmILS1Parms& orbit = Open<frmILS1Parms>();
  EXPECT_EQ(orbit.windowTitle().toStdString(), "ILS 1 Parameters");
  EXPECT_EQ(orbit.lblTitle->text().toStdString(), "Flight Parameters - ILS 1 / Slice");
  Type(4, "500M");
  EXPECT_EQ(Box(4), "1640.42");
  Type(3, "12.5");
  BoxAt(4)->setFocus();
  EXPECT_EQ(Box(3), "12.50");
}

// The level run's picture stands left of its boxes and shows the track in yellow and the
// array in light red on the window as the user sees it; the orbit dialog has none.
TEST_F(IlsFlightDialogTest, LevelRunShowsItsPictureLeftOfTheBoxes) {
  frmILS2Parms& level = Open<frmILS2Parms>();
  // Lets the layout settle, as the positions compared below are taken from it.
  QCoreApplication::processEvents();
  ASSERT_NE(level.Image1, nullptr);
  EXPECT_TRUE(level.Image1->isVisible());
  const QRect picture = level.Image1->geometry();
  EXPECT_LT(picture.right(), BoxAt(0)->geometry().left());
  // The whole dialog is grabbed, so the picture's position within it serves directly as pixel
  // coordinates. The exact colours are found despite the smoothed edges because the lines are 3
  // pixels thick and keep their full colour inside.
  const QImage shown = level.grab().toImage();
  const auto colour_in_picture = [&](const QColor& colour) {
    for (int y = picture.top(); y <= picture.bottom(); ++y)
      for (int x = picture.left(); x <= picture.right(); ++x)
        if (shown.pixelColor(x, y) == colour)
          return true;
    return false;
  };
  EXPECT_TRUE(colour_in_picture(QColor(255, 255, 0))) << "the track";
  EXPECT_TRUE(colour_in_picture(QColor(255, 128, 128))) << "the array";
  EXPECT_EQ(Open<frmILS1Parms>().findChild<QLabel*>("Image1"), nullptr);
}

TEST_F(IlsFlightDialogTest, LevelRunAndOrbitPreviewWhatWasJustTyped) {
  Open<frmILS2Parms>();
  Type(4, "1500");
  responder_->Then({"frmFlightPlot", "", {}, ""});
  // The entry was not ended, so this shows that F3 stores the focused box here as in the approach.
  testing::PressKey(BoxAt(4), Qt::Key_F3);
  EXPECT_EQ(shared().udtRunSettings.dblFlightAltitude, 1500);

  Open<frmILS1Parms>();
  Type(3, "9000");
  responder_->Then({"frmFlightPlot", "", {}, ""});
  testing::PressKey(BoxAt(3), Qt::Key_F3);
  EXPECT_EQ(shared().udtRunSettings.dblFlightRange, 9000);
  ASSERT_EQ(responder_->Shown().size(), 2u);
  EXPECT_EQ(responder_->Shown()[1].window, "frmFlightPlot");
}

TEST_F(IlsFlightDialogTest, OrbitAzimuthsAndLetters) {
  Units(kFeet, kFeetPerSecond);
  // The entry ends with the azimuth clamped ("#####0.0#"); leaving the box shows two places.
  const std::pair<const char*, double> azimuths[] = {
      {"300", 269.9}, {"270", 269.9}, {"269.8", 269.8}, {"-95", -89.9}};
  for (const auto& [typed, clamped] : azimuths) {
    frmILS1Parms& orbit = Open<frmILS1Parms>();
    Type(0, typed);
    // Enter applies the clamp; typing into box 1 then takes the focus from box 0, and leaving it
    // gives 269.90 for an entry of 300.
    Enter(0);
    Type(1, typed);
    Enter(1);
    EXPECT_EQ(Box(0), FormatWithPattern(clamped, "####0.00")) << typed;
    orbit.cmdOK->click();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(shared().udtRunSettings.dblFlightStart, clamped) << typed;
    EXPECT_EQ(shared().udtRunSettings.dblFlightStop, clamped) << typed;
  }
  Open<frmILS1Parms>();
  // Unlike in the approach, K does not end the entry here: the text stays as typed and the focus
  // does not move.
  for (int box : {0, 2, 3, 4}) {
    Type(box, "12K");
    EXPECT_EQ(Box(box), "12") << "K does nothing in box " << box;
    EXPECT_TRUE(BoxAt(box)->hasFocus());
  }
  // 100 knots * 1.6878 = 168.78 ft/s.
  Type(5, "100N");
  EXPECT_EQ(Box(5), "168.78") << "knots into ft/s";
}

TEST_F(IlsFlightDialogTest, FlightLauncherShowsTheDialogOfTheRunType) {
  const auto folder = testing::FreshProgramFolder("ils_flight_launcher");
  std::unique_ptr<QMainWindow> main = testing::MakeMainWindow(folder);
  // The run types count against the dialog names: type 1 opens ILS 3 and type 3 opens ILS 1.
  const std::pair<uint8_t, const char*> dialogs[] = {
      {1, "frmILS3Parms"}, {2, "frmILS2Parms"}, {3, "frmILS1Parms"}};
  for (const auto& [run_type, name] : dialogs) {
    shared().udtRunSettings.bytRunType = run_type;
    responder_->Then({name, "", {}, "cmdCancel"});
    EditFlightParams();
    EXPECT_EQ(responder_->Shown().back().window, name);
  }
  std::filesystem::remove_all(folder);
}

} // namespace
} // namespace tessaly

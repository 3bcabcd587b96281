/*
 * Drives the facility lookup from the main window's menu, with a local fixture server in place of
 * the web services and a scripted user who answers the windows that come up. A test first sets the
 * server's pages and queues the user's answers, then OpenLookup triggers the menu entry and the
 * test's callback works inside the open window. Labels, buttons and search state are checked in
 * the callback; messages, requests, scratch files and the shared scenario record are checked after
 * the window has closed. The scenario record and the page time-out live outside the fixture, so
 * tests compare the record with a copy taken beforehand, and the destructor puts the time-out
 * back.
 */
#include "tools/navdex/frmNavdexData.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/web_browser.h"
#include "services/interface_slot_test_support.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"
#include "tools/navdex/frmChooseNavaid.h"
#include "tools/navdex/navdex_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Holds the program folder, the server, the scripted user and a main window for one test. The
// folder and its ini file must be ready before the main window is made from them.
class NavdexWindowTest : public testing::WindowTest {
protected:
  NavdexWindowTest() {
    platform::InstallPlatformHooks();
    // The inherited responder goes before the LookupUser is made, so that one party alone answers
    // the windows.
    responder_.reset();
    user_.emplace();
    shared().strAppPath = folder_.Path().string();
    // Both host lines name the fixture server, so data sheet queries and fix queries alike arrive
    // in server_.requested.
    folder_.Write("Other.ini",
                  "\"\"\r\n\"\"\r\n\"" + server_.Host() + "\"\r\n\"" + server_.Host() + "\"\r\n");
    main_ = testing::MakeMainWindow(folder_.Path());
  }
  ~NavdexWindowTest() override {
    // One test shortens this program-wide time-out to 300 ms; without the reset, later tests would
    // wait only that long for their pages.
    SetNavdexPageTimeout(std::chrono::seconds(30));
    // The main window goes first, while the user who answers its windows still exists.
    main_.reset();
    user_.reset();
  }

  // Parameters > "Get Info From Navdex", with the user doing `at_lookup` in the window.
  void OpenLookup(std::function<void(frmNavdexData&)> at_lookup) {
    // The callback has to be in place before the trigger, because the lookup opens and closes
    // again inside trigger(). That is also why the tests may let their callbacks capture locals by
    // reference and check the results right after OpenLookup returns.
    user_->at_lookup = std::move(at_lookup);
    QAction* entry = testing::MainMenuEntry(*main_, {"Parameters", "Get Info From Navdex"});
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
  }

  // The click runs the whole search, waiting for the page and the chooser included, and returns
  // when it has ended. The events processed afterwards let the window settle before labels are
  // read or grabbed. `kind` is the index into cmdSearch, 1 to 3.
  static void Search(frmNavdexData& lookup, const char* ident, int kind) {
    lookup.txtInData->setText(ident);
    lookup.cmdSearch[kind]->click();
    QApplication::processEvents();
  }

  // Gives the message boxes as "title: text" and leaves out other windows the user met. The list
  // grows over the whole test, so a test with several lookups looks at the last entry or expects
  // none at all.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const platform::ShownWindow& shown : user_->Shown())
      if (shown.window == "MsgBox")
        texts.push_back(shown.caption + ": " + shown.texts.at("qt_msgbox_label"));
    return texts;
  }

  // Members are built in this order and destroyed in reverse, so the folder and the server are
  // there before the main window and outlast it.
  testing::NavdexProgramFolder folder_;
  testing::FixtureServer server_;
  std::optional<testing::LookupUser> user_;
  testing::SlotInstall<NavdexLookup> lookup_{TheNavdexLookup, &NavdexLookupWindow()};
  std::unique_ptr<QMainWindow> main_;
};

TEST_F(NavdexWindowTest, PickingTheSecondNavaidShowsItsSheet) {
  // Keys match the start of the requested address. The sheet's key includes the query of the
  // second row, so a request for another row's sheet would not get this page.
  server_.pages = {{"/pls/datasheet_prd/pkg_reports.pro_dismantle", "list_three.html"},
                   {"/pls/datasheet_prd/pkg_reports.sheet?id=IKLM&rwy=27", "ils_sheet.html"}};
  mailbox().lblTemp.SetCaption(">>3"); // an answer left by an earlier lookup
  user_->chooser_clicks = {2};
  OpenLookup([&](frmNavdexData& lookup) {
    EXPECT_EQ(lookup.windowTitle(), "Facility Data Lookup");
    EXPECT_EQ(lookup.txtInData->text(), "KLAX");
    EXPECT_EQ(lookup.ValueLabel("txtTHLat")->text(), "(none)");
    const QImage before = lookup.ValueLabel("txtTHLat")->grab().toImage();
    Search(lookup, "KSRV", 1);
    // The new value is on the screen, not only in the label's text.
    EXPECT_TRUE(lookup.ValueLabel("txtTHLat")->isVisible());
    EXPECT_NE(lookup.ValueLabel("txtTHLat")->grab().toImage(), before);
    EXPECT_EQ(lookup.ValueLabel("txtFacilityIdent")->text(), "IKLM");
    EXPECT_EQ(lookup.ValueLabel("txtRunwayNum")->text(), "27");
    EXPECT_EQ(lookup.ValueLabel("txtRunwayLenWid")->text(), "9000 / 150");
    EXPECT_EQ(lookup.ValueLabel("txtTHLat")->text(), "46-30-00.00N");
    EXPECT_EQ(lookup.ValueLabel("txtLOCOS")->text(), "-250");
    EXPECT_EQ(lookup.ValueLabel("txtGSSB")->text(), "1000");
    // An empty text means the sheet was read but gave no value here, while the VOR label checked
    // next keeps its starting "(none)" because a LOC/GS search does not touch it.
    EXPECT_EQ(lookup.ValueLabel("txtLOCAlign")->text(), "");
    EXPECT_EQ(lookup.ValueLabel("txtVORLat")->text(), "(none)");
    EXPECT_TRUE(lookup.cmdSearch[1]->isEnabled());
    EXPECT_FALSE(lookup.fraNavdexNote->isVisible());
    EXPECT_FALSE(lookup.WebBrowser1->isVisible());
    lookup.Command2->click();
  });
  EXPECT_EQ(user_->count_lines, std::vector<std::string>{"KSRV has 3 Navaids listed"});
  // One request for the list and one for the sheet of the picked row; a third would mean that a
  // page was fetched twice.
  ASSERT_EQ(server_.requested.size(), 2u);
  EXPECT_EQ(server_.requested[1], "/pls/datasheet_prd/pkg_reports.sheet?id=IKLM&rwy=27");
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(fs::exists(folder_.Path() / "scratch" / "Navdex_Choose.txt"));
  EXPECT_TRUE(fs::exists(folder_.Path() / "scratch" / "Navdex_Site.txt"));
}

TEST_F(NavdexWindowTest, EmptyChooserRowAndClosedChooserGiveNoPick) {
  server_.pages = {{"/pls/datasheet_prd/pkg_reports.pro_dismantle", "list_one.html"}};
  // The list has one navaid, so row 4 is an empty row. Clicking it must not count as a pick: the
  // chooser stays open, and once it is gone without a row, no sheet is requested and the labels
  // keep "(none)".
  user_->chooser_clicks = {4};
  OpenLookup([&](frmNavdexData& lookup) {
    Search(lookup, "KSRV", 1);
    EXPECT_EQ(lookup.State().lngNavaidDataOK, 0);
    EXPECT_EQ(lookup.ValueLabel("txtFacilityIdent")->text(), "(none)") << "no pick, no values";
    lookup.Command2->click();
  });
  EXPECT_TRUE(user_->chooser_left_open);
  EXPECT_EQ(user_->count_lines, std::vector<std::string>{"KSRV has 1 Navaid listed"});
  EXPECT_EQ(server_.requested.size(), 1u);
}

// Each case serves one page for whatever is asked and expects the matching message. The "cannot"
// page does arrive, so its message comes from what the page says and not from a time-out.
TEST_F(NavdexWindowTest, ResultMessagesAndTheEncodedIdent) {
  struct Case {
    const char* page;
    int kind;
    const char* ident;
    const char* message;
  };
  const Case cases[] = {
      {"cannot.html", 1, "A&B", "Results: Connection to Server Failed!"},
      {"list_only_broken.html", 1, "KSRV",
       "Results: Encountered a problem with the data downloaded!"},
      {"list_none.html", 2, "KSRV", "Results: No navaids found for that ident!"},
      {"fix_not_found.html", 3, "KELDA", "Results: No fix found with that ident!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    // The key "/" begins every path, so the case's page answers the list query and the fix query
    // alike.
    server_.pages = {{"/", c.page}};
    server_.requested.clear();
    user_->Then({"MsgBox", "", {}, "OK"});
    OpenLookup([&](frmNavdexData& lookup) {
      Search(lookup, c.ident, c.kind);
      lookup.Command2->click();
    });
    ASSERT_FALSE(Messages().empty());
    // Messages of the earlier cases are still in the list, hence the last one is compared.
    EXPECT_EQ(Messages().back(), c.message);
    ASSERT_EQ(server_.requested.size(), 1u);
    // A bare "&" would end the find parameter after "A" and start a new one; encoded as %26 it
    // stays part of the ident.
    if (c.ident == std::string("A&B")) {
      EXPECT_TRUE(server_.requested[0].starts_with(
          "/pls/datasheet_prd/pkg_reports.pro_dismantle?find=A%26B&selReport="));
    }
  }
  // Blanks only start nothing.
  server_.requested.clear();
  OpenLookup([&](frmNavdexData& lookup) {
    Search(lookup, "   ", 1);
    lookup.Command2->click();
  });
  EXPECT_TRUE(server_.requested.empty());
}

// Where each message box of the program stands when it is shown, and over which window.
class MessageBoxWatch : public QObject {
public:
  // A filter on the application sees the events of the windows in this thread, so boxes are caught
  // without knowing who creates them. The destructor takes it off again.
  MessageBoxWatch() { QApplication::instance()->installEventFilter(this); }
  ~MessageBoxWatch() override { QApplication::instance()->removeEventFilter(this); }
  struct Seen {
    // Kept for comparing addresses only; the window it points to may be gone when the list is read
    // later.
    QWidget* owner;
    QRect place;
  };
  std::vector<Seen> seen;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The place is taken at the Show event, when the box has its final owner and position, and
    // before the scripted answer closes it. The event is passed on unchanged.
    if (event->type() == QEvent::Show && watched->objectName() == "MsgBox")
      if (auto* box = qobject_cast<QWidget*>(watched))
        seen.push_back({box->parentWidget(), box->geometry()});
    return QObject::eventFilter(watched, event);
  }
};

// A lookup whose connection fails keeps the VOR values the window showed, and says so over
// the lookup window, not at the screen's corner.
TEST_F(NavdexWindowTest, AFailedConnectionKeepsTheValuesAndSaysSoOverTheWindow) {
  server_.pages = {{"/", "cannot.html"}};
  MessageBoxWatch watch;
  user_->Then({"MsgBox", "", {}, "OK"});
  OpenLookup([&](frmNavdexData& lookup) {
    Search(lookup, "KSRV", 2);
    for (const char* name : {"txtVORIdent", "txtVORLat", "txtVORLon", "txtVORFreq"})
      EXPECT_EQ(lookup.ValueLabel(name)->text(), "(none)") << name;
    ASSERT_EQ(watch.seen.size(), 1u);
    EXPECT_EQ(watch.seen[0].owner, &lookup);
    // The centre of the box is tested rather than its whole frame, so a box wider than the lookup
    // window still passes.
    EXPECT_TRUE(lookup.geometry().contains(watch.seen[0].place.center()))
        << watch.seen[0].place.x() << "," << watch.seen[0].place.y();
    lookup.Command2->click();
  });
  EXPECT_EQ(Messages(), std::vector<std::string>{"Results: Connection to Server Failed!"});
}

TEST_F(NavdexWindowTest, AServerThatNeverAnswersEndsAfterTheTimeOut) {
  // Long enough for the probe at 100 ms to run during the wait, and short enough to keep the test
  // quick.
  SetNavdexPageTimeout(std::chrono::milliseconds(300));
  server_.silent = true;
  user_->Then({"MsgBox", "", {}, "OK"});
  OpenLookup([&](frmNavdexData& lookup) {
    lookup.txtInData->setText("KSRV");
    bool disabled_while_waiting = false;
    // While the page is awaited the buttons are off: the user cannot start a second query.
    QTimer::singleShot(100, &lookup, [&] {
      disabled_while_waiting = !lookup.cmdSearch[2]->isEnabled() && !lookup.Command1->isEnabled();
    });
    // The click returns after the time-out. The wait lets timers run, so the probe has already
    // stored its finding when the next line reads it.
    lookup.cmdSearch[1]->click();
    EXPECT_TRUE(disabled_while_waiting);
    EXPECT_TRUE(lookup.cmdSearch[2]->isEnabled());
    lookup.Command2->click();
  });
  EXPECT_EQ(Messages(), std::vector<std::string>{"Results: Connection to Server Failed!"});
}

// A page that does not come: Esc or the close box ends the wait at once, closes the window and
// leaves no message behind and nothing applied.
TEST_F(NavdexWindowTest, EscOrTheCloseBoxGivesUpAWaitingPageAtOnce) {
  struct Case {
    const char* name;
    int kind;
    void (*leave)(frmNavdexData&);
  };
  const Case cases[] = {
      {"Esc, LOC/GS", 1, [](frmNavdexData& l) { testing::PressKey(&l, Qt::Key_Escape); }},
      {"close box, VOR", 2, [](frmNavdexData& l) { l.close(); }},
      {"close box, FIX/INT", 3, [](frmNavdexData& l) { l.close(); }},
  };
  // The time-out stays at 30 s here, so a search that ends soon after the 200 ms mark was ended by
  // the user's leaving.
  server_.silent = true;
  const ScenarioRecord before = shared().udtScenario;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool hidden_at_once = false;
    qint64 waited_ms = -1;
    OpenLookup([&](frmNavdexData& lookup) {
      lookup.txtInData->setText("KSRV");
      // Fires while the click below is still waiting for its page. Visibility is read directly
      // after leaving, which shows that the window closes at once and not when the search unwinds.
      QTimer::singleShot(200, &lookup, [&] {
        c.leave(lookup);
        hidden_at_once = !lookup.isVisible();
      });
      QElapsedTimer clock;
      clock.start();
      lookup.cmdSearch[c.kind]->click();
      waited_ms = clock.elapsed();
      // The search comes back into a window already closed as rejected, and must leave its result,
      // its state and its labels as they were.
      EXPECT_FALSE(lookup.isVisible());
      EXPECT_EQ(lookup.result(), QDialog::Rejected);
      EXPECT_EQ(lookup.State().lngNavaidDataOK, 0);
      EXPECT_EQ(lookup.State().lngFixFound, 0);
      EXPECT_EQ(lookup.ValueLabel("txtFacilityIdent")->text(), "(none)");
      EXPECT_EQ(lookup.ValueLabel("txtVORIdent")->text(), "(none)");
    });
    EXPECT_TRUE(hidden_at_once);
    EXPECT_LT(waited_ms, 5000) << "the search waited for its time-out of 30 s";
    // A late answer of the event loop must not bring a message either.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
      QApplication::processEvents();
  }
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(shared().udtScenario.NavaidType, before.NavaidType);
  EXPECT_EQ(shared().udtScenario.CourseArrayX, before.CourseArrayX);
}

TEST_F(NavdexWindowTest, FixSearchShowsTheSignedPosition) {
  server_.pages = {{"/airspace/fix/KELDA", "fix.html"}};
  OpenLookup([&](frmNavdexData& lookup) {
    Search(lookup, "KELDA", 3);
    // The fix's position is shown with a sign instead of a hemisphere letter: the west longitude
    // begins with a minus.
    EXPECT_EQ(lookup.ValueLabel("txtFixIdent")->text(), "KELDA");
    EXPECT_EQ(lookup.ValueLabel("txtFixLat")->text(), "46'31'12.500");
    EXPECT_EQ(lookup.ValueLabel("txtFixLon")->text(), "-100'09'30.250");
    lookup.Command2->click();
  });
}

// No search is made, so the plan leaves the scenario as it is and only the site file is concerned.
// The first round has no such file and none may be created.
TEST_F(NavdexWindowTest, ExitAndKeepRightAfterOpeningOnlyRewritesTheSiteFile) {
  ScenarioRecord& scenario = shared().udtScenario;
  scenario.ThresholdLat = scenario.ReferenceLat = 46.5;
  scenario.ThresholdLon = scenario.ReferenceLon = -100.25;
  scenario.StopEndLat = 46.508333;
  scenario.StopEndLon = -100.214444;
  scenario.RunwayHeadingDeg = 92.5f;
  scenario.MagneticVariationDeg = -12;
  const ScenarioRecord before = scenario;
  const fs::path site = folder_.Path() / "scratch" / "PlateScat.temp";
  OpenLookup([&](frmNavdexData& lookup) { lookup.Command1->click(); });
  EXPECT_FALSE(fs::exists(site));
  fs::create_directories(site.parent_path());
  // The numbers in the site file follow the user's decimal sign, so each locale has its own
  // expected file.
  for (const auto& [locale, expected] :
       {std::pair{ScopedNumericLocale::Point(), "PlateScat_point.temp"},
        std::pair{ScopedNumericLocale::Comma(), "PlateScat_comma.temp"}}) {
    ScopedNumericLocale scoped(locale);
    // Old content is put back in each round; comparing all bytes then shows that the file was
    // replaced and not appended to.
    std::ofstream(site, std::ios::binary) << "old\r\n";
    OpenLookup([&](frmNavdexData& lookup) { lookup.Command1->click(); });
    std::ifstream written(site, std::ios::binary);
    std::ostringstream bytes;
    bytes << written.rdbuf();
    EXPECT_EQ(bytes.str(), testing::Fixture(expected));
  }
  EXPECT_EQ(scenario.RunwayHeadingDeg, before.RunwayHeadingDeg);
  EXPECT_EQ(scenario.NavaidType, before.NavaidType);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(NavdexWindowTest, ASheetWithoutRunwayBearingChangesNothing) {
  server_.pages = {{"/pls/datasheet_prd/pkg_reports.pro_dismantle", "list_one.html"},
                   {"/pls/datasheet_prd/pkg_reports.sheet", "ils_no_bearing.html"}};
  user_->chooser_clicks = {1};
  user_->Then({"MsgBox", "", {}, "OK"});
  // A designator set by hand, so that a partly applied sheet would show as a change.
  shared().udtScenario.RunwayDesignator = "36L";
  const ScenarioRecord before = shared().udtScenario;
  OpenLookup([&](frmNavdexData& lookup) {
    Search(lookup, "KSRV", 1);
    // The sheet counts as read even with gaps in it. The gaps are found at "Exit and Keep", which
    // then refuses the sheet as a whole.
    ASSERT_EQ(lookup.State().lngNavaidDataOK, 1);
    lookup.Command1->click();
  });
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "Results: The data sheet lacks what the scenario needs; nothing was "
                            "applied.\nRunway section: Runway Brg missing\nLocalizer section: "
                            "LOC Offset missing\nGlide slope section: Dist to Pt C missing"});
  EXPECT_EQ(shared().udtScenario.RunwayDesignator, before.RunwayDesignator);
  EXPECT_EQ(shared().udtScenario.CourseArrayX, before.CourseArrayX);
}

// A glide-slope scenario kept from a sheet without a glide-slope section: the message names it.
TEST_F(NavdexWindowTest, ASheetWithoutTheGlideSlopeSectionSaysSo) {
  server_.pages = {{"/pls/datasheet_prd/pkg_reports.pro_dismantle", "list_one.html"},
                   {"/pls/datasheet_prd/pkg_reports.sheet", "ils_no_glide_slope.html"}};
  user_->chooser_clicks = {1};
  user_->Then({"MsgBox", "", {}, "OK"});
  // For a glide-slope scenario the localizer values are not needed, so the message has no
  // localizer line; the runway section is complete and is not mentioned either.
  shared().udtScenario.NavaidType = kNavaidGlideSlope;
  const ScenarioRecord before = shared().udtScenario;
  OpenLookup([&](frmNavdexData& lookup) {
    Search(lookup, "KSRV", 1);
    ASSERT_EQ(lookup.State().lngNavaidDataOK, 1);
    lookup.Command1->click();
  });
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "Results: The data sheet lacks what the scenario needs; nothing was "
                            "applied.\nGlide slope section: GS Freq, GS Setback, GS Offset, "
                            "Dist to Pt C missing"});
  EXPECT_EQ(shared().udtScenario.NavaidType, kNavaidGlideSlope);
  EXPECT_EQ(shared().udtScenario.NavaidFrequencyMHz, before.NavaidFrequencyMHz);
  EXPECT_EQ(shared().udtScenario.CourseArrayX, before.CourseArrayX);
}

} // namespace
} // namespace tessaly

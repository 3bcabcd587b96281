// The self-validation on the program's own six cases, computed by the real ILS library
// beside the test program, in a program folder of the test's own.
#include "scenario/validation/frmValidate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <QCheckBox>
#include <QLabel>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "common/file_resolver.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "panel/panel_link.h"
#include "panel/panel_window.h"
#include "platform/message_box.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatter_table_reset.h"
#include "scatterers/scatter_table_test_support.h"
#include "scenario/files/array_clearance.h"
#include "scenario/files/file_menu.h"
#include "scenario/hook_tables_test_support.h"
#include "scenario/run/run_menu.h"
#include "services/service_dialog_hooks.h"
#include "services/settings_file.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

const char* const kCases[] = {"01A", "01D", "02A", "03A", "03B", "04A"};

fs::path Resources() {
  const char* root = std::getenv("SAROVAN_SOURCE_ROOT");
  return fs::absolute(root != nullptr ? fs::path(root) / "app/resources"
                                      : fs::path("../resources"));
}

fs::path StoredSet(const std::string& variant) { return Resources() / "Validation" / variant; }

class ValidationWindowTest : public testing::WindowTest {
protected:
  ValidationWindowTest() {
    folder_ = fs::temp_directory_path() /
              ("validation_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "scratch");
    fs::create_directories(folder_ / "Validation");
    fs::copy(Resources() / "para", folder_ / "para", fs::copy_options::recursive);
    UseLocale(false);
    platform::InstallPlatformHooks();
    InstallServiceDialogHooks();
    ThePanel.Install(&MainWindowPanel());
    TheArrayClearance.Install(&MainWindowArrayClearance());
    TheScatterTableReset.Install(&MainWindowScatterTableReset());
    TheScenarioFiles.Install(&FileMenuScenarioFiles());
    TheScenarioWriter.Install(&DatFileScenarioWriter());
    testing::InstallScatterTableFrame();
    main_ = testing::MakeMainWindow(folder_).release();
    shared().strAppPath = folder_.string();
    shared().strScatDir = (folder_ / "para").string();
  }
  ~ValidationWindowTest() override {
    delete main_.data();
    ThePanel.Install(nullptr);
    TheArrayClearance.Install(nullptr);
    TheScatterTableReset.Install(nullptr);
    fs::remove_all(folder_);
  }

  void TearDown() override {
    for (const std::string& problem : responder_->Problems())
      ADD_FAILURE() << problem;
    EXPECT_EQ(responder_->Pending(), 0u);
  }

  // The installation's parameter files of a locale in place, as its first start leaves them.
  void UseParameterSet(const std::string& variant) {
    for (const fs::directory_entry& entry : fs::directory_iterator(Resources() / "para" / variant))
      fs::copy_file(entry.path(), folder_ / "para" / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
  }
  // Both settings that say how numbers are written: the libraries' and the program's.
  void UseLocale(bool comma) {
    user_locale_.reset();
    user_locale_.emplace(comma ? "de_DE.UTF-8" : "C");
    locale_.reset();
    locale_.emplace(comma ? ScopedNumericLocale::Comma() : ScopedNumericLocale::Point());
    UseParameterSet(comma ? "Regional" : "Normal");
  }

  // The stored cases and references of a set straight in the validation folder.
  void PlaceSet(const std::string& variant) {
    for (const fs::directory_entry& entry : fs::directory_iterator(StoredSet(variant)))
      fs::copy_file(entry.path(), folder_ / "Validation" / entry.path().filename());
  }
  void PlaceBackupSet(const std::string& variant) {
    fs::copy(StoredSet(variant), folder_ / "Validation" / variant);
  }

  // Opens the window, lets the run finish and presses OK; `before_ok` looks at the window
  // while the verdict shows.
  void Validate(const std::function<void(frmValidate&)>& before_ok) {
    frmValidate window;
    ASSERT_TRUE(window.Loaded());
    responder_->Then({"frmValidate", "", {}, "cmdOK"});
    platform::ShowModal(window);
    before_ok(window);
  }

  std::string ValidationLine() {
    const std::vector<std::string> lines = ReadTextLines(SettingsFilePath(folder_)).value();
    return lines.empty() ? std::string() : lines.back();
  }
  std::string Log(const frmValidate& window) {
    return window.rtbValidation->toPlainText().toStdString();
  }
  static QColor StatusColour(const frmValidate& window) {
    return window.lblStatus->palette().color(QPalette::WindowText);
  }

  testing::KeptSlot<ScenarioFiles> kept_files_{TheScenarioFiles};
  testing::KeptSlot<ScenarioWriter> kept_writer_{TheScenarioWriter};
  testing::KeptSlot<SelfValidation> kept_validation_{TheSelfValidation};
  fs::path folder_;
  QPointer<QMainWindow> main_;
  std::optional<testing::ScopedUserLocale> user_locale_;
};

std::string PassedLog() {
  std::string log;
  for (const char* name : kCases)
    log += std::string("Testing ") + name + ".dat...   Passed\n";
  return log;
}

TEST_F(ValidationWindowTest, AllSixCasesPassAndTheUsersScenarioComesBack) {
  PlaceSet("Normal");
  WriteTextLines(SettingsFilePath(folder_), {"0", "\"\"", "0", "2", "0,\"x\",\"y\""});
  shared().strCurrentDatFile = "/home/user/site.dat";
  shared().udtIterSettings.intScatRefBits = 4 | 64 | 256;
  bool box_checked = true;
  Validate([&](frmValidate& window) {
    EXPECT_EQ(window.lblStatus->text().toStdString(), "Model Validated");
    EXPECT_EQ(StatusColour(window), QColor(0, 192, 0));
    EXPECT_EQ(window.lblFails->text().toStdString(), "LOC, GS Tested");
    EXPECT_EQ(Log(window), PassedLog());
    box_checked = window.chkRunAlways->isChecked();
  });
  EXPECT_FALSE(box_checked); // the flag 0 of the validation line
  EXPECT_TRUE(ValidationLine().starts_with("0,\"")) << ValidationLine();
  EXPECT_EQ(shared().udtIterSettings.bytErrorFlag, 0);
  EXPECT_EQ(shared().strCurrentDatFile, "/home/user/site.dat");
  EXPECT_EQ(shared().udtIterSettings.intScatRefBits, 4 | 64 | 256);
  for (const char* name : kCases)
    EXPECT_TRUE(fs::exists(folder_ / "Validation" / (std::string(name) + ".dat"))) << name;
}

TEST_F(ValidationWindowTest, AGlideSlopeCaseThatDiffersFailsTheValidation) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> tamper; // on 03B's reference
    const char* reason;
  };
  const Case cases[] = {
      {"a changed value",
       [](const fs::path& reference) {
         std::vector<std::string> lines = ReadTextLines(reference).value();
         std::string& last = lines.back();
         last.replace(last.size() - 3, 3, "999"); // the CSB column of the last point
         WriteTextLines(reference, lines);
       },
       "Err: Results differ"},
      {"no reference", [](const fs::path& reference) { fs::remove(reference); },
       "Err: Reference file missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder_ / "Validation");
    fs::create_directories(folder_ / "Validation");
    PlaceSet("Normal");
    c.tamper(folder_ / "Validation" / "03B_DOS.PTS");
    Validate([&](frmValidate& window) {
      EXPECT_EQ(window.lblStatus->text().toStdString(), "Validation Failed!");
      EXPECT_EQ(StatusColour(window), QColor(192, 0, 0));
      EXPECT_EQ(window.lblFails->text().toStdString(), "LOC, VOR Passed");
      EXPECT_NE(Log(window).find(std::string("Testing 03B.dat...   FAILED!") + c.reason + "\n"),
                std::string::npos)
          << Log(window);
      EXPECT_NE(Log(window).find("Testing 04A.dat...   Passed"), std::string::npos);
    });
    EXPECT_TRUE(ValidationLine().starts_with("1,\"")) << ValidationLine();
  }
}

// A working copy the user made read-only is kept: its case fails with the reason in the
// log rather than running on whatever the file holds.
TEST_F(ValidationWindowTest, AReadOnlyWorkingCopyFailsItsCaseAndSaysWhy) {
  PlaceSet("Normal");
  const fs::path working = folder_ / "Validation" / "03A.dat";
  WriteTextLines(working, {"the user's"});
  fs::permissions(working, fs::perms::owner_read | fs::perms::group_read);
  Validate([&](frmValidate& window) {
    EXPECT_EQ(window.lblStatus->text().toStdString(), "Validation Failed!");
    EXPECT_EQ(window.lblFails->text().toStdString(), "GS, VOR Passed");
    EXPECT_NE(Log(window).find("Testing 03A.dat...   FAILED!Err: Case files could not be "
                               "copied (cannot replace \"" +
                               working.string() + "\": the file is read-only)\n"),
              std::string::npos)
        << Log(window);
    EXPECT_NE(Log(window).find("Testing 03B.dat...   Passed"), std::string::npos);
  });
  EXPECT_EQ(ReadWholeFile(working), "the user's\r\n");
  EXPECT_TRUE(ValidationLine().starts_with("1,\"")) << ValidationLine();
}

TEST_F(ValidationWindowTest, TheRegionalSetPassesUnderACommaLocale) {
  ASSERT_TRUE(testing::LocaleInstalled("de_DE.UTF-8"));
  UseLocale(true);
  PlaceBackupSet("Normal");
  PlaceBackupSet("Regional");
  Validate([&](frmValidate& window) {
    EXPECT_EQ(window.lblStatus->text().toStdString(), "Model Validated");
    EXPECT_EQ(Log(window), PassedLog());
  });
  // The backup set of the locale was copied in under the case's names.
  EXPECT_EQ(ReadWholeFile(folder_ / "Validation" / "02A_WIN.DAT"),
            ReadWholeFile(StoredSet("Regional") / "02A_WIN.DAT"));
}

TEST_F(ValidationWindowTest, MissingFilesEndTheProgramThroughTheSaveQuestion) {
  bool close_asked = false;
  testing::ScenarioFilesStandIn files;
  files.query_unload = [&close_asked](QWidget&) {
    close_asked = true;
    return false; // the user's save did not happen: the window stays
  };
  TheScenarioFiles.Install(&files);
  TheSelfValidation.Install(&SelfValidationWindow());
  responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
  responder_->Then({"frmValidate", "", {}, "cmdOK"});
  RunValidation(*main_);
  ASSERT_GE(responder_->Shown().size(), 2u);
  // The dialog shows while the run goes on; the window is recorded once the run is over.
  const platform::ShownWindow& missing = responder_->Shown()[0];
  EXPECT_EQ(missing.window, "frmMessage");
  EXPECT_EQ(missing.texts.at("lblTitle"), " Validation Files Missing");
  EXPECT_EQ(missing.texts.at("lblmessage(1)"), " Validation Files Missing!");
  EXPECT_EQ(missing.texts.at("lblmessage(2)"), " Please Reinstall Software");
  const platform::ShownWindow& verdict = responder_->Shown()[1];
  EXPECT_EQ(verdict.texts.at("lblStatus"), "Validation Failed!");
  EXPECT_TRUE(close_asked);
  EXPECT_FALSE(main_.isNull());
}

// Column `index` of the points of a stored reference plot file.
std::vector<double> ReferenceColumn(const char* name, int index) {
  const std::vector<std::string> lines =
      ReadTextLines(StoredSet("Normal") / (std::string(name) + "_DOS.PTS")).value();
  std::vector<double> values;
  bool in_points = false;
  for (std::string line : lines) {
    if (in_points && !line.empty())
      values.push_back(std::stod(GetField(line, index, " ")));
    if (TrimBlanks(line).starts_with("("))
      in_points = true;
  }
  return values;
}

// The stored references hold what the physics of each case says: a symmetric array puts
// the course on the centre line, a wall on one side bends it, and a mirrored pair of walls
// keeps the orbit's course deviation odd and its signal strength even about the course.
TEST(ValidationReferences, TheCoursesFollowTheSymmetryOfEachCase) {
  const std::vector<double> bare_cdi = ReferenceColumn("01A", 2);
  const std::vector<double> hangar_cdi = ReferenceColumn("01D", 2);
  ASSERT_EQ(bare_cdi.size(), 9u);
  ASSERT_EQ(hangar_cdi.size(), 9u);
  for (std::size_t i = 0; i < bare_cdi.size(); ++i) {
    EXPECT_NEAR(bare_cdi[i], 0.0, 0.001) << "point " << i;
    EXPECT_GT(std::fabs(hangar_cdi[i]), 1.0) << "point " << i;
  }
  const std::vector<double> orbit_angle = ReferenceColumn("02A", 1);
  const std::vector<double> orbit_cdi = ReferenceColumn("02A", 2);
  const std::vector<double> orbit_csb = ReferenceColumn("02A", 3);
  ASSERT_EQ(orbit_cdi.size(), 9u);
  for (std::size_t i = 0, j = orbit_cdi.size() - 1; i < orbit_cdi.size(); ++i, --j) {
    EXPECT_DOUBLE_EQ(orbit_angle[i], -orbit_angle[j]);
    EXPECT_NEAR(orbit_cdi[i], -orbit_cdi[j], 0.002) << "point " << i;
    EXPECT_NEAR(orbit_csb[i], orbit_csb[j], 0.01) << "point " << i;
  }
  EXPECT_GT(orbit_cdi.back(), 100.0); // well off the course, towards the side flown last
}

// Not a test: makes the reference plot files of both sets with this program's run chain
// (see app/resources/make_validation_sets.py).
TEST_F(ValidationWindowTest, DISABLED_MakeReferencePlotFiles) {
  const char* output = std::getenv("TESSALY_VALIDATION_OUTPUT");
  ASSERT_NE(output, nullptr);
  for (const char* variant : {"Normal", "Regional"}) {
    UseLocale(std::string(variant) == "Regional");
    fs::remove_all(folder_ / "Validation");
    fs::create_directories(folder_ / "Validation");
    for (const char* name : kCases)
      fs::copy_file(StoredSet(variant) / (std::string(name) + "_WIN.DAT"),
                    folder_ / "Validation" / (std::string(name) + "_WIN.DAT"));
    Validate([](frmValidate&) {});
    fs::create_directories(fs::path(output) / variant);
    for (const char* name : kCases)
      fs::copy_file(ResolveInFolder(folder_ / "Validation", std::string(name) + ".pts"),
                    fs::path(output) / variant / (std::string(name) + "_DOS.PTS"),
                    fs::copy_options::overwrite_existing);
  }
}

} // namespace
} // namespace tessaly

// Opening a scenario with the program's real windows: after File > Open, File > New or Switch
// to, every panel box, label, trace option, menu entry and the scatterer table show the
// scenario now loaded, whatever was loaded before; a recent entry whose file is gone and a file
// that cannot be read leave the loaded scenario whole, and its save byte for byte; a scenario
// saved under the other decimal separator opens to the same panel and table.
#include <fstream>
#include <string>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/text_lines.h"
#include "panel/panel_controls_test_support.h"
#include "platform/flex_grid.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "services/settings_file.h"
#include "shell/end_to_end_test_support.h"
#include "shell/first_run.h"
#include "shell/main_window_test_support.h"

namespace tessaly::end_to_end {
namespace {

class ScenarioOpenTest : public EndToEndTest {
protected:
  // A program folder that has not opened any scenario: no recent files, no last scenario.
  void StartAfresh() {
    std::ofstream(folder_ / "Veltrane.ini", std::ios::binary) << "0\r\n\"\"\r\n0\r\n2\r\n";
    StartProgram();
  }

  // Everything the main window shows of the scenario, one line per control.
  std::string Shown() {
    std::string shown;
    // A hidden control's text is not shown: only that it is hidden counts.
    auto state = [&](const std::string& name, const QWidget& control, const QString& text) {
      if (!control.isVisibleTo(main_.get())) {
        shown += name + " hidden\n";
        return;
      }
      shown += name + " '" + text.toStdString() + "' " + (control.isEnabled() ? "on\n" : "off\n");
    };
    for (int i = 0; i < kBoxCount; ++i) {
      QLineEdit* box = testing::PanelBox(*main_, i);
      state("txtInData(" + std::to_string(i) + ")", *box, box->text());
    }
    for (int i = 1; i <= 9; ++i) {
      const QString name = QString("lblFacData(%1)").arg(i);
      QLabel* label = testing::PanelControl<QLabel>(*main_, name);
      state(name.toStdString(), *label, label->text());
    }
    for (int t = 1; t <= 4; ++t) {
      const QString name = QString("optTrace(%1)").arg(t);
      QRadioButton* option = testing::PanelControl<QRadioButton>(*main_, name);
      state(name.toStdString(), *option, option->isChecked() ? "checked" : "");
    }
    for (QAction* entry : {main_->mnuSwitchLoc, main_->mnuSwitchGS})
      shown += entry->objectName().toStdString() + (entry->isEnabled() ? " on\n" : " off\n");
    // The table's cells but its row numbers, whose count is the table's own.
    const platform::FlexGrid& table = *TheScatterTable().Frame().grdSelect;
    for (int row = 0; row < table.Rows(); ++row)
      for (int col = 1; col < table.Cols(); ++col)
        if (!table.TextMatrix(row, col).empty())
          shown += "table(" + std::to_string(row) + "," + std::to_string(col) + ") '" +
                   table.TextMatrix(row, col) + "'\n";
    return shown;
  }

  // File > Save under the name; returns the bytes written.
  std::string SaveAs(const fs::path& file) {
    AnswerSaveAs(file);
    main_->mnuSave->trigger();
    return Bytes(file);
  }

  QAction* RecentEntry(const fs::path& file) {
    for (QAction* entry : main_->mnuRecent)
      if (entry->text().toStdString() == file.string())
        return entry;
    return nullptr;
  }

  std::string MessagesShown() const {
    std::string text;
    for (const platform::ShownWindow& window : responder_->Shown())
      for (const auto& [control, shown] : window.texts)
        text += shown + "\n";
    return text;
  }
};

// File > New > a kind, or File > Open of an example.
struct Command {
  const char* new_kind;
  const char* example;
};

struct Replacement {
  const char* before; // the example open before
  Command command;
};

constexpr Replacement kReplacements[] = {
    {"glideslope_powerline.dat", {nullptr, "localizer_hangar.dat"}},
    {"vor_turbine.dat", {nullptr, "localizer_hangar.dat"}},
    {"localizer_hangar.dat", {nullptr, "glideslope_powerline.dat"}},
    {"glideslope_powerline.dat", {nullptr, "vor_turbine.dat"}},
    {"glideslope_powerline.dat", {"Localizer", nullptr}},
    {"localizer_hangar.dat", {"GlideSlope", nullptr}},
    {"vor_turbine.dat", {"GlideSlope", nullptr}},
};

TEST_F(ScenarioOpenTest, OpenAndNewShowOnlyTheScenarioNowLoaded) {
  for (const Replacement& c : kReplacements) {
    const std::string what = c.command.new_kind != nullptr
                                 ? std::string("New ") + c.command.new_kind
                                 : std::string("Open ") + c.command.example;
    SCOPED_TRACE(what + " after " + c.before);
    auto run = [&] {
      if (c.command.new_kind != nullptr)
        NewScenario(c.command.new_kind);
      else
        OpenScenario(Example(c.command.example));
      return Shown();
    };
    StartAfresh();
    const std::string fresh = run();
    CloseProgram();
    StartAfresh();
    OpenScenario(Example(c.before));
    const std::string after = run();
    CloseProgram();
    EXPECT_EQ(after, fresh);
  }
}

TEST_F(ScenarioOpenTest, SwitchToOffersTheOtherIlsKindOfTheScenarioOnScreen) {
  StartAfresh();
  auto entries = [&] {
    return std::pair{main_->mnuSwitchLoc->isEnabled(), main_->mnuSwitchGS->isEnabled()};
  };
  auto navaid = [&] { return testing::PanelBox(*main_, Box::NavaidType)->text().toStdString(); };
  OpenScenario(Example("localizer_hangar.dat"));
  EXPECT_EQ(entries(), std::pair(false, true)) << "a localizer";
  main_->mnuSwitchGS->trigger();
  EXPECT_EQ(navaid(), "Glideslope");
  EXPECT_EQ(entries(), std::pair(true, false)) << "switched to a glide slope";
  main_->mnuSwitchLoc->trigger();
  EXPECT_EQ(navaid(), "Localizer");
  EXPECT_EQ(entries(), std::pair(false, true)) << "switched back";
  NewScenario("GlideSlope");
  EXPECT_EQ(entries(), std::pair(true, false)) << "New > GlideSlope";
  OpenScenario(Example("vor_turbine.dat"));
  EXPECT_EQ(entries(), std::pair(false, false)) << "a VOR";
  OpenScenario(Example("glideslope_powerline.dat"));
  EXPECT_EQ(entries(), std::pair(true, false)) << "an opened glide slope";
  CloseProgram();
}

TEST_F(ScenarioOpenTest, ARecentEntryWhoseFileIsGoneLeavesTheScenarioWholeAndCanBeRemoved) {
  StartAfresh();
  const fs::path gone = folder_ / "Data" / "gone.dat";
  fs::copy_file(Example("localizer_hangar.dat"), gone);
  OpenScenario(gone);
  OpenScenario(Example("glideslope_powerline.dat"));
  const fs::path out = folder_ / "Data" / "out.dat";
  const std::string saved = SaveAs(out);
  const std::string shown = Shown();
  fs::remove(gone);
  ASSERT_NE(RecentEntry(gone), nullptr);

  responder_->Then({"MsgBox", "", {}, "No"}); // keep the entry
  RecentEntry(gone)->trigger();
  EXPECT_NE(MessagesShown().find(gone.string()), std::string::npos) << "names the missing file";
  EXPECT_EQ(Shown(), shown);
  EXPECT_EQ(Shared().strCurrentDatFile, out.string());
  ASSERT_NE(RecentEntry(gone), nullptr) << "No keeps the entry";

  responder_->Then({"MsgBox", "", {}, "Yes"}); // take it off the list
  RecentEntry(gone)->trigger();
  EXPECT_EQ(RecentEntry(gone), nullptr);
  const std::optional<SettingsFileContent> settings = ReadSettingsFile(folder_);
  ASSERT_TRUE(settings.has_value());
  for (const std::string& recent : settings->recent_files)
    EXPECT_NE(recent, gone.string());
  EXPECT_EQ(Shown(), shown);
  EXPECT_TRUE(SameBytes(saved, SaveAs(out))) << "the scenario saved after the missing file";
  CloseProgram();
}

struct LocaleCase {
  const char* name;
  const char* locale;
};

class ScenarioOfTheOtherSeparator : public ScenarioOpenTest,
                                    public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(ScenarioOfTheOtherSeparator, OpensToTheSamePanelAndTable) {
  ASSERT_TRUE(testing::LocaleInstalled(GetParam().locale)) << GetParam().locale;
  testing::ScopedUserLocale user_locale(GetParam().locale);
  TakeTheSystemLocale();
  ASSERT_TRUE(CopyFileSet(folder_, kExampleSet, "PointExamples", true, TESSALY_INSTALL_FOLDER)
                  .failed.empty());
  ASSERT_TRUE(CopyFileSet(folder_, kExampleSet, "CommaExamples", false, TESSALY_INSTALL_FOLDER)
                  .failed.empty());
  // The scatterer files keep the points, which both locales read: what is compared is the
  // scenario file and the plot-parameter and iteration files beside it.
  for (const char* scatterer :
       {"aircraft.psc", "building.psc", "hangar.psc", "powerline.wsc", "turbine.csc"})
    fs::copy_file(folder_ / "PointExamples" / scatterer, folder_ / "CommaExamples" / scatterer,
                  fs::copy_options::overwrite_existing);
  for (const char* example :
       {"localizer_hangar.dat", "glideslope_powerline.dat", "vor_turbine.dat"}) {
    SCOPED_TRACE(example);
    auto opened = [&](const char* set) {
      StartAfresh();
      OpenScenario(folder_ / set / example);
      const std::string shown = Shown();
      CloseProgram();
      return shown;
    };
    EXPECT_EQ(opened("CommaExamples"), opened("PointExamples"));
  }
}

TEST_P(ScenarioOfTheOtherSeparator, AFileThatCannotBeReadLeavesTheScenarioWhole) {
  ASSERT_TRUE(testing::LocaleInstalled(GetParam().locale)) << GetParam().locale;
  testing::ScopedUserLocale user_locale(GetParam().locale);
  TakeTheSystemLocale();
  StartAfresh();
  OpenScenario(Example("vor_turbine.dat"));
  const fs::path out = folder_ / "Data" / "out.dat";
  const std::string saved = SaveAs(out);
  const std::string shown = Shown();
  // The localizer's course array with a position that is no number.
  std::optional<std::vector<std::string>> lines = ReadTextLines(Example("localizer_hangar.dat"));
  ASSERT_TRUE(lines.has_value());
  (*lines)[5] = "    -11000x00      0.00      5.57      0.00    0";
  const fs::path broken = folder_ / "Data" / "broken.dat";
  ASSERT_EQ(WriteTextLines(broken, *lines), "");

  responder_->Then({"FileDialog", "", {{"FileName", broken.string()}}, "OK"})
      .Then({"MsgBox", "", {}, "OK"}); // the one message: what and where
  main_->mnuOpen->trigger();
  EXPECT_NE(MessagesShown().find("line 6"), std::string::npos);
  EXPECT_EQ(Shown(), shown);
  EXPECT_EQ(Shared().strCurrentDatFile, out.string());
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 0) << "nothing to ask about at the next Open";
  EXPECT_TRUE(SameBytes(saved, SaveAs(out))) << "the scenario saved after the refused open";
  CloseProgram();
}

INSTANTIATE_TEST_SUITE_P(BothLocales, ScenarioOfTheOtherSeparator,
                         ::testing::Values(LocaleCase{"CommaLocale", "de_DE.UTF-8"},
                                           LocaleCase{"PointLocale", "en_US.UTF-8"}),
                         [](const ::testing::TestParamInfo<LocaleCase>& info) {
                           return info.param.name;
                         });

} // namespace
} // namespace tessaly::end_to_end

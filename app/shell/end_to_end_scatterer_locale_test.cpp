// A scatterer file saved under the other decimal separator, typed into the table as a user
// types it: a colleague's file of points under a comma locale is read and drawn; a file of
// commas under a point locale cannot be read, and the user is told once which file and which
// line, however often the plan redraws, and goes on working.
#include <algorithm>
#include <string>

#include <QApplication>
#include <QLineEdit>

#include "common/text_lines.h"
#include "platform/flex_grid.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatterer_row.h"
#include "services/window_test_support.h"
#include "shell/end_to_end_test_support.h"
#include "shell/main_window_test_support.h"
#include "views/plan_view_frame.h"

namespace tessaly::end_to_end {
namespace {

struct OtherSeparator {
  const char* name;
  const char* locale;
  char file_separator; // the decimal sign the file was saved with
  bool readable;
};

class ScattererFileOfTheOtherSeparator : public EndToEndTest,
                                         public ::testing::WithParamInterface<OtherSeparator> {
protected:
  // The study's plate saved with the given decimal sign, in the fresh program's scatterer
  // folder (its para folder).
  fs::path WritePlate(char separator) {
    std::optional<std::vector<std::string>> lines =
        ReadTextLines(fs::path(SHELL_TESTDATA) / "cases" / "study_plate" / "tail60.PSC");
    EXPECT_TRUE(lines.has_value());
    if (!lines)
      return {};
    for (std::string& line : *lines)
      std::replace(line.begin(), line.end(), '.', separator);
    (*lines)[0] = "CM  tail60.PSC       Vertical plate 60x60 ft parallel to runway";
    const fs::path file = folder_ / "para" / "tail60.PSC";
    EXPECT_EQ(WriteTextLines(file, *lines), "");
    return file;
  }

  // The messages about scatterer files the user was shown.
  std::vector<std::string> ScattererFileMessages() const {
    std::vector<std::string> messages;
    for (const platform::ShownWindow& window : responder_->Shown()) {
      std::string text;
      for (const auto& [control, shown] : window.texts)
        text += shown + "\n";
      if (text.find("GetScttererPositions") != std::string::npos)
        messages.push_back(text);
    }
    return messages;
  }
};

TEST_P(ScattererFileOfTheOtherSeparator, GivesAtMostOneMessageAndTheProgramGoesOn) {
  const OtherSeparator& c = GetParam();
  ASSERT_TRUE(testing::LocaleInstalled(c.locale)) << c.locale << " is not installed";
  testing::ScopedUserLocale user_locale(c.locale);
  TakeTheSystemLocale();
  const fs::path file = WritePlate(c.file_separator);
  StartProgram();
  NewScenario("Localizer");
  if (!c.readable)
    responder_->Then({"MsgBox", "", {}, "OK"}); // the one message about the file
  TypeScattererRow(1, "tail60", {"-7000", "400", "0", "0"});
  platform::FlexGrid& table = *TheScatterTable().Frame().grdSelect;
  EXPECT_EQ(table.TextMatrix(1, kScatColName), "TAIL60");
  // Every entry redraws the plan, which reads the file again: a second row of the same file.
  TypeScattererRow(2, "tail60", {"-5000", "-400", "0", "0"});
  EXPECT_EQ(table.TextMatrix(2, kScatColName), "TAIL60") << "the table takes the next row";
  EXPECT_EQ(table.TextMatrix(2, kScatColDescription).empty(), false);
  for (int round = 0; round < 5; ++round)
    QApplication::processEvents();

  const std::vector<std::string> messages = ScattererFileMessages();
  if (c.readable) {
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(PlanFrame().udtPlanView.udtPlanOutlines.udtOutlines.size(), 2u)
        << "one plate outline for each row";
  } else {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(file.string() + ", line 4"), std::string::npos) << messages[0];
  }
  CloseProgram();
}

INSTANTIATE_TEST_SUITE_P(
    BothLocales, ScattererFileOfTheOtherSeparator,
    ::testing::Values(OtherSeparator{"PointsUnderACommaLocale", "de_DE.UTF-8", '.', true},
                      OtherSeparator{"CommasUnderAPointLocale", "en_US.UTF-8", ',', false}),
    [](const ::testing::TestParamInfo<OtherSeparator>& info) { return info.param.name; });

} // namespace
} // namespace tessaly::end_to_end

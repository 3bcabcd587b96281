// The run chain on the scenario writer's own fixtures: the ILS library computes the field
// file of each scenario, the program writes its post-processing request from the scenario
// file, and the real post-processor accepts that request, in a point and a comma locale.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "platform/message_box.h"
#include "scenario/files/dat_reader.h"
#include "scenario/postprocess/fields_to_cdi.h"
#include "scenario/hook_tables_test_support.h"
#include "panel/panel_link.h"
#include "scenario/postprocess/post_request.h"
#include "scenario/postprocess/post_request_file.h"
#include "scenario/run/run_model.h"
#include "scenario/run/run_test_support.h"
#include "scenario/postprocess/sbo_adjustment.h"
#include "scenario/files/sim_params.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

using testing::LocaleInstalled;
using testing::ScopedUserLocale;

class WriterFixtureRequestTest : public testing::ScenarioLayerWindowTest {
protected:
  WriterFixtureRequestTest() {
    platform::InstallPlatformHooks();
    ArrayNumericsDialogs().ShowError = [this](const std::string& text, ErrorDialogRepeat) {
      array_errors_ += text + "\n";
    };
    program_ = folder_.path() / "program";
    std::filesystem::create_directories(program_ / "scratch");
    std::filesystem::create_directories(folder_.path() / "scenarios");
  }
  std::string ShownTexts() const {
    std::string texts;
    for (const platform::ShownWindow& shown : responder_->Shown())
      for (const auto& [name, text] : shown.texts)
        texts += name + ": " + text + "\n";
    return texts;
  }

  testing::TestFolder folder_;
  std::filesystem::path program_;
  std::string array_errors_; // the array model's "Error!" dialogs
};

TEST_F(WriterFixtureRequestTest, ThePostProcessorAcceptsTheRequestOfEveryIlsFixture) {
  struct Case {
    const char* fixture;
    bool comma;
    uint8_t distance_unit; // 0 feet, 1 metres
  };
  const Case cases[] = {
      {"ils_localizer_two_frequency.dat", false, 0},
      {"ils_localizer_two_frequency_comma.dat", true, 0},
      {"ils_glide_slope_grn27.dat", false, 0},
      {"ils_capt_eff_feet.dat", false, 0},
      {"ils_capt_eff_metres.dat", false, 1},
      {"ils_capt_eff_metres_comma.dat", true, 1},
      {"ils_scatterers_plain.dat", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const char* user_locale = c.comma ? "de_DE.UTF-8" : "C";
    ASSERT_TRUE(LocaleInstalled(user_locale)) << user_locale << " is not installed";
    ScopedUserLocale library_locale(user_locale);
    ScopedNumericLocale locale(c.comma ? ScopedNumericLocale::Comma()
                                       : ScopedNumericLocale::Point());
    // The scenario as the user opens it.
    shared() = SharedState();
    for (const char* name : {"DIPOLE", "GRN-27", "GS19", "GS37"})
      AppendCatalogueName(shared().strGsElementList, shared().bytGsElementCount, name);
    shared().udtRunSettings.bytDistUnits = c.distance_unit;
    shared().strAppPath = program_.string();
    shared().strCurrentDatFile =
        folder_.Copy(c.fixture, "scenarios/" + std::string(c.fixture)).string();
    std::string opened = shared().strCurrentDatFile;
    ASSERT_EQ(ReadDatFileRecords(shared(), opened, DatReaderContext{}).failure, "");

    std::string strFile;
    RunModelExecutable(strFile);
    ASSERT_EQ(shared().udtIterSettings.bytErrorFlag, 0) << "the ILS library run failed";
    responder_.emplace();

    ASSERT_EQ(get_data(shared()), 0);
    PostRequestFile request;
    ASSERT_TRUE(request.Open(PostRequestPath(shared())));
    WritePostParmsFile(shared(), request);
    if (shared().udtIterSettings.bytErrorFlag != 0) {
      ADD_FAILURE() << "the request was not written: " << ShownTexts() << array_errors_;
      array_errors_.clear();
      responder_.emplace();
      continue;
    }

    int32_t result = -9;
    FieldsToCDI(1, result);
    EXPECT_EQ(result, 0) << testing::ReadBytes(program_ / "scratch" / "ILSPOST.LOG");
    const std::string base = std::filesystem::path(c.fixture).stem().string();
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "scenarios" / (base + ".PTS")));
    MessageForm().Unload();
    responder_.emplace();
  }
}

} // namespace
} // namespace tessaly

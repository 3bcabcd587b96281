// The run chain on the scenario writer's own fixtures: the ILS library computes the field
// file of each scenario, the program writes its post-processing request from the scenario
// file, and the real post-processor accepts that request, in a point and a comma locale.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "panel/panel_link.h"
#include "platform/message_box.h"
#include "scenario/files/dat_reader.h"
#include "scenario/files/sim_params.h"
#include "scenario/hook_tables_test_support.h"
#include "scenario/postprocess/fields_to_cdi.h"
#include "scenario/postprocess/post_request.h"
#include "scenario/postprocess/post_request_file.h"
#include "scenario/postprocess/sbo_adjustment.h"
#include "scenario/run/cdi_check.h"
#include "scenario/run/run_model.h"
#include "scenario/run/run_test_support.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

using testing::LocaleInstalled;
using testing::ScopedUserLocale;

// Gives each test its own program and scenario folders, and gathers what the program would have
// shown the user so that failed assertions can print it.
class WriterFixtureRequestTest : public testing::ScenarioLayerWindowTest {
protected:
  WriterFixtureRequestTest() {
    platform::InstallPlatformHooks();
    ArrayNumericsDialogs().ShowError = [this](const std::string& text, ErrorDialogRepeat) {
      array_errors_ += text + "\n";
    };
    program_ = folder_.path() / "program";
    // The request and the field file go into the scratch folder, so it has to exist before a run.
    // The scenarios folder takes the scenario files, and the plots are written beside them.
    std::filesystem::create_directories(program_ / "scratch");
    std::filesystem::create_directories(folder_.path() / "scenarios");
  }
  // Lists the windows recorded since `responder_` was last replaced, one "name: text" line for
  // each text.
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
  // The fixtures with a decimal comma run under the comma locale, the others under the point
  // locale.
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
    // An ASSERT leaves the whole test, so a missing locale also ends the cases after it.
    ASSERT_TRUE(LocaleInstalled(user_locale)) << user_locale << " is not installed";
    ScopedUserLocale library_locale(user_locale);
    ScopedNumericLocale locale(c.comma ? ScopedNumericLocale::Comma()
                                       : ScopedNumericLocale::Point());
    // The scenario as the user opens it.
    shared() = SharedState();
    // The names have to be added after the shared state is reset, which would otherwise discard
    // them.
    for (const char* name : {"DIPOLE", "GRN-27", "GS19", "GS37"})
      AppendCatalogueName(shared().strGsElementList, shared().bytGsElementCount, name);
    // The request writer converts lengths to feet by this unit: with 1, a runway length of 3048 is
    // written as 10000.00.
    shared().udtRunSettings.bytDistUnits = c.distance_unit;
    shared().strAppPath = program_.string();
    shared().strCurrentDatFile =
        folder_.Copy(c.fixture, "scenarios/" + std::string(c.fixture)).string();
    std::string opened = shared().strCurrentDatFile;
    ASSERT_EQ(ReadDatFileRecords(shared(), opened, DatReaderContext{}).failure, "");

    std::string strFile;
    RunModelExecutable(strFile);
    ASSERT_EQ(shared().udtIterSettings.bytErrorFlag, 0) << "the ILS library run failed";
    // A fresh responder drops the windows of the model run, so ShownTexts tells only of the steps
    // that follow.
    responder_.emplace();

    ASSERT_EQ(get_data(shared()), 0);
    PostRequestFile request;
    ASSERT_TRUE(request.Open(PostRequestPath(shared())));
    // Closes the request on return, so FieldsToCDI reads a finished file.
    WritePostParmsFile(shared(), request);
    // Moves on to the next fixture instead of ending the test. The collected errors are cleared so
    // that they are not reported against that fixture.
    if (shared().udtIterSettings.bytErrorFlag != 0) {
      ADD_FAILURE() << "the request was not written: " << ShownTexts() << array_errors_;
      array_errors_.clear();
      responder_.emplace();
      continue;
    }

    // None of the codes that FieldsToCDI sets itself, so a return that leaves the flag untouched
    // fails the check below.
    int32_t result = -9;
    FieldsToCDI(1, result);
    EXPECT_EQ(result, 0) << testing::ReadBytes(program_ / "scratch" / "ILSPOST.LOG")
                         << ShownTexts();
    const std::string base = std::filesystem::path(c.fixture).stem().string();
    // FieldsToCDI deletes a plot that fails its CDI check, so the file's presence says more than
    // that the post-processor wrote it.
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "scenarios" / (base + ".PTS")));
    MessageForm().Unload();
    responder_.emplace();
  }
}

// The SBO factor makes the course as wide as asked in the run's own fields: flown as an orbit
// about the localizer, the DDM that the receiver detects from the field file, with the factor
// and phase of the request, is 0.155 half the course width from the zero-DDM path, within
// 1 %, for the installed eight-element array (fed in quadrature) and the stepped array.
TEST_F(WriterFixtureRequestTest, TheRunsFieldsGiveTheStandardDdmAtTheCourseEdge) {
  struct Case {
    const char* fixture;
    double width_deg;
  };
  // The widths are given and not zero, so DefaultWidthDeg plays no part; they cover the same 3 to
  // 6 degrees that it allows.
  const Case cases[] = {
      {"post_loc_quadrature.dat", 3},  {"post_loc_quadrature.dat", 4.5},
      {"post_loc_quadrature.dat", 6},  {"ils_localizer_step.dat", 3},
      {"ils_localizer_step.dat", 4.5}, {"ils_localizer_step.dat", 6},
  };
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " " + std::to_string(c.width_deg));
    shared() = SharedState();
    shared().strAppPath = program_.string();
    const std::filesystem::path scenario = folder_.path() / "scenarios" / c.fixture;
    std::vector<std::string> lines =
        SplitTextLines(ReadWholeFile(testing::FixturePath(c.fixture)).value());
    // The bound keeps lines i + 1 and i + 3 inside the file. Adding to `i` instead of subtracting
    // from the unsigned size avoids a wrap on a very short file.
    for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
      if (lines[i].rfind("FP", 0) == 0) {
        // An orbit of 20000 ft about the localizer, 3 degrees up, 0.01 degree apart.
        char orbit[96];
        // The sweep runs one degree past each course edge: a width of 3 gives -2.50 to 2.50. As
        // the zero-DDM path is accepted only within one degree of the centre, the edge measured
        // from it still lies in the sweep.
        std::snprintf(orbit, sizeof orbit, "    %.2f    %.2f    0.01    20000.0    1048.0",
                      -c.width_deg / 2 - 1, c.width_deg / 2 + 1);
        lines[i + 1] = "    C    f    f    front";
        lines[i + 3] = orbit;
        break;
      }
      if (lines[i].rfind("SD", 0) == 0)
        lines[i] = "SD  .";
    }
    std::string text;
    for (const std::string& line : lines)
      text += line + "\r\n";
    // The lines were split without their ends, so CR LF is put back before the scenario is
    // written.
    testing::WriteBytes(scenario, text);
    shared().strCurrentDatFile = scenario.string();
    std::string opened = shared().strCurrentDatFile;
    ASSERT_EQ(ReadDatFileRecords(shared(), opened, DatReaderContext{}).failure, "");

    std::string strFile;
    RunModelExecutable(strFile);
    ASSERT_EQ(shared().udtIterSettings.bytErrorFlag, 0) << "the ILS library run failed";
    responder_.emplace();
    ASSERT_EQ(get_data(shared()), 0);
    // The traces as the user sets them after the scenario's own were read back.
    PlotSettings& plot = shared().udtPlotSettings;
    // Set only after get_data, which would otherwise replace these values with the scenario's own.
    // Signal 0 selects the course alone, so WriteTrace leaves the clearance factor and the ratio
    // at 1.
    plot.bytTraceCount = 1;
    plot.bytTraceOn = {};
    plot.bytTraceOn[1] = 1;
    plot.bytTraceOutput[1] = 0;
    plot.bytTraceSignal[1] = 0;
    plot.bytTraceFilter[1] = 0;
    plot.dblTraceCrsWidth[1] = c.width_deg;
    PostRequestFile request_file;
    ASSERT_TRUE(request_file.Open(PostRequestPath(shared())));
    WritePostParmsFile(shared(), request_file);
    ASSERT_EQ(shared().udtIterSettings.bytErrorFlag, 0) << array_errors_;
    // Read back from the file so that the factor and phase under test are the rounded ones the
    // post-processor gets, the factor with six decimals.
    const std::optional<PostRequestContents> request = ReadPostRequest(PostRequestPath(shared()));
    ASSERT_TRUE(request);
    const std::string base = std::filesystem::path(c.fixture).stem().string();
    const std::optional<FieldFileContents> fields =
        ReadFieldFile(program_ / "scratch" / (base + ".fld"));
    ASSERT_TRUE(fields);

    // Index 0 here is trace 1 of the plot settings. It is a copy, so the change of units leaves
    // the request as it was read.
    CheckedTrace trace = request->traces[0];
    trace.units = 1; // in DDM
    std::vector<double> angle, ddm;
    for (const FieldFilePoint& point : fields->points) {
      const std::optional<double> ratio = DirectCdi(point, trace, 0);
      ASSERT_TRUE(ratio);
      // The angle is taken about the localizer at x = -11000 ft: a point at x = 9000, y = 0 is
      // 20000 ft away at 0 degrees.
      angle.push_back(std::atan2(point.position[1], point.position[0] + 11000) * 57.29577951308238);
      ddm.push_back(*ratio);
    }
    // Interpolates the DDM linearly between the two samples that enclose the angle, in whichever
    // direction the sweep runs. Samples of 0.154 at 1.49 and 0.156 at 1.50 give 0.155 at 1.495.
    // Outside the sweep the result is NaN, which fails the comparison at the end.
    const auto at = [&](double a) {
      for (std::size_t i = 1; i < angle.size(); ++i)
        if ((angle[i - 1] - a) * (angle[i] - a) <= 0)
          return ddm[i - 1] +
                 (a - angle[i - 1]) / (angle[i] - angle[i - 1]) * (ddm[i] - ddm[i - 1]);
      return std::nan("");
    };
    double path = std::nan("");
    // Takes the first sign change within one degree of the centre, so nulls farther out are not
    // mistaken for the course. With -0.001 at 0.00 and 0.003 at 0.01 degrees the path lies at
    // 0.0025.
    for (std::size_t i = 1; i < ddm.size() && std::isnan(path); ++i)
      if (ddm[i - 1] * ddm[i] <= 0 && std::fabs(angle[i]) < 1)
        path = angle[i - 1] - ddm[i - 1] * (angle[i] - angle[i - 1]) / (ddm[i] - ddm[i - 1]);
    ASSERT_FALSE(std::isnan(path));
    // The sign depends on the side flown, so only the size counts; it must lie between 0.15345 and
    // 0.15655. For a width of 4.5 the edge is 2.25 degrees from the path.
    EXPECT_NEAR(std::fabs(at(path + c.width_deg / 2)), 0.155, 0.00155);
    MessageForm().Unload();
    responder_.emplace();
  }
}

} // namespace
} // namespace tessaly

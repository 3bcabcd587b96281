// The requests the main program writes for its own scenario fixtures, run through the
// library end to end: the computation writes the field file of the scenario, and the
// post-processor accepts the program's request on it, in a point and a comma locale.
#include "sarovan/navaid_exports.h"

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale.h>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "post_test_support.h"

namespace lanvik {
namespace {

using namespace std::chrono_literals;

std::filesystem::path scenario_fixture(const std::string& name) {
  const char* root = std::getenv("SAROVAN_SOURCE_ROOT");
  return std::filesystem::path(root != nullptr ? root : "../..") / "app" / "scenario" / "testdata" /
         name;
}

int run_to_end(const std::string& name, const std::string& dir) {
  if (ILSCalc_Start(name.c_str(), dir.c_str(), dir.c_str(), 0) != 0)
    return -1;
  int percent = 0;
  int state = RUN_STATE_RUNNING;
  const auto give_up = std::chrono::steady_clock::now() + 60s;
  while ((state = ILSCalc_GetProgress(&percent)) == RUN_STATE_RUNNING &&
         std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(1ms);
  return state;
}

// The request as the program writes it, its first line naming this run's folder.
std::string request_for_folder(const std::string& fixture, const std::string& dir) {
  const std::string request = post_test::read_file(scenario_fixture(fixture));
  return dir + request.substr(request.find("\r\n"));
}

TEST(ScenarioRequest, ThePostProcessorAcceptsTheProgramsRequests) {
  struct Case {
    const char* scenario;
    const char* request;
    const char* locale;
  };
  const Case cases[] = {
      {"post_loc_two_element", "post_loc_two_element_request.tmp", "C"},
      {"post_gs_capture_effect", "post_gs_capture_effect_request.tmp", "C"},
      {"post_loc_two_element_comma", "post_loc_two_element_comma_request.tmp", "de_DE.UTF-8"},
      {"post_gs_capture_effect_comma", "post_gs_capture_effect_comma_request.tmp", "de_DE.UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    const locale_t probe = newlocale(LC_ALL_MASK, c.locale, static_cast<locale_t>(0));
    if (probe == static_cast<locale_t>(0)) {
      ADD_FAILURE() << c.locale << " is not installed";
      continue;
    }
    freelocale(probe);
    post_test::ScopedLcAll locale(c.locale);
    post_test::ScratchFolder folder;
    std::filesystem::copy_file(scenario_fixture(std::string(c.scenario) + ".dat"),
                               folder.path() / (std::string(c.scenario) + ".dat"));
    ASSERT_EQ(run_to_end(c.scenario, folder.dir()), RUN_STATE_FINISHED)
        << post_test::read_file(folder.path() / "scratch" / (std::string(c.scenario) + ".out"));

    const std::filesystem::path scratch = folder.path() / "scratch";
    post_test::write_file(scratch / "ilspost.tmp", request_for_folder(c.request, folder.dir()));
    EXPECT_EQ(ILSPost(scratch.c_str()), ILS_POST_DONE)
        << post_test::read_file(scratch / "ILSPOST.LOG");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / (std::string(c.scenario) + ".PTS")));
  }
}

} // namespace
} // namespace lanvik

// The main program's scenario writer and this library share one set of expected scenario
// files: every ILS scenario the writer is tested to produce must run here without an
// error. The files live beside the writer's tests; the scatterer folder and track file
// they name are relative to that test folder, so the runs start from there.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <locale.h>

#include <gtest/gtest.h>

#include "post/post_test_support.h"
#include "sarovan/navaid_exports.h"
#include "test_support.h"

namespace lanvik {
namespace {

namespace fs = std::filesystem;

fs::path ScenarioFixtureFolder() {
  const char* root = std::getenv("SAROVAN_SOURCE_ROOT");
  const fs::path source =
      root != nullptr ? fs::path(root) : fs::absolute(fs::current_path().parent_path());
  return source / "app" / "scenario" / "testdata";
}

std::vector<fs::path> IlsScenarioFixtures() {
  std::vector<fs::path> files;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(ScenarioFixtureFolder(), ignored)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("ils_", 0) == 0 && entry.path().extension() == ".dat")
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class ScopedWorkingFolder {
public:
  explicit ScopedWorkingFolder(const fs::path& folder) : previous_(fs::current_path()) {
    fs::current_path(folder);
  }
  ~ScopedWorkingFolder() { fs::current_path(previous_); }
  ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
  ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

private:
  fs::path previous_;
};

bool LocaleAvailable(const char* name) {
  locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0))
    return false;
  freelocale(locale);
  return true;
}

TEST(ScenarioFixtures, EveryWrittenIlsScenarioRunsWithoutError) {
  const std::vector<fs::path> fixtures = IlsScenarioFixtures();
  ASSERT_FALSE(fixtures.empty()) << "no ils_*.dat in " << ScenarioFixtureFolder();
  constexpr const char* kCommaLocale = "de_DE.UTF-8";
  for (const fs::path& fixture : fixtures) {
    const std::string name = fixture.filename().string();
    SCOPED_TRACE(name);
    const bool comma = name.find("_comma") != std::string::npos;
    if (comma && !LocaleAvailable(kCommaLocale)) {
      ADD_FAILURE() << kCommaLocale << " is not installed; cannot run " << name;
      continue;
    }
    // The library reads numbers in the user's locale, as the writer wrote them: a file
    // written with commas runs under a comma locale.
    post_test::ScopedLcAll locale(comma ? kCommaLocale : "C");
    ScopedWorkingFolder working(ScenarioFixtureFolder().parent_path());
    test::TempFolder folder;
    const test::RunOutcome outcome =
        test::run_input(folder, "scenario", test::read_file(fixture), RunOptions{false, 1u, 1});
    EXPECT_EQ(outcome.start_result, ILS_START_OK);
    EXPECT_EQ(outcome.state, RUN_STATE_FINISHED) << outcome.listing;
    EXPECT_EQ(outcome.listing.find("ERROR!"), std::string::npos) << outcome.listing;
  }
}

} // namespace
} // namespace lanvik

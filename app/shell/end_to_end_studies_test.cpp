// Studies a user makes from his own files and from scratch, run through the real windows:
// each run's plot points are finite numbers of the size the fields allow.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>

#include "common/text_lines.h"
#include "shell/end_to_end_test_support.h"
#include "shell/main_window_test_support.h"

namespace tessaly::end_to_end {
namespace {

// The value columns of a plot-point file's rows, below its header.
std::vector<std::vector<double>> PlotRows(const std::string& bytes) {
  std::vector<std::vector<double>> rows;
  std::istringstream lines(bytes);
  std::string line;
  bool below_units = false;
  while (std::getline(lines, line)) {
    if (!below_units) {
      below_units = line.find("(feet)") != std::string::npos ||
                    line.find("(nmi)") != std::string::npos ||
                    line.find("(deg)") != std::string::npos;
      continue;
    }
    std::istringstream fields(line);
    std::vector<double> row;
    std::string field;
    while (fields >> field)
      row.push_back(std::strtod(field.c_str(), nullptr));
    if (!row.empty())
      rows.push_back(row);
  }
  return rows;
}

// A localizer with one aluminium wall beside the runway near its threshold, as a user
// saved it: the CDI is the small one its fields allow, with no poles. (The run chain's own
// check compares the CDI with the DDM of the field file, point by point.)
TEST_F(EndToEndTest, AWallBesideTheApproachGivesTheSmallCdiItsFieldsAllow) {
  const fs::path data = folder_ / "Data";
  fs::create_directories(data);
  const fs::path cases = fs::path(SHELL_TESTDATA) / "cases" / "plate_localizer";
  fs::copy_file(cases / "hangar2.PSC", data / "hangar2.PSC");
  // The scatterer folder the case names is where the user keeps it: here, beside it.
  std::optional<std::vector<std::string>> lines = ReadTextLines(cases / "plate_loc.dat");
  ASSERT_TRUE(lines);
  for (std::string& line : *lines)
    if (line == "SD  .")
      line = "SD  " + (data / "").string();
  WriteTextLines(data / "plate_loc.dat", *lines);

  StartProgram();
  OpenScenario(data / "plate_loc.dat");
  RunFullAndPlot();
  ASSERT_NE(PlotWindow(), nullptr);
  const std::vector<std::vector<double>> rows = PlotRows(Bytes(data / "plate_loc.PTS"));
  ASSERT_GT(rows.size(), 100u);
  // The fault this guards against swung the CDI through +-100 uA and more, with poles all
  // along the approach. The wall's effect grows towards the threshold, where it stands,
  // and is a fraction of a microampere far out.
  double largest_cdi = 0;
  std::vector<double> magnitudes;
  for (const std::vector<double>& row : rows) {
    ASSERT_GE(row.size(), 2u);
    for (double value : row)
      ASSERT_TRUE(std::isfinite(value));
    const double distance_ft = row[0];
    const double cdi_ua = std::fabs(row[1]);
    if (distance_ft >= 15000) {
      EXPECT_LT(cdi_ua, 1.0) << "at " << distance_ft << " ft";
    }
    largest_cdi = std::max(largest_cdi, cdi_ua);
    magnitudes.push_back(cdi_ua);
  }
  std::nth_element(magnitudes.begin(), magnitudes.begin() + magnitudes.size() / 2,
                   magnitudes.end());
  EXPECT_GT(largest_cdi, 0.0) << "the wall has no effect at all";
  EXPECT_LT(largest_cdi, 15.0) << "microamperes";
  EXPECT_LT(magnitudes[magnitudes.size() / 2], 1.0) << "median, microamperes";
}

// Iterate / Run to Fields on a scenario never saved: the study's files are named after the
// scenario, so its name is asked for first. Cancel writes nothing anywhere and runs nothing.
TEST_F(EndToEndTest, IterateOnANewScenarioAsksForItsNameFirst) {
  fs::copy_file(fs::path(SHELL_TESTDATA) / "cases" / "plate_localizer" / "hangar2.PSC",
                folder_ / "para" / "hangar2.PSC");
  StartProgram();
  NewScenario("Localizer");
  TypeScattererRow(1, "hangar2", {"0", "0", "0", "0"});
  responder_->Then({"FileDialog", "Save", {}, "Cancel"});
  QAction* iterate =
      testing::MainMenuEntry(*main_, {"Run", "Iterative Analysis", "Iterate / Run to Fields"});
  ASSERT_NE(iterate, nullptr);
  iterate->trigger();
  QApplication::processEvents();
  ASSERT_FALSE(responder_->Shown().empty());
  EXPECT_EQ(responder_->Shown().back().window, "FileDialog");
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_)) {
    const std::string name = entry.path().filename().string();
    EXPECT_FALSE(name.starts_with("temp.") || name.starts_with("temp_")) << entry.path();
  }
  EXPECT_EQ(Shared().strCurrentDatFile, "");
  CloseProgram();
}

} // namespace
} // namespace tessaly::end_to_end

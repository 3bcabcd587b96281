/*
 * Supplies the surroundings of the writer's tests: a temporary program folder, filled-in
 * SharedState records and a hook that catches message boxes. A test makes the folder and a
 * scenario, then a WriterBench over both, and the folder has to last until the writer has read its
 * para files. The scenario values end up in the expected files, so changing one here can break the
 * byte comparisons.
 */
#include "scenario/files/dat_writer_test_support.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace tessaly::testing {

// The process id and a counter make the name unique, as in scenario_test_4242_0, so test processes
// running side by side do not share a folder.
ProgramFolder::ProgramFolder(const std::string& parameter_set) {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("scenario_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  // Process ids are reused, so an interrupted run may have left a folder of this name, and the
  // copy below would fail on existing files.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
  // Without the recursive option only the files directly in the set are copied, not its
  // subfolders.
  std::filesystem::copy(FixturePath(parameter_set), path_ / "para");
}

void ProgramFolder::PutFlightFile(const std::string& fixture) const {
  std::filesystem::create_directories(path_ / "scratch");
  std::filesystem::copy_file(FixturePath(fixture), path_ / "scratch" / "VORFlight.tmp",
                             std::filesystem::copy_options::overwrite_existing);
}

void ProgramFolder::PutParaFile(const std::string& fixture) const {
  std::filesystem::copy_file(FixturePath(fixture), path_ / "para" / fixture,
                             std::filesystem::copy_options::overwrite_existing);
}

ProgramFolder::~ProgramFolder() {
  // A destructor must not throw, so both calls use the overloads that report into an error code.
  std::error_code ignored;
  // Restores the owner's rights on the folder itself, as its files cannot be deleted while it is
  // not writable.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

// A file that cannot be opened gives an empty string, so a misspelt fixture name shows up as a
// mismatch, not as an error.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::filesystem::path WriteOldScenario(const ProgramFolder& folder) {
  const std::filesystem::path path = folder.path() / "site.dat";
  std::ofstream(path, std::ios::binary) << kOldScenario;
  return path;
}

std::string ReadFixture(const std::string& name) { return ReadBytes(FixturePath(name)); }

namespace {

// The order matters: an element code is a position in this list, counted from 1.
void FillGsCatalogue(SharedState& shared) {
  for (const char* name : {"DIPOLE", "GRN-27", "GS19", "GS37"})
    AppendCatalogueName(shared.strGsElementList, shared.bytGsElementCount, name);
}

} // namespace

// One trace with titles and a legend, as a saved scenario carries them.
void SetPlotSettings(SharedState& shared) {
  PlotSettings& plot = shared.udtPlotSettings;
  plot.strPlotTitle1 = "Approach to runway 27";
  plot.strPlotTitle2 = "Hangar study";
  plot.strPlotDate = "16-Dec-26";
  plot.strPlotRunway = "27";
  plot.strPlotAirport = "XYZ";
  plot.bytTraceCount = 1;
  plot.dblXLeft = 0;
  plot.dblXRight = 20000;
  plot.dblXInc = 2000;
  plot.bytXScale = 10;
  // Slot 1, not 0, is the first one used in these arrays.
  plot.dblYTop[1] = 150;
  plot.dblYBottom[1] = -150;
  plot.dblYInc[1] = 50;
  plot.bytY1Scale = 10;
  plot.sngY1AxisX = 99999;
  plot.bytTraceOn[1] = 1;
  plot.bytTraceScaleCode[1] = 1;
  plot.bytTraceAuxCode[1] = 1;
  plot.bytTraceComponent[1] = 2;
  plot.bytTraceFilter[1] = 1;
  plot.strLegend[1] = "Trace 1";
  plot.dblTraceCrsWidth[1] = 0.7;
  plot.dblTraceClrWidth[1] = 0.7;
  plot.dblTraceClrCrsSep[1] = 1;
  plot.dblTraceCaptureAng[1] = 1.7;
  shared.lngStateBits = kStateShowAllScatterers;
  shared.udtIterSettings.bytAnalysisOptions = 3;
  shared.udtIterSettings.strSecondaryDelimiter = ",";
  shared.udtScenario.IlsPointCDistance = 1000;
  shared.udtScenario.RunwayHeadingDeg = 270;
  shared.udtScenario.RunwayWidth = 150;
}

SharedState LocalizerScenario() {
  SharedState shared;
  SetPlotSettings(shared);
  shared.strScatDir = "/home/user/scat";
  ScenarioRecord& s = shared.udtScenario;
  s.NavaidType = kNavaidLocalizer;
  s.NavaidFrequencyMHz = 109.7f;
  s.ClearanceFrequencyMHz = 109.696f;
  s.CourseArrayX = -11000;
  s.CourseArrayZ = 5.57;
  s.ClearanceArrayX = -11000;
  s.ClearanceArrayZ = 5.57;
  s.CourseElementName = "LPD";
  s.ClearanceElementName = "LPD";
  s.RunwayLength = 10000;
  RunSettings& run = shared.udtRunSettings;
  run.bytRunType = 3;
  // Covers the angles -10, -5, 0, 5 and 10.
  run.dblFlightStart = -10;
  run.dblFlightStop = 10;
  run.dblFlightAngularStep = 5;
  run.dblFlightRange = 10000;
  run.dblFlightAltitude = 500;
  run.sngVelocity = 200;
  FillGsCatalogue(shared);
  return shared;
}

SharedState GlideSlopeScenario(const std::string& array, uint8_t element_code) {
  SharedState shared;
  SetPlotSettings(shared);
  shared.strScatDir = "/home/user/scat";
  ScenarioRecord& s = shared.udtScenario;
  s.NavaidType = kNavaidGlideSlope;
  s.NavaidFrequencyMHz = 333.2f;
  s.ClearanceFrequencyMHz = 333.196f;
  s.ArrayName = array;
  s.CourseArrayX = -1000;
  s.CourseArrayY = 400;
  s.ClearanceArrayX = -1000;
  s.ClearanceArrayY = 400;
  s.CourseElementCode = element_code;
  s.ClearanceElementCode = element_code;
  // Every code except 3 gets GS37, including 1, 2 and numbers outside the catalogue.
  s.CourseElementName = element_code == 3 ? "GS19" : "GS37";
  s.RunwayLength = 10000;
  RunSettings& run = shared.udtRunSettings;
  run.bytRunType = 1;
  run.dblFlightStart = 20000;
  run.dblFlightStop = 2000;
  // The step is positive although the flight runs inwards: 20000 down to 2000 makes ten positions.
  run.dblFlightLinearStep = 2000;
  run.dblFlightElevation = 3;
  run.dblRangeAtIntercept = 30000;
  run.dblAltAtThreshold = 50;
  run.dblMinAltitude = 50;
  run.sngVelocity = 200;
  FillGsCatalogue(shared);
  return shared;
}

MessageBoxRecorder::MessageBoxRecorder() : saved_(Platform().ShowMessageBox) {
  // The hook holds a pointer to this recorder, so the recorder must not be copied and the
  // destructor must put the old hook back. The second text is dropped.
  Platform().ShowMessageBox = [this](const std::string& text, const std::string&,
                                     MessageBoxIcon icon) {
    shown.push_back({text, icon});
  };
}

MessageBoxRecorder::~MessageBoxRecorder() { Platform().ShowMessageBox = saved_; }

std::vector<std::string> MessageBoxRecorder::Texts() const {
  std::vector<std::string> texts;
  for (const Shown& box : shown)
    texts.push_back(box.text);
  return texts;
}

// The input is built from the panel, so the panel has to stay declared before it in the struct.
WriterBench::WriterBench(SharedState& shared, const ProgramFolder& folder, std::string array)
    : input{shared, std::move(array), panel, folder.path(), {}, false, false, {}, {}, {}, false, 1,
            {}} {}

} // namespace tessaly::testing

// libFuzzer target: one scenario file (.dat) opened as the File menu opens it, saved again
// and reopened. Besides the sanitizers' findings it aborts when the saved file does not
// read back, or when saving it again changes it (the first save may round once).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/locale_seam.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "fuzz/fuzz_support.h"
#include "panel/panel_link_stub.h"
#include "scenario/files/dat_reader.h"
#include "scenario/files/dat_writer.h"
#include "scenario/files/read_outcome_table.h"
#include "scenario/files/scratch_flight_file.h"

namespace tessaly {
namespace {

using fuzzing::Finding;

// The program folder: the parameter files of the tests as para, with the TACAN array and
// elements the seeds name, and a scratch folder.
const std::filesystem::path& ProgramFolder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path path = fuzzing::WorkFolder("scenario") / "program";
    const std::filesystem::path testdata = SCENARIO_TESTDATA;
    fuzzing::CopyFolder(testdata / "ils_para", path / "para");
    for (const char* file : {"tacan_array.tdu", "tacan_dipole.tel", "tacan_omni.tel"})
      std::filesystem::copy_file(testdata / file, path / "para" / file,
                                 std::filesystem::copy_options::overwrite_existing);
    std::filesystem::create_directories(path / "scratch");
    return path;
  }();
  return folder;
}

// The array type box (facility box 2), which the save takes the array from.
std::string ArrayBoxText(const DatReadOutcome& outcome) {
  return BoxTextOf(outcome, Box::Facility2);
}

struct OpenResult {
  std::string failure;
  ComposedFile saved;
};

// Opens `bytes` as the scenario file and composes its save as a user's File Save would.
OpenResult OpenAndSave(const std::string& bytes) {
  const std::filesystem::path& program = ProgramFolder();
  std::filesystem::remove(program / "scratch" / "VORFlight.tmp");
  const std::filesystem::path path = program / "case.dat";
  fuzzing::WriteBytes(path, bytes);

  SharedState state;
  for (const char* name : {"DIPOLE", "GRN-27", "GS19", "GS37"})
    AppendCatalogueName(state.strGsElementList, state.bytGsElementCount, name);
  state.strAppPath = program.string();
  state.strScatDir = (std::filesystem::path(SCENARIO_TESTDATA) / "ils_scat").string();
  state.strCurrentDatFile = path.string();
  std::string strFile = path.string();
  const DatReadOutcome read = ReadDatFileRecords(state, strFile, DatReaderContext{});
  if (!read.failure.empty())
    return {read.failure, {}};

  ClearancePanelTexts panel{FormatWithPattern(state.udtScenario.ClearanceCourseWidthDeg, "0.00"),
                            FormatWithPattern(state.udtScenario.ClrCrsSeparation, "0.00"),
                            state.strScatDir};
  DatWriterInput input{
      state, ArrayBoxText(read), panel, program, {}, false, false, {}, {}, {}, false, 1, {}};
  input.scatter_rows = TableRowsOf(read);
  input.steps.bytUse = UseFlagsOf(input.scatter_rows);
  input.continue_without_track = [] { return true; };
  if (const auto flight = ReadScratchFlightFile(program))
    for (uint8_t segment = 1; segment <= flight->Count && segment < 255; ++segment)
      input.chosen_segments.push_back(segment);
  return {"", ComposeScenarioFile(input)};
}

} // namespace
} // namespace tessaly

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  // The reader scans each line item by item; a longer file only costs the fuzzer time.
  if (size > 64 * 1024)
    return 0;
  static testing::StubPanel panel;
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  const OpenResult first = OpenAndSave(fuzzing::AsText(data, size));
  if (!first.failure.empty())
    return 0;
  // A save may be refused (a file it names is missing, a value does not fit its field);
  // the refusal carries the message that says why.
  if (!first.saved.ok())
    return 0;
  const OpenResult second = OpenAndSave(first.saved.bytes);
  if (!second.failure.empty())
    Finding("scenario", "the saved file does not read back: " + second.failure, first.saved.bytes);
  if (!second.saved.ok())
    Finding("scenario", "the saved file cannot be saved again: " + second.saved.failure,
            first.saved.bytes);
  if (second.saved.bytes != first.saved.bytes)
    Finding("scenario", "saving the file again changes it",
            first.saved.bytes + "\n----\n" + second.saved.bytes);
  return 0;
}

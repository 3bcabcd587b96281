// The run of the self-validation: the six cases in their order, each through the chain
// of a user's Run Full, then compared with its reference plot file.
#include <system_error>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include "common/gs_array.h"
#include "common/number_helpers.h"
#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "platform/modal.h"
#include "scenario/files/dat_reader_window.h"
#include "scenario/files/sim_params.h"
#include "scenario/postprocess/fields_to_cdi.h"
#include "scenario/postprocess/post_request.h"
#include "scenario/run/run_model.h"
#include "scenario/validation/frmValidate.h"
#include "scenario/validation/plot_comparison.h"
#include "scenario/validation/validation_case_files.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// One stored case: the base name of its files, the navaid type set before its file is read, and
// whether the panel's catalogues are rebuilt for it.
struct ValidationCase {
  const char* name;
  uint8_t navaid_type;
  bool rebuild_catalogues;
};

// The order matters to Form_Activate: its text of tested kinds takes case 1 as the first localizer
// and case 5 as the first glide slope, so inserting a case means changing those numbers.
constexpr ValidationCase kCases[] = {
    {"01A", kNavaidLocalizer, true},  {"01D", kNavaidLocalizer, false},
    {"02A", kNavaidLocalizer, false}, {"03A", kNavaidLocalizer, false},
    {"03B", kNavaidGlideSlope, true}, {"04A", kNavaidGlideSlope, true},
};
constexpr int kCaseCount = static_cast<int>(std::size(kCases));

// The scatterers' move reference: bit values 2 to 16 hold it, 10 places a scatterer by
// its centre; bits 1, 32, 64 and 128 are other options, those above 128 are cleared.
constexpr int16_t kKeptRefBits = 1 | 32 | 64 | 128;
constexpr int16_t kMoveByCentre = 10;

const QColor kFailedRed(192, 0, 0);
const QColor kValidatedGreen(0, 192, 0);

// Returns a reference, so the steps of the run can assign to the shared flag through it.
uint8_t& ErrorFlag() { return Shared().udtIterSettings.bytErrorFlag; }

// The splash window is found by its object name among the top-level windows, so this code needs no
// link to its class.
void CloseSplash() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == QLatin1String("frmTitle") && widget->isVisible())
      widget->close();
}

} // namespace

void frmValidate::AppendLog(const std::string& text) {
  // This cursor is a copy. Moving it to the end drops a selection the user may have made, which
  // insertText would otherwise replace; setting it back keeps the widget's own cursor behind the
  // newest text.
  QTextCursor cursor = rtbValidation->textCursor();
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(QString::fromStdString(text));
  cursor.movePosition(QTextCursor::End);
  rtbValidation->setTextCursor(cursor);
}

void frmValidate::ShowFilesMissing() {
  ShowNoticeOK(" Validation Files Missing", " Validation Files Missing!",
               " Please Reinstall Software");
  // Ends the loop over the cases, and later makes the OK handler leave the error flag at 1.
  files_missing_ = true;
}

void frmValidate::Form_Activate() {
  // OK is the one way to close the window, so disabling it keeps the window open until the verdict
  // stands.
  cmdOK->setEnabled(false);
  platform::LetEventsRun();
  ProgressBar1->setValue(0);
  rtbValidation->clear();
  SharedState& shared = Shared();
  int16_t& ref_bits = shared.udtIterSettings.intScatRefBits;
  // For example 37 (1 + 4 + 32) keeps 1 and 32, which is 33, and with 10 becomes 43: the old move
  // reference 4 is gone and the options remain. The OK handler puts the user's bits back.
  ref_bits = static_cast<int16_t>((ref_bits & kKeptRefBits) | kMoveByCentre);

  int failures = 0;
  std::string tested;
  for (int number = 1; number <= kCaseCount; ++number) {
    const ValidationCase& test = kCases[number - 1];
    // Cleared for each case, so that one failure does not count against the next.
    ErrorFlag() = 0;
    shared.udtScenario.NavaidType = test.navaid_type;
    // The panel is used while the main window lives; a run that outlasts it goes on without the
    // rebuild.
    if (test.rebuild_catalogues && main_)
      ThePanel().GetLELandLDU();
    if (IsLocalizerKind(test.navaid_type))
      PanelInitLocalizer(1, 0);
    else
      PanelInitGlideslope(0);
    if (number == 1)
      tested = "LOC";
    else if (number == 5)
      tested += ", GS";

    const std::string working = std::string(test.name) + ".dat";
    std::string reason;
    const CaseFiles files = PrepareCaseFiles(ValidationFolder(), test.name, DecimalIsPoint());
    if (files.state == CaseFilesState::Missing)
      ShowFilesMissing();
    AppendLog("Testing " + working + "...   ");
    if (files.state == CaseFilesState::Ready) {
      // The run takes its input from this shared name, so it must be set before RunFullPlot. The
      // user's own name was kept by the constructor.
      shared.strCurrentDatFile = (ValidationFolder() / working).string();
      RunFullPlot();
      // The comparison can set the error flag but does not clear it, so an error during the run
      // fails the case even when the plot files agree.
      reason = ComparePlotFiles(working);
    } else {
      ErrorFlag() = 1;
      reason = files.state == CaseFilesState::Missing
                   ? "Err: Validation files missing"
                   : "Err: Case files could not be copied (" + files.failure + ")";
    }
    // Whole-number percent: 16 after the first of six cases, 100 after the last.
    ProgressBar1->setValue(number * 100 / kCaseCount);
    if (ErrorFlag() != 0) {
      AppendLog("FAILED!" + reason + "\r\n");
      // Reading the case file can change the navaid type, so the type now in the scenario is
      // marked. A value outside the array falls back to the type in the case table.
      const uint8_t kind = shared.udtScenario.NavaidType;
      failed_kind_[kind < failed_kind_.size() ? kind : test.navaid_type] = 1;
      ++failures;
    } else {
      AppendLog("Passed\r\n");
    }
    if (files_missing_)
      break; // without its files no case can run
  }
  shared.lngStateBits &= ~kStateComputing;
  if (MessageForm().isVisible())
    MessageForm().hide();
  ShowVerdict(failures, tested);
  cmdOK->setEnabled(true);
  CloseSplash();
}

void frmValidate::ShowVerdict(int failures, const std::string& tested) {
  QPalette palette = lblStatus->palette();
  if (failures > 0) {
    palette.setColor(QPalette::WindowText, kFailedRed);
    lblStatus->setText("Validation Failed!");
    // The names stand in the order of the navaid type numbers that index failed_kind_.
    constexpr const char* kKindNames[] = {"LOC", "GS", "VOR"};
    std::string passed;
    for (std::size_t kind = 0; kind < std::size(kKindNames); ++kind) {
      if (failed_kind_[kind] != 0)
        continue;
      passed += (passed.empty() ? "" : ", ") + std::string(kKindNames[kind]);
    }
    lblFails->setText(QString::fromStdString(passed + " Passed"));
    // The flag still holds the state of the last case run, which may have passed; the OK handler
    // needs the verdict over all cases.
    ErrorFlag() = 1;
  } else {
    palette.setColor(QPalette::WindowText, kValidatedGreen);
    lblStatus->setText("Model Validated");
    lblFails->setText(QString::fromStdString(tested + " Tested"));
    ErrorFlag() = 0;
  }
  lblStatus->setPalette(palette);
}

// The steps depend on each other: the scenario is read first, the glide slope array is computed
// from it, the model runs, and the post-processing request is written before FieldsToCDI is
// called.
void frmValidate::RunFullPlot() {
  SharedState& shared = Shared();
  ErrorFlag() = 0;
  std::string current = shared.strCurrentDatFile;
  if (main_)
    ReadDatFile(current);
  ScenarioRecord& scenario = shared.udtScenario;
  // The type comes from the scenario record as it stands after the file was read.
  if (!IsLocalizerKind(scenario.NavaidType)) {
    PrepareGsArray(scenario.ArrayName, scenario, shared.udtAntennaArray);
    ComputeGsArray(0, scenario.ArrayName, scenario, shared.udtAntennaArray, shared.udtRunSettings);
  }
  std::string run_current;
  RunModelExecutable(run_current, 1);
  rd_sim_params(shared, shared.strCurrentDatFile);
  const fs::path request = PostRequestPath(shared);
  // An error in making the folder is not reported here; an existing folder is no error.
  std::error_code ignored;
  fs::create_directories(request.parent_path(), ignored);
  PostRequestFile file;
  file.Open(request);
  WritePostParmsFile(shared, file, "");
  // After an error in the steps above there is nothing to post-process. The caller still compares
  // the plot files, and the flag stays set.
  if (ErrorFlag() == 1)
    return;
  int32_t result = 0;
  FieldsToCDI(1, result);
}

std::string frmValidate::ComparePlotFiles(const std::string& name) {
  const SharedState& shared = Shared();
  // The qualified name selects the free function; inside the class the plain name would find this
  // method.
  const PlotComparison comparison =
      tessaly::ComparePlotFiles(ValidationFolder(), name, shared.udtScenario.NavaidType,
                                shared.udtPlotSettings.bytTraceOutput);
  if (comparison.differ)
    ErrorFlag() = 1;
  return comparison.reason;
}

} // namespace tessaly

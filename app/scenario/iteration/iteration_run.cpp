#include "scenario/iteration/iteration_run.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "common/file_resolver.h"
#include "common/paths.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "panel/panel_link.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "scenario/files/scenario_save.h"
#include "scenario/files/sim_params.h"
#include "scenario/iteration/failed_case_report.h"
#include "scenario/iteration/iteration_link.h"
#include "scenario/iteration/iteration_list.h"
#include "scenario/postprocess/fields_to_cdi.h"
#include "scenario/run/field_warnings.h"
#include "scenario/run/not_computed_note.h"
#include "scenario/run/run_chain.h"
#include "scenario/run/run_menu.h"
#include "scenario/run/run_model.h"
#include "scenario/run/run_model_folder.h"
#include "scenario/run/vor_field_warnings.h"
#include "scenario/run/vor_output_dialogs.h"
#include "services/mailbox.h"
#include "services/main_frame.h"
#include "services/message_answers.h"
#include "services/message_requests.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

enum class LoopKind { Ils, Vor };

constexpr const char* kSkipList = "DUH";
constexpr const char* kStudyPlotRequest = "ITRUNSTUDYPLOT";
constexpr int16_t kEraseCaseFiles = 16; // intItOptions

uint8_t& ErrorFlag() { return Shared().udtIterSettings.bytErrorFlag; }

bool VorKind() { return IsVorKind(Shared().udtScenario.NavaidType); }

bool EndsWith(const std::string& text, const std::string& tail, bool ignore_case) {
  if (text.size() < tail.size())
    return false;
  const std::string end = text.substr(text.size() - tail.size());
  return ignore_case ? EqualsIgnoringCase(end, tail) : end == tail;
}

// The path with its last three characters (the extension) replaced.
std::string WithEnding(const std::string& path, const std::string& ending) {
  return path.size() < 3 ? ending : path.substr(0, path.size() - 3) + ending;
}

void RemoveIfPresent(const fs::path& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

void ShowRequest(MessageCode code) {
  MainMailbox().lblTemp.SetRequest(code);
  MessageForm().UpdateMessage();
}

void ShowPlainText(const std::string& text) {
  MainMailbox().lblTemp.SetCaption(text);
  MessageForm().UpdateMessage();
}

// A list that cannot be read or holds no case runs nothing; the dialog says why.
void ReportNoCases(const std::string& list, bool readable) {
  ErrorFlag() = 1;
  MessageForm().Edit([&](MessageDialogState& dialog) {
    HideAllButtons(dialog);
    dialog.lblTitle = "Iteration List";
    dialog.lblmessage = {readable ? "The iteration list holds no case."
                                  : "The iteration list cannot be read.",
                         FileNameFromPath(list, 1), ""};
    dialog.ProgressBar1.visible = false;
    dialog.cmdOKMid.visible = true;
  });
}

// How one case of the list ended. A case whose computation the library refused ends the study
// with a message of its own: the progress dialog's few words do not say which case or why.
enum class CaseEnd { Done, Failed, ModelFailed };

// The model run of the case failed, and not because the user asked it to stop.
bool ModelRunFailed() {
  return ErrorFlag() == 1 && !ProgressStopRequested(MainMailbox(), Shared());
}

// Keeps what the case left out of its field in the note beside it; a note that cannot be
// written ends the study, since the case's evaluation would then read it as computed.
bool KeepCaseWarnings(const std::string& case_path) {
  std::string error;
  RecordRunFieldWarnings(Shared().strAppPath, case_path, VorKind(), error);
  if (error.empty())
    return true;
  MessageForm().Edit([&](MessageDialogState& dialog) {
    dialog.lblmessage = {"Iterative Execution Terminated", "Cannot write " + error, ""};
  });
  ErrorFlag() = 1;
  return false;
}

// One ILS case: compute (bytRunModel 1), then the post-processing request and the
// post-processing itself. Failed when a step failed; the dialog then says so.
CaseEnd RunIlsCase(const std::string& case_path, uint8_t bytRunModel) {
  SharedState& shared = Shared();
  bool model_failed = false;
  if (bytRunModel == 1) {
    MessageForm().Edit(
        [](MessageDialogState& dialog) { dialog.lblmessage[1] = "Finding Fields for"; });
    rd_sim_params(shared, case_path);
    std::string file = case_path;
    RunModelExecutable(file, 1);
    model_failed = ModelRunFailed();
    // What the case left out of its field is kept beside it for the evaluation: the
    // listing may be erased below, and the next study's case of the same name replaces it.
    if (ErrorFlag() != 1 && !KeepCaseWarnings(case_path))
      return CaseEnd::Failed;
  }
  WriteRequest(case_path);
  if (ErrorFlag() == 1) {
    MessageForm().Edit([](MessageDialogState& dialog) {
      dialog.lblmessage[0] = "Iterative Execution Terminated";
      dialog.lblmessage[2] = "";
    });
    return model_failed ? CaseEnd::ModelFailed : CaseEnd::Failed;
  }
  int32_t result = 0;
  FieldsToCDI(1, result);
  if (ErrorFlag() == 1 || result != 0)
    return CaseEnd::Failed;
  if ((shared.udtIterSettings.intItOptions & kEraseCaseFiles) != 0) {
    const fs::path scratch = ResolveInFolder(shared.strAppPath, "scratch");
    const std::string base = FileNameFromPath(case_path, 0);
    RemoveIfPresent(scratch / (base + ".fld"));
    RemoveIfPresent(scratch / (base + ".out"));
  }
  return CaseEnd::Done;
}

// One VOR or TACAN case: compute and convert the listing into the case's plot file.
CaseEnd RunVorCase(const std::string& case_path, uint8_t bytRunModel) {
  SharedState& shared = Shared();
  shared.strPtsFile = case_path;
  if (bytRunModel == 1) {
    std::string file = case_path;
    RunModelExecutable(file, 1);
    if (ErrorFlag() == 1) {
      const bool model_failed = ModelRunFailed();
      MessageForm().Edit([](MessageDialogState& dialog) {
        dialog.lblmessage = {"Error!", "VOR Model Failed", ""};
      });
      shared.lngStateBits &= ~kStateComputing;
      return model_failed ? CaseEnd::ModelFailed : CaseEnd::Failed;
    }
    // Kept beside the case before its listing may be erased below.
    if (!KeepCaseWarnings(case_path))
      return CaseEnd::Failed;
    uint8_t conversion_failed = 0;
    VOROutput(shared.strPtsFile, &conversion_failed);
    if (conversion_failed == 1 || ErrorFlag() == 1) {
      ErrorFlag() = 1;
      return CaseEnd::Failed;
    }
  }
  if ((shared.udtIterSettings.intItOptions & kEraseCaseFiles) != 0) {
    const fs::path folder = FolderFromPath(case_path);
    const std::string base = FileNameFromPath(case_path, 0);
    RemoveIfPresent(folder / (base + ".prn"));
    RemoveIfPresent(folder / (base + ".txt"));
  }
  return CaseEnd::Done;
}

// Runs the cases of the list from the start number on; false when the loop ended early.
bool RunCases(const std::vector<std::string>& cases, const std::string& delimiter,
              uint8_t bytRunModel, LoopKind kind) {
  SharedState& shared = Shared();
  const auto count = static_cast<int32_t>(cases.size());
  const int32_t first = shared.udtIterSettings.lngItStartNumber;
  for (int32_t index = std::max(first, 1); index <= count; ++index) {
    const std::string case_path =
        IterationCasePath(cases[static_cast<std::size_t>(index - 1)], delimiter);
    const std::string name = FileNameFromPath(case_path, 0);
    MainMailbox().lblTempFilename.SetCaption(name);
    MessageForm().Edit([&](MessageDialogState& dialog) {
      dialog.ProgressBar1.value = index;
      dialog.caption = IterationCaption(index, count);
      dialog.lblmessage[2] = name;
    });
    platform::LetEventsRun();
    // A case that fails must not leave the plot file of an earlier run as its result.
    if (bytRunModel == 1)
      RemoveIfPresent(
          ResolveInFolder(FolderFromPath(case_path), FileNameFromPath(case_path, 0) + ".PTS"));
    const CaseEnd end = kind == LoopKind::Ils ? RunIlsCase(case_path, bytRunModel)
                                              : RunVorCase(case_path, bytRunModel);
    if (end == CaseEnd::ModelFailed)
      ReportFailedCase(case_path, index, count,
                       FailedCaseListing(case_path, kind == LoopKind::Ils));
    if (end != CaseEnd::Done)
      return false;
    // An Escape pressed while the case was post-processed, or just now, ends the loop
    // here; the next case's run would otherwise take the request as its own stop.
    platform::LetEventsRun();
    if ((shared.lngStateBits & kStateStopRequested) != 0) {
      shared.lngStateBits &= ~kStateStopRequested;
      ErrorFlag() = 1;
      ShowPlainText("Break Error");
      return false;
    }
  }
  return true;
}

// The list path of the loop, after the new set was written or the existing list found;
// nothing when the set could not be written.
std::optional<std::string> ListPath(std::string& strPath, uint8_t bytUseExistingList, LoopKind kind,
                                    const IterationSetWriter& write_set) {
  SharedState& shared = Shared();
  if (bytUseExistingList != 0) {
    if (kind == LoopKind::Ils)
      strPath = ScenarioSibling(shared.strCurrentDatFile, ".itl");
    else
      shared.strCurrentDatFile = WithEnding(strPath, "itl");
    return strPath;
  }
  const bool written = write_set(strPath, 1); // from a run: no summary, the run follows
  if (!written || strPath.empty()) {
    ErrorFlag() = 1;
    MessageForm().hide();
    return std::nullopt;
  }
  // The list lies beside the scenario under its name; strPath names it from now on,
  // whether or not it is strCurrentDatFile itself.
  const std::string list = WithEnding(strPath, "itl");
  shared.strCurrentDatFile = list;
  strPath = list;
  return strPath;
}

void WorkThroughList(QWidget& main, std::string& strPath, uint8_t bytRunModel,
                     uint8_t bytUseExistingList, const std::string& delimiter, LoopKind kind,
                     const IterationSetWriter& write_set) {
  SharedState& shared = Shared();
  if (kind == LoopKind::Ils && bytUseExistingList == 0 && SaveFile(main, 0, 0, 1, 1) == 1)
    shared.udtSession.bytScenarioChanged = 0;
  shared.lngStateBits |= kStateComputing;
  const std::optional<std::string> list = ListPath(strPath, bytUseExistingList, kind, write_set);
  if (!list)
    return;
  const auto cases = EndsWith(*list, "itl", false) ? ReadIterationCases(*list) : std::nullopt;
  const auto count = static_cast<int32_t>(cases ? cases->size() : 0);
  MainMailbox().lblTempFilename.SetCaption("(none)");
  if (!FolderFromPath(*list).empty())
    shared.strDataDir = FolderFromPath(*list);
  MessageForm().Edit([count](MessageDialogState& dialog) {
    dialog.ProgressBar1.maximum = count;
    dialog.ProgressBar1.visible = true;
  });
  if (!EndsWith(*list, "itl", false))
    return;
  if (!cases || cases->empty()) {
    ReportNoCases(*list, cases.has_value());
    return;
  }
  if (!RunCases(*cases, delimiter, bytRunModel, kind))
    return;
  shared.lngStateBits &= ~kStateComputing;
  ShowRequest(msgExecutionComplete);
}

void RunIterationList(QWidget& main, std::string& strPath, uint8_t bytRunModel,
                      uint8_t bytUseExistingList, LoopKind kind,
                      const IterationSetWriter& write_set) {
  SharedState& shared = Shared();
  IterSettings& settings = shared.udtIterSettings;
  if (kind == LoopKind::Ils)
    ThePlanView().Frame().bytSuppressPlanDraw = 1;
  const ProgramFolderAsCurrent program_folder(shared.strAppPath);
  if (settings.lngItStartNumber == 0)
    settings.lngItStartNumber = 1;
  const std::string delimiter = PrepareIterationDelimiter(settings);

  ShowRequest(msgWritingIterativeFiles);
  MessageForm().Edit([](MessageDialogState& dialog) {
    dialog.ProgressBar1.minimum = 0;
    dialog.ProgressBar1.value = 0;
  });
  MessageForm().hide();
  ShowMessageModeless();
  ErrorFlag() = 0;
  if (strPath != kSkipList)
    WorkThroughList(main, strPath, bytRunModel, bytUseExistingList, delimiter, kind, write_set);

  shared.lngStateBits &= ~kStateComputing;
  settings.lngItStartNumber = 1;
  ThePlanView().Frame().bytSuppressPlanDraw = 0;
}

// The loop of the scenario's kind, on the current scenario with a new iteration set.
void RunIterationSetOfKind(QWidget& main, std::string& path, const IterationSetWriter& write_set) {
  if (VorKind())
    RunIterationListVOR(main, path, 1, 0, write_set);
  else
    RunIterationListILS(main, path, 1, 0, write_set);
}

// The list beside the current scenario becomes the one the results window evaluates.
void OfferListToResults() {
  SharedState& shared = Shared();
  const std::string list = ScenarioSibling(shared.strCurrentDatFile, ".itl");
  if (IsExistingFile(list))
    shared.strItlFile = list;
}

// The study's files are named after the scenario and lie beside it: a scenario never saved
// is saved first under the name the user gives, as Save Iterative asks for one. False when
// the user cancelled or the save failed: nothing is written or run then.
bool ScenarioSavedForStudy(QWidget& main, const IterationSetWriter& write_set) {
  return !Shared().strCurrentDatFile.empty() ||
         SaveFile(main, 0, VorKind() ? 1 : 0, 0, 0, write_set) == 1;
}

std::optional<std::string> AskFile(QWidget& /*main*/, const char* title, const char* name,
                                   const char* filter) {
  platform::FileDialogRequest request;
  request.title = title;
  request.file_name = name;
  request.filter = filter;
  return platform::AskFileName(&TheMainFrame().Window(), request);
}

} // namespace

void RunIterationListILS(QWidget& main, std::string& strPath, uint8_t bytRunModel,
                         uint8_t bytUseExistingList, const IterationSetWriter& write_set) {
  RunIterationList(main, strPath, bytRunModel, bytUseExistingList, LoopKind::Ils, write_set);
}

void RunIterationListVOR(QWidget& main, std::string& strPath, uint8_t bytRunModel,
                         uint8_t bytUseExistingList, const IterationSetWriter& write_set) {
  RunIterationList(main, strPath, bytRunModel, bytUseExistingList, LoopKind::Vor, write_set);
}

void IterateRunGetResults(QWidget& main, const IterationSetWriter& write_set) {
  const uint8_t check = VerifyEssentialParams(main);
  const int32_t saved = SaveFile(main, 2, 0, 0, 0);
  if (check != 0 || saved != 1)
    return;
  PanelGetValues(0);
  RunIterationSetOfKind(main, Shared().strCurrentDatFile, write_set);
  if (ErrorFlag() != 0)
    return;
  OfferListToResults();
  HideProgressBar();
  ShowIterationResults();
}

void ItRunResults(QWidget& main, const IterationSetWriter& write_set) {
  PanelGetValues(0);
  const bool study_plot = MainMailbox().lblTemp.Caption() == kStudyPlotRequest;
  IterateRunGetResults(main, write_set);
  if (study_plot)
    MainMailbox().lblTemp.SetCaption(kStudyPlotRequest);
}

void mnuIterateExecute_Click(QWidget& main, const IterationSetWriter& write_set) {
  if (ComputationRunning() || VerifyEssentialParams(main) != 0)
    return;
  if (!ScenarioSavedForStudy(main, write_set))
    return;
  PanelGetValues(0);
  RunIterationSetOfKind(main, Shared().strCurrentDatFile, write_set);
}

void mnuIterativeFieldsToCDI_Click(QWidget& main, const IterationSetWriter& write_set) {
  if (ComputationRunning() || VerifyEssentialParams(main) != 0)
    return;
  SharedState& shared = Shared();
  std::optional<std::string> chosen = AskFile(main, "Open", "", "*.itl|*.itl");
  if (!chosen || !IsExistingFile(*chosen))
    return;
  const std::string scenario = shared.strCurrentDatFile;
  shared.strDataDir = FolderFromPath(*chosen);
  PanelGetValues(0);
  rd_sim_params(shared, shared.strCurrentDatFile);
  RunIterationListILS(main, *chosen, 0, 0, write_set);
  HideProgressBar();
  shared.strCurrentDatFile = scenario;
}

void mnuItRunFull_Click(QWidget& main, const IterationSetWriter& write_set) {
  if (ComputationRunning() || VerifyEssentialParams(main) != 0)
    return;
  if (!ScenarioSavedForStudy(main, write_set))
    return;
  SharedState& shared = Shared();
  std::string& path = shared.strCurrentDatFile;
  if (!IsExistingFile(path)) {
    // The study's case files and list are written beside the saved scenario; without it the
    // command has nothing to start from.
    platform::ShowMessageBox(
        "The scenario " + path + " is not saved." +
            "\n\nIterate / Run Full writes the study's case files and list beside the saved "
            "scenario. Save it with File > Save, then press F6 again.",
        "Iterate / Run Full", MessageBoxIcon::Information);
  } else {
    PanelGetValues(0);
    rd_sim_params(shared, shared.strCurrentDatFile);
    RunIterationSetOfKind(main, path, write_set);
    if (EndsWith(path, "ITL", true)) {
      const std::string scenario = WithEnding(path, "dat");
      shared.strCurrentDatFile = scenario;
    }
  }
  shared.udtSession.bytScenarioChanged = 0;
  HideProgressBar();
}

void mnuItRunResults_Click(QWidget& main, const IterationSetWriter& write_set) {
  if (ComputationRunning())
    return;
  ThePlanView().Frame().bytSuppressPlanDraw = 1;
  ItRunResults(main, write_set);
  ThePlanView().Frame().bytSuppressPlanDraw = 0;
}

void mnuItRunStudyPlot_Click(QWidget& main, const IterationSetWriter& write_set) {
  if (ComputationRunning())
    return;
  MainMailbox().lblTemp.SetCaption(kStudyPlotRequest);
  ItRunResults(main, write_set);
}

void mnuGetItResults_Click(QWidget&) {
  OfferListToResults();
  HideProgressBar();
  ShowIterationResults();
}

} // namespace tessaly

#include "scenario/run/run_model.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "common/atomic_file.h"
#include "common/paths.h"
#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "platform/library_loader.h"
#include "platform/loaded_windows.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "sarovan/navaid_exports.h"
#include "scenario/run/run_model_folder.h"
#include "scenario/run/run_model_progress.h"
#include "services/mailbox.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

// Between two polls the user-interface thread sleeps this long: the dialog stays
// responsive and the computation keeps the cores. A poll costs microseconds, and the run's
// end waits for the next one: short pauses let a run of a few tens of milliseconds end
// without an extra wait of up to a pause.
constexpr std::chrono::milliseconds kPollPause{1};

class ProgressDisplay {
public:
  explicit ProgressDisplay(bool silent) : silent_(silent) {}

  void Start() {
    if (silent_)
      return;
    MessageForm().Edit(
        [](MessageDialogState& dialog) { dialog.caption = RunStartCaption(dialog.caption); });
  }

  void Show(int percent) {
    if (silent_ || percent == last_shown_)
      return;
    last_shown_ = percent;
    MessageForm().Edit([percent](MessageDialogState& dialog) {
      dialog.lblmessage[1] = ProgressLine(percent);
      dialog.caption = ProgressCaption(dialog.caption, percent);
    });
  }

private:
  bool silent_;
  int last_shown_ = 0;
};

// Polls a started run until it leaves the running state or the user asks to stop it;
// a stop request ends the run at once as interrupted.
int PollRun(int (*progress)(int*), ProgressDisplay& display) {
  for (;;) {
    int percent = 0;
    const int state = progress(&percent);
    display.Show(percent);
    if (state != RUN_STATE_IDLE && state != RUN_STATE_RUNNING)
      return state;
    if (ProgressStopPolled())
      return RUN_STATE_INTERRUPTED;
    std::this_thread::sleep_for(kPollPause);
  }
}

// The exports one run goes through, whichever library computes; an export that could not
// be found is null.
struct LibraryRun {
  RunLibrary library;
  platform::NavaidLibrary loaded_from;
  std::function<int()> start; // the start call with the run's arguments
  int (*progress)(int*);
  void (*stop)();
};

// Starts, polls and ends one run; returns the texts of its end. A refused start (another
// run still going, a folder that takes no file) is reported with its reason, never followed
// as this run; `started` tells the two apart.
RunEndTexts RunOnce(const LibraryRun& run, const std::filesystem::path& output_folder,
                    ProgressDisplay& display, bool& started) {
  started = false;
  if (!run.start || run.progress == nullptr || run.stop == nullptr)
    return RunStartRefused(run.library, platform::LibraryLoadError(run.loaded_from));
  if (const int refused = run.start(); refused != 0) {
    // The folder may have become unwritable since it was tried: the system's reason then.
    const std::string folder = FolderWriteRefusal(output_folder);
    return RunStartRefused(run.library,
                           folder.empty() ? StartRefusalReason(run.library, refused) : folder);
  }
  started = true;
  const int end = PollRun(run.progress, display);
  run.stop();
  return RunEndState(run.library, end);
}

LibraryRun IlsRun(const SharedState& state, const std::string& base, const std::string& folder) {
  using platform::LibraryExport;
  constexpr auto kLanvik = platform::NavaidLibrary::Lanvik;
  LibraryRun run{RunLibrary::Ils, kLanvik, nullptr,
                 LibraryExport<ILSCalc_GetProgress_fn>(kLanvik, "ILSCalc_GetProgress"),
                 LibraryExport<ILSCalc_Stop_fn>(kLanvik, "ILSCalc_Stop")};
  if (const auto start = LibraryExport<ILSCalc_Start_fn>(kLanvik, "ILSCalc_Start"))
    run.start = [=, &state] {
      return start(base.c_str(), folder.c_str(), state.strAppPath.c_str(), 0);
    };
  return run;
}

LibraryRun VorRun(const std::string& base, const std::string& folder) {
  using platform::LibraryExport;
  constexpr auto kOrvest = platform::NavaidLibrary::Orvest;
  LibraryRun run{RunLibrary::Vor, kOrvest, nullptr,
                 LibraryExport<VORCalc_GetProgress_fn>(kOrvest, "VORCalc_GetProgress"),
                 LibraryExport<VORCalc_Stop_fn>(kOrvest, "VORCalc_Stop")};
  if (const auto start = LibraryExport<VORCalc_Start_fn>(kOrvest, "VORCalc_Start"))
    run.start = [=] { return start(base.c_str(), folder.c_str()); };
  return run;
}

void ShowEndTexts(const RunEndTexts& texts) {
  if (!texts.changes_line1 && !texts.changes_line2)
    return;
  MessageForm().Edit([&texts](MessageDialogState& dialog) {
    if (texts.changes_line1)
      dialog.lblmessage[1] = texts.line1;
    if (texts.changes_line2)
      dialog.lblmessage[2] = texts.line2;
  });
}

bool RunByLanvik(uint8_t navaid_type) {
  return navaid_type == kNavaidLocalizer || navaid_type == kNavaidGlideSlope ||
         navaid_type == kNavaidOffsetLocalizer;
}

bool& StartRefused() {
  static bool refused = false;
  return refused;
}

// A run that never started ends at once: the progress dialog goes, the run state is as
// before the command, and one message says what stood in the way.
void EndUnstartedRun(SharedState& state, const RunEndTexts& texts, bool silent) {
  StartRefused() = true;
  state.udtIterSettings.bytErrorFlag = 1;
  state.lngStateBits &= ~kStateComputing;
  if (silent)
    return;
  ShowEndTexts(texts);
  MessageForm().hide();
  std::string message = texts.line1 + "\n\n";
  if (!texts.line2.empty())
    message += texts.line2 + "\n\n";
  platform::ShowMessageBox(message + "Nothing was computed.", "Run Not Started",
                           platform::MessageBoxIcon::Critical);
}

} // namespace

bool LastRunNotStarted() { return StartRefused(); }

namespace {

bool RefuseTacanRun(bool silent) {
  SharedState& state = Shared();
  if (state.udtScenario.NavaidType != kNavaidTacan)
    return false;
  EndUnstartedRun(state, TacanRunRefused(), silent);
  return true;
}

} // namespace

bool RefuseTacanRun() { return RefuseTacanRun(RunsSilently()); }

bool RunsSilently() { return platform::IsFormLoaded("frmValidate"); }

void RunModelExecutable(std::string& strFile, int varpassthru) {
  SharedState& state = Shared();
  const ProgramFolderAsCurrent current_folder(state.strAppPath);
  if (strFile.empty())
    strFile = state.strCurrentDatFile;
  const std::string base = FileNameFromPath(strFile, 0);
  const std::string folder = FolderFromPath(strFile);
  state.strPtsFile = folder + "/" + base + ".prn";
  const bool silent = RunsSilently();
  if (!silent)
    PanelGetValues(0);
  if (base.empty())
    return;

  // A stop asked for before this run began has nothing to stop.
  state.lngStateBits &= ~kStateStopRequested;
  StartRefused() = false;
  // A study's case loop (varpassthru 1) says itself which case could not be computed: one
  // message for the whole failure.
  const bool refusal_silent = silent || varpassthru != 0;
  if (RefuseTacanRun(refusal_silent))
    return;
  const bool ils = RunByLanvik(state.udtScenario.NavaidType);
  const RunLibrary library = ils ? RunLibrary::Ils : RunLibrary::Vor;
  // Lanvik writes the listing and field file into the program folder's scratch folder,
  // Orvest its result beside the scenario: a folder that takes no file is named before a run
  // is started that could only fail.
  const std::filesystem::path output_folder =
      ils ? std::filesystem::path(state.strAppPath) / "scratch" : std::filesystem::path(folder);
  if (const std::string refusal = FolderWriteRefusal(output_folder); !refusal.empty()) {
    EndUnstartedRun(state,
                    RunStartRefused(library, "The run's files cannot be written: " + refusal + "."),
                    refusal_silent);
    return;
  }
  MainMailbox().lblTemp.SetRequest(msgExecuting);
  if (!silent) {
    MessageForm().UpdateMessage();
    if (!MessageForm().isVisible())
      ShowMessageModeless();
  }
  platform::LetEventsRun();

  ProgressDisplay display(silent);
  display.Start();
  RunEndTexts texts;
  bool started = false;
  if (ils) {
    state.lngStateBits |= kStateComputing;
    texts = RunOnce(IlsRun(state, base, folder), output_folder, display, started);
  } else {
    texts = RunOnce(VorRun(base, folder), output_folder, display, started);
  }
  if (!started) {
    EndUnstartedRun(state, texts, refusal_silent);
    return;
  }
  if (!silent)
    ShowEndTexts(texts);
  if (texts.failed)
    state.udtIterSettings.bytErrorFlag = 1;

  if (state.udtIterSettings.bytErrorFlag == 1 || varpassthru != 0)
    return;
  if (!silent)
    MessageForm().Unload();
  state.lngStateBits &= ~kStateComputing;
}

} // namespace tessaly

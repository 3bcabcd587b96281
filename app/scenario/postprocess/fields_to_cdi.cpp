/*
 * Calls the ILS post-processor's library export on the scratch folder and settles the outcome in
 * `lngFlag`, the message window and the run error flag. The request is read before the call
 * because it names the plot file, which lets an older plot be deleted first. The same parsed
 * request then serves to check the new plot against the field file. A plot that fails this check
 * is turned into an error code, so it leaves by the same branch as a failed post-processor.
 * Scratch files are erased only on the success path.
 */
#include "scenario/postprocess/fields_to_cdi.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "common/file_resolver.h"
#include "common/paths.h"
#include "common/text_lines.h"
#include "platform/library_loader.h"
#include "platform/modal.h"
#include "sarovan/navaid_exports.h"
#include "scenario/postprocess/post_request_file.h"
#include "scenario/run/cdi_check.h"
#include "scenario/run/erase_scratch.h"
#include "scenario/run/run_model.h"
#include "scenario/run/run_model_folder.h"
#include "services/mailbox.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

// A mask for one bit, so the other options do not matter: 17 & 16 is 16 and erases, 15 & 16 is 0
// and keeps the files.
constexpr int16_t kEraseScratchFiles = 16; // intItOptions
constexpr int32_t kPostNotLoaded = -1;
// Set here after the post-processor itself has reported success.
constexpr int32_t kCdiCheckFailed = -2;

// The post-processor's own reason, the last line of its log, and where the log lies.
std::string PostLogReason(const std::filesystem::path& scratch) {
  const std::filesystem::path log = ResolveInFolder(scratch, "ILSPOST.LOG");
  std::string reason;
  if (const std::optional<std::string> text = ReadWholeFile(log)) {
    for (const std::string& line : SplitTextLines(*text)) {
      // Each line with text replaces the one before, and blank lines are passed over, so empty
      // lines at the end of the log do not wipe out the reason.
      if (line.find_first_not_of(" \t") != std::string::npos)
        reason = line;
    }
  }
  return reason.empty() ? "See " + log.string() : reason + " (" + log.string() + ")";
}

// An empty result means that the check passed; any other text is the reason, which becomes the
// second line of the error window.
std::string CheckAgainstFieldFile(const PostRequestContents& request,
                                  const std::filesystem::path& scratch,
                                  const std::filesystem::path& plot_file) {
  const std::filesystem::path field_path = ResolveInFolder(scratch, request.fld_name + ".fld");
  const std::optional<FieldFileContents> fields = ReadFieldFile(field_path);
  if (!fields)
    return "The field file " + field_path.string() + " cannot be read.";
  const auto columns = ReadPlotColumns(plot_file);
  if (!columns)
    return "The plot file " + plot_file.string() + " cannot be read.";
  return CheckReportedCdi(request, *fields, *columns);
}

void ShowPostError(const std::string& line1, const std::string& line2) {
  frmMessage& form = MessageForm();
  form.hide();
  form.Edit([&](MessageDialogState& dialog) {
    // Index 0 is also where FieldsToCDI puts its progress text, so the blank entry removes that
    // text from the error.
    dialog.lblmessage = {"", line1, line2};
    dialog.lblTitle = "Error";
    HideAllButtons(dialog);
    dialog.cmdOKMid.visible = true;
  });
  ShowMessageModal();
  form.Unload();
}

} // namespace

void FieldsToCDI(int varpassthru, int32_t& lngFlag) {
  SharedState& state = Shared();
  const ProgramFolderAsCurrent current_folder(state.strAppPath);
  const std::string base = FileNameFromPath(state.strCurrentDatFile, 0);
  // Nothing is post-processed without a current scenario, and `lngFlag` keeps the value the caller
  // gave it.
  if (base.empty())
    return;
  const bool silent = RunsSilently();
  constexpr const char* kConverting = "Converting Fields to CDI...";
  if (!silent && varpassthru == 0) {
    MainMailbox().lblTemp.SetCaption(kConverting);
    MessageForm().UpdateMessage();
    if (!MessageForm().isVisible())
      ShowMessageModeless();
  } else if (!silent) {
    MessageForm().Edit([](MessageDialogState& dialog) { dialog.lblmessage[0] = kConverting; });
  }
  // The call to ILSPost below holds this thread until it returns, so pending window events are
  // handled first.
  platform::LetEventsRun();

  const std::filesystem::path scratch = ResolveInFolder(state.strAppPath, "scratch");
  const std::optional<PostRequestContents> request = ReadPostRequest(PostRequestPath(state));
  // The plot file of an earlier run must not pass for the result of this one.
  std::filesystem::path plot_file;
  if (request) {
    plot_file = ResolveInFolder(request->output_dir, request->pts_name + ".PTS");
    std::error_code ignored;
    std::filesystem::remove(plot_file, ignored);
  }

  const auto post = platform::LibraryExport<ILSPost_fn>(platform::NavaidLibrary::Lanvik, "ILSPost");
  std::string line1;
  std::string line2;
  if (post == nullptr) {
    lngFlag = kPostNotLoaded;
    line1 = "Unable to start ILS post-processing.";
    line2 = platform::LibraryLoadError(platform::NavaidLibrary::Lanvik);
  } else {
    // Joining an empty name adds the trailing separator. The named string keeps the characters
    // alive for the whole call.
    const std::string folder = (scratch / "").string();
    lngFlag = post(folder.c_str());
    line1 = "Error #" + std::to_string(lngFlag) + " Returned From ILSPost";
    line2 = PostLogReason(scratch);
  }
  if (lngFlag == ILS_POST_DONE && request) {
    // The plot must show what the run's fields give at the receiver.
    const std::string problem = CheckAgainstFieldFile(*request, scratch, plot_file);
    if (!problem.empty()) {
      // Changing the code sends a rejected plot through the failure branch below, and the plot is
      // deleted so that it cannot be taken for a result.
      lngFlag = kCdiCheckFailed;
      line1 = "The CDI check of the plot points failed.";
      line2 = problem;
      std::error_code ignored;
      std::filesystem::remove(plot_file, ignored);
    }
  }
  if (lngFlag != ILS_POST_DONE) {
    if (!silent)
      ShowPostError(line1, line2);
    // Set in silent runs too, where no window tells of the failure.
    state.udtIterSettings.bytErrorFlag = 1;
    return;
  }
  if (varpassthru == 0 && !silent) {
    MessageForm().Unload();
    MainMailbox().lblTemp.SetRequest(msgExecutionComplete);
    MessageForm().UpdateMessage();
    ShowMessageModeless();
  }
  // After a failure this is not reached, so the log that the error text points to is not erased
  // here.
  if ((state.udtIterSettings.intItOptions & kEraseScratchFiles) != 0)
    EraseScratchFiles(state, base);
}

} // namespace tessaly

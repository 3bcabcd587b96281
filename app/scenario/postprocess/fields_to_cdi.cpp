#include "scenario/postprocess/fields_to_cdi.h"

#include <filesystem>
#include <string>

#include "common/paths.h"
#include "platform/library_loader.h"
#include "platform/modal.h"
#include "sarovan/navaid_exports.h"
#include "scenario/run/erase_scratch.h"
#include "scenario/run/run_model.h"
#include "scenario/run/run_model_folder.h"
#include "services/mailbox.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

constexpr int16_t kEraseScratchFiles = 16; // intItOptions
constexpr int32_t kPostNotLoaded = -1;

void ShowPostError(const std::string& line1, const std::string& line2) {
  frmMessage& form = MessageForm();
  form.hide();
  form.Edit([&](MessageDialogState& dialog) {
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
  platform::LetEventsRun();

  const auto post = platform::LibraryExport<ILSPost_fn>(platform::NavaidLibrary::Lanvik, "ILSPost");
  std::string line1;
  std::string line2;
  if (post == nullptr) {
    lngFlag = kPostNotLoaded;
    line1 = "Unable to start ILS post-processing.";
    line2 = platform::LibraryLoadError(platform::NavaidLibrary::Lanvik);
  } else {
    const std::string scratch = (std::filesystem::path(state.strAppPath) / "scratch/").string();
    lngFlag = post(scratch.c_str());
    line1 = "Error #" + std::to_string(lngFlag) + " Returned From ILSPost";
  }
  if (lngFlag != ILS_POST_DONE) {
    if (!silent)
      ShowPostError(line1, line2);
    state.udtIterSettings.bytErrorFlag = 1;
    return;
  }
  if (varpassthru == 0 && !silent) {
    MessageForm().Unload();
    MainMailbox().lblTemp.SetRequest(msgExecutionComplete);
    MessageForm().UpdateMessage();
    ShowMessageModeless();
  }
  if ((state.udtIterSettings.intItOptions & kEraseScratchFiles) != 0)
    EraseScratchFiles(state, base);
}

} // namespace tessaly

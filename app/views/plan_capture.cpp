/*
 * Saves the plan picture as a GIF when Image2 is clicked. The handler settles the target path
 * first, then optionally redraws the plan in report colours, shows a notice and converts the
 * picture through a temporary bitmap. Questions and their answers pass through the caption of the
 * mailbox's lblTemp, so it has to be set before a message form is shown and read straight after.
 * Both success and a caught failure end in a fresh redraw of the plan.
 */
#include "views/plan_capture.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <QImage>
#include <QTemporaryFile>

#include "common/file_resolver.h"
#include "common/imaging/bmp_file.h"
#include "common/imaging/cDib.h"
#include "common/imaging/gif_writer.h"
#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "render/dib_qimage.h"
#include "services/main_frame.h"
#include "services/message_answers.h"
#include "services/message_requests.h"
#include "views/plan_capture_paths.h"
#include "views/plan_view.h"
#include "views/plan_view_frame.h"

namespace tessaly {

namespace {

namespace fs = std::filesystem;

// Draws the plan once dark on white without the direction line, for a report, and puts
// the user's settings back whatever happens.
class ReportFormatRedraw {
public:
  ReportFormatRedraw() : plot_(Shared().udtPlotSettings), dir_line_(plot_.bytShowDirLine) {
    plot_.bytDarkOnWhite = 1;
    plot_.bytShowDirLine = 0;
    ThePanel().GetValues(0);
    PlanFrame().udtPlanView.bytOutlinesLoaded = 0;
    DrawAllCloseUp();
  }
  ~ReportFormatRedraw() {
    // Zero is the value found on entry, because Image2_Click creates this object only when the
    // flag is 0. Creating it in any other state would lose the user's setting.
    plot_.bytDarkOnWhite = 0;
    plot_.bytShowDirLine = dir_line_;
  }
  ReportFormatRedraw(const ReportFormatRedraw&) = delete;
  ReportFormatRedraw& operator=(const ReportFormatRedraw&) = delete;

private:
  // Must stay declared before dir_line_: members are initialised in declaration order, and
  // dir_line_ is read through this reference.
  PlotSettings& plot_;
  uint8_t dir_line_;
};

bool ReportFormatWanted() {
  frmMessage& form = MessageForm();
  form.ClearAllLabels();
  form.HideAllButtons();
  form.Edit([](MessageDialogState& dialog) {
    dialog.lblmessage[0] = "Do you want to temporarily switch ";
    dialog.lblmessage[1] = "to report output format for this";
    dialog.lblmessage[2] = "capture?";
    dialog.cmdOK = {"Yes", true};
    dialog.cmdCancel = {"No", true};
  });
  // Emptied first, so an answer left by an earlier question cannot be read as the answer to this
  // one.
  MainMailbox().lblTemp.SetCaption("");
  ShowMessageModal();
  return MainMailbox().lblTemp.Caption() == ansYes;
}

void ShowCapturingNotice() {
  MainMailbox().lblTemp.SetCaption("Capturing Plot...");
  frmMessage& form = MessageForm();
  form.UpdateMessage();
  // Qt does not apply a change of modality to a visible window, so the form is hidden before it is
  // shown modeless.
  form.hide();
  ShowMessageModeless();
}

fs::path ScratchFolder() {
  const std::string& app_path = Shared().strAppPath;
  std::error_code error;
  const fs::path folder =
      app_path.empty() ? fs::temp_directory_path(error) : ResolveInFolder(app_path, "scratch");
  // A failure here is not reported at once; it shows when the temporary bitmap in this folder
  // cannot be opened.
  fs::create_directories(folder, error);
  return folder;
}

// Writes the picture to gif_path through a bitmap of its own in the scratch folder, which
// goes when it is done. Throws with the reason when nothing was written.
void WritePictureAsGif(const QImage& picture, const fs::path& gif_path) {
  const fs::path folder = ScratchFolder();
  QTemporaryFile bitmap(platform::FromWindows1252((folder / "captureXXXXXX.bmp").string()));
  if (!bitmap.open())
    throw std::runtime_error("No temporary bitmap can be made in '" + folder.string() +
                             "': " + platform::ToWindows1252(bitmap.errorString()));
  const fs::path bitmap_path = platform::ToWindows1252(bitmap.fileName());
  // Closing keeps the file and its name, so the bitmap writer can open it by path. The
  // QTemporaryFile deletes it on leaving this function, also when a later step throws.
  bitmap.close();
  imaging::cDib dib;
  std::string error_text;
  if (!graphics::CreateFromStdPicture(dib, picture, false))
    throw std::runtime_error("The plan view holds no picture to capture");
  if (!imaging::WriteBitmapFile(bitmap_path, dib, error_text))
    throw std::runtime_error(error_text);
  if (!imaging::ConvertBitmapToGif(bitmap_path, gif_path, error_text))
    throw std::runtime_error(error_text);
}

// The dialog asked about the name the user typed; a GIF that goes to that name with ".gif"
// added must not replace a file of that name unasked.
bool MayWriteTo(const fs::path& gif_path, const std::string& chosen_path) {
  std::error_code error;
  // An unchanged path was already confirmed by the save dialog. Typing "plot" gives "plot.gif",
  // which the dialog never saw, so that name is asked about if it exists.
  if (gif_path == fs::path(chosen_path) || !fs::exists(gif_path, error))
    return true;
  return platform::ShowYesNoMessageBox(
      gif_path.filename().string() + " already exists.\nDo you want to replace it?", "");
}

} // namespace

void Image2_Click() {
  platform::FileDialogRequest request;
  request.file_name = CaptureProposedName(Shared().strCurrentDatFile);
  request.filter = "*.gif|*.gif";
  request.save = true;
  request.confirm_overwrite = true;
  const std::optional<std::string> chosen =
      platform::AskFileName(&TheMainFrame().Window(), request);
  if (!chosen || chosen->empty())
    return;
  const fs::path gif_path = CaptureGifPath(*chosen);
  if (!MayWriteTo(gif_path, *chosen))
    return;
  try {
    // Declared inside the try block so that it is destroyed, and the settings restored, before the
    // redraw at the end of this function.
    std::optional<ReportFormatRedraw> report_format;
    if (Shared().udtPlotSettings.bytDarkOnWhite == 0 && ReportFormatWanted())
      report_format.emplace();
    ShowCapturingNotice();
    PlanFrame().Plotter->Refresh();
    // The conversion blocks this thread, so pending events run first; otherwise the notice could
    // stay unpainted until the work is over.
    platform::LetEventsRun();
    WritePictureAsGif(PlanFrame().Plotter->Image(), gif_path);
    MessageForm().Unload();
  } catch (const std::exception& failure) {
    MessageForm().Unload();
    platform::ShowMessageBox("'" + std::string(failure.what()) + "' in Image2/Click", "");
  }
  PlanFrame().udtPlanView.bytOutlinesLoaded = 0;
  DrawAllCloseUp();
}

} // namespace tessaly

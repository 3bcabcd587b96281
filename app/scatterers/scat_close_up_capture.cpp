// The editor's "Capture": the view on show saved as a GIF picture for a report.
#include <filesystem>
#include <optional>
#include <string>

#include <QBoxLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryFile>

#include "common/atomic_file.h"
#include "common/imaging/bmp_file.h"
#include "common/imaging/cDib.h"
#include "common/shared_state.h"
#include "common/text_lines.h"
#include "platform/file_dialog.h"
#include "platform/modal.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "render/dib_qimage.h"
#include "render/picture_export.h"
#include "scatterers/close_up_capture.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_close_up_input.h"
#include "services/frmMessage.h"
#include "services/mailbox.h"
#include "services/message_requests.h"
#include "views/plan_capture.h"
#include "views/plan_capture_paths.h"

namespace tessaly {

namespace {

namespace fs = std::filesystem;

// Puts a camera icon under the editor's view and, on a click, saves the picture on show as a GIF,
// with a bitmap beside it when the chosen name asks for one. Image2_Click asks for the name and
// shows the progress message, and WriteCapture takes the picture through a temporary bitmap into
// the GIF. WriteCapture reports each failure itself, so its caller only needs to know whether to
// announce success.
constexpr int kIconPx = 24;

// A small camera.
QPixmap CaptureIcon() {
  QPixmap icon(kIconPx, kIconPx);
  // A new pixmap holds undefined pixels, so it is cleared before the painter adds to it.
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1.5));
  painter.setBrush(QColor(90, 90, 90));
  painter.drawRoundedRect(QRectF(2, 7, 20, 13), 2, 2);
  painter.drawRect(QRectF(8, 4, 8, 3));
  painter.setBrush(QColor(170, 210, 255));
  painter.drawEllipse(QPointF(12, 13.5), 4.5, 4.5);
  return icon;
}

// The text travels through the mailbox's lblTemp, and the form is updated last, once both the
// caption and the buttons are set.
void ShowProgress(const char* text, bool ok_button) {
  MainMailbox().lblTemp.SetCaption(text);
  frmMessage& form = MessageForm();
  if (ok_button) {
    form.Edit([](MessageDialogState& dialog) { dialog.cmdOKMid.visible = true; });
  } else {
    form.HideAllButtons();
  }
  form.UpdateMessage();
}

// The picture through a bitmap in the scratch folder into the GIF, and the bitmap kept
// where the user asked for it. Each failure has told the user why; false then.
bool WriteCapture(platform::PictureBox& source, const fs::path& scratch,
                  const CloseUpCaptureFiles& files) {
  // Qt replaces the XXXXXX with a unique part and deletes the file when this object goes out of
  // scope, so every return below leaves the scratch folder without it.
  QTemporaryFile bitmap(platform::FromWindows1252((scratch / "captureXXXXXX.bmp").string()));
  if (!bitmap.open()) {
    graphics::ReportPictureExportProblem("No temporary bitmap can be made in '" + scratch.string() +
                                         "': " + platform::ToWindows1252(bitmap.errorString()));
    return false;
  }
  // The unique name exists only once the file has been opened.
  const fs::path bitmap_path = platform::ToWindows1252(bitmap.fileName());
  // Closing keeps the file on disk; the bitmap writer and the GIF writer then open it by its path.
  bitmap.close();
  // The picture as the user sees it, never a re-render of the picture itself: the GIF writer
  // keeps its colours when it has few enough.
  imaging::cDib dib;
  std::string error_text;
  if (!graphics::CreateFromStdPicture(dib, source.Image(), false)) {
    graphics::ReportPictureExportProblem("The view holds no picture to capture");
    return false;
  }
  if (!imaging::WriteBitmapFile(bitmap_path, dib, error_text)) {
    graphics::ReportPictureExportProblem(error_text);
    return false;
  }
  // The GIF comes before the kept bitmap: if it fails, a bitmap already standing under the chosen
  // name is left untouched.
  if (!graphics::SaveAsGif(bitmap_path, files.gif))
    return false;
  // Choosing plan.gif ends here with the GIF alone, while plan.bmp goes on to write plan.bmp next
  // to plan.gif.
  if (!files.bitmap)
    return true;
  // The bitmap goes under the chosen name whole or not at all.
  const std::optional<std::string> bytes = ReadWholeFile(bitmap_path);
  if (!bytes) {
    graphics::ReportPictureExportProblem("The bitmap '" + bitmap_path.string() +
                                         "' cannot be read back");
    return false;
  }
  // The bytes are copied as they are, so the kept bitmap is the very one the GIF was made from.
  if (!WriteFileAtomically(*files.bitmap, *bytes, error_text)) {
    graphics::ReportPictureExportProblem(error_text);
    return false;
  }
  return true;
}

} // namespace

void frmPlateScatCreate::BuildCaptureControls(QBoxLayout* column) {
  auto* row = new QHBoxLayout();
  Image2 = new QLabel(this);
  Image2->setObjectName("Image2");
  Image2->setPixmap(CaptureIcon());
  Image2->setFixedSize(kIconPx, kIconPx);
  Image2->setCursor(Qt::PointingHandCursor);
  Image2->setToolTip("Save the view on show as a GIF picture");
  // A QLabel has no click signal, so a filter owned by the window listens for the release.
  Image2->installEventFilter(new CloseUpReleaseFilter(this, [this](QPointF) { Image2_Click(); }));
  lblCapture = new QLabel("Capture", this);
  lblCapture->setObjectName("lblCapture");
  row->addWidget(Image2);
  row->addWidget(lblCapture);
  row->addStretch(1);
  column->addLayout(row);
}

// Runs the capture from the file dialog to the closing of the progress message. A cancel or an
// empty name ends it before anything is shown or written.
void frmPlateScatCreate::Image2_Click() {
  platform::FileDialogRequest request;
  request.file_name = CaptureProposedName(Shared().strCurrentDatFile);
  request.filter = "*.gif|*.gif";
  request.save = true;
  request.confirm_overwrite = true;
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  if (!chosen || chosen->empty())
    return;
  ShowProgress("Capturing Plot.....", false);
  MessageForm().hide();
  ShowMessageModeless();
  // The write below holds up the event loop, so the message has to be painted now.
  platform::LetEventsRun();
  // SidePlot is visible only in the 3-D view; otherwise the plan is what the user sees.
  platform::PictureBox& source = SidePlot->isVisible() ? *SidePlot : *Plotter;
  const bool written = WriteCapture(source, ScratchFolder(), CloseUpCaptureFilesFor(*chosen));
  // After a failure the user has already been told why, so the success text is left out. The form
  // is unloaded either way.
  if (written)
    ShowProgress("Capture Complete...", true);
  MessageForm().Unload();
}

} // namespace tessaly

// The plot window's titles kept in the table, its plot-mode options, the GIF export and the
// background picture.
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "common/imaging/bmp_file.h"
#include "common/imaging/cDib.h"
#include "common/paths.h"
#include "common/shared_state.h"
#include "critical_area/frmPlotter.h"
#include "critical_area/plot_default_titles.h"
#include "critical_area/plot_export_rules.h"
#include "critical_area/plot_params_block.h"
#include "platform/file_dialog.h"
#include "platform/modal.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "render/dib_qimage.h"
#include "render/picture_export.h"
#include "services/mailbox.h"
#include "services/message_requests.h"

namespace tessaly {
namespace fs = std::filesystem;

// Ties the window's controls to the plot settings in the shared state and to the table on disk. A
// mode click, a tolerance click and leaving the plot-file box all end in GetValues followed by
// ShowCRTFile; the GIF export makes the same two calls with the file dialog between them. The
// export then takes the drawn image through a temporary bitmap, while loading a background only
// fills OverPic and the source rectangle and leaves the drawing to others. FormSwitch decides
// which choices apply: here only 3 and 4 hand the table's path to the default titles.
void frmPlotter::SetDefaultTitlesValues() {
  const bool composite = FormSwitch == 3 || FormSwitch == 4;
  tessaly::SetDefaultTitlesValues(Shared(), TodayForTitles(), composite ? strCRTFile : "");
}

// Writes the shared plot settings and intEditTitles into the table. A failed write is shown to the
// user and not returned, so a caller cannot tell it from success.
void frmPlotter::AddCAParamsToCASFile() {
  // A table that is gone has no titles to keep; there is nothing to tell.
  std::error_code missing;
  if (strCRTFile.empty() || !fs::is_regular_file(strCRTFile, missing)) {
    return;
  }
  std::string error;
  if (!tessaly::AddCAParamsToCASFile(strCRTFile, Shared().udtPlotSettings, intEditTitles,
                                     strDelimiter_, error)) {
    ShowNoticeOK("", "The plot titles could not be kept in the table.", error);
  }
}

int frmPlotter::ReadCAParamsFromCASFile() {
  return tessaly::ReadCAParamsFromCASFile(strCRTFile, Shared().udtPlotSettings, intEditTitles);
}

namespace {

// The plot-file box: selected and blue while it is edited; leaving it redraws the plot, and
// Enter stays out of the text.
class PlotFileBoxEvents final : public QObject {
public:
  // The box is the filter's parent, so Qt deletes the filter together with it and nobody else has
  // to own it.
  PlotFileBoxEvents(QLineEdit* box, std::function<void()> redraw)
      : QObject(box), box_(box), redraw_(std::move(redraw)) {
    box_->setStyleSheet(kPanel);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != box_) {
      return false;
    }
    switch (event->type()) {
    case QEvent::FocusIn:
      box_->setStyleSheet(kEditing);
      box_->setText(box_->text().trimmed());
      // The selection waits for the next turn of the event loop, because the box's own handling of
      // the focus or mouse event comes after this filter and could undo it. With box_ as context
      // the call is dropped if the box is destroyed first.
      QTimer::singleShot(0, box_, [box = box_] { box->selectAll(); });
      break;
    case QEvent::FocusOut:
      box_->setStyleSheet(kPanel);
      redraw_();
      break;
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // True swallows the key before the box sees it; other keys give false and are typed as
      // usual.
      return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    default:
      break;
    }
    // Focus events must still reach the box, which needs them for its cursor and its own state.
    return false;
  }

private:
  static constexpr const char* kPanel = "color: white; background: #423F7A;";
  static constexpr const char* kEditing = "color: white; background: #0000FF;";
  QLineEdit* box_;
  std::function<void()> redraw_;
};

} // namespace

void frmPlotter::ConnectModesAndExport() {
  txtInData8->installEventFilter(new PlotFileBoxEvents(txtInData8, [this] {
    GetValues();
    ShowCRTFile();
  }));
  for (int index = 0; index < 2; ++index) {
    connect(optPlotMode[static_cast<std::size_t>(index)], &QRadioButton::clicked, this,
            [this, index] { optPlotMode_Click(index); });
  }
  // Tolerance buttons are numbered from 1 but stored from 0, so button 4 sits at position 3. The
  // plot modes above use the same number for both.
  for (int index = 1; index <= 4; ++index) {
    connect(optTolMode[static_cast<std::size_t>(index - 1)], &QRadioButton::clicked, this,
            [this, index] { optTolMode_Click(index); });
  }
  connect(Image2, &QPushButton::clicked, this, &frmPlotter::SavePlotAsGif);
}

// Only fills controls_, without ApplyControls or a redraw, unlike a click on the option. When the
// condition fails, the caption and list stay as they were.
void frmPlotter::KeepOSSBChoice() {
  // The allowable-error plot lists setbacks for "Perpendicular" and offsets for "Parallel".
  if (FormSwitch > 1 && optPlotMode[1]->isChecked()) {
    controls_.lblOSSBCaption = "Setback:";
    controls_.cmbOSSB = GetListChoices(ReadCASTable(strCRTFile), 1, strDelimiter_);
  }
}

// Above FormSwitch 1 the mode picks the caption and the list read from the table: choice 1 for
// setbacks, 2 for offsets. Otherwise it only renames the first three tolerance options; the fourth
// keeps its text in both modes.
void frmPlotter::optPlotMode_Click(int index) {
  if (FormSwitch > 1) {
    controls_.lblOSSBCaption = index == 1 ? "Setback:" : "Offset:";
    controls_.cmbOSSB = GetListChoices(ReadCASTable(strCRTFile), index == 1 ? 1 : 2, strDelimiter_);
    ApplyControls();
  } else {
    const char* const angle[] = {"Ang", "10%", "N%"};
    const char* const structure[] = {".N", "N%", "25Z"};
    for (std::size_t k = 0; k < 3; ++k) {
      optTolMode[k]->setText(index == 1 ? angle[k] : structure[k]);
    }
  }
  GetValues();
  ShowCRTFile();
}

void frmPlotter::optTolMode_Click(int index) {
  // Bit 4 is set only for index 4, so 4 gives (4 & 4) / 4 = 1, while 1, 2 and 3 give 0.
  Shared().udtPlotSettings.bytCritContour = static_cast<std::uint8_t>((index & 4) / 4);
  GetValues();
  ShowCRTFile();
}

namespace {

// Fills error on a picture that cannot be converted, and leaves it to WriteBitmapFile when the
// writing fails.
bool WritePlotBitmap(const QImage& picture, const fs::path& path, std::string& error) {
  imaging::cDib dib;
  if (!graphics::CreateFromStdPicture(dib, picture, true)) {
    error = "The plot holds no picture to save.";
    return false;
  }
  return imaging::WriteBitmapFile(path, dib, error);
}

} // namespace

void frmPlotter::SavePlotAsGif() {
  GetValues();
  platform::FileDialogRequest request;
  request.title = "Save As";
  request.filter = "*.gif|*.gif";
  request.file_name = ProposedGifName(platform::ToWindows1252(txtInData8->text()));
  request.save = true;
  request.confirm_overwrite = true;
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  if (!chosen || chosen->empty()) {
    return;
  }
  // Drawn again after the dialog has closed; the pending events are then worked off before the
  // image is taken from Plotter.
  ShowCRTFile();
  QCoreApplication::processEvents();
  const fs::path gif = *chosen;
  // The bitmap is only the step to the GIF: it goes to the temporary folder and away again,
  // so nothing but the chosen file appears beside it and a picture of the user's of the same
  // name stays as it was.
  const fs::path bitmap =
      fs::temp_directory_path() / ("tessaly_plot_" + std::to_string(::getpid()) + ".bmp");
  std::string error;
  if (!WritePlotBitmap(Plotter->Image(), bitmap, error)) {
    // A write that broke off may have left part of the file, so the bitmap is removed here as
    // well. The error_code form keeps a failed removal from throwing.
    std::error_code ignored;
    fs::remove(bitmap, ignored);
    graphics::ReportPictureExportProblem("The plot could not be saved: " + error);
    return;
  }
  // SaveAsGif tells the user why a conversion failed.
  const bool converted = graphics::SaveAsGif(bitmap, gif);
  std::error_code ignored;
  fs::remove(bitmap, ignored);
  std::error_code missing;
  // Success is announced only if the conversion reports it and the file is really there.
  if (converted && fs::is_regular_file(gif, missing)) {
    ShowNoticeOK("", "Plot Saved Succesfully", "");
  }
}

// Returns false at once for an empty path, without any message. Otherwise the progress window is
// up during the saving.
bool frmPlotter::CapturePlotToBmp(const std::string& strPath) {
  if (strPath.empty()) {
    return false;
  }
  MainMailbox().lblTemp.SetCaption("Capturing Plot...");
  frmMessage& form = MessageForm();
  form.hide();
  ShowMessageModeless();
  form.UpdateMessage();
  form.lblmessage[2]->setText(platform::FromWindows1252(FileNameFromPath(strPath, 0) + ".bmp"));
  // The save below blocks the event loop, so the message has to be painted before it starts.
  QCoreApplication::processEvents();
  std::string error;
  const bool saved = graphics::SavePicturePalettized(*Plotter, strPath, error);
  // Unloaded on success and failure alike, and before the problem report, so the progress window
  // does not stay up behind it.
  form.Unload();
  if (!saved) {
    graphics::ReportPictureExportProblem("The plot could not be captured: " + error);
  }
  return saved;
}

// Runs only while the flag is 0; after a successful load it is 2, and another call returns without
// a dialog until the flag is cleared elsewhere.
void frmPlotter::LoadBackgroundPicture() {
  if (bytOverlayFileFlag != 0) {
    return;
  }
  const int before = bytOverlayFileFlag;
  platform::FileDialogRequest request;
  request.title = "Open";
  request.filter = "*.bmp;*.gif;*.jpg|*.bmp;*.gif;*.jpg";
  request.file_name = "*.bmp;*.gif;*.jpg";
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  std::error_code missing;
  if (!chosen || chosen->empty() || !fs::is_regular_file(*chosen, missing)) {
    // A cancel leaves no picture waiting for the next click on the plot.
    bytOverlayFileFlag = before;
    return;
  }
  bytOverlayFileFlag = 2;
  const QImage picture(platform::FromWindows1252(*chosen));
  // An unreadable file and a size for which no source rectangle is found both end as an empty
  // result and share the error branch below.
  const auto shown = picture.isNull() ? std::nullopt
                                      : PictureSourceRect(picture.width(), picture.height(),
                                                          std::lround(PlotArea().sngAreaWidth),
                                                          std::lround(PlotArea().sngAreaHeight));
  if (!shown) {
    bytOverlayFileFlag = 0;
    QMessageBox box(QMessageBox::NoIcon, "File Load Error", "Error While Loading Picture",
                    QMessageBox::NoButton, this);
    box.setObjectName("MsgBox");
    box.addButton(QMessageBox::Ok)->setObjectName("OK");
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->setObjectName("Cancel");
    // Escape counts as Cancel. The answer is not looked at: both buttons leave the flag at 0 and
    // the earlier picture's fields untouched.
    box.setEscapeButton(cancel);
    platform::ShowModal(box);
    return;
  }
  strPicFile = *chosen;
  // OverPic takes the picture's own size, so it is drawn unscaled and the source rectangle can be
  // given in picture pixels.
  OverPic->resize(picture.size());
  OverPic->Cls();
  OverPic->hDC().drawImage(0, 0, picture);
  lngPicWidth = picture.width();
  lngPicHeight = picture.height();
  lngPicSrcX = 0;
  lngPicSrcY = 0;
  lngPicSrcW = shown->width;
  lngPicSrcH = shown->height;
}

} // namespace tessaly

// The window as a picture tutorial: its layout and the paging through the page files.
#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <QPainter>

#include "common/shared_state.h"
#include "navaid/frmFlightPlot.h"
#include "navaid/frmTutorialPages.h"
#include "platform/picture_box.h"
#include "services/message_requests.h"

namespace tessaly {

namespace {

constexpr QColor Cyan() { return QColor(0, 255, 255); }
constexpr std::uint32_t kCyanValue = 0xFFFF00; // &HBBGGRR
constexpr int kPageWidth = 759;
constexpr int kPageHeight = 715;
constexpr int kMarginPixels = 50 / 15; // the page sits 50 twips in
constexpr int kFramePixels = 75 / 15;  // and the window is 75 twips larger than it

} // namespace

void frmFlightPlot::LayOutTutorial() {
  menuBar->show();
  for (QAction* entry : {mnuBack, mnuForward, mnuExit})
    entry->setVisible(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Cyan());
  setPalette(palette);
  platform::PictureBox& page = Plotter(1);
  page.BackColor(kCyanValue);
  page.setGeometry(kMarginPixels, kMarginPixels, kPageWidth, kPageHeight);
  page.Cls();
  page.show();
  Plotter(2).hide();
  client_->setFixedSize(kPageWidth + 1 + kFramePixels, kPageHeight + kFramePixels);
  move(0, 0);
}

// A page file that is missing or is no readable picture is "not found" alike; the caption
// and the counter keep the new page, the picture the one before.
void frmFlightPlot::ShowTutorialPage(std::uint8_t kind, std::uint8_t page) {
  const TutorialBook* book = TutorialBookOfKind(kind);
  if (!book)
    return;
  setWindowTitle(QString::fromStdString(TutorialCaption(*book, page)));
  const std::filesystem::path path = TutorialPagePath(Shared().strAppPath, *book, page);
  QImage picture;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error) ||
      !picture.load(QString::fromStdString(path.string()))) {
    AskYesNo(2, kTutorialNotFound);
    return;
  }
  platform::PictureBox& box = Plotter(1);
  box.Cls();
  box.hDC().drawImage(0, 0, picture);
  box.Refresh();
}

void frmFlightPlot::mnuBack_Click() {
  if (const TutorialBook* book = TutorialBookOfKind(bytTutorialKind)) {
    bytTutorialPage = TurnTutorialPage(*book, bytTutorialPage, -1);
    ShowTutorialPage(bytTutorialKind, bytTutorialPage);
  }
}

void frmFlightPlot::mnuForward_Click() {
  if (const TutorialBook* book = TutorialBookOfKind(bytTutorialKind)) {
    bytTutorialPage = TurnTutorialPage(*book, bytTutorialPage, 1);
    ShowTutorialPage(bytTutorialKind, bytTutorialPage);
  }
}

} // namespace tessaly

// The preview window itself: its controls, its load (which picks preview or tutorial from
// the caller's title), its activation and keys, and how the program shows it.
#include "navaid/frmFlightPlot.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>

#include "common/shared_state.h"
#include "common/system_text.h"
#include "navaid/frmTutorialPages.h"
#include "platform/modal.h"
#include "platform/picture_box.h"
#include "platform/windows_colour.h"

namespace tessaly {

namespace {

// Builds the dialog and steers it from load to close. ShowFlightPlot takes the caller's title,
// runs Form_Load to choose preview or tutorial, and then shows the window. Each activation queues
// Form_Activate, which draws the first tutorial page once or the preview anew. closing_ and
// activating_ keep activations that arrive during closing or drawing from starting another
// drawing.
constexpr int kTwipsPerPixel = 15;
constexpr int kWidthTwips = 10710;
constexpr int kHeightTwips = 8340;
constexpr int kPlotterHeightTwips = 4125;
constexpr int kProfileTopTwips = 4200;

// Integer division drops a remainder, but the sizes here are multiples of 15: 10710 gives 714 and
// 4125 gives 275.
int Pixels(int twips) { return twips / kTwipsPerPixel; }

QColor Black() { return QColor(0, 0, 0); }

} // namespace

frmFlightPlot::frmFlightPlot(QWidget* owner) : QDialog(owner) {
  setObjectName("frmFlightPlot");
  setWindowTitle("Flight Plot");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Black());
  setPalette(palette);
  setAutoFillBackground(true);

  menuBar = new QMenuBar(this);
  mnuBack = menuBar->addAction("<");
  mnuBack->setObjectName("mnuBack");
  mnuForward = menuBar->addAction(">");
  mnuForward->setObjectName("mnuForward");
  mnuExit = menuBar->addAction("Exit");
  mnuExit->setObjectName("mnuExit");
  connect(mnuBack, &QAction::triggered, this, [this] { mnuBack_Click(); });
  connect(mnuForward, &QAction::triggered, this, [this] { mnuForward_Click(); });
  connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });

  client_ = new QWidget(this);
  client_->setFixedSize(Pixels(kWidthTwips), Pixels(kHeightTwips));
  for (int index = 1; index <= 2; ++index) {
    auto* box = new platform::PictureBox(client_);
    box->setObjectName(QString("Plotter(%1)").arg(index));
    // The second box starts at pixel 280, 5 below the end of the first.
    box->setGeometry(0, index == 1 ? 0 : Pixels(kProfileTopTwips), Pixels(kWidthTwips),
                     Pixels(kPlotterHeightTwips));
    box->BackColor(0);
    box->ForeColor(platform::ToColourValue(this->palette().color(QPalette::HighlightedText)));
    box->Cls();
    plotters_.at(index - 1) = box;
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menuBar);
  layout->addWidget(client_);
  // The window takes the layout's size and cannot be resized by hand; with the menu bar hidden it
  // is shorter by the bar's height.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  if (owner)
    owner->installEventFilter(this);
}

// Must run before the window is shown, because Form_Activate reads the kind and units set here.
// The units stay as loaded, even if the run settings change while the window is open.
void frmFlightPlot::Form_Load(const std::string& caller_title) {
  bytActivated = 0;
  units = PreviewUnitsOf(Shared().udtRunSettings.bytDistUnits);
  const TutorialBook* book = TutorialBookOfCaller(caller_title);
  bytTutorialKind = book ? book->kind : 0;
  if (book) {
    bytTutorialPages = book->pages;
    bytTutorialPage = 1;
    LayOutTutorial();
    return;
  }
  for (QAction* entry : {mnuBack, mnuForward, mnuExit})
    entry->setVisible(false);
  menuBar->hide();
  Plotter(1).show();
  Plotter(2).show();
}

void frmFlightPlot::Form_Activate() {
  if (closing_ || activating_)
    return;
  if (bytTutorialKind != 0) {
    if (bytActivated == 0) {
      ShowTutorialPage(bytTutorialKind, bytTutorialPage);
      bytActivated = 1;
    }
    return;
  }
  activating_ = true;
  // A modeless window deletes itself on closing, and the events run next may close it. So alive is
  // tested before any member is touched.
  QPointer<frmFlightPlot> alive(this);
  platform::LetEventsRun();
  if (!alive || closing_)
    return;
  Plotter(1).AutoRedraw(false);
  Plotter(2).AutoRedraw(false);
  const std::uint8_t result = PlotFlightPreview();
  // Cleared only after the plot returns, so activations handled while its modal bounds message is
  // up return at once.
  activating_ = false;
  if (result == 1) {
    CloseWindow();
    return;
  }
  bytActivated = 1;
  Plotter(1).AutoRedraw(true);
  Plotter(2).AutoRedraw(true);
}

void frmFlightPlot::Form_KeyDown(int key_code) {
  if (key_code == kKeyEscape)
    CloseWindow();
}

void frmFlightPlot::mnuExit_Click() { CloseWindow(); }

void frmFlightPlot::CloseWindow() {
  // Set before close, so a queued activation or the owner's hide event does nothing more to this
  // window.
  closing_ = true;
  close();
}

// Run after the activation has been delivered: the drawing lets window events run, which
// must not happen while the window system is still handing the activation round.
bool frmFlightPlot::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate)
    QMetaObject::invokeMethod(this, &frmFlightPlot::Form_Activate, Qt::QueuedConnection);
  return QDialog::event(event);
}

void frmFlightPlot::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Form_KeyDown(kKeyEscape);
    // Returning here keeps QDialog from handling Escape itself with a reject.
    return;
  }
  QDialog::keyPressEvent(event);
}

// The owner closing (hiding, not minimising) takes the window with it.
bool frmFlightPlot::eventFilter(QObject* watched, QEvent* event) {
  // A spontaneous hide comes from the window system, as when minimising; one made by the program
  // is not spontaneous and closes this window.
  if (watched == parent() && event->type() == QEvent::Hide && !event->spontaneous() && !closing_)
    CloseWindow();
  return QDialog::eventFilter(watched, event);
}

void ShowFlightPlot(QWidget* owner, bool modal) {
  const std::string title =
      owner ? owner->window()->windowTitle().toStdString() : ForegroundWindowTitle();
  if (modal) {
    // Lives on the stack and ends with this block, so it must not get WA_DeleteOnClose.
    frmFlightPlot window(owner);
    window.Form_Load(title);
    platform::ShowModal(window);
    return;
  }
  if (owner) {
    for (frmFlightPlot* open : owner->findChildren<frmFlightPlot*>(Qt::FindDirectChildrenOnly)) {
      // A hidden window may be closed and waiting for deletion, so only a visible one is reused.
      // It is not loaded again and keeps its mode and units.
      if (open->isVisible()) {
        open->raise();
        open->activateWindow();
        return;
      }
    }
  }
  auto* window = new frmFlightPlot(owner);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->Form_Load(title);
  platform::ShowModeless(*window);
}

} // namespace tessaly

/*
 * Runs the program's start-up behind a splash window. Form_Load draws the picture, makes sure of
 * the settings file, asks the first-run questions when that file is new, closes the window and
 * then calls show_main_. Without a settings file it drops that callback and ends the application
 * with code 1. Every accepted close, whether from Form_Load, Escape, the X button or a click on a
 * label, passes through closeEvent and its disk space check.
 */
#include "shell/frmTitle.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "common/number_helpers.h"
#include "common/shared_state.h"
#include "platform/message_box.h"
#include "services/message_requests.h"
#include "services/settings_file.h"
#include "shell/first_run.h"
#include "shell/program_version.h"

namespace tessaly {
namespace {

// 4680 x 3195 twips at 15 twips a pixel.
constexpr int kWidthPx = 312;
constexpr int kHeightPx = 213;

// The label belongs to its parent, which deletes it. Its translucent background lets the splash
// picture show through behind the text.
QLabel* CentredLabel(QWidget* parent, const char* name, const QString& text, int point_size,
                     bool bold) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(QFont("Arial", point_size, bold ? QFont::Bold : QFont::Normal));
  label->setAttribute(Qt::WA_TranslucentBackground);
  return label;
}

} // namespace

// All positions derive from the size in whole-number arithmetic. For the splash's 307 x 209 the
// horizon is 209 * 11 / 20 = 114, and the runway narrows from x 122 to 184 at the bottom to 147 to
// 159 at the horizon. A new pixmap has undefined content, so the two fills meet at the horizon and
// between them cover the whole area.
QPixmap SplashPicture(int width, int height) {
  QPixmap picture(width, height);
  QPainter painter(&picture);
  const int horizon = height * 11 / 20;
  QLinearGradient sky(0, 0, 0, horizon);
  sky.setColorAt(0, QColor(40, 70, 140));
  sky.setColorAt(1, QColor(170, 200, 235));
  painter.fillRect(0, 0, width, horizon, sky);
  painter.fillRect(0, horizon, width, height - horizon, QColor(70, 120, 60));
  // The runway in perspective, narrowing towards the horizon.
  const QPolygon runway({QPoint(width * 2 / 5, height), QPoint(width * 3 / 5, height),
                         QPoint(width / 2 + 6, horizon), QPoint(width / 2 - 6, horizon)});
  painter.setBrush(QColor(80, 80, 85));
  painter.setPen(Qt::NoPen);
  painter.drawPolygon(runway);
  painter.setPen(QPen(Qt::white, 2, Qt::DashLine));
  painter.drawLine(width / 2, height, width / 2, horizon);
  // The localizer array across the far end of the runway.
  painter.setPen(QPen(QColor(230, 230, 230), 1));
  // Thirteen strokes 4 pixels apart, reaching 24 pixels to either side of the centre line.
  for (int i = -6; i <= 6; ++i) {
    const int x = width / 2 + i * 4;
    painter.drawLine(x, horizon, x, horizon - 5);
  }
  return picture;
}

frmTitle::frmTitle(std::filesystem::path program_folder, std::function<void()> show_main,
                   QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      program_folder_(std::move(program_folder)), show_main_(std::move(show_main)) {
  setObjectName("frmTitle");
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(kWidthPx, kHeightPx);
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
  setPalette(grey);

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setScaledContents(true);
  Label1 = CentredLabel(this, "Label1", "ZebTarq / Kesh", 24, false);
  Label1->setStyleSheet("color: #008000;");
  Label2 = CentredLabel(this, "Label2", "Sarovan", 24, false);
  lblVersion = CentredLabel(this, "lblVersion", "", 10, true);
  Label1->setGeometry(0, 30, kWidthPx, 44);
  Label2->setGeometry(0, 80, kWidthPx, 44);
  lblVersion->setGeometry(0, 170, kWidthPx, 20);
  Command2 = new QPushButton("X", this);
  Command2->setObjectName("Command2");
  Command2->setGeometry(kWidthPx - 22, 2, 20, 20);
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);
  // A QLabel has no clicked signal, so eventFilter watches both captions for the mouse release.
  Label1->installEventFilter(this);
  Label2->installEventFilter(this);
}

void frmTitle::Form_Load() {
  SharedState& shared = Shared();
  // The picture fills the window but for a thin margin.
  Image1->setGeometry(static_cast<int>(0.005 * width()), static_cast<int>(0.01 * height()),
                      static_cast<int>(0.987 * width()), static_cast<int>(0.982 * height()));
  Image1->setPixmap(SplashPicture(Image1->width(), Image1->height()));
  // Keeps the picture beneath the captions and the X button, which are its siblings.
  Image1->lower();
  shared.strAppPath = program_folder_.string();
  bool new_installation = false;
  const std::string failure = CreateMissingSettingsFile(program_folder_, &new_installation);
  if (!failure.empty()) {
    // Without its settings file the program cannot start: say why and end the program.
    // Closing the splash alone would not end it, since a splash window never counts as
    // the last window of the application, and the process would stay with no window.
    platform::ShowMessageBox(failure + "\nPlease make the folder '" + program_folder_.string() +
                                 "' writable and start the program again.",
                             "", platform::MessageBoxIcon::Critical);
    // Dropped first, so no later path can open the main window after the failure.
    show_main_ = nullptr;
    close();
    QCoreApplication::exit(1);
    return;
  }
  lblVersion->setText(QString("v") + kProgramVersion);
  QDir::setCurrent(QString::fromStdString(program_folder_.string()));
  if (new_installation)
    FirstRunSteps();
  // close() schedules this object's deletion through WA_DeleteOnClose. Moving the callback into a
  // local lets it outlive the splash, and nothing after close() touches a member. The disk space
  // message, if there is one, appears during close() and so before the main window.
  std::function<void()> show_main = std::move(show_main_);
  show_main_ = nullptr;
  close();
  if (show_main)
    show_main();
}

void frmTitle::FirstRunSteps() {
  SharedState& shared = Shared();
  MessageForm().Edit([](MessageDialogState& dialog) {
    HideAllButtons(dialog);
    dialog.caption = "Unit Selection";
    dialog.lblTitle = "Unit Selection";
    dialog.lblmessage = {"", "Please Select Units", ""};
    dialog.cmdOK = {"Feet", true};
    dialog.cmdCancel = {"Meters", true};
  });
  ShowMessageModal();
  // bytDistUnits is read after the modal question has returned, so the file holds the answer: 0
  // for Feet, 1 for Meters. A failed write is reported, and the file sets are still copied.
  const std::string failure =
      WriteFirstRunSettingsFile(program_folder_, shared.udtRunSettings.bytDistUnits);
  if (!failure.empty())
    platform::ShowMessageBox(failure, "", platform::MessageBoxIcon::Critical);
  // The decimal sign selects the variant of each file set, so that numbers in the copied files can
  // be read under the user's locale.
  const bool point = DecimalIsPoint();
  const FileSetCopy para =
      CopyFileSet(program_folder_, kParameterSet, "para", point, installed_folder_);
  if (para.attempted)
    platform::ShowMessageBox(FileSetCopyMessage(para, "Para"), "");
  const FileSetCopy validation =
      CopyFileSet(program_folder_, kValidationSet, "Validation", point, installed_folder_);
  if (validation.attempted)
    platform::ShowMessageBox(FileSetCopyMessage(validation, "Validation"), "");
  // The examples arrive without a word unless a file could not be copied.
  const FileSetCopy examples =
      CopyFileSet(program_folder_, kExampleSet, kExampleSet, point, installed_folder_);
  if (!examples.failed.empty())
    platform::ShowMessageBox(FileSetCopyMessage(examples, "Example"), "");
}

// When the free space cannot be determined, free_mb is empty and nothing is shown.
void frmTitle::CheckDiskSpace() {
  const std::optional<double> free_mb = FreeSpaceMB(program_folder_);
  if (free_mb && DiskSpaceIsLow(*free_mb))
    platform::ShowMessageBox(kLowDiskText, kLowDiskTitle, platform::MessageBoxIcon::Critical);
}

void frmTitle::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Returning true ends the handling of the release, which is needed because the label is closing
// with its window. Other events go on to the base class.
bool frmTitle::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == Label1 || watched == Label2) && event->type() == QEvent::MouseButtonRelease) {
    close();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmTitle::closeEvent(QCloseEvent* event) {
  CheckDiskSpace();
  event->accept();
}

} // namespace tessaly

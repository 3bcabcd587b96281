// frmTitle: the splash window, the program's first code. Its load prepares the settings
// file, shows the version, makes the program folder the working folder, runs the first
// start of a new installation, then closes itself and has the main window shown.
#pragma once

#include <filesystem>
#include <functional>
#include <utility>

#include <QWidget>

class QLabel;
class QPushButton;

namespace tessaly {

class frmTitle : public QWidget {
  Q_OBJECT

public:
  // `show_main` shows the main window once the splash has closed.
  frmTitle(std::filesystem::path program_folder, std::function<void()> show_main,
           QWidget* parent = nullptr);

  // The folder of the installed file sets when the program folder is another one (a
  // read-only installation): the first start copies from there.
  void SetInstalledFolder(std::filesystem::path folder) { installed_folder_ = std::move(folder); }

  // The whole start-up of the splash.
  void Form_Load();

  QLabel* Image1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* lblVersion;
  QPushButton* Command2;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FirstRunSteps();
  void CheckDiskSpace();

  std::filesystem::path program_folder_;
  std::filesystem::path installed_folder_; // empty: the program folder
  std::function<void()> show_main_;
};

// The splash picture: a runway with its localizer array under the sky.
QPixmap SplashPicture(int width, int height);

} // namespace tessaly

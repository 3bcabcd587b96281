// Tessaly's start: the application object, the platform services, the splash and then the
// main window.
//
// Environment:
//   TESSALY_PROGRAM_FOLDER=<folder>  use this program folder (settings, para, scratch, ...)
//                                    instead of the executable's folder
//   TESSALY_SCREENSHOT=<file.png>    once the main window has started, save a picture of it
//                                    (its caption in the PNG text "Title") and quit; when
//                                    no picture is saved within 60 s (a question waits for
//                                    an answer, say), quit with exit code 4
//   TESSALY_SCREENSHOT_LIMIT_S=<s>   that time limit in seconds instead of 60
#include <QApplication>
#include <QImage>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/window_placement.h"
#include "shell/first_run.h"
#include "shell/frmMain.h"
#include "shell/frmTitle.h"
#include "shell/program_windows.h"

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The arguments as one command line, each in double quotes.
std::string QuotedArguments(const QStringList& arguments) {
  std::string line;
  for (qsizetype i = 1; i < arguments.size(); ++i)
    line += (line.empty() ? "\"" : " \"") + arguments[i].toStdString() + "\"";
  return line;
}

void SaveScreenshotAndQuit(QWidget& window, const QString& file) {
  QTimer::singleShot(500, &window, [&window, file] {
    // The picture carries the window's caption, which a bare display draws nowhere.
    QImage picture = window.grab().toImage();
    picture.setText("Title", window.windowTitle());
    const bool saved = picture.save(file, "PNG");
    QCoreApplication::exit(saved ? 0 : 3);
  });
}

// Screenshot runs are unattended: whatever window waits for an answer, or however the
// start hangs, the process ends after the time limit. A thread of its own keeps the
// watch even when the window thread is blocked.
void StartScreenshotWatchdog() {
  const std::string limit_text = Environment("TESSALY_SCREENSHOT_LIMIT_S");
  int limit_s = 60;
  if (!limit_text.empty())
    limit_s = std::max(1, std::atoi(limit_text.c_str()));
  std::thread([limit_s] {
    std::this_thread::sleep_for(std::chrono::seconds(limit_s));
    std::fprintf(stderr, "Tessaly: no screenshot within %d s; the start did not finish\n", limit_s);
    std::fflush(stderr);
    std::_Exit(4);
  }).detach();
}

} // namespace

int main(int argc, char* argv[]) {
  // Never destroyed: windows that outlive the event loop are torn down with the process. An
  // error that escapes a window's handler is reported there and ends only that command.
  auto* application = new platform::Application(argc, argv);
  if (!Environment("TESSALY_SCREENSHOT").empty())
    StartScreenshotWatchdog();
  platform::InstallPlatformHooks();
  tessaly::InstallProgramWindows();

  const std::filesystem::path executable_folder =
      QCoreApplication::applicationDirPath().toStdString();
  const std::filesystem::path program_folder =
      tessaly::ChooseProgramFolder(executable_folder, Environment("TESSALY_PROGRAM_FOLDER"),
                                   Environment("XDG_DATA_HOME"), Environment("HOME"));
  const std::vector<std::string> problems =
      tessaly::FillProgramFolder(program_folder, executable_folder);
  if (!problems.empty()) {
    std::string text;
    for (const std::string& problem : problems)
      text += problem + "\n";
    platform::ShowMessageBox(text, "", platform::MessageBoxIcon::Critical);
  }

  const std::string command_line = QuotedArguments(QCoreApplication::arguments());
  const QString screenshot = QString::fromStdString(Environment("TESSALY_SCREENSHOT"));
  auto* splash = new tessaly::frmTitle(program_folder, [program_folder, command_line, screenshot] {
    auto* main_window = new tessaly::frmMain(program_folder, command_line);
    // Its usual size is wider than some screens: there it opens sized to fit.
    platform::KeepInsideAvailableScreenWhenShown(*main_window);
    main_window->show();
    if (!screenshot.isEmpty())
      SaveScreenshotAndQuit(*main_window, screenshot);
  });
  splash->SetInstalledFolder(executable_folder);
  splash->show();
  QTimer::singleShot(0, splash, [splash] { splash->Form_Load(); });
  return application->exec();
}

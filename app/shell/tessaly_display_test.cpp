// Starts the program on a virtual display (xvfb-run) with a throwaway program folder and
// checks the picture of its main window: the caption and something drawn.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include <QImage>
#include <gtest/gtest.h>

#include "platform/process_runner.h"

namespace {

namespace fs = std::filesystem;

// A fresh program folder of this test process, so that runs of other builds at the same
// time keep theirs.
fs::path TestFolder(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() /
                          ("tessaly_display_test_" + std::to_string(::getpid()) + "_" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

TEST(TessalyOnADisplay, MainWindowShowsCaptionAndContent) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "xvfb-run is not installed (tools/setup.sh installs it)";
  const fs::path folder = TestFolder("main_window");
  // An installed program folder: no first-run question, the change notice already seen.
  std::ofstream(folder / "Veltrane.ini", std::ios::binary) << "0\r\n\"\"\r\n0\r\n2\r\n";
  std::ofstream(folder / "RecentUpdates.tmp", std::ios::binary) << "062310a\r\n";
  const fs::path picture = folder / "main.png";
  ::setenv("TESSALY_PROGRAM_FOLDER", folder.c_str(), 1);
  ::setenv("TESSALY_SCREENSHOT", picture.c_str(), 1);
  ::unsetenv("QT_QPA_PLATFORM");
  // A screen 1280 pixels wide, as many laptops have: the window is sized to fit it.
  const int exit_code = platform::RunAndWait(
      "timeout", {"60", "xvfb-run", "-a", "-s", "-screen 0 1280x1000x24", TESSALY_EXECUTABLE});
  ASSERT_EQ(exit_code, 0);

  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(picture.string())));
  EXPECT_EQ(image.text("Title").toStdString(), "Zeb Sarovan v062310a");
  EXPECT_GT(image.width(), 400);
  EXPECT_LE(image.width(), 1280) << "wider than the screen";
  EXPECT_LE(image.height(), 1000) << "taller than the screen";
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 4)
    for (int x = 0; x < image.width(); x += 4)
      colours.insert(image.pixel(x, y));
  EXPECT_GT(colours.size(), 5u) << "the window is blank";
  EXPECT_EQ(colours.count(qRgb(66, 63, 122)), 1u) << "the parameter panel's boxes are missing";
  EXPECT_TRUE(fs::is_directory(folder / "scratch"));
  EXPECT_FALSE(fs::exists(folder / "Scratch")) << "a second scratch folder";
  fs::remove_all(folder);
}

// A new program folder asks for the distance unit before the main window exists; nobody
// answers it in a screenshot run, which must still end, and not with success.
TEST(TessalyOnADisplay, ScreenshotRunEndsWhenTheStartWaitsForAnAnswer) {
  const fs::path folder = TestFolder("first_run");
  const fs::path picture = folder / "main.png";
  ::setenv("TESSALY_PROGRAM_FOLDER", folder.c_str(), 1);
  ::setenv("TESSALY_SCREENSHOT", picture.c_str(), 1);
  ::setenv("TESSALY_SCREENSHOT_LIMIT_S", "3", 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const int exit_code = platform::RunAndWait("timeout", {"60", TESSALY_EXECUTABLE});
  ::unsetenv("TESSALY_SCREENSHOT_LIMIT_S");
  EXPECT_EQ(exit_code, 4) << "124 means the program hung until the outer timeout";
  EXPECT_FALSE(fs::exists(picture));
  fs::remove_all(folder);
}

} // namespace

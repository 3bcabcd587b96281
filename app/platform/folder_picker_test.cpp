#include "platform/folder_picker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include <filesystem>

#include "platform/test_application.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using platform::testing::EnsureApplication;

// Answers the next modal folder dialog once it is up: records what it showed, then moves
// to `choose` and accepts, or cancels when `choose` is empty.
struct FolderDialogAnswer {
  QString title;
  QString start;
  void Arm(const QString& choose) {
    QTimer::singleShot(0, [this, choose] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      title = dialog->windowTitle();
      start = QDir::cleanPath(dialog->directory().absolutePath());
      if (choose.isEmpty()) {
        dialog->reject();
      } else {
        dialog->setDirectory(choose);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it, QDialog does not
      }
    });
  }
};

TEST(BrowseForFolder, StartsAtTheGivenFolderAndReturnsTheChosenOne) {
  EnsureApplication();
  const fs::path root = fs::path(::testing::TempDir()) / "folder picker";
  fs::create_directories(root / "scat files");
  FolderDialogAnswer answer;
  answer.Arm(QString::fromStdString((root / "scat files").string()));
  const std::string chosen = BrowseForFolder(nullptr, "Select New Scat Directory", root.string());
  EXPECT_EQ(answer.title, "Select New Scat Directory");
  EXPECT_EQ(answer.start.toStdString(),
            QDir::cleanPath(QString::fromStdString(root.string())).toStdString());
  EXPECT_EQ(chosen, (root / "scat files").string());
}

TEST(BrowseForFolder, CancellingGivesTheEmptyText) {
  EnsureApplication();
  FolderDialogAnswer answer;
  answer.Arm(QString());
  EXPECT_EQ(BrowseForFolder(nullptr, "Record Folder", "/nonexistent/start"), "");
}

} // namespace
} // namespace platform

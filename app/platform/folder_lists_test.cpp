/*
 * Checks the two folder widgets against real folders built under the system's temporary directory.
 * Each test clears its own tree before building it, points the widget at it with SetPath, and
 * compares the row texts, read by Entries in display order, with the exact list expected. Each
 * then moves the same widget to a second path to see that it follows. The tree is removed at the
 * end.
 */
#include "platform/folder_lists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include "platform/test_application.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

QStringList Entries(const QListWidget& list) {
  QStringList names;
  for (int row = 0; row < list.count(); ++row)
    names << list.item(row)->text();
  return names;
}

TEST(FileListBox, ListsMatchingFilesIgnoringCaseAndFollowsTheFolder) {
  testing::EnsureApplication();
  const fs::path folder = fs::temp_directory_path() / "file_list_box_test";
  fs::remove_all(folder);
  fs::create_directories(folder / "inner.cas");
  // Each name tests one rule: A.CAS the case of the extension, .hidden.cas the hidden files, and
  // plain cas the dot that the pattern demands.
  for (const char* name : {"b.cas", "A.CAS", "c.txt", ".hidden.cas", "cas"})
    std::ofstream(folder / name) << "x";

  FileListBox list;
  list.SetPattern("*.cas");
  list.SetPath(QString::fromStdString(folder.string()));
  EXPECT_EQ(Entries(list), (QStringList{"A.CAS", "b.cas"}))
      << "folders, hidden files and other extensions stay out";

  QStringList chosen;
  QObject::connect(&list, &FileListBox::FileChosen, [&](const QString& name) { chosen << name; });
  // Raises the list's own activation signal in place of a double click. Row 1 is b.cas, because
  // A.CAS sorts before it.
  emit list.itemActivated(list.item(1));
  EXPECT_EQ(chosen, QStringList{"b.cas"});

  list.SetPath(QString::fromStdString((folder / "missing").string()));
  EXPECT_EQ(list.count(), 0) << "a folder that is gone lists nothing, not the old files";
  fs::remove_all(folder);
}

// The list shows which folder it is in above its rows; a long path keeps the chosen folder's
// name in view.
TEST(DirListBox, ShowsTheCurrentFolderAboveItsSubFolders) {
  testing::EnsureApplication();
  const fs::path folder = fs::temp_directory_path() / "dir_list_box_test" /
                          "a_folder_with_a_rather_long_name_to_be_cut" / "Examples";
  // Two levels up from Examples is dir_list_box_test, so the whole tree goes. Leftover sub-folders
  // from an aborted run would otherwise appear as extra rows.
  fs::remove_all(folder.parent_path().parent_path());
  fs::create_directories(folder / "Normal");
  fs::create_directories(folder / "Regional");

  DirListBox list;
  list.resize(180, 160);
  list.show();
  list.SetPath(QString::fromStdString(folder.string()));
  // Pending layout and paint events must run before the geometry and visibility checks below mean
  // anything.
  QApplication::processEvents();
  EXPECT_EQ(Entries(list), (QStringList{"[..]", "Normal", "Regional"}));

  const auto* line = list.findChild<QLabel*>("lblPath");
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->isVisible());
  EXPECT_TRUE(line->text().endsWith("/Examples")) << line->text().toStdString();
  EXPECT_TRUE(line->text().startsWith(QChar(0x2026))) << "the start of a long path gives way";
  // The rows begin below the line, so none is hidden under it.
  const QRect first_row = list.visualItemRect(list.item(0)).translated(list.viewport()->pos());
  EXPECT_GE(first_row.top(), line->geometry().bottom());
  const QImage shown = list.grab(line->geometry()).toImage();
  // One pixel darker than lightness 100, on a scale of 0 to 255, counts as text; this relies on
  // dark writing over a light background.
  bool has_text = false;
  for (int y = 0; y < shown.height() && !has_text; ++y)
    for (int x = 0; x < shown.width() && !has_text; ++x)
      has_text = shown.pixelColor(x, y).lightness() < 100;
  EXPECT_TRUE(has_text) << "the path is drawn";

  list.SetPath(QString::fromStdString((folder / "Normal").string()));
  EXPECT_TRUE(line->text().endsWith("/Normal"));
  fs::remove_all(folder.parent_path().parent_path());
}

} // namespace
} // namespace platform

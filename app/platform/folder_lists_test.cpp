#include "platform/folder_lists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
  for (const char* name : {"b.cas", "A.CAS", "c.txt", ".hidden.cas", "cas"})
    std::ofstream(folder / name) << "x";

  FileListBox list;
  list.SetPattern("*.cas");
  list.SetPath(QString::fromStdString(folder.string()));
  EXPECT_EQ(Entries(list), (QStringList{"A.CAS", "b.cas"}))
      << "folders, hidden files and other extensions stay out";

  QStringList chosen;
  QObject::connect(&list, &FileListBox::FileChosen, [&](const QString& name) { chosen << name; });
  emit list.itemActivated(list.item(1));
  EXPECT_EQ(chosen, QStringList{"b.cas"});

  list.SetPath(QString::fromStdString((folder / "missing").string()));
  EXPECT_EQ(list.count(), 0) << "a folder that is gone lists nothing, not the old files";
  fs::remove_all(folder);
}

} // namespace
} // namespace platform

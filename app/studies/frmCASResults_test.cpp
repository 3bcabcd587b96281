/*
 * Drives the tabulation window through its buttons, as a user would, on small tables written into
 * a study folder, and then reads the status label and the files in the scratch folder. The first
 * test follows two VOR tables from the file list into the results file and into the combined
 * tables. The second offers an ILS table and checks that both commands refuse it in words and that
 * Tabulate leaves an earlier results file alone. Both set the shared list path before opening the
 * window, because its constructor takes the starting folder from there.
 */
#include "studies/frmCASResults.h"

#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/text_lines.h"
#include "platform/folder_lists.h"
#include "studies/get_tolerance_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using get_tolerance_test::IterationProcessingTest;
using get_tolerance_test::OpenTabulation;

// The window opens on the folder of the study's list, where its tables lie; its results go to
// the scratch folder.
TEST_F(IterationProcessingTest, TabulateCasResultsFromTheWindowsMenu) {
  const fs::path scratch = folder_ / "scratch";
  const fs::path study = folder_ / "study";
  fs::create_directories(study);
  // The list file itself is not created: the window needs just its folder to exist.
  shared().strItlFile = (study / "vor.itl").string();
  const char* titles = "ScatNft,ScatEft,ScatZft,ScatRtft,ScatMaxRangeft,AlignUA,Align%,R/SuA,R/S%,"
                       "R/Sloc,BendUA,Bend%,BendLoc,ScatName";
  // The fourth field is the rotation and the last one the scatterer name, so this row belongs in
  // ax05.cas and the next one in ax45.cas.
  const std::string row5 = "100,200,0,5,999999,0.50,20.00,0.30,10.00,45.0,0.70,20.00,90.0,a";
  const std::string row45 = "150,250,0,45,999999,0.50,20.00,0.60,20.00,135.0,-1.40,-40.00,180.0,a";
  ASSERT_EQ(WriteTextLines(study / "v1.cas", {"FlightType,VOR,\"s\"", titles, row5, row45}), "");
  // The upper-case extension checks that the file pattern ignores case. The lines from END on must
  // not count as scatterers, or the results file below would have more than six lines.
  ASSERT_EQ(WriteTextLines(study / "V2.CAS",
                           {"FlightType,VOR,\"s\"", titles,
                            "1,2,0,5,999999,1.00,40.00,0.30,10.00,45.0,0.70,20.00,90.0,b", "END",
                            "MODEL PARAMETERS"}),
            "");
  ASSERT_EQ(WriteTextLines(study / "notes.txt", {"not a table"}), "");
  // Combining adds to tables that already exist, so leftovers from an earlier run would put extra
  // rows into the comparison below.
  for (const char* stale : {"ax05.cas", "ax45.cas", "bx05.cas"})
    fs::remove(scratch / stale);

  frmCASResults* tabulate = OpenTabulation(OpenWindow());
  ASSERT_NE(tabulate, nullptr);
  EXPECT_EQ(tabulate->windowTitle(), "Tabulate CAS Results");
  EXPECT_EQ(fs::path(tabulate->Dir1->Path().toStdString()), study);
  // The folder list says which folder it shows.
  const auto* folder_line = tabulate->Dir1->findChild<QLabel*>("lblPath");
  ASSERT_NE(folder_line, nullptr);
  EXPECT_TRUE(folder_line->isVisible());
  EXPECT_TRUE(folder_line->text().endsWith(QString::fromStdString(study.filename().string())));
  QStringList files;
  for (int row = 0; row < tabulate->File1->count(); ++row)
    files << tabulate->File1->item(row)->text();
  EXPECT_EQ(files, (QStringList{"v1.cas", "V2.CAS"}));

  // Add with nothing chosen adds nothing; Add, Add All and Remove build the list.
  tabulate->cmdAdd->click();
  EXPECT_EQ(tabulate->lstCasFiles->count(), 0);
  // Row 1 is V2.CAS. Add gives V2; Add All makes it V2, v1, V2; removing row 0 leaves v1, V2, the
  // order checked below.
  tabulate->File1->setCurrentRow(1);
  tabulate->cmdAdd->click();
  tabulate->Command2->click();
  tabulate->lstCasFiles->setCurrentRow(0);
  tabulate->Command1->click();
  EXPECT_EQ(tabulate->ChosenTables(),
            (std::vector<std::string>{(study / "v1.cas").string(), (study / "V2.CAS").string()}));

  tabulate->cmdGo->click();
  QApplication::processEvents();
  const std::vector<std::string> results =
      ReadTextLines(scratch / "results.txt").value_or(std::vector<std::string>{});
  // The six lines are the titles, "v1", scatterer a, "V2", then a and b: a scatterer from an
  // earlier table is listed again under each later one.
  ASSERT_EQ(results.size(), 6u) << "titles, then per table its name and every scatterer so far";
  EXPECT_EQ(results[1], "\"v1\"");
  EXPECT_EQ(results[3], "\"V2\"");
  EXPECT_EQ(tabulate->lblStatus->text().toStdString(),
            "100% complete, written to " + (scratch / "results.txt").string());

  // Two runs show that Combine appends: the header and titles stand once, while the row appears
  // twice, each time with the name of its source table added as a last field.
  for (int run = 0; run < 2; ++run)
    tabulate->cmdCombine->click();
  EXPECT_EQ(ReadTextLines(scratch / "ax05.cas"),
            (std::vector<std::string>{"FlightType,VOR,\"s\"", titles, row5 + ",\"v1\"",
                                      row5 + ",\"v1\""}));
  EXPECT_TRUE(fs::exists(scratch / "ax45.cas"));
  EXPECT_EQ(tabulate->lblStatus->text().toStdString(),
            "100% complete, written to " + scratch.string());
  const QImage shown = tabulate->grab().toImage();
  EXPECT_FALSE(shown.isNull());
  tabulate->close();
}

TEST_F(IterationProcessingTest, TabulatingAnIlsTableSaysOnlyVorTablesCanBeTabulated) {
  const fs::path scratch = folder_ / "scratch";
  const fs::path study = folder_ / "study";
  fs::create_directories(study);
  shared().strItlFile = (study / "hangar.itl").string();
  ASSERT_EQ(WriteTextLines(study / "hangar.cas",
                           {"Cat1,Localizer,", "ScatSB,ScatOS,Z2ft,Z2uA,Z2%",
                            "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,"
                            "27,28,29"}),
            "");
  // This marker content shows whether a refused run touches the file: it must still be the single
  // line after Tabulate.
  ASSERT_EQ(WriteTextLines(scratch / "results.txt", {"earlier results"}), "");
  frmCASResults* tabulate = OpenTabulation(OpenWindow());
  ASSERT_NE(tabulate, nullptr);
  const QList<QListWidgetItem*> found = tabulate->File1->findItems("hangar.cas", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  tabulate->File1->setCurrentItem(found[0]);
  tabulate->cmdAdd->click();
  ASSERT_EQ(tabulate->lstCasFiles->count(), 1);

  tabulate->cmdGo->click();
  QApplication::processEvents();
  EXPECT_EQ(tabulate->lblStatus->text().toStdString(),
            "Nothing tabulated: hangar.cas is not a VOR study table; only the rows of VOR "
            "study tables can be tabulated.");
  EXPECT_EQ(ReadTextLines(scratch / "results.txt"), std::vector<std::string>{"earlier results"});
  // The whole sentence stands in the window, wrapped where it must.
  const QRect label = tabulate->lblStatus->geometry();
  EXPECT_TRUE(tabulate->rect().contains(label));
  // The label must be at least as high as its text needs at the width it was given, otherwise the
  // wrapped sentence would be cut off at the bottom.
  EXPECT_GE(label.height(), tabulate->lblStatus->heightForWidth(label.width()));

  // Combine counts refused rows rather than naming the table; the file has one data row below its
  // two heading lines, hence the 1.
  tabulate->cmdCombine->click();
  EXPECT_EQ(tabulate->lblStatus->text().toStdString(),
            "Nothing combined: 1 rows skipped; only the rows of VOR "
            "study tables can be combined.");
  tabulate->close();
}

} // namespace
} // namespace tessaly

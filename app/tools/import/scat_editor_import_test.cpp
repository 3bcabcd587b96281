// The import window as the scatterer editor opens it from "Import .txt".
#include <filesystem>
#include <string>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "platform/flex_grid.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_editor_modes.h"
#include "scatterers/scat_editor_window_fixture.h"
#include "services/interface_slot_test_support.h"
#include "tools/import/import_windows.h"

namespace tessaly {
namespace {

class ScatEditorImportTest : public testing::ScatEditorWindowFixture {
protected:
  ScatEditorImportTest() : ScatEditorWindowFixture("import_editor_") {}
  // The showings of the import window.
  std::vector<platform::ShownWindow> ImportShown() const {
    std::vector<platform::ShownWindow> shown;
    for (const auto& window : responder_->Shown())
      if (window.window == "frmImportScat")
        shown.push_back(window);
    return shown;
  }
  testing::SlotInstall<ImportWindows> windows_{TheImportWindows, ProgramImportWindows()};
};

TEST_F(ScatEditorImportTest, ImportTextShowsTheWindowOverTheEditor) {
  frmPlateScatCreate& editor = Open("IP");
  ASSERT_TRUE(editor.cmdImport->isVisible() && editor.cmdImport->isEnabled());
  responder_->Then({"frmImportScat", "", {}, "cmdExit"});
  editor.cmdImport->click();
  const auto windows = ImportShown();
  ASSERT_EQ(windows.size(), 1u);
  const platform::ShownWindow& shown = windows.front();
  EXPECT_EQ(shown.caption, "Import Scatterers ");
  EXPECT_EQ(shown.texts.at("lblStatus"), "Idle");
  EXPECT_TRUE(editor.isVisible());
}

// In VOR plate mode the editor offers "Import .txt" too, and the import window's radar
// import writes the obstacles into its rows.
TEST_F(ScatEditorImportTest, VorPlatesTakeTheRadarObstaclesThroughImportText) {
  shared().udtScenario.NavaidType = 2;
  frmPlateScatCreate& editor = Open("VP");
  ASSERT_EQ(editor.EditorMode, kEditorVorPlate);
  ASSERT_TRUE(editor.cmdImport->isVisible() && editor.cmdImport->isEnabled());
  const std::string prm = std::filesystem::absolute("testdata/los_equator.prm").string();
  responder_->Then({"frmImportScat", "", {}, "Command3"})
      .Then({"FileDialog", "", {{"FileName", prm}}, "Open"})
      .Then({"frmImportScat", "", {}, "Command2"})
      .Then({"frmImportScat", "", {}, "cmdExit"});
  editor.cmdImport->click();
  ASSERT_EQ(ImportShown().size(), 1u);
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 1), "add");
  EXPECT_EQ(editor.grdScat->TextMatrix(2, 4), "182280.00");
  EXPECT_EQ(editor.grdScat->TextMatrix(3, 12), "3import");
  EXPECT_EQ(editor.grdScat->TextMatrix(4, 1), "");
}

TEST_F(ScatEditorImportTest, ClosingTheEditorClosesTheWindow) {
  frmPlateScatCreate& editor = Open("IP");
  QPointer<frmPlateScatCreate> guard(&editor);
  // The editor goes while the import window is up (the main window closing it, say); the
  // window must go with it rather than stay over a grid that no longer exists.
  QTimer::singleShot(0, &editor, [&editor] {
    editor.DataChanged = 0;
    editor.close();
  });
  editor.cmdImport->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ImportShown().size(), 1u);
  EXPECT_TRUE(guard.isNull());
  // The responder found the window closed and had nothing to answer.
  EXPECT_TRUE(responder_->Problems().empty());
  for (QWidget* widget : QApplication::topLevelWidgets())
    EXPECT_FALSE(widget->objectName() == "frmImportScat" && widget->isVisible());
}

} // namespace
} // namespace tessaly

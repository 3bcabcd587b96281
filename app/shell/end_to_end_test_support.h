// A user's whole job through the program's real windows: a program folder filled as an
// installation fills it, the main window with every window and command connected as the
// program connects them, and the scripted responder answering the questions.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "panel/panel_boxes.h"
#include "services/window_test_support.h"
#include "shell/frmMain.h"

namespace tessaly {
class frmOutput;
}

namespace tessaly::end_to_end {

namespace fs = std::filesystem;

// Whether a run computes its whole field, or says after it that part was not computed.
enum class FieldComputed { InFull, NotInFull };

class EndToEndTest : public testing::WindowTest {
protected:
  EndToEndTest();
  ~EndToEndTest() override;
  // Every window shown was answered, and every answer used.
  void TearDown() override;

  // The program starts on the folder; the start-up opens the last scenario, if any.
  void StartProgram(const std::string& command_line = "");
  // File > Open, the file chosen in the dialog.
  void OpenScenario(const fs::path& file);
  // The glide-slope example's built-in capture-effect array makes opening it offer to move
  // the antennas; the user keeps them where the file puts them.
  void KeepGlideSlopeAntennas();
  // Types the text into the parameter panel's box over what it held, and leaves the box.
  void TypeIntoPanel(Box box, const QString& text);
  // What the run of a shipped example computes: the VOR example's tower shadows the orbit's
  // radials 58 to 62 degrees (its building's walls face the VOR), which the run says.
  static FieldComputed ExampleField(const std::string& example);
  // Run > Run Full and Plot; returns when the run is done and the plot drawn. A run that did
  // not compute its whole field says so once; the user reads it and presses OK.
  void RunFullAndPlot(FieldComputed field = FieldComputed::InFull);
  // The user closes the message that the run did not compute its whole field.
  void AnswerFieldNotComputedInFull();
  // File > Save.
  void SaveScenario();
  // The save dialog keeps the scenario's name, and the user lets it replace the file.
  void AnswerSaveKeepingTheName();
  // Closes the plot window and the main window; the question to save is answered No.
  void CloseProgram();
  // The program asks the system how the user writes numbers (the locale ScopedUserLocale put in
  // place), as the libraries do, in place of the point locale of every window test; its para
  // folder holds the set installed for that locale, as the first start copies it. Called
  // before StartProgram.
  void TakeTheSystemLocale();

  // File > New > the entry of the navaid kind, by its caption ("Localizer", "GlideSlope",
  // "VOR").
  void NewScenario(const QString& kind);
  // Clicks the drop arrow of the panel's box and the entry of the list it opens, by its text;
  // false, with nothing chosen, when the box is disabled or hidden or has no such entry.
  bool ChooseInPanel(Box box, const QString& entry);
  // Types a scatterer into the table's row as a user does: the scatterer's file name (the
  // table fills in its kind and description from the file), then its four placement values
  // (the two offsets, the height and the angle), each committed with Tab.
  void TypeScattererRow(int row, const QString& file_name, const QStringList& placement);
  // A key pressed with the main window in front: a menu entry's shortcut runs its command.
  void PressKeyOnMainWindow(int key);
  // The save dialog that a run shows takes the file name; a new scenario has none yet.
  void AnswerSaveAs(const fs::path& file);

  // The approach plot window on the screen, or null.
  static frmOutput* PlotWindow();
  // Saves a picture of the widget into the build's folder of screenshots.
  static void SaveScreenshot(QWidget& widget, const std::string& name);

  fs::path Example(const std::string& name) const { return folder_ / "Examples" / name; }
  fs::path Scratch(const std::string& name) const { return folder_ / "scratch" / name; }
  static std::string Bytes(const fs::path& file);

  // The plot points an example's run is expected to write, kept in testdata/example_points/
  // under the name the run writes them: only an intended physics change may change them.
  static fs::path ReferencePoints(const std::string& name);
  // Keeps a copy of the plot points a run wrote in the build, where a person can check them
  // before copying them over the reference; returns the copy's path.
  static fs::path KeepProducedPoints(const std::string& name, const std::string& bytes);

  fs::path folder_;
  std::unique_ptr<frmMain> main_;
};

// Lets the event loop run until the window is on the screen, painted and flushed.
void Settle(QWidget& window);
// The plot as the screen shows it: what the window last flushed, cut to picPlot.
QImage OnScreen(frmOutput& plot);

// Passes when the produced bytes are the reference's; otherwise says where they first part:
// the byte offset, the line number and both lines (or which file ends first).
::testing::AssertionResult SameBytes(const std::string& reference, const std::string& produced);

} // namespace tessaly::end_to_end

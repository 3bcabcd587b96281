// The main window's file layer: the File menu, opening a scenario file into the records,
// the panel and the scatterer table, the recent entries, and the save question when the
// program closes. Saving itself is scenario_save.h.
#pragma once

#include <cstdint>
#include <string>

class QWidget;

namespace tessaly {

class ScenarioFiles;
class ScenarioWriter;

// Opens a scenario through the Open dialog (bytNoDialog 0) or re-opens the current one.
// False when nothing was read: the dialog was cancelled or there was no file to re-open.
bool GoOpenFile(QWidget& main, uint8_t bytNoDialog);

// Loads one scenario file. On success strCurrentDatFile names it. A missing file leaves
// it empty; a file that could not be read leaves it empty too and marks the scenario
// changed, so the next save asks for a name instead of overwriting the file.
void OpenFile(QWidget& main, const std::string& strFilename);

// The scatterer folder named by the current scenario file, shown in lblScatDir unless
// the self-validation runs.
std::string GetScattererDirectory(QWidget& main);

// The menu commands: Open, a recent entry, Save and Save Iterative.
void mnuFileOpen_Click(QWidget& main);
void mnuFileRecent_Click(QWidget& main, const std::string& path);
void mnuFileSave_Click(QWidget& main, uint8_t bytMode);

// "Save file before exiting?" (Yes, No, Cancel): true when the window may close. Yes
// saves; Cancel, or a save the user wanted that did not happen (cancelled or failed), keeps
// the window open.
bool Form_QueryUnload(QWidget& main);

// Asked before a command replaces the scenario (Open, a recent entry, New, Switch to) while
// it has edits that were not saved: "Save changes to the current scenario?" with Yes, No
// and Cancel. True when the command may go on: No, or Yes and the save happened.
bool QuerySaveChanges(QWidget& main);

// The file layer as the main window calls it, and the scenario file writer as the save
// calls it; the shell installs both.
ScenarioFiles& FileMenuScenarioFiles();
ScenarioWriter& DatFileScenarioWriter();

} // namespace tessaly

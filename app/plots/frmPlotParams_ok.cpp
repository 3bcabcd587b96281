// OK, the two writers, Find and the Other-file information of the Plot Parameters dialog.
#include <filesystem>
#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/number_text.h"
#include "common/paths.h"
#include "common/text_basics.h"
#include "panel/panel_link.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"
#include "plots/frmOutput.h"
#include "plots/frmPlotParams.h"
#include "plots/plot_params_choices.h"
#include "scenario/files/plot_params_block.h"
#include "scenario/files/plot_params_block_rewrite.h"
#include "services/mailbox.h"
#include "services/main_frame.h"
#include "services/message_codes.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

const char* const kNumberBoxNames[] = {"X-Axis Left",   "X-Axis Right",     "X-Axis Increment",
                                       "Y-Axis #1 Top", "Y-Axis #1 Bottom", "Y-Axis #1 Increment",
                                       "Y-Axis #2 Top", "Y-Axis #2 Bottom", "Y-Axis #2 Increment"};

// The error_code overload makes a path that cannot be examined answer false instead of throwing. A
// folder answers false as well, and so does an empty path, which is how an unset converter or file
// is stored.
bool FileExists(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_regular_file(path, error);
}

bool FolderExists(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

// Shared by both writers. The text tells the user that the file was left as it was, so it suits
// only a failure that has changed nothing on disk.
void ReportWriteFailure(const std::string& file, const std::string& reason) {
  platform::ShowMessageBox("The plot parameters could not be saved to \"" + file + "\": " + reason +
                               ". The file was left as it was.",
                           "Plot Parameters", MessageBoxIcon::Critical);
}

} // namespace

// Works in two passes: the first only checks the nine axis numbers, the second stores. Nothing may
// be stored before the first loop ends, or a refused dialog would leave the records half changed.
bool frmPlotParams::ReadDialog() {
  for (std::size_t k = 0; k < std::size(kAxisNumberBoxes); ++k)
    if (!BoxNumber(kAxisNumberBoxes[k])) {
      // The test above asks whether there is a number at all, not whether it is zero, so a box
      // holding 0 and an empty box, which counts as 0, both pass.
      std::string message = platform::ToWindows1252(txtInData[kAxisNumberBoxes[k]]->text());
      message.insert(0, 1, '"');
      message.append("\" in ").append(kNumberBoxNames[k]);
      message.append(" is not a number. Please enter a number.");
      platform::ShowMessageBox(message, "Plot Parameters", MessageBoxIcon::Exclamation);
      // With the text selected, the user's next keystroke replaces the faulty entry.
      txtInData[kAxisNumberBoxes[k]]->setFocus();
      txtInData[kAxisNumberBoxes[k]]->selectAll();
      return false;
    }

  PlotSettings& p = state_.udtPlotSettings;
  const auto text = [this](int i) {
    return TrimBlanks(platform::ToWindows1252(txtInData[i]->text()));
  };
  // For boxes whose record must not stay empty: blank text, also text of blanks only, is replaced
  // by the fallback. A cleared runway box, for instance, is stored as "---".
  const auto or_default = [&](int i, const std::string& fallback) {
    const std::string value = text(i);
    return value.empty() ? fallback : value;
  };
  // "(none)" is how the box shows an empty title; the scenario keeps it empty.
  const auto title = [&](int i) {
    const std::string value = text(i);
    return value == kNoTitle ? std::string() : value;
  };
  p.strPlotTitle1 = title(0);
  p.strPlotTitle2 = title(1);
  p.strPlotRemarks = title(5);
  p.strPlotDate = or_default(2, DefaultPlotDate());
  p.strPlotRunway = or_default(3, "---");
  p.strPlotAirport = or_default(4, "---");
  // The tolerance text goes into the run settings, not the plot settings, so changing it reaches
  // beyond the plot's own record.
  state_.udtRunSettings.bytAnalysisCat = AnalysisCatFromToleranceText(text(6));

  // Runs parallel to kAxisNumberBoxes: entry k receives the number of box kAxisNumberBoxes[k], so
  // k = 3 puts box 13 into dblYTop[1]. Both lists must keep the same order. The Y arrays are used
  // from index 1.
  double* values[] = {&p.dblXLeft,   &p.dblXRight,     &p.dblXInc,
                      &p.dblYTop[1], &p.dblYBottom[1], &p.dblYInc[1],
                      &p.dblYTop[2], &p.dblYBottom[2], &p.dblYInc[2]};
  for (std::size_t k = 0; k < std::size(kAxisNumberBoxes); ++k)
    *values[k] = AxisBoxValue(k);
  // An axis whose numbers were typed anew is counted in ten divisions; one left alone keeps
  // the count it came with.
  uint8_t* divisions[] = {&p.bytXScale, &p.bytY1Scale, &p.bytY2Scale};
  for (int axis = 0; axis < 3; ++axis)
    *divisions[axis] = AxisBoxesUnchanged(axis) ? shown_divisions_[axis] : 10;

  // Trace t has its legend in box 21 + t, so trace 1 reads box 22. Unlike a title, an empty legend
  // is stored as the words "(none)".
  for (int t = 1; t <= 4; ++t)
    p.strLegend[t] = or_default(21 + t, "(none)");
  p.strLegend[5] = or_default(37, "Other");
  // The main window shows the same legends and marks, so it is brought into line here. It gets at
  // most 12 characters of a legend, while the record is given the text as typed. Without a main
  // window there is nothing to update.
  if (main_ != nullptr) {
    for (int t = 1; t <= 4; ++t) {
      const bool on = chkTrace[t - 1]->isChecked();
      ThePanel().SetField(Legend(t), p.strLegend[t].Padded().substr(0, 12));
      ThePanel().EnableField(Legend(t), on);
      ThePanel().ShowTraceCheck(t, on);
    }
  }

  p.bytFlagPercent = optFlag[0]->isChecked() ? 0 : 1;
  p.bytXAxisAtBottom = chkXAxisAtBottom->isChecked() ? 1 : 0;
  // Changes one bit and leaves the other flags in the byte alone: clearing bit 4 in flags 5 leaves
  // 1. The cast is needed because the bit operations are done in int.
  const auto set_bit = [&p](uint8_t bit, bool on) {
    p.bytPlotFlags = static_cast<uint8_t>(on ? (p.bytPlotFlags | bit) : (p.bytPlotFlags & ~bit));
  };
  set_bit(kPlotFlagRemoveBias, chkPlotRemoveBias->isChecked());
  set_bit(kPlotFlagAutoTitle, chkAutoTitle->isChecked());
  p.bytOtherSort = chkOtherSort->isChecked() ? 1 : 0;
  p.bytOtherNoFlip = chkNegateILSDev->isChecked() ? 1 : 0;
  p.bytOtherRefThreshold = chkOrlixRefLOC->isChecked() ? 1 : 0;
  p.bytShowPtC = chkShowPtCOnCatIII->isChecked() ? 1 : 0;
  return true;
}

// The order matters: the numbers are read first, the changed axes are then scaled from them, and
// only then is the file written. A refused number leaves the dialog open with nothing saved.
void frmPlotParams::cmdOK_Click() {
  if (!ReadDialog())
    return;
  // The file takes the scales as the plot will show them.
  ScaleChangedAxes();
  const std::string& file = state_.strCurrentDatFile;
  const uint8_t navaid = state_.udtScenario.NavaidType;
  // Both writers are given the path of the scenario file; WritePPPFile works out the .ppp path
  // from it.
  if (navaid == kNavaidVor || navaid == kNavaidTacan)
    WritePPPFile(file);
  else
    WritePlotParamsToDat(file);
  // Reached whatever the writers return: a failed save has already been reported by then, and the
  // records keep the new values.
  accept();
}

bool frmPlotParams::WritePlotParamsToDat(const std::string& strFile) {
  // The result is the reason of a failure as text; an empty string means that the block was
  // written.
  const std::string failure = RewritePlotParamsBlock(strFile, state_.udtPlotSettings);
  if (failure.empty())
    return true;
  ReportWriteFailure(strFile, failure);
  return false;
}

bool frmPlotParams::WritePPPFile(const std::string& strFile) {
  // Without a scenario file there is no place for a .ppp file beside it, so nothing is written,
  // and this counts as success without a message.
  if (strFile.empty())
    return true;
  // The writer gets 1 when unit option 1 is chosen in the main window and 2 otherwise, also when
  // the dialog was opened without a main window.
  const bool db = main_ != nullptr && ThePanel().UnitsOption(1);
  const std::string failure = WritePlotParamsBlock(strFile, state_.udtPlotSettings, db ? 1 : 2);
  if (failure.empty())
    return true;
  // Names the .ppp file that was to be written, not the scenario file passed in.
  ReportWriteFailure(PlotParamFile(strFile).string(), failure);
  return false;
}

// Asks for the inspection file, then makes sure that the converter is known, and last either turns
// the Other trace on and loads it or turns it off. The record is changed at once, without waiting
// for OK.
void frmPlotParams::cmdOtherFile_Click() {
  PlotSettings& p = state_.udtPlotSettings;
  const std::string shown = TrimBlanks(platform::ToWindows1252(txtInData[36]->text()));
  std::string folder;
  if (!shown.empty() && shown != "(none)") {
    // The stored path is preferred because the box may show one shortened to 50 characters, from
    // which the real folder can no longer be taken.
    folder = FolderFromPath(p.strOtherFile.empty() ? shown : p.strOtherFile);
  } else {
    // The remembered folder is used while it exists. Otherwise the first that applies replaces it:
    // the scenario's folder, the main window's program folder, the application's folder. The
    // replacement is kept in the state, so the next search starts there too.
    if (!FolderExists(state_.strOtherFileDir)) {
      if (FileExists(state_.strCurrentDatFile))
        state_.strOtherFileDir = FolderFromPath(state_.strCurrentDatFile);
      else if (main_ != nullptr)
        state_.strOtherFileDir = TheMainFrame().ProgramFolder().string();
      else
        state_.strOtherFileDir = platform::ToWindows1252(QApplication::applicationDirPath());
    }
    folder = state_.strOtherFileDir;
  }
  platform::FileDialogRequest request;
  request.initial_folder = folder;
  request.filter = "All Files|*.*";
  request.must_exist = true;
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  const auto clear_other = [&] {
    ShowBoxText(36, "(none)");
    p.strOtherFile.clear();
  };
  // Cancelling counts as choosing no file: the earlier choice is dropped from box and record, and
  // the converter is not asked for.
  if (!chosen) {
    clear_other();
    return;
  }
  if (FileExists(*chosen)) {
    p.strOtherFile = *chosen;
    ShowBoxText(36, platform::FromWindows1252(ShortenPathToFit(*chosen, 50)));
  } else {
    clear_other();
  }

  if (!FileExists(state_.strConverterExe)) {
    // The request must be set before the message form is updated, since it selects what the form
    // shows. The call is modal, so the code below sees the converter path as the user left it.
    MainMailbox().lblTemp.SetRequest(msgLocateLFCU);
    MessageForm().UpdateMessage();
    ShowMessageModal();
    // The words "(none)" are turned into an empty string before Other.ini is written, so an unset
    // converter is kept as empty.
    if (state_.strConverterExe == "(none)")
      state_.strConverterExe.clear();
    if (main_ != nullptr)
      TheMainFrame().WriteOtherINI();
  }
  // Tested anew because the question above may have set the path.
  if (FileExists(state_.strConverterExe)) {
    chkTrace[4]->setChecked(true);
    // setChecked is not a click for Qt and emits no clicked signal, so the record and the three
    // boxes of the Other row are set here along with the check box.
    p.bytOtherOn = 1;
    for (int i : {37, 38, 39})
      txtInData[i]->setEnabled(true);
    // The plot may not be open. The cast then gives null and no trace is loaded here, but the
    // trace stays switched on in the record.
    if (auto* plot = qobject_cast<frmOutput*>(LoadedWindow("frmOutput")))
      plot->LoadOtherTrace(1);
    // Comes after the load so that the labels show the record as it stands then.
    ShowOtherFileInfo();
    return;
  }
  // The form is shared with other messages, so all buttons are hidden first and only the one
  // needed here is made visible.
  frmMessage& form = MessageForm();
  form.HideAllButtons();
  form.Edit([](MessageDialogState& dialog) {
    dialog.lblTitle = "LFCU Program Not Found";
    dialog.lblmessage[0] = "The LFCU program is required";
    dialog.lblmessage[1] = "to read Orlix data files.";
    dialog.lblmessage[2].clear();
    dialog.cmdOKMid.caption = "Ok";
    dialog.cmdOKMid.visible = true;
  });
  ShowMessageModal();
  // The trace goes off in box and record alike, but the chosen file name stays in the record.
  chkTrace[4]->setChecked(false);
  p.bytOtherOn = 0;
  for (int i : {37, 38, 39})
    txtInData[i]->setEnabled(false);
}

// Says nothing when the converter file exists, so it can be called at every tick of the box.
void frmPlotParams::SayOtherNeedsConverter() {
  if (FileExists(state_.strConverterExe))
    return;
  platform::ShowMessageBox(
      "The \"Other\" trace is read from a flight-inspection file through the LFCU converter "
      "program, and no converter is set: nothing can be drawn for it yet.\r\n\r\nPress Find "
      "beside \"Other Filename:\" and choose the inspection file; the program then asks where "
      "the LFCU executable is (\"Locate LFCU Executable\") and keeps its path in Other.ini in "
      "the program folder.",
      "Plot Parameters", MessageBoxIcon::Information, this);
}

void frmPlotParams::ShowOtherFileInfo() {
  const PlotSettings& p = state_.udtPlotSettings;
  // With no file chosen the labels keep the text they have.
  if (p.strOtherFile.empty())
    return;
  const char* run_types[] = {"ILS I", "ILS II", "ILS III", "VOR Rad", "VOR Orb"};
  // Run types count from 1 and the table from 0, so type 4 reads entry 3, "VOR Rad". The range
  // test keeps 0 and values above 5 from reading outside the table.
  lblOrlixRunType->setText(p.bytOtherRunType >= 1 && p.bytOtherRunType <= 5
                               ? run_types[p.bytOtherRunType - 1]
                               : "Not ILS or VOR");
  // A count of -1 marks a file that has not been read, while 0 is shown as a number.
  lblOrlixDataPoints->setText(p.lngOtherPoints == -1 ? QString("Not Read")
                                                     : QString::number(p.lngOtherPoints));
  QLabel* distances[] = {lblOrlixTH2GS, lblOrlixGS2LOC, lblOrlixTH2LOC};
  const float values[] = {p.sngOtherThToGs, p.sngOtherGsToLoc, p.sngOtherThToLoc};
  for (int k = 0; k < 3; ++k) {
    // Only run type 3, "ILS III", shows distances. The factor is tested before the division: 1500
    // with a factor of 2 shows as 750.0000, and a factor of 0 shows "error".
    if (p.bytOtherRunType != 3)
      distances[k]->setText("n/a");
    else if (p.dblXUnitFactor == 0)
      distances[k]->setText("error");
    else
      distances[k]->setText(
          QString::fromStdString(FormatWithPattern(values[k] / p.dblXUnitFactor, "#####0.0000")));
  }
}

} // namespace tessaly

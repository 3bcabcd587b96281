/*
 * Lays out three rows of input files, a step and a delimiter, and aligns the chosen files one
 * after another. The text of lblFilename is the record of what was browsed: cmdBrowse_Click writes
 * it and cmdAlignStep_Click reads it back, with "None" standing for no file. The step is checked
 * once before the loop, then each file is handed to AdjustToStep, and a failure is shown in a box
 * without stopping the files after it.
 */
#include "tools/frmFileTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/text_basics.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"
#include "tools/adjust_to_step.h"

namespace tessaly {
namespace {

// Turns a failed result into the sentence shown to the user. write_failure is used for
// CannotWriteOutput alone; the other failures name the input file instead.
std::string FailureText(AdjustResult result, const std::string& input,
                        const std::string& write_failure) {
  switch (result) {
  case AdjustResult::CannotReadInput:
    return "Cannot read " + input + ". Check that the file exists and is readable.";
  case AdjustResult::CannotWriteOutput:
    return "The aligned file was not written: " + write_failure +
           ". Check that the folder is writable and the file is not read-only.";
  case AdjustResult::GridIndexTooLarge:
    return "The values of " + input + " are too large for this step. Choose a larger step.";
  // Written has no message and falls out to the empty text below. Without a default label, a
  // compiler that checks enum switches can point out a result added later.
  case AdjustResult::Written:
    break;
  }
  return {};
}

} // namespace

frmFileTools::frmFileTools(QWidget* parent) : QDialog(parent) {
  setObjectName("frmFileTools");
  setWindowTitle("File Tools");
  resize(10095 / 15, 3555 / 15);

  auto* inputs = new QGridLayout;
  inputs->addWidget(new QLabel("Input Filenames:", this), 0, 0, 1, 3);
  for (int i = 0; i < 3; ++i) {
    chkMultiple[i] = new QCheckBox(this);
    chkMultiple[i]->setObjectName("chkMultiple(" + QString::number(i) + ")");
    // Row 0 starts checked and its box is hidden, so the user cannot switch that row off. Rows 1
    // and 2 start unchecked and take part only once they are ticked.
    chkMultiple[i]->setChecked(i == 0);
    chkMultiple[i]->setVisible(i != 0);
    lblFilename[i] = new QLabel("None", this);
    lblFilename[i]->setObjectName("lblFilename(" + QString::number(i) + ")");
    cmdBrowse[i] = new QPushButton("Browse", this);
    cmdBrowse[i]->setObjectName("cmdBrowse(" + QString::number(i) + ")");
    // QDialog makes its push buttons auto-default, so Enter typed in the editable step box could
    // press one of them. Each button here opts out.
    cmdBrowse[i]->setAutoDefault(false);
    inputs->addWidget(chkMultiple[i], i + 1, 0);
    inputs->addWidget(lblFilename[i], i + 1, 1);
    inputs->addWidget(cmdBrowse[i], i + 1, 2);
    // The row number is captured by value, because i is gone by the time the button is clicked.
    connect(cmdBrowse[i], &QPushButton::clicked, this, [this, i] { cmdBrowse_Click(i); });
  }
  inputs->setColumnStretch(1, 1);
  inputs->addWidget(new QLabel("Output Filename:", this), 4, 0);
  lblOutFile = new QLabel("Temp.dat", this);
  lblOutFile->setObjectName("lblOutFile");
  inputs->addWidget(lblOutFile, 4, 1);

  auto* frame = new QGroupBox("Interpolate / Adjust", this);
  auto* adjust = new QHBoxLayout(frame);
  adjust->addWidget(new QLabel("Align to Step:", frame));
  cmbAlignStep = new QComboBox(frame);
  cmbAlignStep->setObjectName("cmbAlignStep");
  cmbAlignStep->setEditable(true);
  cmbAlignStep->addItems({".00001", ".0001", ".001", ".01", ".1", "1", "10", "100"});
  cmbAlignStep->setEditText(".01");
  adjust->addWidget(cmbAlignStep);
  const char* delimiters[] = {"Comma", "Space", "Tab"};
  for (int i = 0; i < 3; ++i) {
    // The radio buttons share the frame as parent, which makes them exclusive. Their order matters
    // to cmdAlignStep_Click: 1 is the space, 2 the tab, and otherwise the comma is taken.
    optDelim[i] = new QRadioButton(delimiters[i], frame);
    optDelim[i]->setObjectName("optDelim(" + QString::number(i) + ")");
    adjust->addWidget(optDelim[i]);
  }
  optDelim[0]->setChecked(true);
  cmdAlignStep = new QPushButton("Align", frame);
  cmdAlignStep->setObjectName("cmdAlignStep");
  cmdAlignStep->setAutoDefault(false);
  Command1 = new QPushButton("Align / Combine", frame);
  Command1->setObjectName("Command1");
  Command1->setAutoDefault(false);
  adjust->addWidget(cmdAlignStep);
  adjust->addWidget(Command1);
  connect(cmdAlignStep, &QPushButton::clicked, this, &frmFileTools::cmdAlignStep_Click);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(inputs);
  layout->addWidget(frame);
}

void frmFileTools::cmdBrowse_Click(int index) {
  platform::FileDialogRequest request;
  request.title = "Input Filename";
  request.filter = "All Files|*.*";
  request.must_exist = true;
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  // A cancelled dialog and a blank name both end as the empty string, so cancelling sets the row
  // back to "None" even when it held a file before.
  const std::string name = chosen ? TrimBlanks(*chosen) : std::string();
  lblFilename[index]->setText(name.empty() ? QString("None") : platform::FromWindows1252(name));
}

void frmFileTools::cmdAlignStep_Click() {
  float step = 0;
  // The editable box accepts free text, so the step is read and checked before a file is touched.
  // A bad step ends here with one message, not one for each row.
  if (!ReadAlignStep(platform::ToWindows1252(cmbAlignStep->currentText()), step)) {
    platform::ShowMessageBox("Align to Step must be a number, for example .01.", "File Tools");
    return;
  }
  const std::string delimiter = optDelim[1]->isChecked()   ? " "
                                : optDelim[2]->isChecked() ? "\t"
                                                           : ",";
  for (int i = 0; i < 3; ++i) {
    // The name comes back through the same Windows-1252 conversion that cmdBrowse_Click used to
    // show it, so both handlers must keep using the matching pair.
    const std::string input = platform::ToWindows1252(lblFilename[i]->text());
    if (!chkMultiple[i]->isChecked() || input == "None")
      continue;
    // The output name is derived from each input, so three rows give three separate outputs. For
    // example.csv the result is example.adj in the same folder.
    const std::string output = AdjustedFileName(input);
    std::string write_failure;
    const AdjustResult result = AdjustToStep(input, output, delimiter, step, &write_failure);
    // A failure is reported and the loop goes on, so an unreadable file in row 0 does not keep
    // rows 1 and 2 from being aligned.
    if (result != AdjustResult::Written)
      platform::ShowMessageBox(FailureText(result, input, write_failure), "File Tools",
                               platform::MessageBoxIcon::Exclamation);
  }
}

} // namespace tessaly

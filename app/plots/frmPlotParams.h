// frmPlotParams ("Plot Parameters"): the modal dialog in which the user edits the plot's
// titles, axes, traces, tolerance and the imported Other trace. Choice keys, check boxes,
// the colour picker and Find change the records at once; typed texts and numbers reach
// them only through OK, which then saves them with the scenario (the PS block of an ILS
// scenario file, the .ppp file beside a VOR or TACAN scenario).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <QDialog>

#include "common/shared_state.h"
#include "plots/default_scales.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tessaly {

// The number boxes of the axes: X left, right, increment, then top, bottom, increment of
// Y axes 1 and 2.
inline constexpr std::array<int, 9> kAxisNumberBoxes = {8, 9, 10, 13, 14, 15, 18, 19, 20};

// What a title or remarks box shows for an empty one.
inline constexpr const char* kNoTitle = "(none)";

class frmPlotParams : public QDialog {
  Q_OBJECT

public:
  // `main`, the main window the dialog is opened from, gives the trace legends and marks, the
  // unit option and the scatterer grid; it may be null.
  explicit frmPlotParams(QWidget* main, SharedState& state = Shared(), QWidget* parent = nullptr);

  std::array<QLineEdit*, 40> txtInData{};
  std::array<QCheckBox*, 5> chkTrace{}; // "Trace 1" … "Trace 4", "Other"
  QCheckBox* chkXAxisAtBottom;
  QCheckBox* chkAutoTitle;
  QCheckBox* chkPlotRemoveBias;
  QCheckBox* chkShowPtCOnCatIII;
  QCheckBox* chkOtherSort;
  QCheckBox* chkNegateILSDev;
  QCheckBox* chkOrlixRefLOC;
  QCheckBox* chkKm;
  std::array<QRadioButton*, 2> optFlag{}; // "uA", "%"
  QLabel* lblOrlixRunType;
  QLabel* lblOrlixDataPoints;
  QLabel* lblOrlixTH2GS;
  QLabel* lblOrlixGS2LOC;
  QLabel* lblOrlixTH2LOC;
  std::array<QFrame*, 5> shpColor{};
  std::array<QLabel*, 5> linType{};
  QPushButton* cmdOtherFile;
  QPushButton* cmdOK;

  void ShowSettings();
  // Copies the boxes into the records and the main window's legends and marks. Every number
  // box is checked first: on one that is no number it says which, selects it and stores
  // nothing; the result is then false.
  bool ReadDialog();
  void StepChoice(int index);
  void ShowChoice(int index);
  void ShowOtherFileInfo();
  // Ticking "Other" without the trace converter draws nothing: says that the converter is
  // needed and how it is set.
  void SayOtherNeedsConverter();
  // The two writers; each reports a failure with the file and the reason and returns false.
  bool WritePlotParamsToDat(const std::string& strFile);
  bool WritePPPFile(const std::string& strFile);

  void cmdOK_Click();
  void cmdOtherFile_Click();
  void chkAutoTitle_Click();
  void chkTrace_MouseUp(int index);
  void shpColor_Click(int trace_slot);
  void txtInData_KeyDown(int index, int key);
  // false when the character is refused.
  bool txtInData_KeyPress(int index, char key);
  void txtInData_Validate(int index);

  // OK, Esc and the close box all end here: the axes the user changed are scaled anew.
  void done(int result) override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildControls();
  void MakeBoxes();
  void MakeTraceControls();
  void MakeOptionControls();
  void LayOutControls();
  QLayout* TitleRows();
  QGroupBox* AxisGroup(const char* title, int units_box, const char* first_end,
                       const char* second_end, bool second_end_above);
  QGroupBox* TraceGroup();
  QGroupBox* LfcuGroup();
  QGroupBox* OptionsGroup();
  // Fills a box so that it shows the start of a text longer than the box.
  void ShowBoxText(int index, const QString& text);
  void EnableTraceRows();
  void FocusNextFrom(int index);
  void SetChoiceText(int index, const std::string& word);
  bool IsVor() const;
  bool XIsAzimuth() const;
  // The number in a box (0 when empty); nothing when the text is no number.
  std::optional<double> BoxNumber(int index) const;

  // The axis (0 X, 1 Y1, 2 Y2) of a number, unit or scale-mode box; -1 for other boxes.
  static int AxisOfBox(int index);
  void MarkAxisChanged(int axis);
  // Applies the Default scale mode to the axes the user changed in the dialog, and to no
  // other; the default titles only under Auto-Titling.
  void ScaleChangedAxes();
  // What an axis number box read when the dialog filled it: OK keeps the stored value of a
  // box whose text the user left alone, whatever digits the box's format drops.
  struct ShownNumber {
    QString text;
    double value = 0;
  };
  double AxisBoxValue(std::size_t k) const;
  bool AxisBoxesUnchanged(int axis) const;

  QWidget* main_;
  SharedState& state_;
  int intLastBox_ = 0;
  ScaleAxes changed_axes_{false, false, false};
  std::array<ShownNumber, 9> shown_numbers_{};
  std::array<uint8_t, 3> shown_divisions_{};
};

// Today's date in the locale's short numeric form with a two-digit year, at most 8
// characters.
std::string DefaultPlotDate();

// Opens the dialog modally from a plot-titles command.
void ShowPlotParamsDialog(QWidget* main, QWidget* parent = nullptr);

} // namespace tessaly

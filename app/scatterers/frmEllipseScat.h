// frmEllipseScat: the preset generator window. It turns a few numbers into flat plates (an
// ellipse, two circles joined by tangents, a horizontal cylinder, or a wind turbine) and
// writes them as plate rows into the scatterer editor's table: from its current row on when
// the rows there are empty, else after its last filled row.
#pragma once

#include <array>
#include <string>

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tessaly {

class frmPlateScatCreate;

// The loaded window, made (and loaded) on the first call; hiding keeps it loaded.
class frmEllipseScat;
frmEllipseScat& EllipseScatWindow();
// Unloads the window when it is loaded; the next show starts from its initial values.
void UnloadEllipseScat();
bool EllipseScatLoaded();

class frmEllipseScat : public QDialog {
  Q_OBJECT

public:
  frmEllipseScat();

  // The table "Go" writes into; the window writes nothing without one.
  void SetEditor(frmPlateScatCreate* editor) { editor_ = editor; }

  void optEllipse_Click();
  void optWindmill_Click();
  void Check1_Click();
  void chkOutside_Click();
  void chkFaceParallel_Click();
  void cmdGo_Click();
  void Command1_Click();
  // The focus leaves the plate tilt box.
  void ShowVerticalHeight();

  QLabel* lblChoose;
  QRadioButton* optEllipse;
  QRadioButton* optWindmill;
  std::array<QLineEdit*, 19> txtInData{};
  QCheckBox* Check1;
  QCheckBox* chkOutside;
  QCheckBox* chkUseBothSides;
  QCheckBox* chkFaceParallel;
  QCheckBox* chkCylBase;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label6;
  QLabel* Label13;
  QLabel* Label14;
  QLabel* Label15;
  QLabel* Label17;
  QLabel* Label18;
  QLabel* Label19;
  QLabel* Label28;
  QLabel* Label29;
  QLabel* Label30;
  QLabel* Label31;
  QLabel* lblOrigin2;
  QLabel* lblAxis2;
  std::array<QLabel*, 12> lblUnit{};
  std::array<QLabel*, 6> Label16{};
  QLabel* lblVertHeight;
  QLabel* lblWMDefault;
  QWidget* imgEllipse;
  QWidget* Picture1;
  std::array<QFrame*, 3> linDivide{};
  QPushButton* cmdGo;
  QPushButton* Command1;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

private:
  void BuildControls();
  // Places the shown rows of boxes one under the other, then the check boxes and the note;
  // every layout of a shape ends with it.
  void ArrangeRows();
  // Returns the top of what follows the check boxes.
  int ArrangeCheckBoxes(int top);
  void Form_Load();
  void BoxKeyDown(int index, const QString& letter);
  void BoxLostFocus(int index);
  std::string BoxText(int index) const;

  QPointer<frmPlateScatCreate> editor_;
  // The vertical height the user typed and the slant height written from it, so that
  // leaving the tilt box again derives the slant from the typed height, not from itself.
  std::string vertical_height_;
  std::string slant_height_;
};

} // namespace tessaly

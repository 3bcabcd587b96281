// frmRavelin ("Ravelin - v021609"): the recording digitizer. The user sets the run's
// parameters, chooses tablet or mouse input and digitizes a paper recording into the raw
// record file; a showing takes up the settings the last one left.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include <QDialog>

#include <QImage>
#include <QPointF>

#include "tools/digitizer/digitizer_parameters.h"
#include "tools/digitizer/mouse_digitizing.h"
#include "tools/digitizer/ravelin_state.h"
#include "tools/digitizer/tablet_protocol.h"

class QCheckBox;
class QMouseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSocketNotifier;
class QTimer;

namespace platform {
class PictureBox;
}

namespace tessaly {

class SerialTabletLine;

// What the window keeps from one showing to the next: its parameters, the input it was in
// and the plot preferences.
struct DigitizerSettings {
  DigitizerParameterBoxes boxes;
  bool mouse_input = false;
  bool color_detection = false;
  int search_radius = 1;
  int color_sensitivity = 0;
  uint32_t detect_colour = 0;
  int cursor_kind = 1;
  uint32_t trace_colour = kRed;
  uint32_t back_colour = kPlotBackDefault;
};

class frmRavelin : public QDialog, private TabletHost {
  Q_OBJECT

public:
  // `base_folder` holds the Graphics folder of the window's pictures; the record folder
  // starts at the current directory.
  explicit frmRavelin(const std::string& base_folder, QWidget* parent = nullptr);
  ~frmRavelin() override;

  // The settings as the user left them, and a showing that takes up earlier ones.
  DigitizerSettings Settings() const;
  void ApplySettings(const DigitizerSettings& settings);

  void cmdDigitize_Click();
  void SetupMode(int mode);
  void ShowStatus(const std::string& text) override;
  void ShowLowLeft() { ShowCornerHint(0); }
  void ShowUpLeft() { ShowCornerHint(1); }
  void ShowLowRight() { ShowCornerHint(2); }
  void ShowUpRight() { ShowCornerHint(3); }
  void ShowCornerHint(int corner) override;
  bool GetParameters();
  void PutEvents();
  void EnableTabletPrefs();
  void RescanCommPorts();
  void SetPlotCursor(int kind);
  void PickTraceColor();
  void PickBackColor();
  void PickDetectColor();
  // The toolbar's colour-to-detect sample says whether colour detection is on.
  void ShowDetectionSwitch();
  void cmdLoadImage_Click();
  void cmdAbort_Click();
  void ResetPlot();
  void DrawPicture();
  void RedrawPicture();

  RavelinState state;

  platform::PictureBox* Plotter;
  QPushButton* cmdDigitize;
  QPushButton* cmdAbort;
  QPushButton* cmdLoadImage;
  QPushButton* cmdParams;
  QPushButton* cmdPlotPrefs;
  QLabel* imgDigitizer;
  QLabel* Label5;
  QLabel* imgMouse;
  QLabel* Label6;
  QLabel* lblStatusLabel;
  QLabel* lblStatus;
  // Which way a trace is taken: toward increasing distance, and during a mouse run whether
  // that is left to right or right to left on the picture.
  QLabel* lblTraceDirection;
  std::array<QLabel*, 4> msgImage;
  QLabel* imgTraceColor;
  QLabel* shpForeColor;
  QLabel* imgBackColorPick;
  QLabel* shpBackColor;
  QLabel* imgCAColorPick;
  QLabel* lblCAPatch;
  QLineEdit* txtUnit;
  QTimer* Timer1;
  // The loaded picture, at its own size; the surface shows it shifted and zoomed.
  QImage Canvas;

  QGroupBox* fraPref;
  QLabel* lblFilename;
  QPushButton* Command1;
  std::array<QRadioButton*, 2> optType;
  QLineEdit* txtRunName;
  QLineEdit* txtCalName;
  QPushButton* cmdCal;
  QCheckBox* chkApplyCal;
  QLineEdit* txtHiCalVal;
  std::array<QCheckBox*, 4> chkUse;      // 1 to 3
  std::array<QLineEdit*, 4> txtScaleTop; // 0 Scale Left, 1 to 3 the traces
  std::array<QLineEdit*, 4> txtScaleBottom;
  std::array<QLineEdit*, 4> txtOffset; // 1 to 3
  std::array<QRadioButton*, 2> optXaxis;
  QLineEdit* txtEventStart;
  QLineEdit* txtEventStop;
  QLineEdit* txtEventStep;
  QLineEdit* txtEventEdit;
  QPushButton* cmdEditEvents;
  QCheckBox* chkNoReverse;
  QLineEdit* txtCommPort;
  QPushButton* cmdCommPlus;
  QPushButton* cmdRescan;

  QGroupBox* fraPlotPref;
  QCheckBox* chkAssist;
  QSlider* sliRadius;
  QSlider* SliSens;
  QLabel* lblRadiusValue; // the sliders' values
  QLabel* lblSensValue;
  QLabel* shpAssistColor;
  QLabel* imgCursor;
  QLabel* shpBackground;
  QLabel* shpTrace;

  // Panel 1 fraPref, 2 fraPlotPref.
  std::array<QPushButton*, 3> cmdUpPref;
  std::array<QPushButton*, 3> cmdDownPref;
  std::array<QPushButton*, 3> cmdCLosePref;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  class MouseHost;
  class GuideLayer;
  QGroupBox* BuildPrefPanel();
  QGroupBox* BuildPlotPrefPanel();
  QLabel* ClickablePicture(const char* name, const char* picture);
  void ShowPicture(QLabel* label, const char* picture);
  DigitizerParameterBoxes ReadBoxes() const;
  void WriteBoxes(const DigitizerParameterBoxes& boxes);
  void CheckParameters();
  void EnableControls(bool on, bool with_digitize_and_prefs);
  void OpenPanel(int panel);
  void MovePanel(int panel, int top_twips);
  void Lamp_Click(int mode);
  void chkUse_Click(int trace);
  void optXaxis_Click();
  void Command1_Click();
  void cmdCal_Click();
  void cmdCommPlus_Click();
  void imgCursor_Click();
  // Before a run under a name that already has a record: true to go on, the earlier
  // files kept until the new record is whole.
  bool MayReplaceEarlierRecord();
  void ShowColour(QLabel* swatch, uint32_t colour);
  // The open-file dialog over the record folder for a file that exists.
  std::optional<std::string> AskExistingFile(const char* title, const char* filter);
  bool PictureKey(int key);
  bool PlotterMouse(QMouseEvent* event);
  QPointF SurfacePoint(const QPointF& pixel) const;
  uint32_t ColorAtPoint(const QPointF& pixel) const;

  // TabletHost
  void LetEventsRun() override;
  void Pause(int ms) override;
  bool Cancelled() override { return cancel_requested_; }
  void FocusUnitBox() override;
  void EnableDataTimer(bool on) override;
  void DrawEventMark(double x) override;
  void PlotTracePoint(double x, double y) override;
  void SetSurfaceCorners(double left, double top, double right, double bottom) override;

  std::unique_ptr<MouseHost> mouse_host_;
  std::unique_ptr<MouseDigitizing> mouse_;
  GuideLayer* guides_ = nullptr;
  std::string base_folder_;
  std::unique_ptr<SerialTabletLine> line_;
  QSocketNotifier* data_arrival_ = nullptr;
  bool running_ = false;
  bool cancel_requested_ = false;
  bool close_requested_ = false;
};

} // namespace tessaly

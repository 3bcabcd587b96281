// frmFlightPlot: the flight preview (plan view in Plotter(1), profile in Plotter(2)) of the
// ILS flight that the shared flight settings describe, drawn anew at every activation;
// shown from a window titled "Create Plate Scatterer" or "Scatterer Iteration" it is
// instead a picture tutorial paged with "<" and ">".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QDialog>

#include "navaid/flight_preview_points.h"

class QAction;
class QMenuBar;
class QWidget;

namespace platform {
class PictureBox;
}

namespace tessaly {

class frmFlightPlot : public QDialog {
  Q_OBJECT

public:
  explicit frmFlightPlot(QWidget* owner = nullptr);

  // Event handlers, as the window system calls them; tests call them directly. The load
  // takes the title of the window it is shown from, which picks preview or tutorial.
  void Form_Load(const std::string& caller_title);
  void Form_Activate();
  void Form_KeyDown(int key_code);
  void mnuBack_Click();
  void mnuForward_Click();
  void mnuExit_Click();

  // Draws both views; 1 when the bounds could not be computed and the window is to close.
  std::uint8_t PlotFlightPreview();
  void ShowTutorialPage(std::uint8_t kind, std::uint8_t page);

  // Plotter(1) and Plotter(2).
  platform::PictureBox& Plotter(int index) { return *plotters_.at(index - 1); }

  QMenuBar* menuBar;
  QAction* mnuBack;
  QAction* mnuForward;
  QAction* mnuExit;

  std::uint8_t bytActivated = 0;
  std::uint8_t bytTutorialKind = 0; // 0 preview, 1 complex face, 2 bind/cycle
  std::uint8_t bytTutorialPage = 0;
  std::uint8_t bytTutorialPages = 0;
  PreviewUnits units;

  static constexpr int kKeyEscape = 27;

protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void LayOutTutorial();
  void CloseWindow();

  QWidget* client_;
  std::array<platform::PictureBox*, 2> plotters_{};
  bool closing_ = false;
  bool activating_ = false; // the events let run at activation may activate it again
};

// Shows the preview or tutorial from `owner`, whose title picks which (the foreground
// window's title when there is no owner). Modal: a new window, shown until it closes.
// Modeless: one window per owner, brought to the front when already open, closed when the
// owner closes.
void ShowFlightPlot(QWidget* owner, bool modal);

} // namespace tessaly

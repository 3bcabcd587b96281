// frmUserILS3: the modal dialog that turns an ILS approach into the waypoints of a
// user-defined flight continuing over an uneven runway. The user gives the approach and up
// to six runway profile points from the threshold to the stop end; Generate/Plot computes
// and draws the flight; OK stores the approach and writes the last flight into the flight
// editor's waypoint grid.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "navaid/approach_over_profile.h"
#include "navaid/ils_flight_dialog.h"

class QCheckBox;
class QFrame;

namespace platform {
class PictureBox;
}

namespace tessaly {

class frmUserParms;

class frmUserILS3 : public IlsFlightDialog {
  Q_OBJECT

public:
  explicit frmUserILS3(frmUserParms& editor, QWidget* parent = nullptr);

  static constexpr int kProfileRows = 6;

  // Event handlers, as the window system calls them; tests call them directly. Mouse
  // positions are in plot coordinates.
  void chkPoint_Click(int index);
  void cmdPlot_Click();
  void cmdOK_Click() override;
  void Plotter_MouseDown(Qt::MouseButton button, double x, double z);
  void Plotter_MouseMove(double x, double z);

  // Generates the flight (a message box tells why there is none) and draws it over the
  // runway profile.
  void PlotApproachProfile();

  std::array<QCheckBox*, kProfileRows> chkPoint{};
  std::array<QLineEdit*, kProfileRows> txtDelDist{};
  std::array<QLineEdit*, kProfileRows> txtDelElev{};
  QPushButton* cmdPlot;
  platform::PictureBox* Plotter;
  QFrame* shpBox;

  std::vector<ProfilePointFt> profile;     // the used profile points of the last generation
  std::vector<ApproachFlightPoint> flight; // empty: none, or the last generation failed
  ProfileView view = DefaultProfileView();
  uint8_t bytZoomDrag = 0;
  double sngZoomX = 0;
  double sngZoomY = 0;
  float sngRangeStart = 0;
  float sngAltIntercept = 0;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildTopography();
  void FillApproachBoxes();
  void GenerateApproachOverProfile();
  void DrawPlot();
  bool PlotterEvent(QEvent* event);
  void HandOverFlight();
  bool TopographyKeyDown(QLineEdit* box, int key);
  void TopographyEnter(QLineEdit* box);
  int RowOf(const QLineEdit* box, bool& is_setback) const;

  frmUserParms& editor_;
  bool in_point_click_ = false;
};

} // namespace tessaly

// The set-up of the critical-area plot for its kind and its two study parameters: which
// controls of the bottom strip show and how they read, the plot and axis titles and the
// default axis ranges. Defaults of the result plot apply only while a range is unset (both
// bounds 0), so the set-up that runs before every drawing keeps the ranges in use.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/records_settings.h"
#include "critical_area/cas_header.h"

namespace tessaly {

// The bottom strip of the plot window as the set-up leaves it.
struct CritPlotControls {
  bool Label13Visible = true;
  bool optPlotModeVisible = true; // both plot-mode options
  // The captions a fresh window shows; the set-up changes them only for some tables.
  std::string optPlotMode0Caption = "Structure", optPlotMode1Caption = "Angle";
  std::string Label13Caption = "Analysis:";
  bool Label10Visible = true; // with optTolMode(1..3)
  bool optTolMode4Visible = true;
  bool cmbOSSBVisible = false; // with lblOSSB
  std::string lblOSSBCaption = "Setback:";
  bool bytPersistentDrawing = false;
  std::vector<std::string> cmbOSSB;
};

struct CritPlotSetupInput {
  int FormSwitch = 1;
  int NavaidType = 0;
  int bytDistUnits = 0;
  std::array<int, 3> bytAxisParam{0, 1, 2}; // entries 1 and 2
  double dblItMaxRangeInc = 0;
  // The table's lines (nothing when it is missing) and its field delimiter.
  const std::optional<std::vector<std::string>>* table = nullptr;
  std::string strDelimiter = ",";
  // Reads the model parameters of the table into the plot settings (the model-parameter
  // block, or the default titles when the table has none).
  std::function<void()> ReadModelParameters;
};

struct CritPlotSetupResult {
  double dblFeetPerUnit = 1;
  float sngGuideX = 0, sngGuideY = 0;
  int bytPlotBusy = 0;
};

// The titles of the result plot: "ILS Critical Area", no second title, and the axes with the
// unit tag right after the words ("(Ft)"); a rotation axis carries "(deg)" instead.
void SetResultPlotTitles(PlotSettings& plot, const std::string& unit_tag);

// Sets up plot settings and controls for one drawing; `header` receives the table's scan.
CritPlotSetupResult SetupForm(const CritPlotSetupInput& input, PlotSettings& plot,
                              CritPlotControls& controls, CASHeader& header);

// The second set-up variant: fixed axes of the setback/offset plane for every kind, the Y
// quantity chosen by bytAllowErrYParam, and no header scan.
void SetupForm2(const CritPlotSetupInput& input, PlotSettings& plot, CritPlotControls& controls);

// The distinct values of field `bytChoice` of the table's case lines, in first-seen order.
std::vector<std::string> GetListChoices(const std::optional<std::vector<std::string>>& table,
                                        int bytChoice, const std::string& strDelimiter);

// Study parameters of the axes from the iteration study's selection ("1;2"; give "" when its
// "Iteration Conditions" are off): a first number 0 puts the second on X and leaves Y 0;
// anything that is not two numbers gives 1 and 2.
std::array<int, 3> AxisParamsFromSelection(const std::string& lblParamSelect);

} // namespace tessaly

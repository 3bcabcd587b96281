// frmResults ("Analysis Results"): the small window under the approach plot that shows the
// verdict of a tolerance analysis in one of three layouts: ILS (five columns of captions and
// values), VOR radial and VOR orbit. The analysis writes its value labels by name.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <QWidget>

#include "common/shared_state.h"
#include "plots/analysis_panel_texts.h"

class QFrame;
class QGroupBox;
class QLabel;

namespace tessaly {

class frmResults : public QWidget, public PanelLabels {
  Q_OBJECT

public:
  explicit frmResults(SharedState& state = Shared());

  QGroupBox* fraResults;
  QFrame* fraRadResult;
  QFrame* fraOrbitResults;
  QFrame* frmVOR;
  std::array<QLabel*, 27> lblResults{}; // the caption labels by index

  // A value or caption label by its control name; null for an unknown name.
  QLabel* Label(std::string_view name) const;
  std::string Caption(std::string_view label) const override;
  void SetCaption(std::string_view label, const std::string& text) override;

  void ClearResults();
  // Transparent background and the text colour (0x00BBGGRR).
  static void SetResultLabelColor(QLabel* lblTarget, uint32_t lngColor);

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  friend frmResults& ResultsPanel(SharedState& state);
  // Which layout the scenario asks for: ILS, or VOR by flight type.
  int LayoutKey() const;
  void BuildIlsColumns();
  void BuildVorFrames();
  void Form_Load();
  QLabel* AddLabel(QWidget* parent, const std::string& name, const std::string& text, int x, int y,
                   int width, uint32_t colour, Qt::Alignment alignment);

  SharedState& state_;
  int layout_key_ = -1;
  std::map<std::string, QLabel*, std::less<>> labels_;
};

// The panel while it is loaded; null after Esc unloaded it or before the first analysis.
frmResults* LoadedResultsPanel();
// The panel, loaded (and laid out for the current scenario) when it is not.
frmResults& ResultsPanel(SharedState& state = Shared());

} // namespace tessaly

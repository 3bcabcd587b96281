// The drop-down choice lists of the parameter panel: one list box per main window,
// placed over the field whose drop arrow was clicked, filled with that field's choices;
// picking an entry writes its text into the field and applies the choice to the records
// at once. Escape or the list losing the focus closes it without a choice.
#pragma once

#include <QObject>

class QListWidget;
class QWidget;

namespace tessaly {

class ParameterPanel;

class ChoiceList : public QObject {
  Q_OBJECT

public:
  explicit ChoiceList(QWidget& main);

  // A click on the drop arrow of field `n`.
  void imgDropList_Click(int n);
  // Fills, places and shows the list of field `n`; a failure is shown, never passed on.
  void ShowListToggle(int n);
  // Applies the selected entry to the list's field; nothing when no entry is selected.
  void lstToggle_Click();
  void Hide();

  QListWidget* lstToggle;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FillAndShow(int n);
  void ApplyChoice(int n, int i);
  void NavaidSwitch(int i);
  void LocalizerDefaults();
  void GlideSlopeDefaults();
  void VorDefaults();
  void TacanDefaults();
  void ClearScatterersForNewKind();
  void ChooseArray(int i);
  void ChooseElement(int i);
  void ChooseSpeedUnit(int i);
  void ChooseTraceParameter(int i);
  void ChooseVorOutput(int n, int i);
  void MarkOutlinesStale();
  ParameterPanel& Panel();

  QWidget& main_;
  bool filling_ = false;
};

// The choice list of a main window, created on first use.
ChoiceList& ChoiceListOf(QWidget& main);

// Hides the main window's choice list when one is open (a panel field took the focus).
void HideChoiceList(QWidget& main);

class ChoiceLists;
// The choice lists behind the panel's drop arrows.
ChoiceLists& ChoiceListsOfTheMainWindow();

} // namespace tessaly

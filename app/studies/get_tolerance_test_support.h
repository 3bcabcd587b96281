// The window tests of the Iteration Processing window: the real main window on a fresh
// program folder, a study's list and case files beside the scenario, the window opened through
// Run > Iterative Analysis > Get Iterative Results with stand-in judgements, and what the
// scripted answers showed.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

#include "common/text_lines.h"
#include "studies/frmCASResults.h"
#include "studies/frmGetTolerance.h"
#include "studies/options_window_test_support.h"
#include "studies/study_results_test_support.h"

namespace tessaly::get_tolerance_test {

namespace fs = std::filesystem;

// The list line of case `n` of the study: the scatterer moved by `scat_x` in X, the DU
// entry `du`.
inline std::string CaseLine(const fs::path& folder, int n, const std::string& scat_x,
                            const std::string& du = "") {
  return "\"" + (folder / ("study_" + std::to_string(n) + ".dat")).string() +
         "\",\"ILS3\",0.00,0.00,0.00,\"LOC14               \",\"Bldg1\"," + scat_x +
         ",-50.00,0.00,15.0,\"" + du + "\",0.00,0.00,0.0000,";
}

inline constexpr const char* kNames =
    "Filename,ILS_Cat,Fac_dX(ft),Fac_dY(ft),Fac_dT(ft),Array,Scat_Name,Scat_dX(ft),Scat_dY(ft),"
    "Scat_dZ(ft),Scat_dRot,DU_PairOrElem,DU_Amp(dB),DU_Phs(Deg),DU_AntX(ft)";

// Tables > Tabulate CAS Results of the Iteration Processing window.
inline frmCASResults* OpenTabulation(frmGetTolerance& window) {
  for (QAction* action : window.findChildren<QAction*>())
    if (action->text() == "Tabulate CAS Results")
      action->trigger();
  QApplication::processEvents();
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "frmCASResults" && top->isVisible())
      return qobject_cast<frmCASResults*>(top);
  return nullptr;
}

class IterationProcessingTest : public testing::OptionsWindowTest {
protected:
  // A study of `values.size()` cases beside the scenario: each case's scenario and plot
  // file as the runs leave them, and the list study.itl, with the title line when asked.
  fs::path WriteStudy(const std::vector<std::string>& values, bool title = true,
                      const std::vector<std::string>& du = {}) {
    const fs::path loc = fs::path(STUDIES_TESTDATA) / "results" / "loc";
    std::vector<std::string> lines;
    if (title)
      lines.push_back("\"" + (data_ / "study.dat").string() + "\"");
    lines.push_back(kNames);
    for (std::size_t n = 1; n <= values.size(); ++n) {
      const std::string base = "study_" + std::to_string(n);
      fs::copy_file(loc / "RUNWAY_1.PTS", data_ / (base + ".PTS"),
                    fs::copy_options::overwrite_existing);
      // The scenario opened in the main window, where there is one, stands for each case's.
      const fs::path scenario =
          fs::exists(data_ / "study.dat") ? data_ / "study.dat" : loc / "RUNWAY_1.dat";
      fs::copy_file(scenario, data_ / (base + ".dat"), fs::copy_options::overwrite_existing);
      lines.push_back(
          CaseLine(data_, static_cast<int>(n), values[n - 1], n <= du.size() ? du[n - 1] : ""));
    }
    const fs::path list = data_ / "study.itl";
    EXPECT_EQ(WriteTextLines(list, lines), "");
    return list;
  }

  // Run > Iterative Analysis > Get Iterative Results.
  frmGetTolerance& OpenWindow() {
    Choose({"Run", "Iterative Analysis", "Get Iterative Results"});
    QApplication::processEvents();
    frmGetTolerance* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == "frmGetTolerance" && top->isVisible())
        window = qobject_cast<frmGetTolerance*>(top);
    EXPECT_NE(window, nullptr);
    window->JudgeZones = [this](const CaseTrace&, AnalysisResult& result, SharedState&,
                                std::string&) {
      result = AnalysisResult{};
      ++judged_;
      if (on_judge_)
        on_judge_();
      return true;
    };
    window->Judge95 = [](const CaseTrace&, AnalysisResult& result, SharedState&, std::string&) {
      result.bytPass95 = 1;
      return true;
    };
    return *window;
  }

  void NameList(frmGetTolerance& window, const fs::path& list) {
    window.txtInData[0]->setText(QString::fromStdString(list.string()));
  }
  void Begin(frmGetTolerance& window) {
    window.cmdOK->click();
    QApplication::processEvents();
  }
  // Steps condition list k to its row as the user does with the list's scroll bar.
  static void Step(frmGetTolerance& window, int k, int row) {
    window.lstCondition[static_cast<std::size_t>(k)]->verticalScrollBar()->setValue(row);
    QApplication::processEvents();
  }
  static std::vector<std::string> Entries(const frmGetTolerance& window, int k) {
    std::vector<std::string> entries;
    const QListWidget* list = window.lstCondition[static_cast<std::size_t>(k)];
    for (int row = 0; row < list->count(); ++row)
      entries.push_back(list->item(row)->text().toStdString());
    return entries;
  }
  static std::vector<std::string> ReportLines(const frmGetTolerance& window) {
    std::vector<std::string> lines;
    for (QTextBlock block = window.txtResults->document()->begin(); block.isValid();
         block = block.next())
      if (!block.text().isEmpty())
        lines.push_back(block.text().toStdString());
    return lines;
  }
  const platform::ShownWindow* LastShown(const std::string& name) const {
    const platform::ShownWindow* found = nullptr;
    for (const platform::ShownWindow& shown : responder_->Shown())
      if (shown.window == name)
        found = &shown;
    return found;
  }

  int judged_ = 0;
  std::function<void()> on_judge_;
};

} // namespace tessaly::get_tolerance_test

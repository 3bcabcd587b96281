// The self-validation window: runs the six stored ILS cases through the whole chain a
// user's run takes (reading, computation, post-processing), compares each case's plot
// points with the reference stored beside it, logs a line per case and shows the verdict.
// Its OK button records the verdict and the file dates in the settings file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include <QDialog>
#include <QPointer>

#include "scenario/validation/self_validation.h"
#include "scenario/validation/validation_settings.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

namespace tessaly {

class frmValidate : public QDialog {
  Q_OBJECT

public:
  // Opening: keeps what the run changes and reads the file dates and the flag. Without the
  // ILS library beside the program it says so and Loaded() is false.
  frmValidate();

  bool Loaded() const { return loaded_; }
  void Form_Activate();
  void RunFullPlot();
  // The reason the current case's plot file differs from its reference, empty when it
  // agrees; a difference sets the run error flag.
  std::string ComparePlotFiles(const std::string& name);
  void cmdOK_Click();

  QLabel* Label2;
  QLabel* lblStatus;
  QLabel* lblFails;
  QLabel* Label3;
  QProgressBar* ProgressBar1;
  QTextEdit* rtbValidation;
  QCheckBox* chkRunAlways;
  QLabel* Label1;
  QPushButton* cmdOK;

protected:
  void showEvent(QShowEvent* event) override;
  // Only OK closes the window: Escape and the window manager's close would leave the
  // verdict unrecorded and the user's scenario unrestored.
  void reject() override {}
  void closeEvent(QCloseEvent* event) override;

private:
  std::filesystem::path ValidationFolder() const;
  void ShowFilesMissing();
  void AppendLog(const std::string& text);
  void ShowVerdict(int failures, const std::string& tested);

  // The main window, while it lives: the run may outlast it.
  QPointer<QWidget> main_;
  bool loaded_ = false;
  bool activated_ = false;
  bool files_missing_ = false;
  bool closing_ = false;
  std::filesystem::path current_folder_;
  std::string scat_dir_label_;
  std::filesystem::path program_folder_;
  ValidatedFileTimes times_;
  uint8_t validate_at_startup_ = 1;
  std::array<uint8_t, 6> failed_kind_{};
  // Kept so that the user's next run neither saves over a case nor moves their scatterers.
  std::string current_dat_file_;
  int16_t scat_ref_bits_ = 0;
};

// Shows the self-validation window modally on the main window found among the loaded
// windows.
void ShowSelfValidation();
// The self-validation as the Run menu starts it; the shell installs it.
SelfValidation& SelfValidationWindow();

} // namespace tessaly

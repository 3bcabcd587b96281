// frmAbout: the about box, with the button that starts the system-information program.
#pragma once

#include <filesystem>

#include <QDialog>

class QLabel;
class QPushButton;

namespace tessaly {

class frmAbout : public QDialog {
  Q_OBJECT

public:
  explicit frmAbout(std::filesystem::path program_folder, QWidget* parent = nullptr);

  void cmdOK_Click();
  void cmdSysInfo_Click();
  // Starts the system-information program named in Other.ini; says so when there is none
  // or it cannot be started.
  void StartSysInfo();

  QLabel* picIcon;
  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* lblDescription;
  QLabel* lblDisclaimer;
  QPushButton* cmdOK;
  QPushButton* cmdSysInfo;

private:
  std::filesystem::path program_folder_;
};

inline constexpr const char* kSysInfoUnavailable = "System Information Is Unavailable At This Time";

} // namespace tessaly

// The facility lookup "Facility Data Lookup": searches the datasheet service for a
// localizer/glide slope or a VOR, or the aviation website for a fix, shows the values
// found, and on "Exit and Keep" makes a new scenario of them.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include <QDialog>

#include "tools/navdex/navdex_apply.h"
#include "tools/navdex/navdex_link.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class WebBrowser;
}

namespace tessaly {

class frmNavdexData : public QDialog {
  Q_OBJECT

public:
  frmNavdexData(QWidget* parent, NavdexHosts hosts);

  void cmdSearch_Click(int index);
  void Command1_Click();
  void Command2_Click();

  // The value label named as the lookup names it ("txtTHLat"); null for an unknown name.
  QLabel* ValueLabel(const std::string& name) const;
  const navdex::NavdexState& State() const { return state_; }

  QLabel* lblFacData2;
  QLineEdit* txtInData;
  std::array<QPushButton*, 4> cmdSearch{}; // 1 LOC/GS, 2 VOR, 3 FIX/INT
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QGroupBox* fraNavdex;
  QFrame* fraNavdexNote;
  QLabel* lblNavdexNote;
  platform::WebBrowser* WebBrowser1;
  platform::WebBrowser* WebBrowser2;

  // Esc, the close box and "Exit and Discard": a page still awaited is given up at once, and
  // the search ends without a message and without a value.
  void reject() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // True when the chosen navaid's data sheet was read; false when the query failed, found
  // nothing or the chooser gave no row.
  bool QueryNavaids(const std::string& ident, bool vor);
  void QueryFixSite(const std::string& ident);
  // The page at `url`, or nothing when it did not arrive in time or the user gave it up.
  std::optional<std::string> NavigateAndWait(const std::string& url);
  // "Connection to Server Failed!", unless the user gave the page up.
  void ReportNoPage();
  void WriteScratchCopy(const char* name, const std::string& page) const;
  void ShowILSData();
  void ShowVORData();
  void SetSearching(bool searching);

  NavdexHosts hosts_;
  navdex::NavdexState state_;
  std::map<std::string, QLabel*> labels_;
  bool searching_ = false;
  bool search_given_up_ = false;
};

} // namespace tessaly

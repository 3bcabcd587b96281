/*
 * Looks up an airport's landing aids, a VOR or a fix on web pages and carries the result into the
 * scenario on request. A search runs inside the button's click handler: it loads a page, waits
 * while events keep running, and for navaids lets the user choose a row before loading that row's
 * data sheet. Results gather in state_ and the value labels; the shared scenario is changed only
 * by "Exit and Keep". Because events run during the wait, searching_ keeps a second search out,
 * and search_given_up_ tells the waiting code that the window was closed.
 */
#include "tools/navdex/frmNavdexData.h"

#include <cmath>
#include <filesystem>
#include <thread>

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/web_browser.h"
#include "scenario/files/new_scenario.h"
#include "services/mailbox.h"
#include "services/message_codes.h"
#include "tools/navdex/frmChooseNavaid.h"

namespace tessaly {
namespace {

// The wait limit for one page, 30 seconds unless SetNavdexPageTimeout changes it. The static lives
// inside the function so that it is initialised on first use, whichever code asks first.
std::chrono::milliseconds& PageTimeout() {
  static std::chrono::milliseconds timeout{30000};
  return timeout;
}

constexpr const char* kResults = "Results";
constexpr const char* kConnectionFailed = "Connection to Server Failed!";

// The value labels with their captions, in the order they stand in "Site Data".
constexpr std::pair<const char*, const char*> kValueLabels[] = {
    {"txtFacilityIdent", "Facility Ident:"},
    {"txtAirportIdent", "Airport Ident:"},
    {"txtAirportName", "Airport Name:"},
    {"txtAirportCity", "Airport City:"},
    {"txtAirportState", "Airport State:"},
    {"txtAirportLat", "Airport Lat:"},
    {"txtAirportLon", "Airport Lon:"},
    {"txtRunwayNum", "Runway:"},
    {"txtRunwayLenWid", "Runway Len/Wid:"},
    {"txtRunwayBrg", "Runway Brg:"},
    {"txtTHLat", "TH Lat:"},
    {"txtTHLon", "TH Lon:"},
    {"txtTHElev", "TH Elev:"},
    {"txtSELat", "SE Lat:"},
    {"txtSELon", "SE Lon:"},
    {"txtSEElev", "SE Elev:"},
    {"txtDispTHLat", "Disp. TH Lat:"},
    {"txtDispTHLon", "Disp. TH Lon:"},
    {"txtDispTHElev", "Disp. TH Elev:"},
    {"txtDispTHDist", "Disp. TH Dist:"},
    {"txtLOCLat", "LOC Lat:"},
    {"txtLOCLon", "LOC Lon:"},
    {"txtLOCElev", "LOC Elev:"},
    {"txtLOCSB", "LOC Setback:"},
    {"txtLOCOS", "LOC Offset:"},
    {"txtLOCFreq", "LOC Freq:"},
    {"txtLOCAlign", "LOC Align:"},
    {"txtLOCWidth", "LOC Width:"},
    {"txtGSLat", "GS Lat:"},
    {"txtGSLon", "GS Lon:"},
    {"txtGSElev", "GS Elev:"},
    {"txtGSSB", "GS Setback:"},
    {"txtGSOS", "GS Offset:"},
    {"txtGSFreq", "GS Freq:"},
    {"txtGSAngle", "GS Angle:"},
    {"txtGSWidth", "GS Width:"},
    {"txtCLELevAbeam", "C/L Elev Abeam:"},
    {"txtDistPtC", "Dist to Pt C:"},
    {"txtVORIdent", "VOR ID/Type:"},
    {"txtVORLocation", "VOR Location:"},
    {"txtVORState", "VOR State:"},
    {"txtVORLat", "VOR Lat:"},
    {"txtVORLon", "VOR Lon:"},
    {"txtVORElev", "VOR Elev:"},
    {"txtVORFreq", "VOR Freq:"},
    {"txtVORDoppler", "VOR Doppler?:"},
    {"txtVORMagVar", "VOR MagVar:"},
    {"txtFixIdent", "Fix Ident:"},
    {"txtFixLat", "Fix Lat:"},
    {"txtFixLon", "Fix Lon:"},
};

// Labels filled from the ILS sheet's keys by the same name.
constexpr const char* kIlsLabels[] = {
    "txtAirportName", "txtAirportCity", "txtAirportState", "txtAirportLat", "txtAirportLon",
    "txtRunwayBrg",   "txtTHLat",       "txtTHLon",        "txtTHElev",     "txtSELat",
    "txtSELon",       "txtSEElev",      "txtDispTHLat",    "txtDispTHLon",  "txtDispTHElev",
    "txtDispTHDist",  "txtLOCLat",      "txtLOCLon",       "txtLOCElev",    "txtLOCSB",
    "txtLOCOS",       "txtLOCFreq",     "txtLOCWidth",     "txtGSLat",      "txtGSLon",
    "txtGSElev",      "txtGSSB",        "txtGSOS",         "txtGSFreq",     "txtGSAngle",
    "txtGSWidth",     "txtCLELevAbeam", "txtDistPtC"};
// Labels filled from the VOR sheet's keys by the same name. Each name must also stand in
// kValueLabels, since that table creates the labels. txtVORIdent is left out because ShowVORData
// composes it from the chosen row.
constexpr const char* kVorLabels[] = {"txtVORLocation", "txtVORState", "txtVORLat",
                                      "txtVORLon",      "txtVORElev",  "txtVORFreq",
                                      "txtVORDoppler",  "txtVORMagVar"};

// Over the lookup window: the browser that loaded the page may have left no window active,
// and a box without an owner opens at the screen's corner.
void ShowResult(QWidget& lookup, const char* text) {
  platform::ShowMessageBox(text, kResults, MessageBoxIcon::Critical, &lookup);
}

// A key that the sheet did not supply gives an empty text, so its label turns blank and does not
// keep a value from an earlier lookup.
std::string Held(const navdex::SheetValues& values, const char* name) {
  const auto found = values.find(name);
  return found == values.end() ? std::string() : found->second;
}

// Push buttons in a dialog are auto-default, so Enter could press one of them. Switching that off
// leaves Enter in the ident box to eventFilter.
QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

class LookupWindow : public NavdexLookup {
public:
  // Each call builds a new window, so the search state and the labels start afresh; the static
  // LookupWindow itself holds nothing between calls.
  void ShowNavdexData(QWidget& owner, const NavdexHosts& hosts) override {
    frmNavdexData window(&owner, hosts);
    platform::ShowModal(window);
  }
};

} // namespace

NavdexLookup& NavdexLookupWindow() {
  static LookupWindow window;
  return window;
}

void SetNavdexPageTimeout(std::chrono::milliseconds timeout) { PageTimeout() = timeout; }

frmNavdexData::frmNavdexData(QWidget* parent, NavdexHosts hosts)
    : QDialog(parent), hosts_(std::move(hosts)) {
  setObjectName("frmNavdexData");
  setWindowTitle("Facility Data Lookup");
  lblFacData2 = new QLabel("Enter Ident of Airport, VOR,  Fix, Or Intersection :", this);
  lblFacData2->setObjectName("lblFacData(2)");
  lblFacData2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  txtInData = new QLineEdit("KLAX", this);
  txtInData->setObjectName("txtInData");
  // Sends the box's events through eventFilter first, which needs its focus and key events.
  txtInData->installEventFilter(this);
  cmdSearch[1] = Button(this, "cmdSearch(1)", "LOC/GS");
  cmdSearch[2] = Button(this, "cmdSearch(2)", "VOR");
  cmdSearch[3] = Button(this, "cmdSearch(3)", "FIX/INT");
  Command1 = Button(this, "Command1", "Exit and Keep");
  Command2 = Button(this, "Command2", "Exit and Discard");
  Command3 = Button(this, "Command3", "Command3");
  // The button index is also the kind of search: 1 for LOC/GS, 2 for VOR, 3 for a fix. It is
  // captured by value because the loop variable is gone by the time of a click.
  for (int index = 1; index <= 3; ++index)
    connect(cmdSearch[index], &QPushButton::clicked, this,
            [this, index] { cmdSearch_Click(index); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

  fraNavdex = new QGroupBox("Site Data", this);
  fraNavdex->setObjectName("fraNavdex");
  auto* values = new QGridLayout(fraNavdex);
  constexpr int kRowsPerColumn = 17;
  int at = 0;
  // Fills the grid downwards, 17 labels to a column, each taking two grid columns for title and
  // value. Entry 19, counted from 0, lands in row 2, column 2. The 50 entries need three such
  // pairs, which is the width of six that the note below them spans.
  for (const auto& [name, caption] : kValueLabels) {
    auto* title = new QLabel(caption, fraNavdex);
    auto* value = new QLabel("(none)", fraNavdex);
    value->setObjectName(name);
    value->setMinimumWidth(110);
    // The queries and Show methods find the labels through this map, so the names in the tables
    // must match exactly.
    labels_[name] = value;
    const int row = at % kRowsPerColumn;
    const int col = 2 * (at / kRowsPerColumn);
    values->addWidget(title, row, col, Qt::AlignRight);
    values->addWidget(value, row, col + 1);
    ++at;
  }
  fraNavdexNote = new QFrame(fraNavdex);
  fraNavdexNote->setObjectName("fraNavdexNote");
  fraNavdexNote->setFrameShape(QFrame::Box);
  fraNavdexNote->setAutoFillBackground(true);
  lblNavdexNote = new QLabel(fraNavdexNote);
  lblNavdexNote->setObjectName("lblNavdexNote");
  auto* note = new QVBoxLayout(fraNavdexNote);
  note->addWidget(lblNavdexNote);
  fraNavdexNote->setMinimumHeight(2 * lblNavdexNote->sizeHint().height() + 8);
  values->addWidget(fraNavdexNote, kRowsPerColumn, 0, 1, 6);
  fraNavdexNote->hide();

  WebBrowser1 = new platform::WebBrowser(this);
  WebBrowser1->setObjectName("WebBrowser1");
  WebBrowser1->hide();
  WebBrowser2 = new platform::WebBrowser(this);
  WebBrowser2->setObjectName("WebBrowser2");
  WebBrowser2->hide();

  auto* search = new QHBoxLayout;
  search->addWidget(txtInData);
  for (int index = 1; index <= 3; ++index)
    search->addWidget(cmdSearch[index]);
  auto* exits = new QHBoxLayout;
  exits->addStretch();
  exits->addWidget(Command3);
  exits->addWidget(Command1);
  exits->addWidget(Command2);
  Command3->hide(); // a button with no action
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblFacData2);
  layout->addLayout(search);
  layout->addWidget(fraNavdex);
  layout->addWidget(WebBrowser1);
  layout->addLayout(exits);
}

// Returns null for an unknown name. It uses find because operator[] would add an entry and cannot
// be used in a const method.
QLabel* frmNavdexData::ValueLabel(const std::string& name) const {
  const auto found = labels_.find(name);
  return found == labels_.end() ? nullptr : found->second;
}

bool frmNavdexData::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtInData) {
    // The selection waits for the next turn of the event loop. Made at once, it would be lost when
    // the mouse press that gave the focus goes on to place the cursor. With the box as context the
    // call is dropped if the box is destroyed first.
    if (event->type() == QEvent::FocusIn)
      QTimer::singleShot(0, txtInData, [box = txtInData] { box->selectAll(); });
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Enter moves on to "LOC/GS" without pressing it.
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        cmdSearch[1]->setFocus();
        // Reports the key as handled, so that neither the box nor the dialog acts on it as well.
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Also reached by Esc and the title bar's close button, which stay usable during a search while
// the exit buttons are disabled. The running search is still on the call stack then, so it is only
// told to stop: NavigateAndWait sees the flag, gives no page, and cmdSearch_Click unwinds.
void frmNavdexData::reject() {
  if (searching_) {
    search_given_up_ = true;
    WebBrowser1->Stop();
  }
  QDialog::reject();
}

void frmNavdexData::SetSearching(bool searching) {
  searching_ = searching;
  // One query at a time: a second search inside the first would read the wrong page.
  for (int index = 1; index <= 3; ++index)
    cmdSearch[index]->setEnabled(!searching);
  Command1->setEnabled(!searching);
  Command2->setEnabled(!searching);
  txtInData->setReadOnly(searching);
}

// Runs one search from start to end. After SetSearching(true) there is no early return, so the
// buttons come back and the note and browser are hidden whatever the query's outcome.
void frmNavdexData::cmdSearch_Click(int index) {
  // Events are processed while a page loads, so this handler could be entered again from inside
  // itself.
  if (searching_)
    return;
  const std::string ident = TrimBlanks(txtInData->text().toStdString());
  if (ident.empty())
    return;
  SetSearching(true);
  // Has to be cleared before the query, or NavigateAndWait would take a flag left by an earlier
  // search as a wish to stop.
  search_given_up_ = false;
  WebBrowser1->show();
  const bool navdex = index != 3;
  lblNavdexNote->setText(
      navdex ? "Attempting to Retrieve Data from  Navdex WebSite.... Please Wait..."
             : "Attempting to Retrieve Data from  AirNav WebSite.... Please Wait...");
  fraNavdexNote->show();
  fraNavdexNote->raise();
  // Stored with the results because Command1_Click hands state_ as a whole to PlanExitAndKeep.
  state_.lngSearchKind = index;
  // Only a data sheet read in full is shown: a query that failed or found nothing keeps what
  // the labels showed, "(none)" or the values of an earlier lookup.
  if (index == 1) {
    if (QueryNavaids(ident, false) && !search_given_up_)
      ShowILSData();
  } else if (index == 2) {
    if (QueryNavaids(ident, true) && !search_given_up_)
      ShowVORData();
  } else {
    // Unlike the navaid queries, this one sets its labels itself.
    QueryFixSite(ident);
  }
  // The user may have closed the window after the list had already set this to 1, so a search
  // given up takes it back.
  if (search_given_up_)
    state_.lngNavaidDataOK = 0;
  fraNavdexNote->hide();
  WebBrowser1->hide();
  SetSearching(false);
  // The window gives back the room the browser took.
  adjustSize();
}

// Loads the page and blocks the caller, though not the window, until the browser is done. The
// result is empty both when the time runs out and when the user gives up; ReportNoPage tells the
// two apart.
std::optional<std::string> frmNavdexData::NavigateAndWait(const std::string& url) {
  WebBrowser1->Navigate(url);
  QElapsedTimer waited;
  waited.start();
  platform::LetEventsRun();
  while (WebBrowser1->Busy()) {
    if (search_given_up_ || waited.elapsed() >= PageTimeout().count()) {
      WebBrowser1->Stop();
      return std::nullopt;
    }
    // A short sleep keeps the loop from taking a whole processor core; at 2 ms the window still
    // reacts promptly.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    platform::LetEventsRun();
  }
  // reject() may run inside the last LetEventsRun and stop the browser. The loop then ends because
  // Busy() is false, without reaching its own check, and a partly loaded page would be returned.
  if (search_given_up_)
    return std::nullopt;
  return WebBrowser1->OuterHtml();
}

// A user who closed the window expects no message, so only a wait that ran out is reported.
void frmNavdexData::ReportNoPage() {
  if (!search_given_up_)
    ShowResult(*this, kConnectionFailed);
}

void frmNavdexData::WriteScratchCopy(const char* name, const std::string& page) const {
  // The copies are kept for inspection only: a copy that cannot be written never stops the
  // lookup.
  const std::filesystem::path scratch = ResolveInFolder(Shared().strAppPath, "scratch");
  // With an error_code argument create_directories reports failure through it instead of throwing.
  std::error_code ignored;
  std::filesystem::create_directories(scratch, ignored);
  WriteTextLines(ResolveInFolder(scratch, name), {page});
}

// Fetches the list for the ident, has the user pick a row and fetches that row's sheet into
// state_.values. False means that there is nothing new to show; where the server or its answer was
// at fault, the user has been told by then.
bool frmNavdexData::QueryNavaids(const std::string& ident, bool vor) {
  state_.lngNavaidDataOK = 0;
  frmChooseNavaid chooser(this, vor);
  const std::string host = hosts_.datasheet;
  const auto page =
      NavigateAndWait(vor ? navdex::VorListUrl(host, ident) : navdex::LocGsListUrl(host, ident));
  if (!page) {
    ReportNoPage();
    return false;
  }
  WriteScratchCopy(vor ? "Navdex_VOR.txt" : "Navdex_Choose.txt", *page);
  const navdex::ListScan scan = vor ? navdex::ScanVorList(*page) : navdex::ScanLocGsList(*page);
  // A list that reports a failed connection leaves lngNavaidDataOK at 0. A page that did arrive
  // sets it to 1, even when it holds no navaid for the ident.
  switch (scan.outcome) {
  case navdex::ListOutcome::ConnectionFailed:
    ShowResult(*this, kConnectionFailed);
    return false;
  case navdex::ListOutcome::Problem:
    state_.lngNavaidDataOK = 1;
    ShowResult(*this, "Encountered a problem with the data downloaded!");
    return false;
  case navdex::ListOutcome::NothingFound:
    state_.lngNavaidDataOK = 1;
    ShowResult(*this, "No navaids found for that ident!");
    return false;
  case navdex::ListOutcome::Listed:
    break;
  }
  state_.lngNavaidDataOK = 1;
  // List row i goes to grid row i + 1, below the titles. The chooser has kChooserRows such rows,
  // so the list must not hold more.
  for (std::size_t i = 0; i < scan.rows.size(); ++i) {
    const navdex::ListRow& row = scan.rows[i];
    const int r = static_cast<int>(i) + 1;
    chooser.grdDoc->SetTextMatrix(r, 1, row.navaid);
    chooser.grdDoc->SetTextMatrix(r, 2, row.type);
    chooser.grdDoc->SetTextMatrix(r, 3, row.place);
    chooser.grdDoc->SetTextMatrix(r, 4, row.runway);
  }
  chooser.lblNumNavaids->setText(QString::fromStdString(navdex::CountLine(ident, scan.found)));
  // An answer left by an earlier lookup must not be read as this one's.
  if (MainMailbox().lblTemp.Caption().starts_with(ansNavaidRow))
    MainMailbox().lblTemp.SetCaption("");
  platform::ShowModal(chooser);
  const std::string answer = MainMailbox().lblTemp.Caption();
  // A chooser closed without a click leaves no prefixed answer; this counts as no choice and ends
  // the lookup without a message.
  if (!answer.starts_with(ansNavaidRow)) {
    state_.lngNavaidDataOK = 0;
    return false;
  }
  // Reads the number behind the prefix: an answer ending in "3" gives row 3, which is
  // scan.rows[2]. The range check comes before the index is used.
  const long row = std::lround(ReadLeadingNumber(answer.substr(ansNavaidRow.size())));
  if (row < 1 || row > static_cast<long>(scan.rows.size())) {
    state_.lngNavaidDataOK = 0;
    return false;
  }
  const navdex::ListRow& picked = scan.rows[static_cast<std::size_t>(row - 1)];
  // The texts are trimmed because they are shown and joined into labels; the link is kept exactly
  // as read, since the sheet's address is built from it.
  state_.chosen = {TrimBlanks(picked.navaid), TrimBlanks(picked.type), TrimBlanks(picked.place),
                   TrimBlanks(picked.runway), picked.link};
  const auto sheet = NavigateAndWait(navdex::SheetUrl(host, picked.link));
  if (!sheet) {
    ReportNoPage();
    return false;
  }
  if (vor) {
    if (navdex::IsVorSheet(*sheet))
      navdex::ReadVorSheet(*sheet, state_.values);
  } else {
    WriteScratchCopy("Navdex_Site.txt", *sheet);
    if (navdex::IsIlsSheet(*sheet))
      navdex::ReadIlsSheet(*sheet, state_.values);
  }
  return true;
}

// Nothing in state_ or the labels changes until the location has been read, so a failed lookup
// keeps the fix found before.
void frmNavdexData::QueryFixSite(const std::string& ident) {
  const auto page = NavigateAndWait(navdex::FixPageUrl(hosts_.airnav, ident));
  if (!page) {
    ReportNoPage();
    return;
  }
  if (!navdex::IsFixPage(*page)) {
    ShowResult(*this, "No fix found with that ident!");
    return;
  }
  navdex::FixLocation fix;
  if (!navdex::ReadFixLocation(*page, fix))
    return;
  // Location, ident and found mark are set together, so they always describe the same fix.
  state_.fix = fix;
  state_.fix_ident = ident;
  state_.lngFixFound = 1;
  labels_["txtFixIdent"]->setText(QString::fromStdString(ident));
  labels_["txtFixLat"]->setText(QString::fromStdString(fix.latitude));
  labels_["txtFixLon"]->setText(QString::fromStdString(fix.longitude));
}

// Ident, airport and runway come from the row picked in the chooser, the rest from the sheet.
void frmNavdexData::ShowILSData() {
  const auto show = [this](const char* name, const std::string& text) {
    labels_[name]->setText(QString::fromStdString(text));
  };
  show("txtFacilityIdent", state_.chosen.navaid);
  show("txtAirportIdent", state_.chosen.place);
  show("txtRunwayNum", state_.chosen.runway);
  for (const char* name : kIlsLabels)
    show(name, Held(state_.values, name));
  // This label is not in kIlsLabels, so it is blanked here by itself.
  show("txtLOCAlign", "");
  // Length and width are separate keys without labels of their own and are joined into one text.
  show("txtRunwayLenWid", navdex::RunwayLabel(Held(state_.values, "RunwayLength"),
                                              Held(state_.values, "RunwayWidth")));
}

void frmNavdexData::ShowVORData() {
  // Navaid "XYZ" of type "VOR" shows as "XYZ/VOR".
  labels_["txtVORIdent"]->setText(
      QString::fromStdString(state_.chosen.navaid + "/" + state_.chosen.type));
  for (const char* name : kVorLabels)
    labels_[name]->setText(QString::fromStdString(Held(state_.values, name)));
}

// Applies the lookup to the shared scenario in a fixed order: the planned record, then the new
// component, then the reference values, then the site file. The plan is worked out in full first,
// so a failed one can be refused with nothing stored.
void frmNavdexData::Command1_Click() {
  ScenarioRecord& scenario = Shared().udtScenario;
  const navdex::KeepPlan plan = navdex::PlanExitAndKeep(state_, scenario);
  if (plan.failed) {
    // Checked before anything is stored: the scenario stays as it was.
    std::string text = "The data sheet lacks what the scenario needs; nothing was applied.";
    for (const std::string& line : plan.missing)
      text += "\n" + line;
    platform::ShowMessageBox(text, kResults, MessageBoxIcon::Exclamation);
    accept();
    return;
  }
  // `scenario` is a reference, so this replaces the shared record itself, before the New...Click
  // calls below are made.
  scenario = plan.record;
  switch (plan.new_scenario) {
  case navdex::NewScenario::Localizer:
    NewLocalizerClick(1, 0);
    break;
  case navdex::NewScenario::GlideSlope:
    NewGlideSlopeClick(1, 0);
    break;
  case navdex::NewScenario::VOR:
    NewVORClick(1);
    break;
  case navdex::NewScenario::None:
    break;
  }
  // Set after the New...Click calls so that these values are the last ones written. Fields the
  // plan leaves empty are not touched.
  if (plan.reference_lat)
    scenario.ReferenceLat = *plan.reference_lat;
  if (plan.reference_lon)
    scenario.ReferenceLon = *plan.reference_lon;
  if (plan.magnetic_variation_deg)
    scenario.MagneticVariationDeg = *plan.magnetic_variation_deg;
  if (plan.reference_message)
    platform::ShowMessageBox("Scatterer Creation Reference is now set to this location", "");
  // Comes last so that the site file is written from the finished record.
  navdex::RewriteSiteFileIfPresent(Shared().strAppPath, scenario);
  accept();
}

// Discarding has nothing to undo in the scenario, because the searches store their results only in
// this window's own state.
void frmNavdexData::Command2_Click() { reject(); }

} // namespace tessaly

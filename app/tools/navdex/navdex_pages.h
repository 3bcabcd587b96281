// Reading the facility datasheet service's pages and the aviation website's fix pages: the
// navaid lists, the ILS and VOR data sheets and a fix's location, cut out of the page text
// at fixed marker texts, and the latitude/longitude texts turned into signed degrees.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::navdex {

// The chooser's grid holds rows 1 to 50.
inline constexpr int kChooserRows = 50;

// The service paths after the host (scheme and host name, no trailing slash). The ident is
// percent-encoded, so a typed "&" or "#" cannot change the query.
std::string LocGsListUrl(std::string_view host, std::string_view ident);
std::string VorListUrl(std::string_view host, std::string_view ident);
std::string FixPageUrl(std::string_view host, std::string_view ident);
// A data sheet link of a list page as requested: every "&amp;" made "&".
std::string SheetUrl(std::string_view host, std::string_view link);
std::string PercentEncode(std::string_view text);

// One navaid row of a list page: the four chooser cells (each with its leading blank) and
// the data sheet link.
struct ListRow {
  std::string navaid;
  std::string type;
  std::string place;  // airport, or for a VOR list the location
  std::string runway; // runway, or for a VOR list the state
  std::string link;
};

enum class ListOutcome { ConnectionFailed, Problem, NothingFound, Listed };

struct ListScan {
  ListOutcome outcome = ListOutcome::NothingFound;
  int found = 0;             // complete rows on the page
  std::vector<ListRow> rows; // the first kChooserRows of them
};

// The browser's own error page says the page "cannot" be displayed, in any letter case.
bool IsConnectionFailure(std::string_view page);
ListScan ScanLocGsList(std::string_view page);
// Only VOR, VORTAC and VDME rows (any case) are listed; other kinds are skipped.
ListScan ScanVorList(std::string_view page);

// "Sarovan has 3 Navaids listed" / "... has 1 Navaid listed".
std::string CountLine(std::string_view ident, int found);

// The scraped values, by the name of the label that shows each, plus "RunwayLength" and
// "RunwayWidth" for the two parts of the runway cell. A key missing from a page leaves the
// value it had.
using SheetValues = std::map<std::string, std::string>;

bool IsIlsSheet(std::string_view page);
bool IsVorSheet(std::string_view page);
void ReadIlsSheet(std::string_view page, SheetValues& values);
void ReadVorSheet(std::string_view page, SheetValues& values);

struct FixLocation {
  std::string latitude; // signed apostrophe-separated texts
  std::string longitude;
};
bool IsFixPage(std::string_view page);
// Nothing found when the location cell is missing.
bool ReadFixLocation(std::string_view page, FixLocation& fix);

// The offset cells: a side letter and a number; left ("L") is negative, empty is "0".
std::string SideLetterValue(std::string_view value);
// The runway label from the length and width texts.
std::string RunwayLabel(const std::string& length, const std::string& width);

// Hemisphere letters become a sign and "-" separators become apostrophes.
void NormalizeLatLonText(std::string& latitude, std::string& longitude);
// Degrees'minutes'seconds to signed decimal degrees; `strdat` is rewritten with seven
// decimals (ConvertCell: up to ten). Page numbers carry a point whatever the locale, and so
// do the texts written here.
std::string ConvertDMStoD(std::string& strdat);
std::string ConvertCell(std::string& strdat);

} // namespace tessaly::navdex

// libFuzzer target: every scrape of the facility datasheet and fix pages over one page
// text: the two navaid lists, the ILS and VOR sheets, the fix location and the conversions
// of what they cut out. The pages are only read, so besides the sanitizers' findings it
// aborts only when a list holds more rows than the chooser or than it found, or a sheet
// link keeps an "&amp;" that the page did not write as "&amp;amp;" (an ampersand followed by
// the letters "amp;", which must stay).
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "tools/navdex/navdex_pages.h"

namespace {

void CheckList(const tessaly::navdex::ListScan& scan) {
  using namespace tessaly::navdex;
  if (scan.rows.size() > static_cast<std::size_t>(kChooserRows) ||
      scan.rows.size() > static_cast<std::size_t>(scan.found))
    tessaly::fuzzing::Finding("navdex_pages", std::to_string(scan.rows.size()) +
                                                  " rows listed of " + std::to_string(scan.found));
  for (const ListRow& row : scan.rows) {
    if (row.link.find("&amp;amp;") == std::string::npos &&
        SheetUrl("https://host", row.link).find("&amp;") != std::string::npos)
      tessaly::fuzzing::Finding("navdex_pages", "a sheet link keeps &amp;", row.link);
    (void)CountLine(row.navaid, scan.found);
    (void)PercentEncode(row.navaid);
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly::navdex;
  if (size > 128 * 1024)
    return 0;
  const std::string page = tessaly::fuzzing::AsText(data, size);
  (void)IsConnectionFailure(page);
  CheckList(ScanLocGsList(page));
  CheckList(ScanVorList(page));

  SheetValues values;
  (void)IsIlsSheet(page);
  (void)IsVorSheet(page);
  ReadIlsSheet(page, values);
  ReadVorSheet(page, values);
  for (const auto& [key, value] : values)
    (void)SideLetterValue(value);
  (void)RunwayLabel(values["RunwayLength"], values["RunwayWidth"]);

  FixLocation fix;
  (void)IsFixPage(page);
  if (ReadFixLocation(page, fix)) {
    NormalizeLatLonText(fix.latitude, fix.longitude);
    std::string latitude = fix.latitude;
    std::string longitude = fix.longitude;
    (void)ConvertDMStoD(latitude);
    (void)ConvertCell(longitude);
  }
  // The converters also meet texts typed into the sheet's cells.
  std::string typed = page.substr(0, 64);
  std::string other = typed;
  (void)ConvertDMStoD(typed);
  (void)ConvertCell(other);
  return 0;
}

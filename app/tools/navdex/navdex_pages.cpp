/*
 * Builds the addresses of the lookup's pages and pulls values out of the HTML that comes back, by
 * searching for fixed labels rather than parsing the markup. A list page goes through ScanRows,
 * which yields rows whose link SheetUrl turns into the address of a datasheet; the sheet readers
 * then fill a SheetValues map by name. A fix page yields a latitude and longitude, brought by
 * NormalizeLatLonText into the form that the degree conversions at the end accept. Nothing is
 * remembered between calls: results travel through return values and reference arguments. A label
 * or tag that is not found gives npos or an empty optional, which callers pass on instead of
 * throwing.
 */
#include "tools/navdex/navdex_pages.h"

#include <array>
#include <cmath>
#include <optional>

#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/text_fields.h"

namespace tessaly::navdex {
namespace {

constexpr auto npos = std::string_view::npos;
// Ends inside the quoted address, so the first quote found from a marker is the one that opens the
// link.
constexpr std::string_view kListMarker = "href=\"/pls/datasheet_prd";

// A start beyond the page, npos included, finds nothing, so a failed search can feed the next one.
std::size_t Find(std::string_view page, std::string_view part, std::size_t from) {
  return from > page.size() ? npos : page.find(part, from);
}

// Both end characters are left out: open 4 and close 8 give the three characters at 5 to 7. Ends
// that touch or are reversed give an empty text.
std::string Between(std::string_view page, std::size_t open, std::size_t close) {
  return close > open ? std::string(page.substr(open + 1, close - open - 1)) : std::string();
}

// A cell in a FONT tag from `from`: the text between its ">" and the next "<"; `close` gets
// the position of that "<".
std::optional<std::string> FontCell(std::string_view page, std::size_t from,
                                    std::size_t* open = nullptr, std::size_t* close = nullptr) {
  const std::size_t font = Find(page, "<FONT", from);
  if (font == npos)
    return std::nullopt;
  const std::size_t g = Find(page, ">", font);
  if (g == npos)
    return std::nullopt;
  const std::size_t e = Find(page, "<", g);
  if (e == npos)
    return std::nullopt;
  // Positions are written only after all three searches succeed; on nullopt the caller's variables
  // keep their earlier values.
  if (open)
    *open = g;
  if (close)
    *close = e;
  return Between(page, g, e);
}

// The text after a closing mark ("/B>" of bold type, "-2>" of small type) up to the next tag.
std::optional<std::string> MarkedCell(std::string_view page, std::size_t key,
                                      std::string_view mark) {
  const std::size_t b = Find(page, mark, key + 1);
  if (b == npos)
    return std::nullopt;
  const std::size_t e = Find(page, "<", b);
  if (e == npos)
    return std::nullopt;
  // The text starts after the whole mark, and a tag that follows at once gives an empty text,
  // which counts as found.
  const std::size_t start = b + mark.size();
  return e > start ? std::string(page.substr(start, e - start)) : std::string();
}

// A value that was not found leaves any earlier entry of that name in place, while an empty cell
// is stored as an empty text.
void Keep(SheetValues& values, const char* name, const std::optional<std::string>& value) {
  if (value)
    values[name] = *value;
}

std::string FirstSlashField(std::string value) { return GetFieldLong(value, 1, "/"); }

// A number as plain text with a point and a zero before it: "33.5", "-0.5", "-125".
std::string PlainText(std::string_view number) {
  const std::string text = TrimBlanks(number);
  const bool negative = text.starts_with("-");
  std::string_view digits(text);
  // The sign is taken off first so that the zero lands between it and the point: "-.5" becomes
  // "-0.5".
  digits.remove_prefix(negative ? 1 : 0);
  std::string plain(negative ? "-" : "");
  if (digits.starts_with("."))
    plain += '0';
  plain += digits;
  return plain;
}

// A chooser cell: the page's text with one blank in front.
std::string GridCell(std::string_view text) {
  std::string cell(" ");
  cell += text;
  return cell;
}

// The text with a minus sign in front.
std::string Negated(std::string_view text) {
  std::string negated("-");
  negated += text;
  return negated;
}

// Gives two results: strdat is rewritten with the pattern from the double value, and the return
// value is the same number in single precision as plain text. Text with an apostrophe is read as
// degrees, minutes and seconds, other text as one decimal number. Input that cannot be converted
// leaves strdat untouched: a plain text that is no number is returned as it stands, a bad part
// between apostrophes returns an empty text.
std::string ConvertWithPattern(std::string& strdat, const char* pattern) {
  std::string result;
  double value = 0;
  if (strdat.find('\'') == std::string::npos) {
    result = strdat;
    const auto plain = ReadPointNumber(TrimBlanks(strdat));
    if (!plain)
      return result;
    value = *plain;
  } else {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
      const std::size_t quote = strdat.find('\'', start);
      parts.push_back(strdat.substr(start, quote == std::string::npos ? npos : quote - start));
      if (quote == std::string::npos)
        break;
      start = quote + 1;
    }
    // A closing apostrophe leaves one empty part at the end, which is dropped: "46'30'" counts as
    // the two parts 46 and 30 and gives 46.5.
    if (parts.size() > 1 && parts.back().empty())
      parts.pop_back();
    std::array<double, 3> numbers{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
      // A seventh part gives an empty result, whatever it holds.
      if (i >= 6)
        return {};
      const auto number = ReadPointNumber(TrimBlanks(parts[i]));
      if (!number)
        return {};
      if (i < 3)
        numbers[i] = *number;
    }
    // Four to six parts, all numbers, are no position either, but here the text is returned
    // unchanged.
    if (parts.size() > 3)
      return strdat;
    // Minutes and seconds are added to the size of the degrees and the sign is put back last:
    // "-100'09'36" is 100 + 0.15 + 0.01 = 100.16, then -100.16. Adding to the signed degrees would
    // give -99.84.
    double magnitude = std::fabs(numbers[0]);
    if (parts.size() > 1)
      magnitude += numbers[1] / 60;
    if (parts.size() > 2)
      magnitude += numbers[2] / 3600;
    // The text is checked as well because "-0" reads as a zero that is not below 0; without the
    // check "-0'30" would come out as 0.5 instead of -0.5.
    const bool negative = numbers[0] < 0 || TrimBlanks(parts[0]).starts_with("-");
    value = negative ? -magnitude : magnitude;
  }
  strdat = FormatPointPattern(value, pattern);
  return PlainText(WritePointSingle(static_cast<float>(value)));
}

// Rows outrank a problem: a page that breaks off after two good rows is still Listed, and the
// problem shows only when no row was found.
ListScan Conclude(ListScan scan, bool problem) {
  if (scan.found > 0)
    scan.outcome = ListOutcome::Listed;
  else
    scan.outcome = problem ? ListOutcome::Problem : ListOutcome::NothingFound;
  return scan;
}

// Counts each row but stores no more than kChooserRows, so found can be larger than the number of
// rows kept.
void AddRow(ListScan& scan, ListRow row) {
  ++scan.found;
  if (static_cast<int>(scan.rows.size()) < kChooserRows)
    scan.rows.push_back(std::move(row));
}

// The link and the Navaid cell after a list marker at `marker`; `close` gets the "<" that
// ends the cell.
std::optional<ListRow> LinkAndNavaid(std::string_view page, std::size_t marker,
                                     std::size_t& close) {
  const std::size_t q1 = Find(page, "\"", marker);
  if (q1 == npos)
    return std::nullopt;
  const std::size_t q2 = Find(page, "\"", q1 + 1);
  if (q2 == npos)
    return std::nullopt;
  ListRow row;
  // The link is kept as the page spells it, entities included; SheetUrl decodes them.
  row.link = Between(page, q1, q2);
  const std::size_t g = Find(page, ">", q2 - 1);
  if (g == npos)
    return std::nullopt;
  close = Find(page, "<", g);
  if (close == npos)
    return std::nullopt;
  row.navaid = GridCell(Between(page, g, close));
  return row;
}

// Complete rows are counted, Skipped rows are passed over while the scan goes on, and Broken ends
// the scan.
enum class RowRead { Complete, Skipped, Broken };

// The rows of a list page: each link marker starts a row, whose cells after the Navaid cell
// `read_cells` reads from the "<" that ends it, setting where the scan goes on. A broken row
// is dropped and ends the scan.
template <typename ReadCells> ListScan ScanRows(std::string_view page, ReadCells read_cells) {
  ListScan scan;
  // Checked before any marker, so a failure page is not reported as a search without results.
  if (IsConnectionFailure(page)) {
    scan.outcome = ListOutcome::ConnectionFailed;
    return scan;
  }
  std::size_t p = 0;
  while (true) {
    const std::size_t marker = Find(page, kListMarker, p);
    if (marker == npos)
      return Conclude(std::move(scan), false);
    std::size_t close = 0;
    auto row = LinkAndNavaid(page, marker, close);
    if (!row)
      return Conclude(std::move(scan), true);
    // For a complete or skipped row read_cells must move p past this marker, or the loop would
    // find the same row again without end.
    const RowRead read = read_cells(*row, close, p);
    if (read == RowRead::Broken)
      return Conclude(std::move(scan), true);
    if (read == RowRead::Complete)
      AddRow(scan, std::move(*row));
  }
}

} // namespace

// Letters, digits and four marks pass unchanged; any other byte becomes a percent sign and two hex
// digits, so a blank (0x20) gives "%20" and a slash "%2F".
std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // Plain char may be signed; without the cast a byte above 127 could be negative and index
    // outside kHex.
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                       (byte >= '0' && byte <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

// Only the ident is encoded. The rest is already in query form, where a plus stands for a blank,
// and the host must come without a trailing slash because the path begins with one.
std::string LocGsListUrl(std::string_view host, std::string_view ident) {
  return std::string(host) +
         "/pls/datasheet_prd/pkg_reports.pro_dismantle?find=" + PercentEncode(ident) +
         "&selReport=Airport+Navaids&selDatasheet=ALL++&selSort=Airport+Ident";
}

std::string VorListUrl(std::string_view host, std::string_view ident) {
  return std::string(host) +
         "/pls/datasheet_prd/pkg_reports.pro_dismantle?find=" + PercentEncode(ident) +
         "&selReport=Navaids&selDatasheet=ALL++&selSort=Ident";
}

// The ident is a path segment here, so encoding a slash in it keeps it from adding a level to the
// path.
std::string FixPageUrl(std::string_view host, std::string_view ident) {
  return std::string(host) + "/airspace/fix/" + PercentEncode(ident);
}

std::string SheetUrl(std::string_view host, std::string_view link) {
  std::string url(host);
  constexpr std::string_view kEntity = "&amp;";
  std::size_t from = 0;
  // Copies the text before each entity, adds a bare ampersand and goes on behind the entity. In a
  // link with five characters before the first entity, at is 5 and from becomes 10. Decoded text
  // is not searched again.
  for (std::size_t at = link.find(kEntity); at != npos; at = link.find(kEntity, from)) {
    url += link.substr(from, at - from);
    url += '&';
    from = at + kEntity.size();
  }
  url += link.substr(from);
  return url;
}

// The word counts in either letter case and anywhere on the page.
bool IsConnectionFailure(std::string_view page) {
  return UpperCase1252(page).find("CANNOT") != std::string::npos;
}

ListScan ScanLocGsList(std::string_view page) {
  return ScanRows(page, [page](ListRow& row, std::size_t close, std::size_t& next) {
    std::size_t open = close;
    for (std::string* cell : {&row.type, &row.place, &row.runway}) {
      // Starting behind the previous cell's opening tag makes each pass find the next cell, in the
      // order type, place, runway.
      const auto text = FontCell(page, open + 1, &open, &close);
      if (!text)
        return RowRead::Broken;
      *cell = GridCell(*text);
    }
    // The marker holds no angle bracket, so resuming just before this cell's end cannot miss the
    // next row's link.
    next = close - 1;
    return RowRead::Complete;
  });
}

ListScan ScanVorList(std::string_view page) {
  return ScanRows(page, [page](ListRow& row, std::size_t close, std::size_t& next) {
    std::size_t open = 0;
    // Starts one character before the end of the Navaid cell, so a FONT tag that begins right
    // there is found too.
    const auto type = FontCell(page, close - 1, &open, &close);
    if (!type)
      return RowRead::Broken;
    const std::string kind = UpperCase1252(*type);
    // The whole cell must match, in either letter case: "vortac" is kept, while "VOR/DME" is
    // skipped and not counted.
    if (kind != "VDME" && kind != "VORTAC" && kind != "VOR") {
      next = open + 1;
      return RowRead::Skipped;
    }
    row.type = GridCell(*type);
    // The cell after the type is not shown; the location and the state follow it.
    const auto skipped = FontCell(page, close, &open, &close);
    const auto location = skipped ? FontCell(page, close, &open, &close) : std::nullopt;
    // Each cell is searched only if the one before it was found, so testing the last is enough to
    // know that all three are there.
    const auto state = location ? FontCell(page, close, &open, &close) : std::nullopt;
    if (!state)
      return RowRead::Broken;
    row.place = GridCell(*location);
    // A VOR has no runway, so this column carries the state.
    row.runway = GridCell(*state);
    next = close - 1;
    return RowRead::Complete;
  });
}

// Zero takes the plural: "ABC has 0 Navaids listed".
std::string CountLine(std::string_view ident, int found) {
  return std::string(ident) + " has " + std::to_string(found) +
         (found == 1 ? " Navaid listed" : " Navaids listed");
}

bool IsIlsSheet(std::string_view page) { return page.find("ILS INQUIRY - ") != npos; }
// An ILS sheet passes this test too, since its longer heading contains this text; only IsIlsSheet
// tells the two apart.
bool IsVorSheet(std::string_view page) { return page.find("INQUIRY - ") != npos; }

// The two headings split the sheet, because labels such as FREQ and ELEV occur for both antennas.
// The localizer's frequency and course width and the glide slope's width and angle are taken
// before the localizer heading, the localizer antenna's position, elevation and setback between
// the headings, and the remaining glide slope values after the second one.
void ReadIlsSheet(std::string_view page, SheetValues& values) {
  const std::size_t l = page.find("* * * LOCALIZER * * *");
  const std::size_t g = page.find("* * * GLIDE SLOPE * * *");
  const auto font_at = [&](std::string_view key, std::size_t from) -> std::optional<std::string> {
    const std::size_t k = Find(page, key, from);
    return k == npos ? std::nullopt : FontCell(page, k);
  };
  // A key searched from `from` that must stand before the heading at `limit`.
  const auto font_before = [&](std::string_view key, std::size_t from,
                               std::size_t limit) -> std::optional<std::string> {
    // The limit applies to the key, not to its cell. A limit of npos, a missing heading, yields
    // nothing.
    const std::size_t k = Find(page, key, from);
    if (k == npos || limit == npos || k >= limit)
      return std::nullopt;
    return FontCell(page, k);
  };
  for (const auto& [key, name] :
       {std::pair{"AIRPORT:", "txtAirportName"}, std::pair{"LCTN:", "txtAirportCity"},
        std::pair{"ST:", "txtAirportState"}}) {
    const std::size_t k = page.find(key);
    if (k != npos)
      Keep(values, name, MarkedCell(page, k, "/B>"));
  }
  if (const auto size = font_at("RWY-LGTH/WIDT", 0)) {
    std::string cell = *size;
    values["RunwayLength"] = GetFieldLong(cell, 1, "/");
    values["RunwayWidth"] = GetFieldLong(cell, 2, "/");
  }
  // The first match on the page wins. TH-LAT is also the tail of DSPLCD-TH-LAT, and likewise for
  // TH-LON and TH-ELEV, so the plain values depend on the threshold's labels standing before the
  // displaced ones.
  for (const auto& [key, name] :
       {std::pair{"RW-BRG", "txtRunwayBrg"}, std::pair{"TH-LAT", "txtTHLat"},
        std::pair{"TH-LON", "txtTHLon"}, std::pair{"TH-ELEV", "txtTHElev"},
        std::pair{"RE-LAT", "txtSELat"}, std::pair{"RE-LON", "txtSELon"},
        std::pair{"RE-ELEV", "txtSEElev"}, std::pair{"DSPLCD-TH-DIST", "txtDispTHDist"},
        std::pair{"DSPLCD-TH-LAT", "txtDispTHLat"}, std::pair{"DSPLCD-TH-LON", "txtDispTHLon"},
        std::pair{"DSPLCD-TH-ELEV", "txtDispTHElev"}})
    Keep(values, name, font_at(key, 0));
  // Without a localizer heading the airport reference point is searched on the whole page.
  if (page.find("* * * AIRPORT DATA * * *") != npos) {
    const std::size_t from = l == npos ? 0 : l;
    Keep(values, "txtAirportLat", font_at("ARP-LAT", from));
    Keep(values, "txtAirportLon", font_at("ARP-LON", from));
  }
  if (l != npos) {
    // These three and the setback need both headings, as the glide slope heading is their limit.
    // The offset, frequency and width below need only the localizer heading.
    Keep(values, "txtLOCLat", font_before("ANT LAT", l, g));
    Keep(values, "txtLOCLon", font_before("ANT LON", l, g));
    Keep(values, "txtLOCElev", font_before("ELEV", l, g));
    const std::size_t offset = page.find("LC-OFF");
    if (offset != npos && offset != 0)
      if (const auto value = FontCell(page, offset))
        values["txtLOCOS"] = SideLetterValue(*value);
    if (const auto setback = font_before("LOC-RE", l, g))
      values["txtLOCSB"] = FirstSlashField(*setback);
    Keep(values, "txtLOCFreq", font_before("FREQ", 0, l));
    Keep(values, "txtLOCWidth", font_before("LC-WID", 0, l));
  }
  // Every glide-slope key needs the glide-slope heading: a page without one yields none.
  if (g == npos)
    return;
  Keep(values, "txtGSElev", font_at("ELEV", g));
  if (const auto point_c = font_at("DIST-TH-PT-C", g))
    values["txtDistPtC"] = FirstSlashField(*point_c);
  if (const auto offset = font_at("GS-ANT-OFF", g))
    values["txtGSOS"] = SideLetterValue(*offset);
  if (const auto setback = font_at("GS-TH", g))
    values["txtGSSB"] = FirstSlashField(*setback);
  Keep(values, "txtCLELevAbeam", font_at("CL-ELEV-ABM", g));
  Keep(values, "txtGSFreq", font_at("FREQ", g));
  const std::size_t a = page.find("ANT:", g);
  if (a != npos) {
    const std::size_t lat = page.find("LAT", a);
    // Reads the antenna position when LAT follows within ten characters of the label, or when no
    // LAT follows at all. Otherwise latitude and longitude are left unset.
    if (lat == npos || lat - a < 10) {
      std::size_t close = 0;
      if (const auto latitude = FontCell(page, a, nullptr, &close)) {
        values["txtGSLat"] = *latitude;
        // Searched from the end of the latitude cell, so an earlier LON is not taken.
        Keep(values, "txtGSLon", font_at("LON", close - 1));
      }
    }
  }
  // Both stand before the localizer heading, yet are read only on a page that has the glide slope
  // heading as well.
  Keep(values, "txtGSWidth", font_before("GS-WID", 0, l));
  Keep(values, "txtGSAngle", font_before("GS-ALN", 0, l));
}

// Each label is taken at its first place on the page, in exact letter case. Location and state
// follow bold type, the other values small type.
void ReadVorSheet(std::string_view page, SheetValues& values) {
  for (const auto& [key, name] :
       {std::pair{"LCTN:", "txtVORLocation"}, std::pair{"ST:", "txtVORState"}}) {
    const std::size_t k = page.find(key);
    if (k != npos)
      Keep(values, name, MarkedCell(page, k, "/B>"));
  }
  for (const auto& [key, name] :
       {std::pair{"HGT", "txtVORElev"}, std::pair{"FREQ", "txtVORFreq"},
        std::pair{"MVAR", "txtVORMagVar"}, std::pair{"LAT", "txtVORLat"},
        std::pair{"LON", "txtVORLon"}, std::pair{"DOPPLER", "txtVORDoppler"}}) {
    const std::size_t k = page.find(key);
    if (k != npos)
      Keep(values, name, MarkedCell(page, k, "-2>"));
  }
}

bool IsFixPage(std::string_view page) { return page.find("Information on fix") != npos; }

// The cell holds latitude and longitude with a blank between them. On false the caller's fix is
// left as it was.
bool ReadFixLocation(std::string_view page, FixLocation& fix) {
  const std::size_t heading = page.find("Location:&nbsp;</TH>");
  if (heading == npos)
    return false;
  const std::size_t t = Find(page, "<TD noWrap>", heading + 1);
  if (t == npos)
    return false;
  const std::size_t e = Find(page, "</TD>", t);
  if (e == npos)
    return false;
  // The length of the cell's opening tag as searched above; the two must change together.
  constexpr std::size_t kCellTag = 11;
  std::string location =
      e > t + kCellTag ? std::string(page.substr(t + kCellTag, e - t - kCellTag)) : std::string();
  fix.latitude = TrimBlanks(GetFieldLong(location, 1, " "));
  fix.longitude = TrimBlanks(GetFieldLong(location, 2, " "));
  NormalizeLatLonText(fix.latitude, fix.longitude);
  return true;
}

// Turns a side letter into a sign: "L250" gives "-250", "R400" gives "400", and an empty value
// "0". The first character is dropped whatever it is, so the value has to carry its letter.
std::string SideLetterValue(std::string_view value) {
  if (value.empty())
    return "0";
  std::string rest(value.substr(1));
  if (UpperChar1252(value.front()) != 'L')
    return rest;
  // A left offset that is not a number stays as it stands; applying it reports it.
  const auto number = ReadPointNumber(TrimBlanks(rest));
  return number ? PlainText(WritePointNumber(-*number)) : rest;
}

// Empty brackets stand for the missing half: "9000 / 150", "9000 / ()", "() / 150", and an empty
// text when both are missing.
std::string RunwayLabel(const std::string& length, const std::string& width) {
  if (!length.empty() && !width.empty())
    return length + " / " + width;
  if (!width.empty())
    return "() / " + width;
  if (!length.empty())
    return length + " / ()";
  return {};
}

// Brings "46-31-12N" and "100-09-36W" to "46'31'12" and "-100'09'36". The dashes are replaced
// first; done later, that step would also turn the new minus sign into an apostrophe. For the same
// reason the input must mark south and west by letter, not by sign.
void NormalizeLatLonText(std::string& latitude, std::string& longitude) {
  for (std::string* text : {&latitude, &longitude})
    for (char& c : *text)
      if (c == '-')
        c = '\'';
  const auto first = [](const std::string& t) {
    return t.empty() ? '\0' : UpperChar1252(t.front());
  };
  const auto last = [](const std::string& t) { return t.empty() ? '\0' : UpperChar1252(t.back()); };
  // At most one letter is removed, and for latitude a trailing one is preferred to a leading one.
  if (last(latitude) == 'S') {
    latitude = Negated(std::string_view(latitude).substr(0, latitude.size() - 1));
  } else if (last(latitude) == 'N') {
    latitude.pop_back();
  } else if (first(latitude) == 'S') {
    latitude = Negated(std::string_view(latitude).substr(1));
  } else if (first(latitude) == 'N') {
    latitude.erase(0, 1);
  }
  if (last(longitude) == 'W') {
    longitude = Negated(std::string_view(longitude).substr(0, longitude.size() - 1));
  } else if (first(longitude) == 'W') {
    longitude = Negated(std::string_view(longitude).substr(1));
  } else if (last(longitude) == 'E') {
    longitude.pop_back();
  } else if (first(longitude) == 'E') {
    longitude.erase(0, 1);
  }
}

std::string ConvertDMStoD(std::string& strdat) {
  return ConvertWithPattern(strdat, "###0.0000000");
}

// Differs from ConvertDMStoD only in the pattern written to strdat, which has three more places;
// the returned text is the same.
std::string ConvertCell(std::string& strdat) {
  return ConvertWithPattern(strdat, "###0.0000000###");
}

} // namespace tessaly::navdex

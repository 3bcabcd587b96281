/*
 * Checks the page scanners, the URL builders and the text converters by comparing their results
 * with fixed expectations. Longer pages come from testdata/ through Page(); small ones are built
 * in the test itself. The list tests scan a page into rows and then turn a row's link into a
 * request URL, while the sheet tests first ask whether a page is of the right kind and then read
 * it into a map of values. The converters rewrite their arguments, so those tests look at the
 * changed arguments too.
 */
#include "tools/navdex/navdex_pages.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly::navdex {
namespace {

// The path is relative, so the tests must run from the folder that holds testdata/. A missing or
// empty file fails here with its name, but the test goes on with an empty text. Binary mode keeps
// the page's line ends as they are in the file.
std::string Page(const char* name) {
  std::ifstream in(std::string("testdata/") + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_FALSE(text.str().empty()) << name;
  return text.str();
}

// Each row gives a page, the scanner to use and what the scan must report. The row count can be
// compared with `found` because every page here has fewer rows than kChooserRows; the 53-row test
// below covers the case where the two differ.
TEST(NavdexListScan, OutcomesCountsAndCells) {
  struct Case {
    const char* page;
    bool vor;
    ListOutcome outcome;
    int found;
    const char* count_line;
  };
  const Case cases[] = {
      {"list_three.html", false, ListOutcome::Listed, 3, "KSRV has 3 Navaids listed"},
      {"list_one.html", false, ListOutcome::Listed, 1, "KSRV has 1 Navaid listed"},
      // The last link lacks its FONT cells: dropped, the complete row before it is listed.
      {"list_dropped_last.html", false, ListOutcome::Listed, 1, "KSRV has 1 Navaid listed"},
      {"list_only_broken.html", false, ListOutcome::Problem, 0, ""},
      {"list_none.html", false, ListOutcome::NothingFound, 0, ""},
      // "Cannot" in any case wins over the rows on the page.
      {"cannot.html", false, ListOutcome::ConnectionFailed, 0, ""},
      {"cannot.html", true, ListOutcome::ConnectionFailed, 0, ""},
      // The NDB row is skipped; the lower-case vortac stays.
      {"vor_list.html", true, ListOutcome::Listed, 2, "KSRV has 2 Navaids listed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    const std::string page = Page(c.page);
    const ListScan scan = c.vor ? ScanVorList(page) : ScanLocGsList(page);
    EXPECT_EQ(scan.outcome, c.outcome);
    EXPECT_EQ(scan.found, c.found);
    EXPECT_EQ(static_cast<int>(scan.rows.size()), c.found);
    // The count line is compared for listed pages only; the empty texts in the other cases are
    // fillers.
    if (scan.outcome == ListOutcome::Listed) {
      EXPECT_EQ(CountLine("KSRV", scan.found), c.count_line);
    }
  }
}

TEST(NavdexListScan, RowsKeepTheirCellsAndLinks) {
  const ListScan loc = ScanLocGsList(Page("list_three.html"));
  ASSERT_EQ(loc.rows.size(), 3u);
  EXPECT_EQ(loc.rows[1].navaid, " IKLM");
  EXPECT_EQ(loc.rows[1].type, " LOC/GS");
  EXPECT_EQ(loc.rows[1].place, " KSRV");
  EXPECT_EQ(loc.rows[1].runway, " 27");
  // The scan keeps the link just as the page escapes it. Decoding is left to SheetUrl, so decoding
  // here as well would unescape a link twice.
  EXPECT_EQ(loc.rows[1].link, "/pls/datasheet_prd/pkg_reports.sheet?id=IKLM&amp;rwy=27");
  EXPECT_EQ(SheetUrl("http://h", loc.rows[1].link),
            "http://h/pls/datasheet_prd/pkg_reports.sheet?id=IKLM&rwy=27");
  // An ampersand the page escaped twice is the text "&amp;" itself, decoded once only.
  EXPECT_EQ(SheetUrl("http://h", "/s?a=1&amp;amp;b=2&c=3"), "http://h/s?a=1&amp;b=2&c=3");

  // The kind filter ignores case, but the cell is not rewritten: " vortac" keeps its small
  // letters. In a VOR list the `runway` cell carries the state, here " ND".
  const ListScan vor = ScanVorList(Page("vor_list.html"));
  ASSERT_EQ(vor.rows.size(), 2u);
  EXPECT_EQ(vor.rows[0].navaid, " SRV");
  EXPECT_EQ(vor.rows[0].place, " SAROVAN");
  EXPECT_EQ(vor.rows[0].runway, " ND");
  EXPECT_EQ(vor.rows[1].navaid, " SRW");
  EXPECT_EQ(vor.rows[1].type, " vortac");
  EXPECT_EQ(vor.rows[1].place, " MIREN");
}

TEST(NavdexListScan, MoreRowsThanTheChooserHoldsAreCountedButNotListed) {
  std::string page;
  // Three rows more than the grid holds, so `found` must be 53 while the rows stop at 50. The page
  // text has no blank before "N50"; the leading blank expected below is therefore added by the
  // scan.
  for (int i = 1; i <= 53; ++i)
    page += "<A href=\"/pls/datasheet_prd/s?id=" + std::to_string(i) + "\">N" + std::to_string(i) +
            "</A><FONT>LOC</FONT><FONT>KSRV</FONT><FONT>09</FONT>\n";
  const ListScan scan = ScanLocGsList(page);
  EXPECT_EQ(scan.found, 53);
  ASSERT_EQ(static_cast<int>(scan.rows.size()), kChooserRows);
  EXPECT_EQ(scan.rows.back().navaid, " N50");
}

// Only the ident is encoded: "&" becomes %26, "#" becomes %23 and a blank becomes %20. The "+"
// signs of the fixed query part must stay as they are.
TEST(NavdexUrls, IdentIsPercentEncoded) {
  EXPECT_EQ(LocGsListUrl("http://h", "A&B"),
            "http://h/pls/datasheet_prd/pkg_reports.pro_dismantle?find=A%26B"
            "&selReport=Airport+Navaids&selDatasheet=ALL++&selSort=Airport+Ident");
  EXPECT_EQ(VorListUrl("http://h", "K#1 2"),
            "http://h/pls/datasheet_prd/pkg_reports.pro_dismantle?find=K%231%202"
            "&selReport=Navaids&selDatasheet=ALL++&selSort=Ident");
  EXPECT_EQ(FixPageUrl("http://h", "KELDA"), "http://h/airspace/fix/KELDA");
}

TEST(NavdexIlsSheet, KeysByHeading) {
  SheetValues values;
  const std::string page = Page("ils_sheet.html");
  // Stops the test when the page is not recognised, as the comparisons below would then only
  // repeat that one failure.
  ASSERT_TRUE(IsIlsSheet(page));
  ReadIlsSheet(page, values);
  const std::pair<const char*, const char*> expected[] = {
      {"txtAirportName", " SAROVAN MUNI"},
      {"txtAirportCity", " SAROVAN"},
      {"txtAirportState", " ND"},
      {"RunwayLength", "9000"},
      {"RunwayWidth", "150"},
      {"txtRunwayBrg", "92.5"},
      {"txtTHLat", "46-30-00.00N"},
      {"txtTHLon", "100-15-00.00W"},
      {"txtTHElev", "1650.2"},
      {"txtSELon", "100-12-52.00W"},
      {"txtDispTHDist", "0"},
      {"txtAirportLat", "46-31-00.00N"},
      {"txtLOCLat", "46-30-00.00N"},
      {"txtLOCLon", "100-12-44.00W"},
      {"txtLOCElev", "1660.0"},
      {"txtLOCOS", "-250"},
      {"txtLOCSB", "600"},
      {"txtLOCFreq", "110.30"},
      {"txtLOCWidth", "4.20"},
      {"txtGSElev", "1655.0"},
      {"txtDistPtC", "3000"},
      {"txtGSOS", "400"},
      {"txtGSSB", "1000"},
      {"txtCLELevAbeam", "1651.0"},
      {"txtGSFreq", "335.00"},
      {"txtGSLat", "46-30-05.00N"},
      {"txtGSLon", "100-14-40.00W"},
      {"txtGSWidth", "1.40"},
      {"txtGSAngle", "3.00"},
  };
  for (const auto& [name, value] : expected)
    EXPECT_EQ(values[name], value) << name;
}

// The map starts with one glide slope value. It must survive the read, which shows that a key
// missing from the page neither clears nor replaces what the map held.
TEST(NavdexIlsSheet, WithoutGlideSlopeHeadingOnlyLocalizerKeysBeforeItAreRead) {
  SheetValues values{{"txtGSSB", "earlier"}};
  ReadIlsSheet(Page("ils_no_glide_slope.html"), values);
  EXPECT_EQ(values["RunwayLength"], "7200"); // no "/": the whole cell twice
  EXPECT_EQ(values["RunwayWidth"], "7200");
  EXPECT_EQ(values["txtLOCFreq"], "109.90");
  EXPECT_EQ(values["txtLOCOS"], "125");
  EXPECT_EQ(values["txtGSSB"], "earlier");
  // Looks with count() because operator[] would insert an empty entry and so hide whether the read
  // had set the key.
  for (const char* name : {"txtLOCLat", "txtLOCElev", "txtLOCSB", "txtGSFreq", "txtGSElev"})
    EXPECT_EQ(values.count(name), 0u) << name;
}

TEST(NavdexVorSheet, SmallTypeKeys) {
  SheetValues values;
  const std::string page = Page("vor_sheet.html");
  ASSERT_TRUE(IsVorSheet(page));
  // A VOR sheet must not pass as an ILS sheet too, or a caller asking for both kinds could choose
  // the wrong reader.
  EXPECT_FALSE(IsIlsSheet(page));
  ReadVorSheet(page, values);
  EXPECT_EQ(values["txtVORLocation"], " SAROVAN");
  EXPECT_EQ(values["txtVORElev"], "1710.5");
  EXPECT_EQ(values["txtVORFreq"], "113.40");
  // The variation is kept as the page text, year and letter included; it gets no sign, unlike the
  // offset cells of the ILS sheet.
  EXPECT_EQ(values["txtVORMagVar"], "1985/E12");
  EXPECT_EQ(values["txtVORLat"], "46-29-30.00N");
  EXPECT_EQ(values["txtVORLon"], "100-20-15.00W");
  EXPECT_EQ(values["txtVORDoppler"], "YES");
}

TEST(NavdexFixPage, LocationCellBecomesSignedTexts) {
  FixLocation fix;
  ASSERT_TRUE(IsFixPage(Page("fix.html")));
  // The west longitude gets its minus sign and the separators become apostrophes, which is the
  // form the degree converter takes.
  ASSERT_TRUE(ReadFixLocation(Page("fix.html"), fix));
  EXPECT_EQ(fix.latitude, "46'31'12.500");
  EXPECT_EQ(fix.longitude, "-100'09'30.250");
  EXPECT_FALSE(IsFixPage(Page("fix_not_found.html")));
  // Starts from recognisable texts to show that a failed read leaves the caller's values alone.
  // The cell "1 2" holds no usable location.
  FixLocation untouched{"a", "b"};
  EXPECT_FALSE(ReadFixLocation("Information on fix X <TD noWrap>1 2</TD>", untouched));
  EXPECT_EQ(untouched.latitude, "a");
}

// A small "l" counts as left just like "L". std::pair deduces const char* for both parts, so
// literals of different lengths fit into one list.
TEST(NavdexTexts, SideLettersAndRunwayLabel) {
  for (const auto& [cell, value] : {std::pair{"L125", "-125"}, std::pair{"R125", "125"},
                                    std::pair{"", "0"}, std::pair{"l12.5", "-12.5"}})
    EXPECT_EQ(SideLetterValue(cell), value) << cell;
  struct Label {
    const char* length;
    const char* width;
    const char* shown;
  };
  // One missing part shows as "()", but when both are missing the label is empty and not "() /
  // ()".
  for (const Label& c : {Label{"9000", "150", "9000 / 150"}, Label{"", "150", "() / 150"},
                         Label{"9000", "", "9000 / ()"}, Label{"", "", ""}})
    EXPECT_EQ(RunwayLabel(c.length, c.width), c.shown);
}

// The hemisphere letter may stand before or after the digits, in either case. S and W give a
// minus, N and E give no sign, and leading zeros stay, as in 012'30'00.
TEST(NavdexTexts, NormalizeLatLonText) {
  struct Case {
    const char* lat_in;
    const char* lon_in;
    const char* lat;
    const char* lon;
  };
  const Case cases[] = {
      {"S33-56-24", "E012-30-00", "-33'56'24", "012'30'00"},
      {"33-56-24N", "118-24-29W", "33'56'24", "-118'24'29"},
      {"n33-56-24", "w118-24-29", "33'56'24", "-118'24'29"},
      {"33-56-24s", "118-24-29e", "-33'56'24", "118'24'29"},
  };
  for (const Case& c : cases) {
    std::string lat = c.lat_in, lon = c.lon_in;
    NormalizeLatLonText(lat, lon);
    EXPECT_EQ(lat, c.lat) << c.lat_in;
    EXPECT_EQ(lon, c.lon) << c.lon_in;
  }
}

// 33'30 is 33 + 30/60 = 33.5. In -0'30'00 the sign has to be kept apart from the degrees, since
// zero degrees cannot carry it. Four parts come back unchanged, while an empty part or seven parts
// give an empty result and leave the input text as it was.
TEST(NavdexTexts, ConvertDMStoDUnderEitherLocale) {
  struct Case {
    const char* in;
    const char* result;
    const char* strdat;
  };
  const Case cases[] = {
      {"33'30", "33.5", "33.5000000"},        {"-0'30'00", "-0.5", "-0.5000000"},
      {"1'2'3'4", "1'2'3'4", "1'2'3'4"},      {"33''24", "", "33''24"},
      {"12.25", "12.25", "12.2500000"},       {"abc", "abc", "abc"},
      {"1'2'3'4'5'6'7", "", "1'2'3'4'5'6'7"},
  };
  // The same expectations hold under a point and a comma locale, so a conversion that followed the
  // locale would fail in one of the two passes.
  for (const auto& locale : {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}) {
    ScopedNumericLocale scoped(locale);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.in) + " locale " + locale.DecimalSeparator);
      // A fresh copy for each call, because the converter writes into its argument.
      std::string strdat = c.in;
      EXPECT_EQ(ConvertDMStoD(strdat), c.result);
      EXPECT_EQ(strdat, c.strdat);
    }
  }
  // 33 + 30/60 + 18.25/3600 is 33.5050694444 to ten decimals, which goes into the cell. The
  // returned text is the shorter, rounded 33.50507.
  std::string cell = "33'30'18.25";
  EXPECT_EQ(ConvertCell(cell), "33.50507");
  EXPECT_EQ(cell, "33.5050694444");
}

} // namespace
} // namespace tessaly::navdex

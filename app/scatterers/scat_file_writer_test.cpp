/*
 * Composes scatterer files from table rows and compares the lines, or the error text, with
 * fixtures or with texts spelled out here. FileCases holds a valid table for each editor mode,
 * with lengths in feet and a point as decimal sign; LocalRows turns such a table into the cells a
 * user would have in the current locale and length unit. From there the path is cells to
 * ComposeScatFile to lines, and in the round-trip tests on through ReadScatFile to rows that are
 * composed again. Tests that compose set a ScopedNumericLocale before they make or write any
 * cells, because the texts of numbers depend on it. The last test composes nothing: it checks
 * which rows a save would leave out and the question put to the user.
 */
#include "scatterers/scat_file_writer.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/number_text.h"
#include "common/text_lines.h"
#include "scatterers/scat_editor_modes.h"
#include "scatterers/scat_file_reader.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

const fs::path kTestData = SCATTERERS_TESTDATA;

// The fields are filled by position, so their order matters to every braced list below. The
// repeated-save test also builds one with an empty fixture name, just to give LocalRows the mode
// and the row.
struct FileCase {
  const char* fixture; // the point-locale file; its comma twin ends in "_comma"
  uint8_t mode;
  const char* name;
  const char* description;
  std::vector<ScatTableRow> rows; // in feet, numbers with a point
};

// The order is part of the contract: two tests take the valid row of a mode with index mode - 1,
// and others use the fixed indices 0, 2 and 3. A new case belongs at the end. The table is built
// once and handed out by reference, so a test may keep a reference to one case; change a copy of
// the rows, as the tests do.
const std::vector<FileCase>& FileCases() {
  static const std::vector<FileCase> cases{
      {"scatfile_ils_plate.PSC",
       kEditorIlsPlate,
       "HANGAR",
       "hangar and fence",
       {{"add", "ft", "steel", "0", "100", "50", "100", "0", "30", "0", "north wall"},
        {"sub", "ft", "Concrete", "-25.5", "10", "-25.5", "60", "2.25", "12", "15", ""},
        {"Add", "ft", "soil", "1000.125", "-200", "1100", "-200", "0", "8", "-5",
         "fence by the road"}}},
      {"scatfile_ils_wire.WSC",
       kEditorIlsWire,
       "LINES",
       "power lines",
       {{"0", "0", "40", "100", "0", "35", "0.1", "power line"},
        {"10", "", "20", "30", "40", "", "0.05", ""}}},
      {"scatfile_vor_plate.PSC",
       kEditorVorPlate,
       "WALLS",
       "two walls",
       {{"add", "steel", "100", "200", "100", "300", "yes", "5", "0", "20", "0", "east wall"},
        {"SUB", "Trees", "-50", "-50", "50", "-50", "no", "0", "2", "10", "5", ""}}},
      {"scatfile_vor_cylinder.CSC",
       kEditorVorCylinder,
       "TANKFARM_LONG",
       "tanks",
       {{"steel", "0", "500", "10", "yes", "0", "0", "30", "0", "0", "0", "0", "tank"},
        {"concrete", "300", "0", "4", "no", "1", "2", "15", "45", "0", "30", "120", "pillar"}}},
      {"scatfile_vor_wire.WSC",
       kEditorVorWire,
       "FEED",
       "",
       {{"0", "100", "100", "100", "3", "40", "35", "0.1", "feeder"}}},
  };
  return cases;
}

// The cells in the locale's form, lengths optionally turned into metres.
std::vector<ScatTableRow> LocalRows(const FileCase& c, double table_per_foot) {
  std::vector<ScatTableRow> rows = c.rows;
  for (ScatTableRow& row : rows)
    for (std::size_t column = 0; column < row.size(); ++column) {
      // A cell counts as a number when strtod reads it to its last character. "steel" stops at
      // once and stays as it is. An empty cell needs its own check, since strtod reads nothing
      // there and still ends on the closing zero, which would turn a blank cell into "0".
      char* end = nullptr;
      const double value = std::strtod(row[column].c_str(), &end);
      if (row[column].empty() || *end != '\0')
        continue;
      // Angles (tilt, rotation, sectors) keep their degrees.
      const bool angle = (c.mode == kEditorIlsPlate && column == 9) ||
                         (c.mode == kEditorVorPlate && column == 10) ||
                         (c.mode == kEditorVorCylinder && column >= 8 && column <= 11);
      // Columns are counted from 0 here, but from 1 in the error messages. With 1 / 3.28084 metres
      // to the foot, a length of 100 becomes 30.48, while a rotation of 45 stays 45. A factor of 1
      // still rewrites the number, which gives it the locale's decimal sign.
      row[column] = WriteGeneralNumber(angle ? value : value * table_per_foot);
    }
  return rows;
}

// The composed lines carry no line ends, so each one gets its CR LF here, the last one too. The
// fixtures must therefore end with a line end.
std::string Bytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  return bytes;
}

// The comma twin has its suffix before the dot: "scatfile_ils_plate.PSC" becomes
// "scatfile_ils_plate_comma.PSC". A file that cannot be read gives a text naming it, so the
// comparison fails with the name in its message.
std::string FixtureBytes(const FileCase& c, bool point) {
  std::string name = c.fixture;
  if (!point)
    name.insert(name.find('.'), "_comma");
  return ReadWholeFile(kTestData / name).value_or("missing " + name);
}

// Passes no values as read, so the lines come from the cells alone. Tests of the kept values call
// ComposeScatFile directly.
ScatFileWriteResult Compose(const FileCase& c, std::vector<ScatTableRow> rows, uint8_t dist_units) {
  return ComposeScatFile({c.mode, c.name, c.description, dist_units, std::move(rows)});
}

// Every form in both locales: the table writes the fixture byte for byte, the fixture
// reads back into rows that write it again unchanged, and a metre table writes what its
// feet twin writes.
TEST(ComposeScatFile, WritesAndReadsBackEveryFormByteForByte) {
  for (const bool point : {true, false}) {
    // Set before LocalRows runs, because both the cells and the expected file depend on the
    // decimal sign.
    ScopedNumericLocale locale(point ? ScopedNumericLocale::Point() : ScopedNumericLocale::Comma());
    for (const FileCase& c : FileCases()) {
      SCOPED_TRACE(std::string(c.fixture) + (point ? " point" : " comma"));
      const std::string expected = FixtureBytes(c, point);
      const ScatFileWriteResult feet = Compose(c, LocalRows(c, 1), 0);
      ASSERT_EQ(feet.error, "");
      EXPECT_EQ(Bytes(feet.lines), expected);

      // The same table in metres, with unit 1: a cell of 30.48 must come out as the 100 feet of
      // the fixture, down to the last byte.
      const ScatFileWriteResult metres = Compose(c, LocalRows(c, 1 / 3.280839895013123), 1);
      EXPECT_EQ(Bytes(metres.lines), expected);

      ScatFileReadRequest read;
      read.mode = read.opened_mode = c.mode;
      // The VOR modes are the highest mode numbers, so one comparison separates them from the ILS
      // modes.
      read.navaid_type = c.mode >= kEditorVorPlate ? 2 : 0;
      read.free_rows = 100;
      read.lines = SplitTextLines(expected);
      const ScatFileReadResult back = ReadScatFile(read);
      ASSERT_EQ(back.error, "");
      ASSERT_TRUE(back.header);
      EXPECT_EQ(back.header->name, c.name);
      EXPECT_EQ(back.header->description, c.description);
      // The rows are written in feet and without the values as read. These fixtures are short
      // enough to survive the rounding of the cells; the next test covers tables that are not.
      const ScatFileWriteResult again = Compose(c, back.rows, 0);
      EXPECT_EQ(Bytes(again.lines), expected);
    }
  }
}

// Serves the VOR modes alone, because the navaid type is fixed at 2. It checks nothing itself:
// callers assert `finished` before they use the rows or the header.
ScatFileReadResult ReadBack(uint8_t mode, uint8_t dist_units,
                            const std::vector<std::string>& lines) {
  ScatFileReadRequest read;
  read.mode = read.opened_mode = mode;
  read.navaid_type = 2;
  read.dist_units = dist_units;
  read.free_rows = 100;
  read.lines = lines;
  return ReadScatFile(read);
}

// The table's cells hold two decimals and the VOR form four: a plate a million feet long
// whose ends are read back to the nearest hundredth gave another length at every save
// (1000082.0046, .0131, .0148), and a height typed to the thousandth lost its last digit.
// Saved, read and saved again, a VOR file keeps its bytes, save after save, in feet and
// metres, under either decimal sign.
TEST(ComposeScatFile, AVorFileSavedReadAndSavedAgainKeepsItsBytes) {
  struct Case {
    const char* what;
    uint8_t mode;
    ScatTableRow row; // in feet, numbers with a point
  };
  const Case cases[] = {
      {"a plate a million feet long",
       kEditorVorPlate,
       {"add", "steel", "-499999.99", "0", "499999.99", "12800.5", "yes", "0", "0", "40.125", "0",
        "runway fence"}},
      {"a short plate turned",
       kEditorVorPlate,
       {"sub", "concrete", "1234.56", "-789.01", "1300.02", "-700.99", "no", "12.345", "0.5",
        "33.333", "7.5", ""}},
      {"a cylinder far out",
       kEditorVorCylinder,
       {"steel", "-876543.21", "654321.09", "14.125", "yes", "3.3333", "0", "260.5", "17.25", "0",
        "10", "200", "tower"}},
      {"a wire between far ends",
       kEditorVorWire,
       {"-999990", "123456.78", "987654.32", "-555555.55", "3.125", "40.5", "35.25", "0.075",
        "feeder"}},
  };
  for (const bool point : {true, false}) {
    ScopedNumericLocale locale(point ? ScopedNumericLocale::Point() : ScopedNumericLocale::Comma());
    for (const Case& c : cases)
      for (const uint8_t dist_units : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(std::string(c.what) + (dist_units == 0 ? " in feet" : " in metres") +
                     (point ? ", point" : ", comma"));
        const FileCase model{"", c.mode, "LONG", "far", {c.row}};
        // The first save stands for a table typed by hand, so nothing has been read yet. Its bytes
        // are the measure for the later saves.
        const ScatFileWriteResult first = Compose(
            model, LocalRows(model, dist_units == 0 ? 1 : 1 / 3.280839895013123), dist_units);
        ASSERT_EQ(first.error, "");
        std::vector<std::string> lines = first.lines;
        // Each round reads the lines of the save before it but compares with the first save, so a
        // small drift that adds up from save to save cannot slip through.
        for (int save = 2; save <= 4; ++save) {
          const ScatFileReadResult back = ReadBack(c.mode, dist_units, lines);
          ASSERT_TRUE(back.finished) << back.error;
          // One record for each row; without them the save below would fall back on the rounded
          // cells.
          ASSERT_EQ(back.as_read.size(), back.rows.size());
          const ScatFileWriteResult again =
              ComposeScatFile({c.mode, back.header->name, back.header->description, dist_units,
                               back.rows, back.as_read});
          ASSERT_EQ(again.error, "");
          EXPECT_EQ(Bytes(again.lines), Bytes(first.lines)) << "save " << save;
          lines = again.lines;
        }
      }
  }
}

// A value is kept as read only while its own cells are unchanged: a changed height is
// written from its cell, the untouched ends keep the length and rotation as read, and
// changed ends give the plate from the cells.
TEST(ComposeScatFile, AChangedCellWritesItsOwnValuesOnly) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // A header, a card line and a value line for one plate. The value line holds range, azimuth, two
  // zeros, length, height, rotation and a last zero; the ends in the cells have to be worked out
  // from these.
  const std::vector<std::string> file{
      "\"LONG.PSC\" \"far\"", " 1  1  1  runway fence",
      "  369.0738      88.3336       0.0000       0.0000 1000082.0046      40.1250"
      "     269.2666       0.0000"};
  const ScatFileReadResult back = ReadBack(kEditorVorPlate, 0, file);
  ASSERT_TRUE(back.finished) << back.error;
  // The records stay those of the original load whatever rows are passed, as after an edit in the
  // table. One plate makes three lines; with any other count the error text is returned, so a
  // failed comparison shows why the save was refused.
  const auto value_line = [&](const std::vector<ScatTableRow>& rows) {
    const ScatFileWriteResult saved =
        ComposeScatFile({kEditorVorPlate, "LONG", "far", 0, rows, back.as_read});
    return saved.lines.size() == 3 ? saved.lines[2] : saved.error;
  };
  EXPECT_EQ(value_line(back.rows),
            VorValueLine({369.0738, 88.3336, 0, 0, 1000082.0046, 40.125, 269.2666, 0}));
  std::vector<ScatTableRow> taller = back.rows;
  // Index 9 is the height. Only the sixth value may change, from 40.125 to 50.
  taller[0][9] = "50";
  EXPECT_EQ(value_line(taller),
            VorValueLine({369.0738, 88.3336, 0, 0, 1000082.0046, 50, 269.2666, 0}));
  std::vector<ScatTableRow> moved = back.rows;
  // Index 2 is the first end's x. Moving one end changes range, azimuth, length and rotation
  // together, so all four are expected from the cells, while the height keeps its 40.125 because
  // its own cell is untouched.
  moved[0][2] = "-499000.00";
  const PlatePolar plate =
      PlatePolarOfEnds({{-499000, ReadLocaleNumber(moved[0][3])},
                        {ReadLocaleNumber(moved[0][4]), ReadLocaleNumber(moved[0][5])}});
  EXPECT_EQ(value_line(moved), VorValueLine({plate.centre.range, plate.centre.azimuth_deg, 0, 0,
                                             plate.length, 40.125, plate.rotation_deg, 0}));
  // Without what the load read, the rounded ends give another plate: the drift the
  // kept values stop.
  EXPECT_NE(ComposeScatFile({kEditorVorPlate, "LONG", "far", 0, back.rows}).lines.at(2),
            value_line(back.rows));
}

TEST(ComposeScatFile, CylinderCaptionShowsTheLastWrittenSector) {
  ScopedNumericLocale locale(ScopedNumericLocale::Comma());
  const FileCase& cylinders = FileCases()[3];
  // The last cylinder's sector cells hold 30 and 120, and the caption shows that span of 90
  // degrees counted from 0.
  EXPECT_EQ(Compose(cylinders, LocalRows(cylinders, 1), 0).cylinder_caption, " 0 90");
  // The first cylinder alone has 0 in both sector cells, which stands for the full circle. Its
  // numbers are whole, so the row needs no LocalRows under the comma locale.
  std::vector<ScatTableRow> full{cylinders.rows[0]};
  EXPECT_EQ(Compose(cylinders, full, 0).cylinder_caption, " 0 360");
}

// A cell that cannot be written stops the whole file and says where it is.
TEST(ComposeScatFile, RefusesRowsItCannotWrite) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    uint8_t mode;
    ScatTableRow row;
    const char* message_part;
  };
  // Each row is valid but for one cell, so the message can name just that cell. Angles are limited
  // like lengths: 1e308 is refused in the rotation and tilt columns too.
  const Case cases[] = {
      {kEditorIlsPlate,
       {"add", "ft", "granite", "0", "1", "2", "3", "0", "1", "0", ""},
       "Row 2, column 3 holds \"granite\""},
      {kEditorIlsPlate,
       {"add", "ft", "steel", "0", "1", "2,5", "3", "0", "1", "0", ""},
       "Row 2, column 6 holds \"2,5\", which is not a number"},
      {kEditorVorPlate,
       {"add", "marble", "0", "1", "2", "3", "yes", "0", "1", "2", "0", ""},
       "Row 2, column 2"},
      {kEditorVorCylinder,
       {"bronze", "0", "1", "2", "yes", "0", "1", "2", "0", "0", "0", "0", ""},
       "Row 2, column 1"},
      {kEditorVorWire, {"0", "1", "2", "x", "0", "1", "2", "0.1", ""}, "Row 2, column 4"},
      // Values the file's fields cannot hold are refused, not written glued or overflowing.
      {kEditorVorCylinder,
       {"steel", "0", "1", "2", "yes", "0", "1", "2", "1e308", "0", "0", "0", ""},
       "Row 2, column 9 holds \"1e308\", which is larger than the file can store (999999 at "
       "most)."},
      {kEditorVorPlate,
       {"add", "steel", "0", "1", "2", "3", "yes", "-1000000", "1", "2", "0", ""},
       "Row 2, column 8 holds \"-1000000\", which is larger"},
      {kEditorIlsPlate,
       {"add", "ft", "steel", "0", "1", "2", "3", "0", "1", "1e308", ""},
       "Row 2, column 10 holds \"1e308\""},
      {kEditorVorWire, {"0", "1", "2", "3", "0", "1", "2", "-1e308", ""}, "Row 2, column 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message_part);
    const FileCase& model = FileCases()[c.mode - 1]; // the cases run through the modes
    // A valid row comes first, so the message has to say row 2, and the lines must be empty even
    // though row 1 could have been written.
    const ScatFileWriteResult result =
        ComposeScatFile({c.mode, "N", "D", 0, {model.rows[0], c.row}});
    EXPECT_TRUE(result.lines.empty());
    EXPECT_NE(result.error.find(c.message_part), std::string::npos) << result.error;
  }
}

// A double quote in a VOR header would turn its form (the card form has no quotes), and a
// header without a name would read back as the extension's name.
TEST(ComposeScatFile, RefusesHeadersThatWouldReadBackOtherwise) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    uint8_t mode;
    const char* name;
    const char* description;
    const char* error;
  };
  // An empty error text marks a header that must be accepted. Quotes pass in the ILS form, and
  // "CMNKS" passes because the mark is "CM" followed by a blank.
  const Case cases[] = {
      {kEditorVorPlate, "F\"WALLS", "d",
       "The name \"F\"WALLS\" holds a double quote, which the file's header cannot store."},
      {kEditorVorCylinder, "TANKS", "a \"b\" c \"d\"",
       "The description \"a \"b\" c \"d\"\" holds a double quote, which the file's header "
       "cannot store."},
      {kEditorIlsPlate, "F\"WALLS", "a \"b\"", ""},
      {kEditorVorPlate, "", "d", "The scatterer file needs a name."},
      {kEditorVorWire, "CM LINE", "d",
       "The name \"CM LINE\" starts with \"CM \", which marks the header of the ILS card form."},
      {kEditorVorCylinder, "CMNKS", "d", ""},
      {kEditorIlsWire, "", "d", "The scatterer file needs a name."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScatFileWriteResult result =
        ComposeScatFile({c.mode, c.name, c.description, 0, {FileCases()[c.mode - 1].rows[0]}});
    EXPECT_EQ(result.error, c.error);
    // Lines and error exclude each other: a refused header gives no lines, an accepted one gives
    // some.
    EXPECT_EQ(result.lines.empty(), *c.error != '\0');
  }
}

// A metre table's limit is the same size in feet.
TEST(ComposeScatFile, MetreCellsAreLimitedToTheSameFeet) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  const FileCase& walls = FileCases()[2];
  ScatTableRow row = walls.rows[0];
  // 304800 m is 1000000 ft, just over the limit of 999999 ft, while 304799 m is about 999996.7 ft
  // and fits. The message gives the limit in the table's own unit, as a whole number.
  row[7] = "304799";
  EXPECT_EQ(ComposeScatFile({walls.mode, "N", "D", 1, {row}}).error, "");
  row[7] = "304800";
  EXPECT_EQ(ComposeScatFile({walls.mode, "N", "D", 1, {row}}).error,
            "Row 1, column 8 holds \"304800\", which is larger than the file can store (304799 "
            "at most).");
}

TEST(ComposeScatFile, StopsAtTheFirstBlankTypeCellAndAfterAHundredRows) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  const FileCase& plates = FileCases()[0];
  std::vector<ScatTableRow> rows{plates.rows[0], ScatTableRow(11), plates.rows[1]};
  // Blanks count as an empty cell. The header and three lines for the first plate make 4; the
  // valid plate below the blank row would make it 7.
  rows[1][0] = "  ";
  EXPECT_EQ(ComposeScatFile({kEditorIlsPlate, "A", "", 0, rows}).lines.size(), 4u);
  EXPECT_EQ(ComposeScatFile({kEditorIlsPlate, "A", "", 0, {}}).lines,
            std::vector<std::string>{"CM  A.PSC       "});
  // Of 120 valid rows 100 are written: 1 + 100 * 3 = 301 lines. The other 20 are left out without
  // an error.
  std::vector<ScatTableRow> many(120, plates.rows[0]);
  EXPECT_EQ(ComposeScatFile({kEditorIlsPlate, "A", "", 0, many}).lines.size(), 301u);
}

TEST(FindRowsLeftOut, NamesTheRowsTheListsEndKeepsOutOfTheFile) {
  const ScatTableRow plate{"add", "ft", "steel", "0", "0", "10", "0", "0", "5", "0", ""};
  const ScatTableRow blank(11, " ");
  ScatTableRow no_type = plate; // coordinates pasted into a row without a type
  no_type[0] = "";
  // A comment alone is enough for a row to count as holding something, so it sets the last row
  // left out.
  ScatTableRow comment_only = blank;
  comment_only[10] = "later";
  struct Case {
    const char* what;
    std::vector<ScatTableRow> rows;
    std::optional<std::pair<int, int>> left_out; // list end, last row holding anything
    const char* question;
  };
  // The expected pairs count rows from 1. In the inserted row case the blank row 2 ends the list
  // and row 4 is the last with content, so the blank row 5 is not mentioned. The wording changes
  // with the case: an empty row or one without a type, one row or several, and a list that ends at
  // row 1 and leaves nothing to save.
  const Case cases[] = {
      {"a full list", {plate, plate, blank, blank}, std::nullopt, ""},
      {"every row written", {plate, plate}, std::nullopt, ""},
      {"an empty table", {blank, blank}, std::nullopt, ""},
      {"an inserted row",
       {plate, blank, plate, plate, blank},
       std::pair{2, 4},
       "Row 2 is empty and ends the list of scatterers, so rows 3 to 4 are not saved.\n\nSave "
       "row 1 only? (No saves nothing, so that you can fill in row 2.)"},
      {"a pasted row at the end",
       {plate, plate, plate, no_type},
       std::pair{4, 4},
       "Row 4 has no Type, which ends the list of scatterers there, so row 4 is not saved.\n\n"
       "Save rows 1 to 3 only? (No saves nothing, so that you can fill in row 4.)"},
      {"a first row without a type",
       {no_type, blank, comment_only},
       std::pair{1, 3},
       "Row 1 has no Type, which ends the list of scatterers there, so rows 1 to 3 are not "
       "saved.\n\nSave the file without any scatterer? (No saves nothing, so that you can "
       "fill in row 1.)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<RowsLeftOut> found = FindRowsLeftOut(c.rows);
    ASSERT_EQ(found.has_value(), c.left_out.has_value());
    if (!found)
      continue;
    EXPECT_EQ(found->list_end, c.left_out->first);
    EXPECT_EQ(found->last, c.left_out->second);
    // `list_end_blank` is checked through the question, which says "is empty" or "has no Type"
    // accordingly.
    EXPECT_EQ(RowsLeftOutQuestion(*found, "Type"), c.question);
  }
}

} // namespace
} // namespace tessaly

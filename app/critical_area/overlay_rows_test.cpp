/*
 * Checks the overlay rows without a window: the file format in both directions, plate import, the
 * runway outline, mirroring and shifting, and the grid's editing keys and paste. Tests start from
 * EmptyOverlayRows, place cells through small helpers that count rows from 1, and compare the
 * resulting text, since the cells and the file hold text. Where numbers are formatted or read and
 * the decimal sign matters, a ScopedNumericLocale object fixes it for its scope. File tests favour
 * round trips, so the writer and the reader are held to the same layout.
 */
#include "critical_area/overlay_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

// Takes the grid row from 1, as the functions under test do, and returns a reference so that tests
// can change cells through it.
OverlayGridRow& Row(OverlayRows& rows, int row) { return rows[static_cast<std::size_t>(row - 1)]; }

// Replaces all eight cells, so the preset "Normal" and "Black" are lost unless the caller passes
// them again.
void Fill(OverlayRows& rows, int row, std::array<std::string, 8> cells) {
  Row(rows, row).Cells = std::move(cells);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    // The EXPECT above records the failure but does not stop. Without this break, npos + 2 would
    // wrap round to 1 and the loop would start over without end.
    if (end == std::string::npos) {
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST(OverlayFileTest, ThreeItemsWriteCountLineAndOneCodedLineEach) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  OverlayRows rows = EmptyOverlayRows();
  Fill(rows, 1, {"  L  ", "-100.00", "75.00", "0.00", "75.00", "Thick", "Red", ""});
  Fill(rows, 2, {"  F  ", "-50.00", "10.00", "-50.00", "10.00", "Normal", "Dk Gray", ""});
  // Padding on purpose: the kind " T" must still give code 3 and " 1.00 " must be written trimmed.
  Fill(rows, 3, {" T", " 1.00 ", "2.00", "3.00", "4.00", "Normal", "Black", "RWY 09"});

  const std::string text = WriteOverlayFile(rows);

  const std::vector<std::string> lines = Lines(text);
  // An ASSERT, because the lines below index into the vector: one count line and three items.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], " 3 ");
  EXPECT_EQ(lines[1], "1;-100.00;75.00;0.00;75.00;Thick;Red;");
  EXPECT_EQ(lines[2], "2;-50.00;10.00;-50.00;10.00;Normal;Dk Gray;");
  EXPECT_EQ(lines[3], "3;1.00;2.00;3.00;4.00;Normal;Black;RWY 09");
}

TEST(OverlayFileTest, KindCodesAndNothingToSave) {
  OverlayRows rows = EmptyOverlayRows();
  EXPECT_EQ(WriteOverlayFile(rows), "") << "no row with an X1";
  const std::vector<std::pair<std::string, char>> kinds{
      {"  L  ", '1'}, {"  F", '2'},   {"T", '3'},     {"  A  ", '4'},
      {"  C  ", '5'}, {"  CF ", '0'}, {"     ", '0'}, {"", '0'}};
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    // The "1" in X1 is what makes a row count as used, so even the rows with an unknown or empty
    // kind are written, with code 0.
    Fill(rows, static_cast<int>(k) + 1, {kinds[k].first, "1", "", "", "", "", "", ""});
  }
  const std::vector<std::string> lines = Lines(WriteOverlayFile(rows));
  ASSERT_EQ(lines.size(), kinds.size() + 1);
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    EXPECT_EQ(lines[k + 1][0], kinds[k].second) << "kind '" << kinds[k].first << "'";
  }
}

TEST(OverlayFileTest, GapsEmptyCellsAndNotesWithSemicolonsReadBackIntoTheSameColumns) {
  OverlayRows rows = EmptyOverlayRows();
  Fill(rows, 4, {"  T  ", "", "5.00", "", "6.00", "", "Blue", "A;B; C"});
  // The X1 in row 7 sets the count to 7. Row 4 has no X1 of its own and is saved only because it
  // lies above that row.
  Fill(rows, 7, {"  L  ", "1.00", "", "3.00", "4.00", "Dashed", "", ""});

  const std::string text = WriteOverlayFile(rows);
  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], " 7 ");
  // Rows 1 to 3 are gaps, yet they are written, or row 4 would come back as row 1.
  EXPECT_EQ(lines[1], "0;;;;;Normal;Black;");
  // After the seventh ';' the rest is the note, so its own semicolons need no escaping.
  EXPECT_EQ(lines[4], "3;;5.00;;6.00;;Blue;A;B; C");

  OverlayRows back = EmptyOverlayRows();
  const OverlayLoadResult result = ReadOverlayFile(text, back, 1);
  EXPECT_EQ(result.Status, OverlayLoadStatus::Loaded);
  EXPECT_EQ(result.NextRow, 8);
  for (int r = 1; r <= 7; ++r) {
    // Starts at cell 1 because the kind does not come back letter for letter: "  T  " is saved as
    // code 3 and read as "  T", which is checked separately below.
    for (std::size_t c = 1; c < 8; ++c) {
      EXPECT_EQ(Row(back, r).Cells[c], Row(rows, r).Cells[c]) << "row " << r << " cell " << c;
    }
  }
  EXPECT_EQ(Row(back, 4).Kind(), "  T");
  EXPECT_EQ(Row(back, 7).Kind(), "  L");
  EXPECT_EQ(Row(back, 1).Kind(), "");
}

TEST(OverlayFileTest, SaveLoadSaveGivesTheSameBytesInEitherLocale) {
  for (const NumericLocale& locale : {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}) {
    const ScopedNumericLocale scoped(locale);
    const std::string sign = locale.DecimalSeparator;
    OverlayRows rows = EmptyOverlayRows();
    // Four edges and the fill point take rows 1 to 5, formatted with the decimal sign of the
    // locale under test; row 6 adds a text with empty end cells.
    AddRunwayRows(rows, 1, 10000, 150, {-12000, 2000, -1000, 1000}, true);
    Fill(rows, 6, {"  T  ", "-10" + sign + "50", "3", "", "", "Normal", "Red", "HOLD; 09"});

    const std::string first = WriteOverlayFile(rows);
    EXPECT_NE(first.find("-10000" + sign + "00"), std::string::npos) << first;
    OverlayRows back = EmptyOverlayRows();
    ASSERT_EQ(ReadOverlayFile(first, back, 1).Status, OverlayLoadStatus::Loaded);
    // Compares the file text rather than the rows, since the padding of the kinds changes on
    // loading while the bytes written from them must not.
    EXPECT_EQ(WriteOverlayFile(back), first) << "decimal sign " << sign;
  }
}

TEST(OverlayFileTest, AppendFillsFromTheCurrentRowAndStopsAtTheGridEnd) {
  const std::string file = " 2 \r\n1;1;2;3;4;Normal;Red;\r\n2;5;6;5;6;Normal;Blue;x\r\n";
  OverlayRows rows = EmptyOverlayRows();
  Fill(rows, 9, {"  L  ", "9", "9", "9", "9", "Normal", "Black", "kept"});

  // Two items from row 10 fill rows 10 and 11, so the next free row is 12, and row 9 must keep its
  // note.
  const OverlayLoadResult appended = ReadOverlayFile(file, rows, 10);
  EXPECT_EQ(appended.NextRow, 12);
  EXPECT_EQ(Row(rows, 9).Cells[7], "kept");
  EXPECT_EQ(Row(rows, 10).Cells[6], "Red");
  EXPECT_EQ(Row(rows, 11).Cells[7], "x");

  // The first item fits into row 500. The second has no row, which is still a successful load, and
  // the vector must not grow.
  const OverlayLoadResult atEnd = ReadOverlayFile(file, rows, 500);
  EXPECT_EQ(atEnd.Status, OverlayLoadStatus::Loaded);
  EXPECT_EQ(atEnd.NextRow, 500);
  EXPECT_EQ(Row(rows, 500).Cells[6], "Red") << "the row past 500 is dropped";
  EXPECT_EQ(rows.size(), 500u);
}

TEST(OverlayFileTest, ALoadCutAtTheGridEndCountsWhatItLeftOutAndStaysInsideTheGrid) {
  struct Case {
    const char* what;
    std::string text;
    int startRow;
    OverlayLoadStatus status;
    int nextRow;
    int leftOut;
  };
  const std::string item = "1;1;2;3;4;Normal;Red;\r\n";
  const std::vector<Case> cases{
      {"fits", " 2 \r\n" + item + item, 499, OverlayLoadStatus::Loaded, 500, 0},
      {"two past the end", " 3 \r\n" + item + item + item, 500, OverlayLoadStatus::Loaded, 500, 2},
      {"a line missing after the last row", " 3 \r\n" + item, 500, OverlayLoadStatus::ReadError,
       500, 0},
  };
  // The second case places one of three items and counts 3 - 1 = 2 as left out. The third breaks
  // off at a missing line, which is an error and counts nothing. In all three, row 500 holds an
  // item.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OverlayRows rows = EmptyOverlayRows();
    const OverlayLoadResult result = ReadOverlayFile(c.text, rows, c.startRow);
    EXPECT_EQ(result.Status, c.status);
    EXPECT_EQ(result.NextRow, c.nextRow);
    EXPECT_EQ(result.ItemsLeftOut, c.leftOut);
    EXPECT_EQ(Row(rows, 500).Cells[6], "Red");
  }
  // A header line and three plates of three lines each. After row 499 only the first plate has
  // room, so two are left out.
  std::string plates = "x\r\n";
  for (int k = 0; k < 3; ++k) {
    plates += "SP\r\n\r\n1 2 3 4\r\n";
  }
  OverlayRows rows = EmptyOverlayRows();
  const OverlayLoadResult imported = ReadScattererPlates(plates, "b", 1, rows, 499);
  EXPECT_EQ(imported.NextRow, 500);
  EXPECT_EQ(imported.ItemsLeftOut, 2);
}

TEST(OverlayFileTest, ASaveRefusesACellThatWouldSplitOrBreakItsLine) {
  struct Case {
    std::array<std::string, 8> cells;
    const char* column;
  };
  const std::vector<Case> cases{
      {{"  L  ", "1;2", "2", "3", "4", "Normal", "Black", ""}, "X1"},
      {{"  L  ", "1", "2", "3", "4", "Normal", "Dk;Gray", ""}, "Color"},
      {{"  T  ", "1", "2", "3", "4", "Normal", "Black", "two\r\nlines"}, "Note"},
      {{"  T  ", "1", "2", "3", "4\n", "Normal", "Black", ""}, "Y2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    OverlayRows rows = EmptyOverlayRows();
    // The semicolons in this note must not be reported: the expected answer is row 3, which shows
    // that the search passed over row 2.
    Fill(rows, 2, {"  L  ", "1", "1", "1", "1", "Normal", "Black", "fine; with semicolons"});
    Fill(rows, 3, c.cells);
    const std::optional<UnwritableOverlayCell> bad = FirstOverlayCellThatCannotBeWritten(rows);
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->Row, 3);
    EXPECT_EQ(bad->Column, c.column);
    // With this X1 gone, row 2 is the last row to be saved, so row 3 is no longer looked at.
    Row(rows, 3).X1().clear(); // past the last row with an X1 nothing is written
    Row(rows, 3).Cells[4].clear();
    Row(rows, 3).Cells[6].clear();
    Row(rows, 3).Cells[7].clear();
    EXPECT_FALSE(FirstOverlayCellThatCannotBeWritten(rows));
  }
}

TEST(OverlayFileTest, ReadWriteReadGivesTheSameRowsInEitherLocale) {
  // Cells are taken trimmed, as the writer writes them; a count line with a comma field.
  const std::string file = " 3 ,x\r\n"
                           " 1 ; -1,5 ;2.5 ;;4; Thick ;Red; a note; more \r\n"
                           "9;;;;;;;\r\n"
                           "3;1;2;3;4;Normal;Black;T\r\n";
  for (const NumericLocale& locale : {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}) {
    const ScopedNumericLocale scoped(locale);
    OverlayRows first = EmptyOverlayRows();
    ASSERT_EQ(ReadOverlayFile(file, first, 1).Status, OverlayLoadStatus::Loaded);
    // Loading only trims: the comma stays even where the locale uses a point, because a cell is
    // turned into a number only when it is calculated with.
    EXPECT_EQ(Row(first, 1).X1(), "-1,5");
    EXPECT_EQ(Row(first, 1).Cells[7], "a note; more");
    ASSERT_FALSE(FirstOverlayCellThatCannotBeWritten(first));
    OverlayRows second = EmptyOverlayRows();
    ASSERT_EQ(ReadOverlayFile(WriteOverlayFile(first), second, 1).Status,
              OverlayLoadStatus::Loaded);
    for (int r = 1; r <= 3; ++r) {
      // All eight cells can be compared here, kind included, because both sides come from the
      // reader and have the same padding.
      EXPECT_EQ(Row(second, r).Cells, Row(first, r).Cells) << "row " << r;
    }
  }
}

TEST(OverlayFileTest, DamagedFilesLeaveTheGridAsItWasOrKeepTheRowsRead) {
  struct Case {
    const char* text;
    OverlayLoadStatus status;
    const char* row1X1;
  };
  // The X1 left in row 1 shows how far the load came: "old" when the count line was refused, "7"
  // when the first item was stored before a line was missing, and "8" for a good file with bare LF
  // line ends and none at the end.
  const std::vector<Case> cases{
      {"", OverlayLoadStatus::Corrupted, "old"},
      {" ,3\r\n1;1;1;1;1;Normal;Black;\r\n", OverlayLoadStatus::Corrupted, "old"},
      {" 0 \r\n", OverlayLoadStatus::NoData, "old"},
      {" three \r\n", OverlayLoadStatus::ReadError, "old"},
      {" 3 \r\n1;7;1;1;1;Normal;Black;\r\n", OverlayLoadStatus::ReadError, "7"},
      {" 1,x \n1;8;1;1;1;Normal;Black;", OverlayLoadStatus::Loaded, "8"},
  };
  for (const Case& c : cases) {
    OverlayRows rows = EmptyOverlayRows();
    // Marks the row so that a load that touches it before failing is noticed.
    Row(rows, 1).X1() = "old";
    EXPECT_EQ(ReadOverlayFile(c.text, rows, 1).Status, c.status) << c.text;
    EXPECT_EQ(Row(rows, 1).X1(), c.row1X1) << c.text;
  }
}

TEST(ScattererPlatesTest, PlatesBecomeNumberedBlackLinesInPlotUnits) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  // Covers a marker in lower case, values between runs of blanks, surplus numbers after the
  // fourth, a line between plates, and a last plate without its values line. That last plate ends
  // the import with status Loaded rather than an error.
  const std::string file = "ILS CARD, 2\r\n"
                           "sp plate one\r\n"
                           "skipped 1 2 3\r\n"
                           "  100   -32.8084   200  0   9 9\r\n"
                           "other line\r\n"
                           "SP plate two\r\n"
                           "skipped\r\n"
                           "-50 50 -50 60\r\n"
                           "SP plate without values\r\n"
                           "skipped\r\n";
  OverlayRows rows = EmptyOverlayRows();
  // Two complete plates after row 0 fill rows 1 and 2, so NextRow is 3. With a divisor of 1 the
  // feet are only rounded, -32.8084 to -32.81.
  const OverlayLoadResult feet = ReadScattererPlates(file, "base", 1, rows, 0);
  EXPECT_EQ(feet.Status, OverlayLoadStatus::Loaded);
  EXPECT_EQ(feet.NextRow, 3);
  EXPECT_EQ(Row(rows, 1).Cells, (std::array<std::string, 8>{"  L", "100.00", "-32.81", "200.00",
                                                            "0.00", "Normal", "Black", "base_1"}));
  EXPECT_EQ(Row(rows, 2).Cells[1], "-50.00");
  EXPECT_EQ(Row(rows, 2).Cells[7], "base_2");
  EXPECT_TRUE(Row(rows, 3).Kind().empty());

  OverlayRows metres = EmptyOverlayRows();
  // Starts after row 4, so the plates take rows 5 and 6. Dividing by feet per metre turns 100 into
  // 30.48 and -32.8084 into -10.00.
  const OverlayLoadResult appended =
      ReadScattererPlates(file, "base", 3.280839895013123, metres, 4);
  EXPECT_EQ(appended.NextRow, 7);
  EXPECT_EQ(Row(metres, 5).Cells[2], "-10.00");
  EXPECT_EQ(Row(metres, 5).Cells[1], "30.48");

  OverlayRows untouched = EmptyOverlayRows();
  // The first comma field of the header is empty, so the file is refused although a good plate
  // follows and no row is written.
  EXPECT_EQ(ReadScattererPlates(",x\r\nSP\r\n\r\n1 2 3 4\r\n", "b", 1, untouched, 0).Status,
            OverlayLoadStatus::Corrupted);
  EXPECT_TRUE(Row(untouched, 1).Kind().empty());
  // A word among the four values is an error, unlike a values line that is missing altogether.
  EXPECT_EQ(ReadScattererPlates("x\r\nSP\r\n\r\n1 2 three 4\r\n", "b", 1, untouched, 0).Status,
            OverlayLoadStatus::ReadError);
}

TEST(OverlayRunwayTest, EdgesClippedToTheWindowAndTheFillPointOnTheLowSide) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  struct Case {
    OverlayWindow window;
    bool fill;
    int next;
    std::vector<std::array<std::string, 5>> rows; // kind, X1, Y1, X2, Y2
  };
  // Window values are left, right, bottom, top. Rows start at 3, so four edges give a next row of
  // 7 and a fill point makes it 8.
  const std::vector<Case> cases{
      {{-12000, 2000, -1000, 1000},
       true,
       8,
       {{"  L  ", "-10000.00", "75.00", "0.00", "75.00"},
        {"  L  ", "0.00", "75.00", "0.00", "-75.00"},
        {"  L  ", "0.00", "-75.00", "-10000.00", "-75.00"},
        {"  L  ", "-10000.00", "-75.00", "-10000.00", "75.00"},
        {"  F  ", "-5000.00", "-60.00", "-5000.00", "-60.00"}}},
      // The far end lies left of the window: the long edges are cut at its left side and the
      // end edge is pressed onto that side.
      {{-6000, 2000, -1000, 1000},
       false,
       7,
       {{"  L  ", "-6000.00", "75.00", "0.00", "75.00"},
        {"  L  ", "0.00", "75.00", "0.00", "-75.00"},
        {"  L  ", "0.00", "-75.00", "-6000.00", "-75.00"}}},
      // Zoomed onto the threshold above the centreline: the bottom edge lies on the window's
      // bottom (level, not slanting), the far end on its left side, and the fill point moves
      // into the part of the runway in view.
      {{-3000, 1000, 0, 200},
       true,
       8,
       {{"  L  ", "-3000.00", "75.00", "0.00", "75.00"},
        {"  L  ", "0.00", "75.00", "0.00", "0.00"},
        {"  L  ", "0.00", "0.00", "-3000.00", "0.00"},
        {"  L  ", "-3000.00", "0.00", "-3000.00", "75.00"},
        {"  F  ", "-1500.00", "60.00", "-1500.00", "60.00"}}},
      // No part of the runway in view: no fill point.
      {{1000, 3000, 0, 200}, true, 7, {}},
  };
  for (const Case& c : cases) {
    OverlayRows rows = EmptyOverlayRows();
    const int next = AddRunwayRows(rows, 3, 10000, 150, c.window, c.fill);
    EXPECT_EQ(next, c.next);
    // Compares only the rows listed in the case. The last case lists none, yet its next row of 7
    // shows that four edges are still written when no part of the runway is in view.
    for (std::size_t k = 0; k < c.rows.size(); ++k) {
      const OverlayGridRow& row = Row(rows, 3 + static_cast<int>(k));
      for (std::size_t cell = 0; cell < 5; ++cell) {
        EXPECT_EQ(row.Cells[cell], c.rows[k][cell]) << "row " << k << " cell " << cell;
      }
      EXPECT_EQ(row.Cells[6], "Dk Gray");
    }
  }
  OverlayRows above = EmptyOverlayRows();
  const int afterFill = AddRunwayRows(above, 1, 10000, 150, {-12000, 2000, 0, 1000}, true);
  // The next row is 6, so the fill point is in row 5. The window's bottom at 0 selects the upper
  // side: 0.4 * 150 = 60.
  EXPECT_EQ(Row(above, afterFill - 1).Cells,
            (std::array<std::string, 8>{"  F  ", "-5000.00", "60.00", "-5000.00", "60.00", "Normal",
                                        "Dk Gray", ""}))
      << "a window above the centreline seeds the fill above it";

  OverlayRows rows = EmptyOverlayRows();
  // Only rows 498 to 500 take an edge. Row 500 therefore holds the third, the bottom side running
  // back to the far end, whose X2 is -10000.
  EXPECT_EQ(AddRunwayRows(rows, 498, 10000, 150, {-12000, 2000, -1000, 1000}, true), 500);
  EXPECT_EQ(Row(rows, 500).Cells[3], "-10000.00") << "edges past row 500 are dropped";
}

TEST(OverlayRowsTest, FlipTwiceRestoresAndTranslateMovesUntilABadCoordinate) {
  const ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  OverlayRows rows = EmptyOverlayRows();
  AddRunwayRows(rows, 1, 10000, 150, {-12000, 2000, -1000, 1000}, true);
  Fill(rows, 6, {"  T  ", "-20,5", "1.5", "", "", "Normal", "Black", "no end point"});
  // A copy taken before the first flip, for comparison after the second.
  const OverlayRows start = rows;

  FlipOverlayRows(rows, 10000);
  // The top edge starts at (-10000, 75). Mirrored with length 10000 it starts at (0, -75), and
  // zero must appear without a minus sign.
  EXPECT_EQ(Row(rows, 1).Cells[1], "0,00");
  EXPECT_EQ(Row(rows, 1).Cells[2], "-75,00");
  EXPECT_EQ(Row(rows, 6).X1(), "-20,5") << "a row with an empty coordinate stays";
  FlipOverlayRows(rows, 10000);
  EXPECT_EQ(rows[0].Cells, start[0].Cells);
  EXPECT_EQ(rows[4].Cells, start[4].Cells);

  // Row 6 has no end point, so the move stops there and returns 6. Rows 1 to 5 have already moved
  // by then: -10000 + 10 = -9990, 75 - 5 = 70, -60 - 5 = -65. Row 6 keeps its text as typed.
  EXPECT_EQ(TranslateOverlayRows(rows, 10, -5), 6);
  EXPECT_EQ(Row(rows, 1).Cells[1], "-9990,00");
  EXPECT_EQ(Row(rows, 1).Cells[2], "70,00");
  EXPECT_EQ(Row(rows, 5).Cells[4], "-65,00");
  EXPECT_EQ(Row(rows, 6).X1(), "-20,5");
}

TEST(OverlayRowsTest, SpaceCyclesKindsStylesAndColours) {
  // Each entry is column, cell and next value. Matching ignores blanks and case, so " a" counts as
  // the aircraft kind. The last word leads back to the first, text outside the list such as "CF"
  // or "wavy" starts at the first, and a coordinate column returns the cell unchanged.
  const std::vector<std::tuple<int, std::string, std::string>> cases{
      {1, "  L  ", "  F  "},
      {1, " a", "  C  "},
      {1, "C", "     "},
      {1, "     ", "  L  "},
      {1, "CF", "  L  "},
      {6, "Normal", "Thick"},
      {6, " dotted ", "Crt Area"},
      {6, "Crt Area", "Normal"},
      {6, "wavy", "Normal"},
      {7, "Black", "Blue"},
      {7, "Dk Gray", "Crit Yel"},
      {7, "crit yel", "Black"},
      {7, "", "Black"},
      {3, "12.00", "12.00"},
  };
  for (const auto& [column, cell, next] : cases) {
    EXPECT_EQ(NextOverlayCellValue(column, cell), next) << column << " '" << cell << "'";
  }
}

TEST(OverlayRowsTest, EditorCommitEvaluatesConvertsAndLeavesNotesAsText) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  struct Case {
    std::string typed;
    int column;
    int units;
    std::string stored;
    std::string shown;
  };
  // An empty last field means that shown must stay untouched, as only an evaluated sum sets it.
  // "-12" is a number and no difference, "100f" becomes 30.48 under unit setting 1, and the note
  // keeps its hyphen and comma.
  const std::vector<Case> cases{
      {"10+5", 2, 0, "15.000", "15.000"},
      {"-12", 3, 0, "-12", ""},
      {"100f", 4, 1, "30.48", ""},
      {"1,5", 5, 0, "1.5", ""},
      {" rwy 09-27, east ", 8, 1, "RWY 09-27, EAST", ""},
      {"  ", 2, 0, "", ""},
  };
  for (const Case& c : cases) {
    std::string shown;
    EXPECT_EQ(CommitOverlayEditorText(c.typed, c.column, c.units, &shown), c.stored) << c.typed;
    EXPECT_EQ(shown, c.shown) << c.typed;
  }
}

TEST(OverlayRowsTest, InsertAndDeleteMoveTheBlockOfUsedRows) {
  OverlayRows rows = EmptyOverlayRows();
  for (int r = 1; r <= 3; ++r) {
    Fill(rows, r, {"  L  ", std::to_string(r), "", "", "", "Normal", "Black", ""});
  }
  // Row 4 stays empty between the blocks: it is the gap that the insertion at row 2 fills, so this
  // row must not move.
  Fill(rows, 5, {"  F  ", "5", "", "", "", "Normal", "Black", ""});

  InsertOverlayRow(rows, 2);
  EXPECT_EQ(Row(rows, 1).X1(), "1");
  EXPECT_TRUE(Row(rows, 2).Kind().empty());
  EXPECT_EQ(Row(rows, 3).X1(), "2");
  EXPECT_EQ(Row(rows, 4).X1(), "3");
  EXPECT_EQ(Row(rows, 5).X1(), "5") << "the block ends at the first empty kind";

  // After the insertion rows 3 to 5 form one block, so deleting row 3 moves rows 4 and 5 up and
  // clears row 5. Row 2 above stays empty.
  DeleteOverlayRow(rows, 3);
  EXPECT_EQ(Row(rows, 3).X1(), "3");
  EXPECT_EQ(Row(rows, 4).X1(), "5") << "the used rows below move up";
  EXPECT_TRUE(Row(rows, 5).Kind().empty());

  OverlayRows full = EmptyOverlayRows();
  for (int r = 1; r <= kOverlayRowCount; ++r) {
    Fill(full, r, {"  L  ", std::to_string(r), "", "", "", "", "", ""});
  }
  // No gap is left to take up the shift, so row 499 overwrites row 500 and row 499 is cleared.
  InsertOverlayRow(full, 499);
  EXPECT_EQ(Row(full, 500).X1(), "499") << "row 500 is dropped, nothing written past it";
  // Row 499 is now empty but row 500 is used, so the delete pulls row 500 up, reaching the grid's
  // end without looking past it.
  DeleteOverlayRow(full, 499);
  EXPECT_EQ(Row(full, 499).X1(), "499");
  EXPECT_TRUE(Row(full, 500).Kind().empty());
}

TEST(OverlayRowsTest, PasteFillsCellsAndChainsPointsInContinuousMode) {
  const std::string points = "1\t2\r\n3\t4\r\n5\t6\r\n";
  OverlayRows plain = EmptyOverlayRows();
  // Old text that the paste must replace, not append to.
  Row(plain, 2).X1() = "old";
  PasteOverlayText(plain, points, 2, 2, false);
  EXPECT_EQ(Row(plain, 2).X1(), "1");
  EXPECT_EQ(Row(plain, 4).Cells[2], "6");
  EXPECT_TRUE(Row(plain, 2).Kind().empty());

  // The same points with and without the final line end: a table copy ends with CR LF, and that
  // must not add an empty point to the chain.
  for (const std::string& text : {points, points.substr(0, points.size() - 2)}) {
    OverlayRows chain = EmptyOverlayRows();
    PasteOverlayText(chain, text, 2, 2, true);
    // Row 2 runs from the first point to the second and row 3 from the second to the third, so
    // three points make two lines, and both rows get the line kind.
    EXPECT_EQ(Row(chain, 2).Cells,
              (std::array<std::string, 8>{"  L  ", "1", "2", "3", "4", "Normal", "Black", ""}));
    EXPECT_EQ(Row(chain, 3).Cells,
              (std::array<std::string, 8>{"  L  ", "3", "4", "5", "6", "Normal", "Black", ""}));
    EXPECT_TRUE(Row(chain, 4).X1().empty()) << "the last point only ends the chain";
    EXPECT_TRUE(Row(chain, 4).Kind().empty());
  }

  OverlayRows edge = EmptyOverlayRows();
  // Starting at row 499, column 7, "c" would fall into column 9 and "e" into row 501. Both are
  // dropped while "d" still reaches row 500.
  PasteOverlayText(edge, "a\tb\tc\r\nd\r\ne", 499, 7, false);
  EXPECT_EQ(Row(edge, 499).Cells[6], "a");
  EXPECT_EQ(Row(edge, 499).Cells[7], "b");
  EXPECT_EQ(Row(edge, 500).Cells[6], "d");
  EXPECT_EQ(edge.size(), 500u);
}

} // namespace
} // namespace tessaly

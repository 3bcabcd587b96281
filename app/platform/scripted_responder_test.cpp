/*
 * Drives real windows and dialogs through a ScriptedResponder and checks both their results and
 * the record it keeps, then tests the helpers beside them: file filters, Windows-1252 text and the
 * grid. A responder must exist before the window or dialog is shown, as it answers only while it
 * lives. Tests that create widgets call EnsureApplication first, since Qt needs an application
 * object for them.
 */
#include "platform/scripted_responder.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/colour_font_dialogs.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"

#include "platform/test_application.h"

namespace platform {
namespace {

using platform::testing::EnsureApplication;

// A small question window: a label, a box and an OK button that closes it.
class AskName : public QDialog {
public:
  AskName() {
    setObjectName("frmAskName");
    // The scripts below are matched against this code: "23" fits and "7" does not.
    setProperty("layoutCode", "23");
    auto* label = new QLabel("Name:", this);
    label->setObjectName("lblPrompt");
    box = new QLineEdit(this);
    box->setObjectName("txtName");
    box->move(0, 20);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->move(0, 50);
    connect(ok, &QPushButton::clicked, this, [this] {
      // Copied only when OK is clicked, so an empty answer shows that the window was closed some
      // other way.
      answer = box->text().toStdString();
      accept();
    });
  }
  QLineEdit* box;
  std::string answer;
};

TEST(ScriptedResponder, TypesIntoTheWindowPressesItsButtonAndRecordsIt) {
  EnsureApplication();
  ScriptedResponder responder;
  responder.Then({"frmAskName", "23", {{"txtName", "KJFK"}}, "cmdOK"});
  AskName window;
  ShowModal(window);
  EXPECT_EQ(window.answer, "KJFK");
  EXPECT_FALSE(window.isVisible());
  ASSERT_EQ(responder.Shown().size(), 1u);
  EXPECT_EQ(responder.Shown()[0].layout, "23");
  EXPECT_EQ(responder.Shown()[0].texts.at("lblPrompt"), "Name:");
  EXPECT_EQ(responder.Shown()[0].pressed, std::vector<std::string>{"cmdOK"});
  EXPECT_TRUE(responder.Problems().empty());
}

TEST(ScriptedResponder, AWindowWithoutAFittingAnswerIsClosedAndReported) {
  EnsureApplication();
  ScriptedResponder responder;
  // The name fits but the layout does not, so the button is not pressed, the window is closed and
  // the answer is still pending at the end.
  responder.Then({"frmAskName", "7", {}, "cmdOK"});
  AskName window;
  ShowModal(window);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.answer, "");
  ASSERT_EQ(responder.Problems().size(), 1u);
  EXPECT_EQ(responder.Pending(), 1u);
}

TEST(ScriptedResponder, AnswersFileDialogsAndMessageBoxes) {
  EnsureApplication();
  ScriptedResponder responder;
  // The answers are used up in this order: the first file request gets the path, the second is
  // cancelled and the message box takes the third.
  responder.Then({"FileDialog", "", {{"FileName", "/data/a.dat"}}, "Open"})
      .Then({"FileDialog", "", {}, "Cancel"})
      .Then({"MsgBox", "", {}, "OK"});
  FileDialogRequest request;
  request.title = "Open Scenario";
  EXPECT_EQ(AskFileName(nullptr, request), std::optional<std::string>("/data/a.dat"));
  EXPECT_EQ(AskFileName(nullptr, request), std::nullopt);
  ShowMessageBox("Scatterer Limit of 200 Reached!", "");
  ASSERT_EQ(responder.Shown().size(), 3u);
  EXPECT_EQ(responder.Shown()[2].caption, kProgramTitle);
  // Qt itself gives the text label of a message box this object name.
  EXPECT_EQ(responder.Shown()[2].texts.at("qt_msgbox_label"), "Scatterer Limit of 200 Reached!");
  EXPECT_TRUE(responder.Problems().empty());
}

TEST(FileDialogFilter, TranslatesPairsOfDescriptionAndPatterns) {
  EXPECT_EQ(QtFileFilter("LFCU Executable|lfcu.exe"), "LFCU Executable (lfcu.exe)");
  // As a wildcard, *.* asks for a dot in the name; the plain * also takes files without an
  // extension.
  EXPECT_EQ(QtFileFilter("*.*|*.*"), "*.* (*)");
  // Four parts make two pairs: the semicolon within a pair becomes a blank, and the pairs are
  // joined by two semicolons.
  EXPECT_EQ(QtFileFilter("Text|*.txt;*.prn|All|*.*"), "Text (*.txt *.prn);;All (*)");
}

TEST(Windows1252, RoundTripsTheHighCharacters) {
  // The bytes 0x80, 0x93 and 0x94 are where Windows-1252 departs from Latin-1, so a Latin-1
  // conversion would fail here; 0xB0 is the degree sign in both.
  const std::string bytes = "12\xB0 \x80 \x93quoted\x94";
  const QString text = FromWindows1252(bytes);
  EXPECT_EQ(text, QString::fromUtf8("12\u00B0 \u20AC \u201Cquoted\u201D"));
  EXPECT_EQ(ToWindows1252(text), bytes);
  // A character outside the code page becomes a question mark, so this direction can lose text.
  EXPECT_EQ(ToWindows1252(QString::fromUtf8("\u4E00")), "?");
}

TEST(FlexGrid, TracksTheCurrentCellAndTheSelectionCorner) {
  EnsureApplication();
  FlexGrid grid;
  grid.SetRows(4);
  grid.SetCols(4);
  grid.SetTextMatrix(0, 1, "Name");
  grid.SetTextMatrix(2, 3, "12.5");
  EXPECT_EQ(grid.TextMatrix(2, 3), "12.5");
  EXPECT_EQ(grid.TextMatrix(1, 1), "");
  // The grid has rows and columns 0 to 3; reading outside them gives empty text, just like a cell
  // that was never set.
  EXPECT_EQ(grid.TextMatrix(9, 9), "");
  // Setting the current cell also moves the selection corner onto it, while SetSelectionCorner
  // below leaves the current cell at 3, 3.
  grid.SetCurrentCell(3, 3);
  EXPECT_EQ(grid.RowSel(), 3);
  grid.SetSelectionCorner(1, 2);
  EXPECT_EQ(grid.Row(), 3);
  EXPECT_EQ(grid.Col(), 3);
  EXPECT_EQ(grid.RowSel(), 1);
  EXPECT_EQ(grid.ColSel(), 2);
  EXPECT_FALSE(grid.item(0, 1)->flags() & Qt::ItemIsEditable); // the header row is fixed
}

TEST(FlexGrid, TheHeaderRowStaysInViewWhileTheRowsScroll) {
  EnsureApplication();
  FlexGrid grid;
  grid.SetRows(101);
  grid.SetCols(3);
  grid.SetTextMatrix(0, 1, "X1");
  grid.resize(300, 120);
  grid.show();
  QApplication::processEvents();
  // Row 0 is the fixed header, so the first row that can scroll is 1.
  EXPECT_EQ(grid.TopRow(), 1);
  grid.SetTopRow(60);
  QApplication::processEvents();
  EXPECT_EQ(grid.TopRow(), 60);
  EXPECT_TRUE(grid.horizontalHeader()->isVisible());
  EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), "X1");
  // Changed after the grid was shown, to check that the header is kept up to date and not filled
  // just once.
  grid.SetTextMatrix(0, 1, "Y1");
  EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), "Y1") << "the header follows row 0";
  EXPECT_EQ(grid.TextMatrix(0, 1), "Y1");
  // A grid without a fixed row shows row 0 among the others.
  grid.SetFixedRows(0);
  EXPECT_FALSE(grid.isRowHidden(0));
  EXPECT_FALSE(grid.horizontalHeader()->isVisible());
}

// A title padded to give its column a width still shows from its first letter when the
// column is narrower than the padding.
TEST(FlexGrid, APaddedTitleInANarrowColumnShowsFromItsFirstLetter) {
  EnsureApplication();
  // Draws a grid with the given titles and returns the picture of column 1's header, so that two
  // formats can be compared pixel by pixel.
  const auto header_of = [](const std::string& format, bool padded) {
    FlexGrid grid;
    grid.SetRows(3);
    grid.SetFixedRows(1);
    grid.ApplyFormatString(format);
    grid.setColumnWidth(1, 90);
    grid.resize(300, 120);
    grid.show();
    QApplication::processEvents();
    // Confirms that the padded title really is wider than the 90 pixel column; otherwise equal
    // pictures would prove nothing.
    if (padded) {
      EXPECT_GT(
          grid.fontMetrics().horizontalAdvance(QString::fromStdString(grid.TextMatrix(0, 1))), 90);
    }
    QHeaderView* header = grid.horizontalHeader();
    const QImage shown = header->grab().toImage();
    // Takes pixels 1 to 88 of the 90 pixel section, leaving out one at each edge.
    return shown.copy(header->sectionViewportPosition(1) + 1, 0, 88, shown.height());
  };
  // The two formats differ only in the blanks after the title, so the pictures must be the same.
  const QImage padded = header_of("#  |<Scatterer                     |<X ", true);
  const QImage plain = header_of("#  |<Scatterer|<X ", false);
  EXPECT_EQ(padded, plain);
}

TEST(ColourAndFontDialogs, AnswerFromTheScriptOrCancel) {
  EnsureApplication();
  struct Case {
    const char* name;
    ScriptedAnswer answer;
    std::optional<std::uint32_t> colour;
  };
  // Without a "Color" input the initial 0x123456 comes back. "Cancel" wins over a colour that is
  // given, and an answer for the font dialog does not fit, so the colour request ends as if
  // cancelled.
  const Case cases[] = {
      {"hex", {"ColorDialog", "", {{"Color", "&H80FF80"}}, "OK"}, 0x80FF80u},
      {"decimal", {"ColorDialog", "", {{"Color", "255"}}, "OK"}, 0xFFu},
      {"no colour given keeps the initial", {"ColorDialog", "", {}, "OK"}, 0x123456u},
      {"cancel", {"ColorDialog", "", {{"Color", "&HFF"}}, "Cancel"}, std::nullopt},
      {"another window's answer", {"FontDialog", "", {}, "OK"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new responder for each case keeps the unused answer of the last one from reaching the next
    // test step.
    ScriptedResponder responder;
    responder.Then(c.answer);
    EXPECT_EQ(AskColour(nullptr, 0x123456u), c.colour);
    ASSERT_EQ(responder.Shown().size(), 1u);
    EXPECT_EQ(responder.Shown()[0].window, "ColorDialog");
  }

  ScriptedResponder responder;
  responder.Then({"FontDialog", "", {{"FontName", "Courier New"}}, "OK"})
      .Then({"FontDialog", "", {}, "Cancel"});
  EXPECT_EQ(AskFont(nullptr, "Arial"), std::optional<std::string>("Courier New"));
  EXPECT_EQ(AskFont(nullptr, "Arial"), std::nullopt);
  EXPECT_TRUE(responder.Problems().empty());
}

} // namespace
} // namespace platform

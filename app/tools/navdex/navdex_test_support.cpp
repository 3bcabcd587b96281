/*
 * Lets the lookup's windows run in a test without a real service or a person. A test writes its
 * files into a temporary folder, maps path prefixes to fixture pages on the local server, and
 * scripts what happens in each window. The server collects a request until its headers are
 * complete, notes the path and replies; AnswerModal drives the lookup or the chooser and always
 * leaves it closed.
 */
#include "tools/navdex/navdex_test_support.h"

#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include "platform/flex_grid.h"
#include "tools/navdex/frmChooseNavaid.h"
#include "tools/navdex/frmNavdexData.h"

namespace tessaly::testing {
namespace {

namespace fs = std::filesystem;

// The events go to the viewport, which is where an item view takes its mouse input. The release
// reports no button as still held. Pending events are run at the end, so a window that closes on
// the click is already hidden when the caller looks.
void ClickCell(platform::FlexGrid& grid, int row, int col) {
  // By the model index: an empty cell of the grid has no item.
  const QPoint at = grid.visualRect(grid.model()->index(row, col)).center();
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, QPointF(at), grid.viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &event);
  }
  QApplication::processEvents();
}

} // namespace

// A missing file gives an empty string without any failure.
std::string Fixture(const std::string& name) {
  std::ifstream in("testdata/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

NavdexProgramFolder::NavdexProgramFolder()
    : path_(fs::temp_directory_path() /
            // The process in the name keeps two test runs at once out of each other's folder.
            (std::string("navdex_window_") + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
  // Clears what an interrupted run with the same process number may have left behind.
  fs::remove_all(path_);
  fs::create_directories(path_);
}

NavdexProgramFolder::~NavdexProgramFolder() { fs::remove_all(path_); }

// The stream is a temporary, so the file is closed and complete when this returns.
void NavdexProgramFolder::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

FixtureServer::FixtureServer() {
  // Port 0 lets the system pick a free port; Host() reports the one chosen.
  listen(QHostAddress::LocalHost, 0);
  connect(this, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = nextPendingConnection())
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(*socket); });
  });
}

std::string FixtureServer::Host() const {
  return "http://127.0.0.1:" + std::to_string(serverPort());
}

void FixtureServer::Answer(QTcpSocket& socket) {
  // A request may arrive in several pieces, so they are gathered per socket until the blank line
  // that ends the headers.
  request_[&socket] += socket.readAll().toStdString();
  const std::string& request = request_[&socket];
  if (request.find("\r\n\r\n") == std::string::npos)
    return;
  // "GET /airspace/fix/KELDA HTTP/1.1" gives the text between its first two blanks,
  // /airspace/fix/KELDA.
  const std::size_t start = request.find(' ') + 1;
  const std::string path = request.substr(start, request.find(' ', start) - start);
  // Noted before the silent check, so a test can see what was asked of a server that never
  // answers.
  requested.push_back(path);
  if (silent)
    return;
  std::string body;
  // No break: a longer prefix sorts after a shorter one it begins with, so the more specific page
  // wins. A path without a match gets an empty body.
  for (const auto& [prefix, page] : pages)
    if (path.starts_with(prefix))
      body = Fixture(page);
  const std::string reply = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                            std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  socket.write(reply.data(), static_cast<qint64>(reply.size()));
  // Closes only after the pending bytes have been written.
  socket.disconnectFromHost();
}

void LookupUser::AnswerModal(QWidget& window) {
  if (auto* lookup = qobject_cast<frmNavdexData*>(&window)) {
    window.show();
    QApplication::processEvents();
    at_lookup(*lookup);
    // The test's own steps may already have closed the window.
    if (window.isVisible())
      window.close();
    return;
  }
  if (auto* chooser = qobject_cast<frmChooseNavaid*>(&window)) {
    window.show();
    QApplication::processEvents();
    count_lines.push_back(chooser->lblNumNavaids->text().toStdString());
    // A click can close the chooser; the remaining clicks are then skipped.
    for (int row : chooser_clicks)
      if (window.isVisible())
        ClickCell(*chooser->grdDoc, row, 1);
    chooser_left_open = window.isVisible();
    if (window.isVisible())
      window.close();
    return;
  }
  ScriptedResponder::AnswerModal(window);
}

} // namespace tessaly::testing

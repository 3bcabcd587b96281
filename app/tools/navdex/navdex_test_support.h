// Test support of the facility lookup's window tests: a program folder, a web server on
// 127.0.0.1 serving our fixture pages, and a user who works the lookup and its chooser.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QTcpServer>

#include "platform/scripted_responder.h"

class QTcpSocket;

namespace tessaly {
class frmNavdexData;
}

namespace tessaly::testing {

// A fixture page of testdata/.
std::string Fixture(const std::string& name);

// A fresh program folder of one test, named after it.
class NavdexProgramFolder {
public:
  NavdexProgramFolder();
  ~NavdexProgramFolder();
  const std::filesystem::path& Path() const { return path_; }
  void Write(const std::string& name, const std::string& bytes) const;

private:
  std::filesystem::path path_;
};

// A web server on 127.0.0.1 that answers each request path with one of our fixture pages,
// or, when told to, never answers at all.
class FixtureServer : public QTcpServer {
public:
  FixtureServer();
  std::string Host() const;

  // Fixture pages by the start of the request path.
  std::map<std::string, std::string> pages;
  bool silent = false;
  std::vector<std::string> requested;

private:
  void Answer(QTcpSocket& socket);
  std::map<QTcpSocket*, std::string> request_;
};

// The user at the lookup window: what `at_lookup` does while the window is shown; in the
// chooser, clicks on the rows of `chooser_clicks` in turn. Other windows follow the script.
class LookupUser : public platform::ScriptedResponder {
public:
  std::function<void(frmNavdexData&)> at_lookup;
  std::vector<int> chooser_clicks;
  std::vector<std::string> count_lines;
  bool chooser_left_open = false;

  void AnswerModal(QWidget& window) override;
};

} // namespace tessaly::testing

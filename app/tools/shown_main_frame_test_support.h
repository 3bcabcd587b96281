// Test support: the main window's frame as a window on the screen. The test's main window
// stays hidden (shown, it would start the whole program), so a plain shown window stands in
// for it as the owner of the tools and as the window the user clicks; the rest is the real
// frame's.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>

#include "services/main_frame.h"

namespace tessaly::testing {

class ShownFrame : public MainFrame {
public:
  explicit ShownFrame(MainFrame& real) : real_(real) { shown_.show(); }
  QWidget& Window() override { return shown_; }
  const std::filesystem::path& ProgramFolder() const override { return real_.ProgramFolder(); }
  void WriteOtherINI() override {}
  void EnableCommand(MenuCommand, bool) override {}
  bool CommandEnabled(MenuCommand) const override { return true; }
  void ConnectCommand(MenuCommand, std::function<void()>) override {}
  void ShowRecentScenarios(const std::vector<std::string>&) override {}
  void ShowScenarioPath(const std::string&) override {}
  QString ScenarioPathShown() const override { return {}; }

private:
  MainFrame& real_;
  QWidget shown_;
};

} // namespace tessaly::testing

// Stand-ins for the interfaces that the main window and the scenario layer call, given as
// functions by the test that installs them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "plots/approach_plot_commands.h"
#include "scenario/files/scenario_files.h"
#include "scenario/files/scenario_writer.h"
#include "scenario/run/run_commands.h"
#include "scenario/validation/self_validation.h"
#include "services/interface_slot_test_support.h"

namespace tessaly::testing {

// Stand-ins that a test gives as functions, for the interfaces the scenario layer calls.
class ScenarioFilesStandIn final : public ScenarioFiles {
public:
  std::function<void(QWidget&, ScenarioStep, const std::string&)> run = [](QWidget&, ScenarioStep,
                                                                           const std::string&) {};
  std::function<bool(QWidget&)> query_unload = [](QWidget&) { return true; };

  void Run(QWidget& main, ScenarioStep step, const std::string& path) override {
    run(main, step, path);
  }
  bool QueryUnload(QWidget& main) override { return query_unload(main); }
};

class ScenarioWriterStandIn final : public ScenarioWriter {
public:
  using Function = std::function<bool(QWidget&, const std::filesystem::path&, uint8_t,
                                      const std::vector<uint8_t>&)>;
  explicit ScenarioWriterStandIn(Function write) : write_(std::move(write)) {}

  bool Write(QWidget& main, const std::filesystem::path& path, uint8_t array_code,
             const std::vector<uint8_t>& use) override {
    return write_(main, path, array_code, use);
  }

private:
  Function write_;
};

class ApproachPlotStandIn final : public ApproachPlotCommands {
public:
  explicit ApproachPlotStandIn(std::function<void(QWidget&, PlotStep)> run)
      : run_(std::move(run)) {}
  void Run(QWidget& main, PlotStep step) override { run_(main, step); }

private:
  std::function<void(QWidget&, PlotStep)> run_;
};

class RunCommandsStandIn final : public RunCommands {
public:
  explicit RunCommandsStandIn(std::function<void(QWidget&, RunCommand)> run)
      : run_(std::move(run)) {}
  void Run(QWidget& main, RunCommand command) override { run_(main, command); }

private:
  std::function<void(QWidget&, RunCommand)> run_;
};

class SelfValidationStandIn final : public SelfValidation {
public:
  explicit SelfValidationStandIn(std::function<void()> show) : show_(std::move(show)) {}
  void Show() override { show_(); }

private:
  std::function<void()> show_;
};

// The main window's start-up re-opens the last scenario and scales the approach plot, and
// its close asks the scenario files whether to save. A test of another part of the window
// puts quiet stand-ins there for its life: nothing is opened or plotted, the window closes.
class QuietStartUpNeighbours {
private:
  ScenarioFilesStandIn files_;
  ApproachPlotStandIn plot_{[](QWidget&, PlotStep) {}};
  SlotInstall<ScenarioFiles> files_slot_{TheScenarioFiles, &files_};
  SlotInstall<ApproachPlotCommands> plot_slot_{TheApproachPlot, &plot_};
};

} // namespace tessaly::testing

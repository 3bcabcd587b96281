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
  std::function<void(frmMain&, ScenarioStep, const std::string&)> run = [](frmMain&, ScenarioStep,
                                                                           const std::string&) {};
  std::function<bool(frmMain&)> query_unload = [](frmMain&) { return true; };

  void Run(frmMain& main, ScenarioStep step, const std::string& path) override {
    run(main, step, path);
  }
  bool QueryUnload(frmMain& main) override { return query_unload(main); }
};

class ScenarioWriterStandIn final : public ScenarioWriter {
public:
  using Function = std::function<bool(frmMain&, const std::filesystem::path&, uint8_t,
                                      const std::vector<uint8_t>&)>;
  explicit ScenarioWriterStandIn(Function write) : write_(std::move(write)) {}

  bool Write(frmMain& main, const std::filesystem::path& path, uint8_t array_code,
             const std::vector<uint8_t>& use) override {
    return write_(main, path, array_code, use);
  }

private:
  Function write_;
};

class ApproachPlotStandIn final : public ApproachPlotCommands {
public:
  explicit ApproachPlotStandIn(std::function<void(frmMain&, PlotStep)> run)
      : run_(std::move(run)) {}
  void Run(frmMain& main, PlotStep step) override { run_(main, step); }

private:
  std::function<void(frmMain&, PlotStep)> run_;
};

class RunCommandsStandIn final : public RunCommands {
public:
  explicit RunCommandsStandIn(std::function<void(frmMain&, RunCommand)> run)
      : run_(std::move(run)) {}
  void Run(frmMain& main, RunCommand command) override { run_(main, command); }

private:
  std::function<void(frmMain&, RunCommand)> run_;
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
  ApproachPlotStandIn plot_{[](frmMain&, PlotStep) {}};
  SlotInstall<ScenarioFiles> files_slot_{TheScenarioFiles, &files_};
  SlotInstall<ApproachPlotCommands> plot_slot_{TheApproachPlot, &plot_};
};

} // namespace tessaly::testing

// The exports of libOrvest.so. One run controller per loaded library; unloading the
// library stops a running computation and waits for its worker.
#include "run_controller.h"
#include "sarovan/navaid_exports.h"

namespace {

orvest::RunController& controller() {
  static orvest::RunController instance;
  return instance;
}

// Created at load, so that no export races to construct it.
[[maybe_unused]] const bool kControllerReady = (controller(), true);

} // namespace

int VORCalc_Start(const char* name, const char* folder) { return controller().start(name, folder); }

void VORCalc_Stop(void) { controller().stop(); }

int VORCalc_GetProgress(int* percent) { return controller().progress(percent); }

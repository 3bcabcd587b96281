// The exports of libOrvest.so. One run controller per loaded library; unloading the
// library stops a running computation and waits for its worker. No exception may cross
// into the host, so each export ends every one here.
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

int VORCalc_Start(const char* name, const char* folder) {
  try {
    return controller().start(name, folder);
  } catch (...) {
    return VOR_START_THREAD_FAILED;
  }
}

void VORCalc_Stop(void) {
  try {
    controller().stop();
  } catch (...) {
  }
}

int VORCalc_GetProgress(int* percent) {
  try {
    return controller().progress(percent);
  } catch (...) {
    if (percent != nullptr)
      *percent = 0;
    return RUN_STATE_FINISHED_WITH_ERROR;
  }
}

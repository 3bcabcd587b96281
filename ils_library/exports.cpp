// The library's exports: C linkage, undecorated names, the only visible symbols. No
// exception may cross into the host, so each export ends every one here.
#include "sarovan/navaid_exports.h"

#include "run_control.h"

extern "C" {

SAROVAN_EXPORT int ILSCalc_Start(const char* name, const char* in_dir, const char* out_dir,
                                 int /*flag*/) {
  try {
    return lanvik::RunController::instance().start(name, in_dir, out_dir);
  } catch (...) {
    return ILS_START_CANNOT_CREATE_OUTPUT;
  }
}

SAROVAN_EXPORT void ILSCalc_Stop(void) {
  try {
    lanvik::RunController::instance().stop();
  } catch (...) {
  }
}

SAROVAN_EXPORT int ILSCalc_GetProgress(int* percent) {
  try {
    return lanvik::RunController::instance().get_progress(percent);
  } catch (...) {
    if (percent)
      *percent = 0;
    return RUN_STATE_FINISHED_WITH_ERROR;
  }
}

} // extern "C"

// The library's exports: C linkage, undecorated names, the only visible symbols.
#include "sarovan/navaid_exports.h"

#include "run_control.h"

extern "C" {

SAROVAN_EXPORT int ILSCalc_Start(const char* name, const char* in_dir, const char* out_dir,
                                 int /*flag*/) {
  return lanvik::RunController::instance().start(name, in_dir, out_dir);
}

SAROVAN_EXPORT void ILSCalc_Stop(void) { lanvik::RunController::instance().stop(); }

SAROVAN_EXPORT int ILSCalc_GetProgress(int* percent) {
  return lanvik::RunController::instance().get_progress(percent);
}

} // extern "C"

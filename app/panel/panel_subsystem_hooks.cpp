/*
 * Keeps one table of callbacks for the whole program, built on the first call of PanelHooks, and
 * forwards the panel's calls through it. Each wrapper tests its entry first, because calling an
 * empty std::function throws std::bad_function_call.
 */
#include "panel/panel_subsystem_hooks.h"

namespace tessaly {

PanelSubsystemHooks& PanelHooks() {
  static PanelSubsystemHooks hooks;
  return hooks;
}

uint8_t CheckCaptureEffectHook(frmMain& main, const std::string& array_name) {
  return PanelHooks().CheckCaptureEffect ? PanelHooks().CheckCaptureEffect(main, array_name) : 0;
}

void ReadLocArrayInfoHook(frmMain& main, const std::string& array_name) {
  if (PanelHooks().ReadLocArrayInfo)
    PanelHooks().ReadLocArrayInfo(main, array_name);
}

void ClearToleranceZoneLimitsHook() {
  if (PanelHooks().ClearToleranceZoneLimits)
    PanelHooks().ClearToleranceZoneLimits();
}

void ClearScatGridHook(frmMain& main) {
  if (PanelHooks().ClearScatGrid)
    PanelHooks().ClearScatGrid(main);
}

void SetScatGridHeaderHook(frmMain& main) {
  if (PanelHooks().SetScatGridHeader)
    PanelHooks().SetScatGridHeader(main);
}

} // namespace tessaly

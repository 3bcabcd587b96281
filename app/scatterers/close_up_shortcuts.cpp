/*
 * Maps one key press and the state of the window to an action, with no state of its own. A key
 * that does not apply in that state returns the default action, so the caller can act on the
 * result without checking the state again.
 */
#include "scatterers/close_up_shortcuts.h"

namespace tessaly {

namespace {

constexpr double kPhotoZoomIn = 0.75;

} // namespace

EditorShortcutAction EditorShortcutFor(int virtual_key, const EditorShortcutState& state) {
  EditorShortcutAction action;
  switch (virtual_key) {
  case vk::kEscape:
    // Esc never reaches the controls: the cell box and the list have their own way out.
    action.consumed = true;
    // The list is tested first: with both the list and the cell box open, Esc only hides the list.
    if (state.file_list_shown)
      action.what = EditorShortcut::HideFileList;
    else if (!state.cell_editor_shown)
      action.what = EditorShortcut::Close;
    break;
  case vk::kLeft:
  case vk::kRight:
  case vk::kUp:
  case vk::kDown:
    if (state.complex_face_mode) {
      action.what = EditorShortcut::TurnSight;
      action.turn = virtual_key == vk::kLeft    ? 1
                    : virtual_key == vk::kRight ? 0
                    : virtual_key == vk::kUp    ? 5
                                                : 6;
    }
    break;
  case vk::kF10:
    action.what = EditorShortcut::CloseAsSaved;
    break;
  case vk::kEquals:
  case vk::kMinus:
    if (state.complex_face_mode && state.photo_loaded) {
      action.what = EditorShortcut::ZoomPhoto;
      // The two steps are reciprocals, 0.75 and about 1.333, so one press of each cancels out.
      action.zoom_step = virtual_key == vk::kEquals ? kPhotoZoomIn : 1 / kPhotoZoomIn;
    }
    break;
  case vk::kComma:
  case vk::kPeriod:
    if (state.side_plot_shown) {
      action.what = EditorShortcut::Orbit;
      action.orbit_index = virtual_key == vk::kComma ? 2 : 3;
    }
    break;
  default:
    break;
  }
  return action;
}

} // namespace tessaly

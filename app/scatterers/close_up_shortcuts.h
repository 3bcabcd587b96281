// The scatterer editor's shortcut keys: what a key does given the state of the window, by
// the key's virtual-key code (the key pressed, whatever the Shift state).
#pragma once

#include <cstdint>

namespace tessaly {

enum class EditorShortcut {
  None,
  HideFileList,
  Close,
  TurnSight,
  CloseAsSaved, // F10
  ZoomPhoto,
  Orbit,
};

struct EditorShortcutState {
  bool file_list_shown = false;
  bool cell_editor_shown = false;
  bool complex_face_mode = false;
  bool photo_loaded = false;
  bool side_plot_shown = false;
};

struct EditorShortcutAction {
  EditorShortcut what = EditorShortcut::None;
  // Only Esc is kept from the control with the focus; every other key goes on to it.
  bool consumed = false;
  uint8_t turn = 0;     // TurnSight: 1 left, 0 right, 5 down, 6 up, as the camera counts
  double zoom_step = 1; // ZoomPhoto: the photograph's zoom factor step
  int orbit_index = 0;  // Orbit: 2 farther, 3 nearer
};

// Virtual-key codes of the keys the table reads.
namespace vk {
constexpr int kEscape = 27;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kF10 = 121;
constexpr int kEquals = 187;
constexpr int kComma = 188;
constexpr int kMinus = 189;
constexpr int kPeriod = 190;
} // namespace vk

EditorShortcutAction EditorShortcutFor(int virtual_key, const EditorShortcutState& state);

} // namespace tessaly

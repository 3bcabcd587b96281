/*
 * Checks the shortcut table in two passes: first which action each key gives in a given state and
 * whether the key is consumed, then the numbers that go with the camera, photograph and orbit
 * actions. The states are built by copying one another and switching on a flag, so a row of the
 * table differs from its neighbour by little more than the condition under test.
 */
#include "scatterers/close_up_shortcuts.h"

#include <vector>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(CloseUpShortcutsTest, TheTableByKeyAndState) {
  const EditorShortcutState plain;
  EditorShortcutState list = plain;
  list.file_list_shown = true;
  // The cell box is open as well, which proves that the list takes precedence over it when Esc is
  // pressed.
  list.cell_editor_shown = true;
  EditorShortcutState cell = plain;
  cell.cell_editor_shown = true;
  EditorShortcutState face = plain;
  face.complex_face_mode = true;
  EditorShortcutState photo = face;
  photo.photo_loaded = true;
  // A loaded photograph without complex-face mode shows that zooming needs both flags.
  EditorShortcutState photo_outside_face = plain;
  photo_outside_face.photo_loaded = true;
  EditorShortcutState three_d = plain;
  three_d.side_plot_shown = true;

  struct Case {
    const char* what;
    int key;
    EditorShortcutState state;
    EditorShortcut expected;
    bool consumed;
  };
  const std::vector<Case> cases{
      {"Esc hides the list first", vk::kEscape, list, EditorShortcut::HideFileList, true},
      {"Esc with the cell box open does nothing", vk::kEscape, cell, EditorShortcut::None, true},
      {"Esc closes otherwise", vk::kEscape, plain, EditorShortcut::Close, true},
      {"arrows in normal mode", vk::kLeft, plain, EditorShortcut::None, false},
      {"arrows in complex-face mode", vk::kDown, face, EditorShortcut::TurnSight, false},
      {"F10", vk::kF10, cell, EditorShortcut::CloseAsSaved, false},
      {"= before a photo", vk::kEquals, face, EditorShortcut::None, false},
      {"- outside complex-face mode", vk::kMinus, photo_outside_face, EditorShortcut::None, false},
      {"= with a photo", vk::kEquals, photo, EditorShortcut::ZoomPhoto, false},
      {", without the 3-D picture", vk::kComma, plain, EditorShortcut::None, false},
      {". with the 3-D picture", vk::kPeriod, three_d, EditorShortcut::Orbit, false},
      {"other keys", 65, three_d, EditorShortcut::None, false},
  };
  for (const Case& c : cases) {
    const EditorShortcutAction action = EditorShortcutFor(c.key, c.state);
    // The row's text is printed on failure, as the loop gives each case the same source line.
    EXPECT_EQ(action.what, c.expected) << c.what;
    EXPECT_EQ(action.consumed, c.consumed) << c.what;
  }
}

TEST(CloseUpShortcutsTest, ArgumentsOfTheCameraAndPhotoSteps) {
  EditorShortcutState face;
  face.complex_face_mode = true;
  const std::vector<std::pair<int, uint8_t>> turns{
      {vk::kLeft, 1}, {vk::kRight, 0}, {vk::kUp, 5}, {vk::kDown, 6}};
  for (const auto& [key, turn] : turns)
    EXPECT_EQ(EditorShortcutFor(key, face).turn, turn) << key;

  // Set only after the arrows were checked, so turning the sight is shown to work with no
  // photograph loaded.
  face.photo_loaded = true;
  EXPECT_DOUBLE_EQ(EditorShortcutFor(vk::kEquals, face).zoom_step, 0.75);
  EXPECT_DOUBLE_EQ(EditorShortcutFor(vk::kMinus, face).zoom_step, 1 / 0.75);

  EditorShortcutState three_d;
  three_d.side_plot_shown = true;
  EXPECT_EQ(EditorShortcutFor(vk::kComma, three_d).orbit_index, 2);
  EXPECT_EQ(EditorShortcutFor(vk::kPeriod, three_d).orbit_index, 3);
}

} // namespace
} // namespace tessaly

/*
 * Sets up the card sprites and keeps each button's state in step with the Enter and Esc roles:
 * SetButton takes both roles from a button it hides or disables.
 */
#include "table/table_model.h"

namespace ratoba {

void TableModel::CreateSprites() {
  for (int i = 1; i < SpriteCount; ++i) {
    if (!SpriteExists(i)) continue;
    sprites[i] = Sprite{};
    sprites[i].exists = true;
  }
}

void TableModel::DropRoles(int button) {
  if (defaultButton == button) defaultButton = -1;
  if (cancelButton == button) cancelButton = -1;
}

void TableModel::SetButton(Button button, bool visible, bool enabled, int role) {
  ButtonState& state = buttons[button];
  state.visible = visible;
  if (!visible) {
    state.enabled = false;
    DropRoles(button);
    return;
  }
  state.enabled = enabled;
  if (!enabled) {
    DropRoles(button);
    return;
  }
  // Each role is a single index, so giving it to this button takes it from the last holder. A
  // button holds one role at most, and an unknown role value leaves both as they were.
  switch (role) {
    case RoleNone:
      DropRoles(button);
      break;
    case RoleDefault:
      defaultButton = button;
      if (cancelButton == button) cancelButton = -1;
      break;
    case RoleCancel:
      if (defaultButton == button) defaultButton = -1;
      cancelButton = button;
      break;
    default:
      break;
  }
}

}  // namespace ratoba

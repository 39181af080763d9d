// What the table window shows, as plain data: card sprites, named pictures, buttons, seat labels
// and the result panel. The rules act on this model; the window only paints it.
#pragma once

#include <array>
#include <string>

#include "table/layout.h"

namespace ratoba {

inline constexpr int CardBack = 0;
inline constexpr int NoPicture = -1;

struct Sprite {
  bool exists = false;
  int picture = NoPicture;  // 0 the card back, 1..53 a face
  int left = 0, top = 0;
  bool visible = false;
  int z = 0;                  // stacking order: higher is in front
  bool cursorMarked = false;  // the exclusive-or cursor mark is painted on it
};

struct PictureState {
  bool visible = false;
  int z = 0;
};

enum ButtonRole : int { RoleNone = 0, RoleDefault = 1, RoleCancel = 2 };

struct ButtonState {
  bool visible = false;
  bool enabled = false;
};

struct SeatLabel {
  std::string text;
  bool highlighted = false;
};

class TableModel {
 public:
  std::array<Sprite, SpriteCount> sprites{};
  std::array<PictureState, PictureCount> pictures{};
  std::array<ButtonState, ButtonCount> buttons{};
  int defaultButton = -1;  // the button Enter presses
  int cancelButton = -1;   // the button Esc presses
  std::array<SeatLabel, MaxSeats> titleLabels{};
  std::array<SeatLabel, MaxSeats> scoreLabels{};
  std::array<std::string, 2> resultLines{};
  // The house rules' pictures: the title screen's line of the rules in force (and its short form, the
  // number of rules, for a list too long for the line), the suits of the lock mark (bit s for suit s)
  // and the words of the effect panel.
  std::string rulesLine, rulesLineShort;
  int lockedSuits = 0;
  std::string effectText;
  std::string refusalText;  // why a house rule refuses the human's raised cards
  // The OK button discards: it reads "捨てる" while the human may discard after tens.
  bool okayDiscards = false;

  void CreateSprites();
  void BringToFront(int sprite) { sprites[sprite].z = ++zCounter_; }
  void BringPictureToFront(Picture p) { pictures[p].z = ++zCounter_; }
  void PlaceSprite(int sprite, int left, int top) { sprites[sprite].left = left, sprites[sprite].top = top; }
  void ShowPicture(Picture p, bool visible) { pictures[p].visible = visible; }

  void SetButton(Button button, bool visible, bool enabled, int role);
  bool isButtonActive(Button button) const { return buttons[button].visible && buttons[button].enabled; }
  bool isDefault(Button button) const { return defaultButton == button; }
  bool isCancel(Button button) const { return cancelButton == button; }

 private:
  void DropRoles(int button);
  int zCounter_ = 0;
};

}  // namespace ratoba

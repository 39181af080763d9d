// The house rules on the table: the marks of the states that last, the panel of an effect, and a
// computer seat's discards shown for a moment.
#include <string>
#include <utility>

#include "game/game.h"
#include "game/pacing.h"
#include "game/spoken.h"

namespace ratoba {

// A mark shows exactly while its state lasts; one that appears comes to the front.
void Game::ShowMark(Picture mark, bool shown) {
  if (shown && !model_.pictures[mark].visible) model_.BringPictureToFront(mark);
  model_.ShowPicture(mark, shown);
}

void Game::ShowRuleMarks() {
  const FieldState& table = field();
  model_.lockedSuits = table.LockedSuits;
  ShowMark(PicLockMark, table.LockedSuits != 0);
  ShowMark(PicJackBackMark, table.JackBack);
  ShowMark(PicDirectionMark, hand_.direction < 0);
}

void Game::HideRuleMarks() {
  for (Picture mark : {PicLockMark, PicJackBackMark, PicDirectionMark, PicEffectPanel, PicRuleRefusal})
    model_.ShowPicture(mark, false);
}

// The line under the table row says why a house rule alone refuses the human's raised cards; it
// goes with the refusal, and with his turn.
void Game::ShowRefusal(RuleRefusal refusal) {
  std::string reason = RefusalPhrase(refusal, field().LockedSuits);
  const bool news =
      !reason.empty() && !(model_.pictures[PicRuleRefusal].visible && reason == model_.refusalText);
  model_.refusalText = std::move(reason);
  ShowMark(PicRuleRefusal, !model_.refusalText.empty());
  if (news && observer_) observer_->OnRefusal(model_.refusalText);
}

// The panel shows the effect over the band above the table row, then leaves.
void Game::FlashEffect(const std::string& words) {
  model_.effectText = words;
  ShowMark(PicEffectPanel, true);
  Pause(EffectShowMs);
  model_.ShowPicture(PicEffectPanel, false);
}

// The cards a computer seat discards turn face up toward the table, to be seen before they leave.
void Game::TurnDiscardsUp(Seat seat, const HandRow& before, const PlayOrder& discard) {
  const Offset toward = TowardTable(seat);
  for (int e = 1; e <= discard.Count; ++e) {
    const int slot = discard.Slots[e];
    const int sprite = players_[seat].FirstSprite + slot - 1;
    SetCardFace(sprite, before[slot], seat, true);
    model_.PlaceSprite(sprite, model_.sprites[sprite].left + toward.dx,
                       model_.sprites[sprite].top + toward.dy);
    model_.BringToFront(sprite);
  }
}

}  // namespace ratoba

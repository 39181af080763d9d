// The title screen: the title picture, three face-down hands and a fanned hand for the human.
#include <algorithm>
#include <bit>

#include "core/rule_table.h"
#include "game/game.h"

namespace ratoba {

namespace {
constexpr int TitleHandCards = 13;  // the human's fanned hand, and each other seat's up to four seats
constexpr int FanStepPixels = 2;    // the fanning card moves this far from one frame to the next

// The backs each computer seat shows: 13, or as many as the sprites after the human's hold.
int TitleBacks(int seats) { return std::min(TitleHandCards, (LastHandSprite - TitleHandCards) / (seats - 1)); }
}  // namespace

std::string RulesLineOf(LocalRules rules) {
  if (rules.none()) return {};
  std::string line(texts::RulesLineLeadIn);
  if (rules == LocalRules::All()) return line + std::string(texts::RulesLineAll);
  bool first = true;
  for (const LocalRuleRow& row : texts::LocalRuleRows) {
    if (!rules.has(row.rule)) continue;
    if (!first) line += texts::RulesLineJoin;
    line += row.name;
    first = false;
  }
  return line;
}

std::string RulesLineShortOf(LocalRules rules) {
  if (rules.none()) return {};
  if (rules == LocalRules::All()) return RulesLineOf(rules);
  return std::string(texts::RulesLineLeadIn) + texts::RulesCount(std::popcount(rules.bits()));
}

std::string TitleLineOf(int seats, const std::string& rulesLine) {
  if (seats == 4) return rulesLine;
  std::string line = std::string(texts::SeatsLineLeadIn) + texts::SeatsText(seats);
  if (!rulesLine.empty()) line += std::string(texts::SeatsLineJoin) + rulesLine;
  return line;
}

// Under the title picture, in front of whatever the table shows; nothing in the standard game of four.
void Game::ShowRulesLine() {
  model_.rulesLine = TitleLineOf(settings_.Seats, RulesLineOf(RulesInForce(settings_)));
  model_.rulesLineShort = TitleLineOf(settings_.Seats, RulesLineShortOf(RulesInForce(settings_)));
  const bool shown = !model_.rulesLine.empty() && model_.pictures[PicGameTitle].visible;
  model_.ShowPicture(PicRulesLine, shown);
  if (shown) model_.BringPictureToFront(PicRulesLine);
}

// The computer seats' face-down hands, at the places of the next game's seats.
void Game::LayOutTitleBacks() {
  const int seats = pendingSeats(), backs = TitleBacks(seats);
  for (int sprite = TitleHandCards + 1; sprite <= LastHandSprite; ++sprite) HideCard(sprite);
  for (Seat seat = 1; seat < seats; ++seat) {
    for (int i = 1; i <= backs; ++i) {
      const int sprite = TitleHandCards + (seat - 1) * backs + i;
      SetCardFace(sprite, CardBack, seat, false);
      PlaceCard(sprite, ratoba::CardX(seats, seat, i), ratoba::CardY(seats, seat, i));
      model_.BringToFront(sprite);
      ShowCard(sprite);
    }
  }
}

void Game::ShowTitleScreen() {
  model_.ShowPicture(PicGameTitle, true);
  ShowRulesLine();
  model_.SetButton(CmdStart, true, false, RoleNone);
  if (settings_.DebugOn) model_.SetButton(CmdRetry, true, false, RoleNone);
  Repaint();
  model_.CreateSprites();
  LayOutTitleBacks();
  BuildDeck(deck_, LeaveOutJoker, random_);
  for (int i = 1; i <= TitleHandCards; ++i) {
    SetCardFace(i, DrawCard(deck_), 0, false);
    PlaceCard(i, CardX(0, i), CardY(0, i));
    model_.BringToFront(i);
  }
  // The last card fans out along the row from the first slot; each slot's card shows as the
  // fanning card passes it.
  const int fanning = TitleHandCards, spacing = CardX(0, 2) - CardX(0, 1);
  model_.sprites[fanning].left = CardX(0, 1);
  ShowCard(fanning);
  for (int k = 0; k <= (TitleHandCards - 1) * spacing; k += FanStepPixels) {
    model_.sprites[fanning].left = CardX(0, 1) + k;
    if (k % spacing == 0) ShowCard(k / spacing + 1);
    table_.ShowFrame();
  }
  model_.SetButton(CmdStart, true, true, RoleDefault);
  if (settings_.DebugOn) model_.SetButton(CmdRetry, true, true, RoleCancel);
}

}  // namespace ratoba

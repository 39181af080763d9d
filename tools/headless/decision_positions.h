// Positions in which a computer seat of level 2 had a real choice, taken from seeded games whose
// computer seats play at level 2: first leads, the other plays and the exchanges. Each position
// keeps its own copy of the hand's turns, so it stays valid after its game is gone.
#pragma once

#include <memory>
#include <vector>

#include "ai/strong_player.h"
#include "game/autopilot.h"
#include "game/game.h"
#include "game/search_player.h"
#include "headless/silent_table.h"

namespace ratoba {

struct DecisionPosition {
  enum class Kind { FirstLead, Play, Exchange };
  SeatKnowledge knowledge;  // its turns are read from `turns`
  HandLog turns;
  int want = 0;  // 1 or 2 for an exchange
  Kind kind = Kind::Play;

  // The knowledge with its turns pointing at this position's own copy.
  SeatKnowledge Knowledge() const {
    SeatKnowledge k = knowledge;
    k.turns = k.turns != nullptr ? &turns : nullptr;
    return k;
  }
};

// Decides as the game asks and keeps the decisions of the computer seats that ran playouts.
class DecisionRecorder final : public ComputerPlayer {
 public:
  DecisionRecorder(ErrorReporter& errors, std::vector<std::unique_ptr<DecisionPosition>>& positions)
      : search_(errors), positions_(positions) {}
  PlayOrder ChoosePlay(const SeatKnowledge& k, const ComputerDecision& d) override {
    const long long before = search_.stats.playouts;
    const PlayOrder play = search_.ChoosePlay(k, d);
    const bool first = k.field.FieldKind == PlayNone && k.log.playedCount == 0;
    if (search_.stats.playouts > before)
      Keep(k, 0, first ? DecisionPosition::Kind::FirstLead : DecisionPosition::Kind::Play);
    return play;
  }
  SlotList ChooseGiveaway(const SeatKnowledge& k, int want, const ComputerDecision& d) override {
    const long long before = search_.stats.playouts;
    const SlotList give = search_.ChooseGiveaway(k, want, d);
    if (search_.stats.playouts > before) Keep(k, want, DecisionPosition::Kind::Exchange);
    return give;
  }

 private:
  void Keep(const SeatKnowledge& k, int want, DecisionPosition::Kind kind) {
    if (k.seat == 0) return;  // the human's seat plays as the planner
    auto p = std::make_unique<DecisionPosition>();
    p->knowledge = k;
    if (k.turns != nullptr) p->turns = *k.turns;
    p->want = want;
    p->kind = kind;
    positions_.push_back(std::move(p));
  }
  SearchPlayer search_;
  std::vector<std::unique_ptr<DecisionPosition>>& positions_;
};

// At least `count` positions, and at least one of each kind, from games of `hands` hands, of seed
// `seed` on, with and without the joker and the decay rule, under the given house rules, at a
// table of `seats` seats, the computer seats at level 2 and the human playing as the planner.
inline std::vector<std::unique_ptr<DecisionPosition>> MakeDecisionPositions(size_t count, unsigned seed,
                                                                            int hands, LocalRules rules = {},
                                                                            int seats = DefaultSeats) {
  std::vector<std::unique_ptr<DecisionPosition>> positions;
  const std::array<int, MaxSeats> levels{0, 2, 2, 2, 2, 2};
  auto lacking = [&] {
    std::array<bool, 3> seen{};
    for (const auto& p : positions) seen[static_cast<int>(p->kind)] = true;
    return positions.size() < count || !seen[0] || !seen[1] || !seen[2];
  };
  for (unsigned game = 0; lacking(); ++game) {
    SilentTable table;
    MersenneSource random(seed + game);
    DecisionRecorder computer(table, positions);
    NoDealRecord records;
    Settings settings;
    settings.UseJoker = game % 2 != 0 ? FlagOn : FlagOff;
    settings.DecayOn = game % 4 >= 2 ? FlagOn : FlagOff;
    settings.Rules = rules;
    Game play({table, random, computer, records, nullptr, nullptr, &levels}, settings);
    play.SetSeats(seats);
    SearchStrategy human(computer);
    Autopilot autopilot(human);
    play.Load();
    play.PressButton(CmdStart);
    autopilot.PlayHands(play, hands);
  }
  return positions;
}

}  // namespace ratoba

// A hand in play from chosen rows, driven a turn at a time by the cards laid, and the events a
// turn reports.
#pragma once

#include <initializer_list>
#include <vector>

#include "core/hand_state.h"
#include "core/rules.h"
#include "fixtures.h"

namespace ratoba::fixtures {

inline LocalRules RulesOf(std::initializer_list<LocalRule> rules) {
  LocalRules set;
  for (LocalRule r : rules) set.set(r, true);
  return set;
}

// One row a seat (four rows: four seats), seat 0 to lead, every seat with its number as its title.
struct Hand {
  Hand(LocalRules rules, const std::vector<std::vector<CardCode>>& rows) {
    state.rules = rules;
    state.seats = static_cast<int>(rows.size());
    for (Seat s = 0; s < state.seats; ++s) {
      for (CardCode c : rows[s]) state.hands[s][++state.cardsLeft[s]] = c;
      state.titles[s] = s;
    }
  }
  // The current seat lays these cards, in the play order the table's own check gives them.
  TurnEffects Play(const std::vector<CardCode>& cards) {
    PlayOrder order = SlotsOfCards(cards);
    const SelectionVerdict v = JudgePlay(state.hands[state.current], order, state.field, errors, state.rules);
    order.Kind = v.Legal ? v.Order.Kind : PlayGroup;
    if (v.Legal) order.Slots = v.Order.Slots;
    return Apply(order);
  }
  TurnEffects Play(std::initializer_list<CardCode> cards) { return Play(std::vector<CardCode>(cards)); }
  TurnEffects Pass() { return Apply(PlayOrder{}); }
  // The current seat's discard of these cards.
  TurnEffects Discard(std::initializer_list<CardCode> cards) { return Apply(SlotsOfCards(cards)); }
  TurnEffects Apply(const PlayOrder& order) {
    TurnEffects fx;
    applied = ApplyTurn(state, order, errors, &fx);
    return fx;
  }
  HandState state;
  RecordedErrors errors;
  bool applied = false;

 private:
  PlayOrder SlotsOfCards(const std::vector<CardCode>& cards) const {
    PlayOrder order;
    for (CardCode c : cards)
      for (int s = 1; s <= state.cardsLeft[state.current]; ++s)
        if (state.hands[state.current][s] == c) order.Slots[++order.Count] = s;
    return order;
  }
};

inline std::vector<HandEventKind> KindsOf(const TurnEffects& fx) {
  std::vector<HandEventKind> kinds;
  for (int i = 0; i < fx.count; ++i) kinds.push_back(fx.events[i].kind);
  return kinds;
}

}  // namespace ratoba::fixtures

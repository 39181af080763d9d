// A word-for-word transcription of the hand analysis, the move search and the exchange reading,
// with a 14-slot copy of the hand at every level and no shortcuts. Slow, and kept only as the
// oracle the real search is compared with.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "core/cards.h"
#include "core/field.h"

namespace ratoba::literal {

// Splits a hand into plans of groups and runs, searched depth first, and returns the play or the
// exchange cards that the best-scoring plan gives. Search::Run starts Explore on the whole hand;
// Explore builds one step per level, and Follow takes its cards out of a copy and goes a level
// deeper until none are left. ScorePlay (mode 1) or ScoreExchange then weighs the complete plan.
// The levels share plan_, so a step stands only until the next builder at its level overwrites it.
// best_ and result_ carry over from plan to plan, so one Search serves one Run.
inline constexpr int kNoSlot = -9;
using Slots14 = std::array<CardCode, 15>;

// Slots count from 1, and only the first count entries are meaningful, since a reused step keeps
// older ones behind them. In a group the joker comes last; in a run it stands where it fills in.
struct Step {
  int kind = 0, count = 0;
  CardCode representative = 0;
  bool withJoker = false;
  std::array<int, 15> slots{};
};

struct Result {
  int kind = 0, count = 0;
  std::array<int, 15> slots{};
  std::vector<int> leafLevels;  // LeafLevel of every complete plan, in the order reached
  std::vector<int> errors;
};

inline int Weight(CardCode c, bool rev) {
  static constexpr int weights[14] = {0, -5, -3, -2, -1, 0, 0, 0, 0, 0, 1, 2, 3, 5};
  return SuitOf(c) == 4 ? 7 : weights[StrengthOf(RankOf(c), rev)];
}

inline int FindCardSlot(const Slots14& h, int n, CardCode code) {
  for (int s = 1; s <= n; ++s)
    if (h[s] == code) return s;
  return kNoSlot;
}

inline std::vector<int> RankSlotsOf(const Slots14& h, int n, int rank) {
  std::vector<int> list;
  for (int s = 1; s <= n; ++s)
    if (h[s] != 0 && SuitOf(h[s]) != 4 && RankOf(h[s]) == rank) list.push_back(s);
  return list;
}

inline std::vector<int> FindRunOf(const Slots14& h, int n, const OrderTable& order, int m, bool jokerOk) {
  std::vector<int> best;
  const int jokerSlot = jokerOk ? FindCardSlot(h, n, 53) : kNoSlot;
  for (int j = 1; j <= 14 - m; ++j) {
    std::vector<int> run;
    bool jokerFree = jokerSlot != kNoSlot;
    for (int p = j; p <= 13; ++p) {
      const std::vector<int> list = RankSlotsOf(h, n, order[p]);
      if (!list.empty()) {
        // Of several cards of a rank the run takes the one in the lowest slot.
        run.push_back(list[0]);
      } else if (jokerFree && p != j) {
        run.push_back(jokerSlot);
        jokerFree = false;
      } else {
        break;
      }
    }
    if (static_cast<int>(run.size()) < m) continue;
    if (!jokerOk) return run;
    // Strictly longer, so the earlier start wins ties: 3-4-J-6 stays ahead of 9-10-J-Q.
    if (run.size() > best.size()) best = run;
    // A run from j holds at most 14 - j cards, so once that length is reached no later start can
    // beat it.
    if (static_cast<int>(best.size()) == 14 - j) break;
  }
  return best;
}

class Search {
 public:
  Search(const HandRow& row, int dealt, const FieldState& field, int mode, int want, bool proof)
      : field_(field), mode_(mode), want_(want), proof_(proof), slotCount_(dealt) {
    // An exchange builds from the strongest rank down, which puts the weakest steps at the end of
    // the plan, where ScoreExchange starts.
    order_ = (field.Revolution || mode == 0) ? &ReversedOrder : &NormalOrder;
    for (int s = 1; s <= slotCount_; ++s) {
      hand0_[s] = row[s];
      if (row[s] != 0) handValue_ += Weight(row[s], field.Revolution);
    }
    row_ = row;
  }

  Result Run() {
    Explore(1, hand0_);
    if (mode_ == 0 && result_.kind == 0) result_.errors.push_back(391);
    return result_;
  }

 private:
  int Term(const Step& st) const {
    if (st.kind == 1) {
      if (st.count == 1) {
        const int w = Weight(st.representative, field_.Revolution);
        return w > 0 ? 1 : w == 0 ? 0 : -2;
      }
      if (st.count == 2) return -1;
      if (st.count == 3) return 1;
      if (st.count == 4) return handValue_ < 0 ? 5 : 2;
      return 2;  // five: four of a kind and the joker
    }
    if (st.count == 3) return 0;
    if (st.count <= 5) return 2;
    return 3;
  }
  int Score(int n) const {
    int s = 0;
    for (int k = 1; k <= n; ++k) s += Term(plan_[k]);
    return s;
  }

  void Explore(int level, const Slots14& hand) {
    // The cut needs a scored plan and five steps already built. Later steps could still raise the
    // score, so moving it changes which plans are reached.
    if (best_ != -99 && level > 5 && Score(level - 1) < best_) return;
    // Joker group, joker run, plain group, plain run. This order matters: of plans with equal
    // scores, the one reached last decides.
    for (int builder = 0; builder < 4; ++builder) {
      const bool joker = builder < 2;
      const bool built = builder % 2 == 0 ? Group(level, hand, joker) : RunStep(level, hand, joker);
      if (built) Follow(level, hand);
    }
  }

  bool Group(int level, const Slots14& hand, bool joker) {
    int jokerSlot = kNoSlot;
    if (joker) {
      jokerSlot = FindCardSlot(hand, slotCount_, 53);
      if (jokerSlot == kNoSlot) return false;
    }
    Step& st = plan_[level];
    std::vector<int> list;
    // Takes the whole of the first rank held in order_. The list stays empty only when no ordinary
    // card is left, so the joker goes alone only as a last step.
    for (int p = 1; p <= 13 && list.empty(); ++p) list = RankSlotsOf(hand, slotCount_, (*order_)[p]);
    if (list.empty() && !joker) return false;
    st.count = 0;
    for (int s : list) st.slots[++st.count] = s;
    if (joker) st.slots[++st.count] = jokerSlot;
    st.kind = 1;
    st.representative = hand[st.slots[1]];
    st.withJoker = joker;
    return true;
  }

  bool RunStep(int level, const Slots14& hand, bool joker) {
    int jokerSlot = kNoSlot;
    if (joker) {
      jokerSlot = FindCardSlot(hand, slotCount_, 53);
      if (jokerSlot == kNoSlot) return false;
    }
    const std::vector<int> run = FindRunOf(hand, slotCount_, *order_, 3, joker);
    if (run.empty()) return false;
    // With the joker allowed, the longest run may still do without it, as J-Q-K-A-2 does; such a
    // run is not a joker step.
    if (joker && std::find(run.begin(), run.end(), jokerSlot) == run.end()) return false;
    Step& st = plan_[level];
    for (size_t i = 0; i < run.size(); ++i) st.slots[i + 1] = run[i];
    st.kind = 2;
    st.count = static_cast<int>(run.size());
    st.representative = hand[st.slots[1]];
    st.withJoker = joker;
    return true;
  }

  void Follow(int level, const Slots14& hand) {
    Slots14 copy = hand;
    int n = 0;
    for (int s = 1; s <= slotCount_; ++s) n += copy[s] != 0;
    // The step's slots are distinct held cards, so equal counts mean it empties the hand.
    if (n == plan_[level].count) {
      result_.leafLevels.push_back(level);
      mode_ == 1 ? ScorePlay(level) : ScoreExchange(level);
      return;
    }
    for (int k = 1; k <= plan_[level].count; ++k) copy[plan_[level].slots[k]] = 0;
    Explore(level + 1, copy);
  }

  bool Beats(CardCode card) const {
    if (SuitOf(field_.FieldStrength) == 4) return false;
    if (SuitOf(card) == 4) return true;
    return StrengthOf(RankOf(field_.FieldStrength), field_.Revolution) <
           StrengthOf(RankOf(card), field_.Revolution);
  }

  void ScorePlay(int level) {
    const int s = Score(level);
    // Only a lower score is turned away; an equal one replaces the earlier result.
    if (s < best_) return;
    best_ = s;
    if (field_.FieldKind == 0) {
      int chosen = 1;
      // Leading, the step with the most cards is played, the earliest one on a tie.
      for (int k = 2; k <= level; ++k)
        if (plan_[k].count > plan_[chosen].count) chosen = k;
      result_.kind = plan_[chosen].kind;
      result_.count = plan_[chosen].count;
      result_.slots = plan_[chosen].slots;
      return;
    }
    for (int k = 1; k <= level; ++k) {
      const Step& st = plan_[k];
      if (st.kind == field_.FieldKind && st.count >= field_.FieldCount && Beats(st.representative)) {
        result_.kind = st.kind;
        // A longer step is cut to the table's count: against a pair, a triple gives its first two
        // slots.
        result_.count = field_.FieldCount;
        result_.slots = st.slots;
        return;
      }
    }
    // The best plan has no answer, so the result becomes a pass even if an earlier plan had found
    // a play.
    result_.kind = 0;
    result_.count = 0;
    result_.slots.fill(0);
  }

  // Collects aside and keeps the list only when complete (a plan that falls short reports 392); the
  // strong singles and pairs come last, when the weak ones and the longer plays fall short.
  void ScoreExchange(int level) {
    const int s = Score(level);
    if (s < best_) return;
    best_ = s;
    std::vector<int> list;
    for (int pass = 1; pass <= 4; ++pass) {
      for (int k = level; k >= 1; --k) {
        const Step& st = plan_[k];
        // Weakness ignores the revolution here, while Score follows it.
        const bool weak = Weight(st.representative, false) <= 0;
        const bool taken = pass == 1   ? st.count == 1 && weak
                           : pass == 2 ? st.count == 2 && weak
                           : pass == 3 ? st.count >= 3
                                       : st.count <= 2 && !weak;
        if (!taken) continue;
        for (int e = st.count; e >= 1; --e) {
          list.push_back(st.slots[e]);
          if (static_cast<int>(list.size()) == want_) {
            for (int i = 0; i < want_; ++i) result_.slots[i + 1] = list[i];
            result_.kind = 1;
            result_.count = want_;
            return;
          }
        }
      }
    }
    // An earlier plan's complete list stays in result_, though best_ has already moved on.
    result_.errors.push_back(392);
  }

  FieldState field_;
  int mode_, want_;
  bool proof_;
  int slotCount_;
  const OrderTable* order_;
  int handValue_ = 0;
  // Lies below any real score: fourteen steps at the lowest term, -2, make -28.
  int best_ = -99;
  Slots14 hand0_{};
  HandRow row_{};
  std::array<Step, 15> plan_{};
  Result result_;
};

}  // namespace ratoba::literal

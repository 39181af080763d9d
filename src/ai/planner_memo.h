// The planner's turns already worked out during one decision of a strong player. Its playouts meet
// the same cards on the same table again and again (every candidate is played on the same deals),
// and the planner's turn follows from the seat's cards, the table, the rules as it sees them and
// the discards due alone; a turn worked out once is read back instead of searched again.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ai/planner_rules.h"
#include "core/cards.h"
#include "core/field.h"

namespace ratoba {

// What the planner's turn depends on, packed into three words; `kept` is false for a view that
// does not fit them (then it is worked out every time).
struct PlannerQuestion {
  std::array<std::uint64_t, 3> words{};
  bool kept = false;
};

PlannerQuestion QuestionOf(const HandRow& hand, int held, const FieldState& field, const PlannerRules& rules,
                           int discardDue);

class PlannerMemo {
 public:
  // Room for at least `turns` turns; where it runs short, older turns give way to newer ones.
  explicit PlannerMemo(int turns);

  // The turn for the question: the one remembered, else work() (then remembered).
  template <class Work>
  PlayOrder Answer(const PlannerQuestion& question, Work&& work) {
    PlayOrder turn;
    if (question.kept && Find(question, turn)) return turn;
    turn = work();
    if (question.kept) Keep(question, turn);
    return turn;
  }

 private:
  static constexpr int MostSlots = 14;  // a turn of the search names at most 14 slots
  // Plain data, so that the entries start zeroed in one sweep.
  struct Entry {
    std::array<std::uint64_t, 3> words;  // all zero: empty (a kept question never is)
    std::uint8_t kind, count;
    std::array<std::uint8_t, MostSlots> slots;
  };
  static constexpr int BucketSize = 4;

  bool Find(const PlannerQuestion& question, PlayOrder& turn) const;
  void Keep(const PlannerQuestion& question, const PlayOrder& turn);
  size_t BucketOf(const PlannerQuestion& question) const;

  std::vector<Entry> entries_;
  int indexShift_ = 0;  // the bits of a hash beyond an index of the entries
};

}  // namespace ratoba

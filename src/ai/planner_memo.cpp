#include "ai/planner_memo.h"

#include <algorithm>
#include <bit>

namespace ratoba {
namespace {

// Every input of the planner's turn is one of these fields: a new one must join the question.
static_assert(sizeof(FieldState) == 16, "FieldState changed: QuestionOf packs each of its fields");
static_assert(sizeof(PlannerRules) == 6, "PlannerRules changed: QuestionOf packs each of its fields");

// Packs values into one word, each in its number of bits; fits is false once one did not fit.
class WordPacker {
 public:
  WordPacker& Add(int value, int bits) {
    fits_ = fits_ && value >= 0 && value < (1 << bits);
    word_ |= static_cast<std::uint64_t>(value) << used_;
    used_ += bits;
    return *this;
  }
  std::uint64_t word() const { return word_; }
  bool fits() const { return fits_; }

 private:
  std::uint64_t word_ = 0;
  int used_ = 0;
  bool fits_ = true;
};

std::uint64_t Mix(std::uint64_t h, std::uint64_t word) {
  h = (h ^ word) * 0xff51afd7ed558ccdULL;
  return h ^ (h >> 32);
}

// The top bits of a product depend on every bit of the hash; the low ones only on its low bits.
constexpr std::uint64_t Spread = 0xc4ceb9fe1a85ec53ULL;

}  // namespace

PlannerQuestion QuestionOf(const HandRow& hand, int held, const FieldState& field, const PlannerRules& rules,
                           int discardDue) {
  PlannerQuestion q;
  constexpr int PackedSlots = 16;  // two words of eight cards: a larger hand is not kept
  if (held < 0 || held > PackedSlots) return q;
  std::uint32_t highest = 0;  // a value below 0 counts as above every card code
  for (int s = 1; s <= held; ++s) {
    const auto card = static_cast<std::uint32_t>(hand[s]);
    highest = std::max(highest, card);
    q.words[(s - 1) / 8] |= std::uint64_t{card & 0xffu} << (8 * ((s - 1) % 8));
  }
  if (highest > JokerCode) return q;
  WordPacker w;
  w.Add(1, 1)  // the mark of a kept question: its last word is never zero
      .Add(held, 5)
      .Add(field.FieldKind, 2)
      .Add(field.FieldCount, 5)
      .Add(field.FieldStrength, 6)
      .Add(field.Revolution ? 1 : 0, 1)
      .Add(field.JackBack ? 1 : 0, 1)
      .Add(field.LockedSuits, 8)
      .Add(rules.rules.bits(), 16)
      .Add(rules.knowsRules ? 1 : 0, 1)
      .Add(rules.jokerUnseen ? 1 : 0, 1)
      .Add(rules.tableSuits, 8)
      .Add(rules.tableJoker ? 1 : 0, 1)
      .Add(discardDue, 3);
  q.words[2] = w.word();
  q.kept = w.fits();
  return q;
}

PlannerMemo::PlannerMemo(int turns)
    : entries_(std::bit_ceil(static_cast<size_t>(std::max(turns, BucketSize)))),
      indexShift_(64 - std::countr_zero(entries_.size())) {}

size_t PlannerMemo::BucketOf(const PlannerQuestion& question) const {
  std::uint64_t h = 0;
  for (const std::uint64_t word : question.words) h = Mix(h, word);
  return static_cast<size_t>((h * Spread) >> indexShift_) & ~size_t{BucketSize - 1};
}

bool PlannerMemo::Find(const PlannerQuestion& question, PlayOrder& turn) const {
  const size_t bucket = BucketOf(question);
  for (size_t i = bucket; i < bucket + BucketSize; ++i) {
    const Entry& e = entries_[i];
    if (e.words[2] != question.words[2] || e.words[0] != question.words[0] || e.words[1] != question.words[1])
      continue;
    turn = PlayOrder{};
    turn.Kind = e.kind;
    turn.Count = e.count;
    for (int k = 1; k <= e.count; ++k) turn.Slots[k] = e.slots[k - 1];
    return true;
  }
  return false;
}

void PlannerMemo::Keep(const PlannerQuestion& question, const PlayOrder& turn) {
  if (turn.Kind < 0 || turn.Kind > 255 || turn.Count < 0 || turn.Count > MostSlots) return;
  Entry kept{};
  kept.words = question.words;
  kept.kind = static_cast<std::uint8_t>(turn.Kind);
  kept.count = static_cast<std::uint8_t>(turn.Count);
  for (int k = 1; k <= turn.Count; ++k) {
    if (turn.Slots[k] < 0 || turn.Slots[k] > 255) return;
    kept.slots[k - 1] = static_cast<std::uint8_t>(turn.Slots[k]);
  }
  // An empty entry of the bucket, else the one the question's own bits pick.
  const size_t bucket = BucketOf(question);
  size_t chosen = bucket + (question.words[0] + question.words[1]) % BucketSize;
  for (size_t i = bucket; i < bucket + BucketSize; ++i)
    if (entries_[i].words[2] == 0) {
      chosen = i;
      break;
    }
  entries_[chosen] = kept;
}

}  // namespace ratoba

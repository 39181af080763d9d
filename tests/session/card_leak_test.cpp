// No seat is ever sent a card of another seat's hand before it is public: every message of
// all-computer tables under every house rule with the joker, checked against the true deal.
#include <gtest/gtest.h>

#include <bitset>
#include <thread>

#include "session_harness.h"

namespace ratoba::session {
namespace {

using testing::KeptOutbox;

// Who holds each card, which cards are public, and what each seat saw change hands.
class CardTruth final : public GameObserver {
 public:
  void OnDeal(int, const Players&, const Hands& hands, Seat) override {
    owner_.fill(-1);
    public_.reset();
    for (auto& known : known_) known.reset();
    for (Seat s = 0; s < MaxSeats; ++s)
      for (int slot = 1; slot <= MaxHandSlots; ++slot)
        if (hands[s][slot] != NoCard) owner_[hands[s][slot]] = s;
  }
  void OnExchange(std::span<const PassedCard> cards) override {
    for (const PassedCard& card : cards) {
      owner_[card.card] = card.receiver;
      known_[card.giver].set(card.card);
      known_[card.receiver].set(card.card);
    }
  }
  void OnUpheaval(Seat lowest, Seat top) override {  // told before the two hands change sides
    for (CardCode c = 1; c <= JokerCode; ++c) {
      if (owner_[c] == lowest || owner_[c] == top) known_[owner_[c]].set(c);
      if (owner_[c] == lowest)
        owner_[c] = top;
      else if (owner_[c] == top)
        owner_[c] = lowest;
    }
  }
  void OnPlay(Seat, const HandRow& before, int, const FieldState&, const PlayOrder& order) override {
    for (int e = 1; e <= order.Count; ++e) public_.set(before[order.Slots[e]]);
  }
  void OnDiscard(Seat, std::span<const CardCode> cards) override {
    for (CardCode c : cards) public_.set(c);
  }
  bool MayKnow(Seat seat, CardCode card) const {
    return card >= 1 && card <= JokerCode && (owner_[card] == seat || public_[card] || known_[seat][card]);
  }

 private:
  std::array<Seat, JokerCode + 1> owner_{};
  std::bitset<JokerCode + 1> public_;
  std::array<std::bitset<JokerCode + 1>, MaxSeats> known_;
};

bool IsCardField(const std::string& key) {
  return key == "cards" || key == "card" || key == "played" || key == "discarded" || key == "given" ||
         key == "received";
}

// Every card code in the message's card fields, at any depth.
void CollectCards(const JsonValue& value, bool inCardField, std::vector<CardCode>& cards) {
  if (inCardField && value.isWholeNumber()) cards.push_back(static_cast<CardCode>(value.number()));
  for (const JsonValue& item : value.items()) CollectCards(item, inCardField, cards);
  for (const auto& [key, member] : value.members()) CollectCards(member, IsCardField(key), cards);
}

struct LeakCount {
  long long messages = 0, cards = 0, leaks = 0;
  std::string firstLeak;
};

LeakCount PlayTable(std::uint32_t seed, int hands, int seats) {
  CardTruth truth;
  KeptOutbox outbox;
  LeakCount count;
  outbox.inspect = [&](Seat seat, const std::string& message) {
    ++count.messages;
    const std::optional<JsonValue> json = ReadJson(message, 16);
    if (!json) {
      ++count.leaks;
      count.firstLeak = "unreadable: " + message;
      return;
    }
    std::vector<CardCode> cards;
    CollectCards(*json, false, cards);
    count.cards += static_cast<long long>(cards.size());
    for (CardCode card : cards)
      if (!truth.MayKnow(seat, card) && count.leaks++ == 0)
        count.firstLeak = "seat " + std::to_string(seat) + " card " + std::to_string(card) + ": " + message;
  };
  SessionConfig config;
  config.seed = seed;
  config.hosted = false;
  config.settings.hands = hands;
  config.settings.seats = seats;
  config.settings.joker = true;
  config.settings.rules = LocalRules::All();
  config.observer = &truth;
  TableSession table(config, outbox);
  table.RunHere();
  return count;
}

// A thousand hands of four seats and a thousand of six, on eight tables each.
TEST(CardLeaks, NoSeatSeesAnotherSeatsCardBeforeItIsPublicOverAThousandHands) {
  constexpr int Tables = 16, HandsEach = 125;
  std::array<LeakCount, Tables> counts;
  std::vector<std::thread> threads;
  for (int t = 0; t < Tables; ++t)
    threads.emplace_back([&counts, t] { counts[t] = PlayTable(1000 + t, HandsEach, t % 2 == 0 ? 4 : 6); });
  for (std::thread& thread : threads) thread.join();
  long long messages = 0, cards = 0;
  for (const LeakCount& count : counts) {
    EXPECT_EQ(count.leaks, 0) << count.firstLeak;
    messages += count.messages;
    cards += count.cards;
  }
  // The check saw the tables' whole traffic: several messages per turn, and the cards in them.
  EXPECT_GT(messages, Tables * HandsEach * 4 * 20);
  EXPECT_GT(cards, messages * 5);
}

}  // namespace
}  // namespace ratoba::session

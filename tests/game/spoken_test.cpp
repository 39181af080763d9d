// The spoken table: card and play names, seat and situation phrases, and the narrator's phrases in
// the order a hand produces them.
#include "game/spoken.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/autopilot.h"
#include "game/narrator.h"
#include "game_harness.h"
#include "game_test_access.h"

namespace ratoba::testing {
namespace {

// Codes that stand for no nameable card, here NoCard, CardBack and 54, must give an empty string,
// so a caller can hand over whatever a slot holds.
TEST(SpokenTest, CardsAreNamedAsAPlayerSaysThem) {
  const std::pair<CardCode, const char*> cases[] = {{S(1), "スペードのＡ"},
                                                    {H(7), "ハートの７"},
                                                    {D(10), "ダイヤの１０"},
                                                    {C(13), "クラブのＫ"},
                                                    {D(11), "ダイヤのＪ"},
                                                    {S(12), "スペードのＱ"},
                                                    {C(2), "クラブの２"},
                                                    {Joker, "ジョーカー"},
                                                    {NoCard, ""},
                                                    {CardBack, ""},
                                                    {54, ""}};
  for (const auto& [card, name] : cases) EXPECT_EQ(CardName(card), name) << card;
  // The list keeps the caller's order and does not sort by suit: the diamond stays before the
  // spade.
  EXPECT_EQ(CardList({D(9), S(9)}), "ダイヤの９、スペードの９");
}

TEST(SpokenTest, PlaysAreNamedByKindAndSize) {
  struct Case {
    Seat seat;
    int kind;
    std::vector<CardCode> cards;
    const char* phrase;
  };
  // A group takes its rank from the cards that are not the joker, so {Joker, C(9), H(9)} is told
  // as nines although the joker stands first. The size counts the joker too: those three cards
  // make a スリーカード. Five cards have no name of their own and are told as a number. A single card,
  // even the joker, is told by its card name.
  const Case cases[] = {
      {1, PlayGroup, {H(7)}, "左: ハートの７"},
      {1, PlayGroup, {Joker}, "左: ジョーカー"},
      {1, PlayGroup, {D(9), S(9)}, "左: ９のペア"},
      {2, PlayGroup, {Joker, C(9), H(9)}, "上: ９のスリーカード、ジョーカー入り"},
      {3, PlayGroup, {S(5), H(5), D(5), C(5)}, "右: ５のフォーカード"},
      {3, PlayGroup, {S(5), H(5), D(5), C(5), Joker}, "右: ５の5枚、ジョーカー入り"},
      // A sequence by its ranks, suits aside, the joker where it stands: in its gap, or at the end
      // of the run it holds in play order (up the order in force, so down in a revolution).
      {0, PlaySequence, {C(5), D(6), D(7), H(8)}, "あなた: ５・６・７・８の階段"},
      {0, PlaySequence, {H(5), H(3), H(4)}, "あなた: ３・４・５の階段"},
      {2, PlaySequence, {S(13), S(1), S(2)}, "上: Ｋ・Ａ・２の階段"},
      {3, PlaySequence, {C(5), Joker, D(7)}, "右: ５・ジョーカー・７の階段"},
      {3, PlaySequence, {D(7), Joker, C(5)}, "右: ５・ジョーカー・７の階段"},
      {2, PlaySequence, {D(5), D(6), Joker}, "上: ５・６・ジョーカーの階段"},
      {1, PlaySequence, {D(7), D(6), Joker}, "左: ジョーカー・６・７の階段"},
      {1, PlaySequence, {Joker, D(4), D(5)}, "左: ジョーカー・４・５の階段"},
  };
  // A place built from the seat alone reads as one at a table of four: seat 2 is 上 here, while {2,
  // 3} further down, seat 2 of three, is 右.
  for (const Case& c : cases) EXPECT_EQ(PlayPhrase({c.seat}, c.kind, c.cards), c.phrase);

  // Slots is filled from index 1 and its values are hand slots, also counted from 1. Slots[1] = 3
  // picks H(9) and Slots[2] = 1 picks S(9), so the result follows the order of the play and not
  // that of the hand.
  PlayOrder order;
  order.Kind = PlayGroup;
  order.Count = 2;
  order.Slots[1] = 3, order.Slots[2] = 1;
  EXPECT_EQ(CardsOfPlay(HandOf({S(9), S(4), H(9)}), order), (std::vector<CardCode>{H(9), S(9)}));
}

TEST(SpokenTest, EventPhrases) {
  EXPECT_EQ(PassPhrase({2}), "上: パス");
  EXPECT_EQ(ClearPhrase(), "場が流れました");
  EXPECT_EQ(OutPhrase({3}, 1), "右があがりました 1位");
  EXPECT_EQ(OutPhrase({0}, 2), "あなたがあがりました 2位");
  // The flag tells whether the revolution is in force after the event: true as it begins, false as
  // a second one turns the order back.
  EXPECT_EQ(RevolutionPhrase(true), "革命");
  EXPECT_EQ(RevolutionPhrase(false), "革命返し");
  EXPECT_EQ(TurnPhrase({0}), "あなたの番です");
  EXPECT_EQ(TurnPhrase({1}), "左の番です");
  EXPECT_EQ(DealPhrase(2, 14), "ゲーム2: 配りました、あなたは14枚");
  // The exchange is told from seat 0's side. The first move, from seat 3 to seat 2, must not
  // appear; of the other four, two are given to seat 1 and two are received from it, each pair in
  // the order of the moves.
  const PassedCard moves[] = {{3, 2, C(2)}, {0, 1, S(1)}, {0, 1, S(2)}, {1, 0, H(3)}, {1, 0, H(4)}};
  EXPECT_EQ(ExchangePhrase(moves, 4),
            "交換: 左にスペードのＡ、スペードの２を渡し、ハートの３、ハートの４を受け取りました");
  // The span now holds just the move between seats 3 and 2. The human has no part in it, so there
  // is nothing to say.
  EXPECT_EQ(ExchangePhrase(std::span(moves, 1), 4), "");
}

TEST(SpokenTest, WhatTheHumanDoesAndWhatWaitsForHim) {
  Players players{};
  const int titles[] = {TopTitle(DefaultSeats), (TopTitle(DefaultSeats) - 1), (TitleRatoba + 1), TitleRatoba};
  // The points cover the three ways a score is written: a plus sign above zero, a minus sign below
  // it, and a bare 0.
  const int points[] = {20, 10, -10, 0};
  for (Seat s = 0; s < DefaultSeats; ++s) players[s].Title = titles[s], players[s].Points = points[s];
  EXPECT_EQ(TitlesPhrase(players, 4),
            "あなた: 大富豪、スコア +20。左: 富豪、スコア +10。上: 貧民、スコア -10。右: ラトバ、スコア 0");
  EXPECT_EQ(RaisePhrase(H(7), true), "ハートの７ 上げました");
  EXPECT_EQ(RaisePhrase(Joker, false), "ジョーカー 下げました");
  // The sign of the amount says whether the human has a choice. At -2 the two cards are fixed and
  // the phrase just says they are handed over; at 1 he picks the card himself, and 選んで is added.
  // The number spoken drops the sign.
  EXPECT_EQ(ExchangeWaitPhrase({1}, -2, {H(2), D(2)}),
            "交換: 左に2枚渡します、上げたカード: ハートの２、ダイヤの２。Enterで交換します");
  EXPECT_EQ(ExchangeWaitPhrase({3}, 1, {S(3)}),
            "交換: 右に1枚選んで渡します、上げたカード: スペードの３。Enterで交換します");
  EXPECT_EQ(HintPhrase(PlayGroup, {S(5), H(5)}), "ヒント: ５のペアを上げました");
  EXPECT_EQ(HintPhrase(PlaySequence, {S(5), Joker, S(7)}), "ヒント: ５・ジョーカー・７の階段を上げました");
  // With PlayNone there is no kind of play to name, so raised cards are listed one by one. With no
  // cards either, as in the next check, the hint advises a pass.
  EXPECT_EQ(HintPhrase(PlayNone, {S(3), C(4)}), "ヒント: スペードの３、クラブの４を上げました");
  EXPECT_EQ(HintPhrase(PlayNone, {}), "ヒント: パスをおすすめします");
  // Zero means the raised cards make no legal play. Any other number here is how many cards the
  // exchange asks for, and the phrase names it.
  EXPECT_EQ(RefusedPhrase(0), "出せません");
  EXPECT_EQ(RefusedPhrase(2), "交換: 2枚上げてください");
}

TEST(SpokenTest, TheChoiceOfTheGamesCourseAndTheTitleScreen) {
  TableView view;
  EXPECT_EQ(ChoicePhrase(view), "");
  view.enterChoice = "続ける", view.escChoice = "止める";
  EXPECT_EQ(ChoicePhrase(view), "Enterで続ける、Escで止める");
  view = {};
  view.titleShown = view.seatsShown = true;  // after ストップ the title covers the last table
  view.enterChoice = "スタート";
  // A row left over from the last table is still in the view. It must stay out of the phrase while
  // the title is shown.
  view.row = {{1, S(3), 0, 0, false, false}};
  EXPECT_EQ(SituationPhrase(view), "タイトル画面。Enterでスタート");
  view.nextSeats = 5;  // the title screen names another number of seats, as its line does
  EXPECT_EQ(SituationPhrase(view), "タイトル画面。人数：5人。Enterでスタート");
  view.nextSeats = 4;
  view.titleShown = false;
  // The fifth value of an entry marks the card as raised and the last one puts the cursor on it.
  // The four of hearts has the cursor alone, so it belongs in the hand but not in the list of
  // raised cards.
  view.row = {{1, S(3), 0, 0, true, false}, {2, H(4), 0, 0, false, true}, {3, Joker, 0, 0, true, false}};
  view.enterChoice.clear();
  const std::string situation = SituationPhrase(view);
  EXPECT_NE(
      situation.find("。手札: スペードの３、ハートの４、ジョーカー。上げたカード: スペードの３、ジョーカー"),
      std::string::npos)
      << situation;
}

TEST(SpokenTest, HouseRulePhrases) {
  EXPECT_EQ(RuleName(LocalRule::EightCut), "８切り");
  EXPECT_EQ(RuleName(LocalRule::JackBack), "イレブンバック");
  EXPECT_EQ(RuleName(LocalRule::SpadeThree), "スペ３返し");
  EXPECT_EQ(RuleName(LocalRule::Upheaval), "天変地異");
  // The argument is a bit mask of suits: bit 0 spades, bit 1 hearts, bit 2 diamonds, bit 3 clubs.
  // The next check sets bits 0 and 3, the value 9, and gets spades and clubs.
  EXPECT_EQ(LockPhrase(1 << 1), "縛り：ハート");
  EXPECT_EQ(LockPhrase((1 << 0) | (1 << 3)), "縛り：スペードとクラブ");
  EXPECT_EQ(DirectionPhrase(-1), "逆回り");
  EXPECT_EQ(DirectionPhrase(1), "元の回り");
  // Seats are named in the order they were skipped, not by seat number: {3, 2} reads 右 before 上,
  // as when the turn runs the other way.
  EXPECT_EQ(SkipPhrase({3, 2}, 4), "５スキップ：右と上");
  EXPECT_EQ(SkipPhrase({0}, 4), "５スキップ：あなた");
  EXPECT_EQ(DiscardPhrase(2), "１０捨て：２枚");
  EXPECT_EQ(DiscardPhrase(10), "１０捨て：１０枚");
  EXPECT_EQ(FoulPhrase({1}), "反則上がり：左");
  EXPECT_EQ(RulesOfGamePhrase({}), "");
  LocalRules rules;
  // The lock is set first on purpose: the phrase must still name ８切り before 縛り, because rules are
  // listed in a fixed order and not in the order they were switched on.
  rules.set(LocalRule::SuitLock, true);
  rules.set(LocalRule::EightCut, true);
  EXPECT_EQ(RulesOfGamePhrase(rules), "ローカルルール: ８切り、縛り");
}

TEST(SpokenTest, TheSituationNamesTheStatesInForceAndTheRulesOfTheGame) {
  TableView view;
  view.seatsShown = true;
  view.revolution = true;
  view.lockedSuits = 1 << 2;
  view.jackBack = true;
  view.reversed = true;
  view.rules = LocalRules::All();
  const std::string situation = SituationPhrase(view);
  // rfind from position 0 can match nowhere but at the start, so this tests a prefix. The states
  // come between the field and the first seat, in a fixed order: revolution, lock, jack back,
  // direction.
  EXPECT_EQ(situation.rfind("場: なし。革命中。縛り：ダイヤ。イレブンバック。逆回り。左: ", 0), 0u)
      << situation;
  const std::string end =
      "。ローカルルール: ８切り、縛り、スペ３返し、イレブンバック、５スキップ、９リバース、"
      "１０捨て、５枚革命、階段革命、反則上がり、天変地異";
  EXPECT_EQ(situation.substr(situation.size() - end.size()), end);
  // A default view shows neither the title nor the seats, so the field, the turn and the seats are
  // left out and the hand is all that remains.
  EXPECT_EQ(SituationPhrase(TableView{}), "手札: なし");
}

TEST(SpokenTest, LabelsLoseTheirPaddingAndSeatsReadAsTheTableShowsThem) {
  EXPECT_EQ(WithoutWideSpaces("富　豪"), "富豪");
  EXPECT_EQ(WithoutWideSpaces("次は　貧　民　です"), "次は貧民です");
  // The space here is an ordinary one. It stays, since the function strips just the wide spaces
  // that pad the labels.
  EXPECT_EQ(WithoutWideSpaces("パ ス"), "パ ス");
  // Another seat's score is left out unless the third argument asks for it, as in the next check.
  // The human's own phrase gives the score unasked, and before the card count. An empty hand reads
  // あがり instead of a count.
  EXPECT_EQ(SeatPhrase({1}, {"大富豪", "+20", 11, true, false}), "左: 大富豪、11枚、パス");
  EXPECT_EQ(SeatPhrase({1}, {"大富豪", "+20", 11, true, false}, true), "左: 大富豪、11枚、スコア +20、パス");
  EXPECT_EQ(SeatPhrase({3}, {"貧民", "-10", 0, false, false}), "右: 貧民、あがり");
  EXPECT_EQ(SeatPhrase({0}, {"富豪", "+10", 13, false, true}), "あなた: 富豪、スコア +10、13枚");
  EXPECT_EQ(FieldPhrase({}), "場: なし");
  EXPECT_EQ(FieldPhrase({D(9), S(9)}), "場: ダイヤの９、スペードの９");
  EXPECT_EQ(RowPhrase({}), "手札: なし");
}

// Every phrase names a seat by its place at the table of the game's seats.
TEST(SpokenTest, SeatsAreNamedByTheirPlacesAtEveryNumberOfSeats) {
  const std::vector<std::string> names[] = {{"あなた", "左", "右"},
                                            {"あなた", "左", "上", "右"},
                                            {"あなた", "左", "左上", "右上", "右"},
                                            {"あなた", "左", "左上", "上", "右上", "右"}};
  // Three seats is the smallest table, so its names stand at index 0 of the array, hence seats -
  // 3.
  for (int seats = 3; seats <= 6; ++seats)
    for (Seat s = 0; s < seats; ++s) EXPECT_EQ(SeatName({s, seats}), names[seats - 3][s]) << seats << " " << s;
  // Seats count from 0, so at a table of five the last is seat 4 and seat 5 has no name. A table
  // of seven has no names at all, even for a seat number that would fit a smaller one.
  EXPECT_EQ(SeatName({5, 5}), "");
  EXPECT_EQ(SeatName({3, 7}), "");

  EXPECT_EQ(PlayPhrase({2, 5}, PlayGroup, {D(9), S(9)}), "左上: ９のペア");
  EXPECT_EQ(PassPhrase({3, 6}), "上: パス");
  EXPECT_EQ(PassPhrase({2, 3}), "右: パス");
  EXPECT_EQ(OutPhrase({4, 5}, 2), "右があがりました 2位");
  EXPECT_EQ(TurnPhrase({4, 6}), "右上の番です");
  EXPECT_EQ(FoulPhrase({2, 6}), "反則上がり：左上");
  // Five skips walk over six seats.
  EXPECT_EQ(SkipPhrase({2, 3, 4, 5, 0}, 6), "５スキップ：左上と上と右上と右とあなた");
  const PassedCard moves[] = {{0, 5, S(2)}, {5, 0, H(3)}};
  EXPECT_EQ(ExchangePhrase(moves, 6), "交換: 右にスペードの２を渡し、ハートの３を受け取りました");
  EXPECT_EQ(ExchangeWaitPhrase({3, 5}, 1, {S(3)}),
            "交換: 右上に1枚選んで渡します、上げたカード: スペードの３。Enterで交換します");

  Players players{};
  // Seat 0 gets title 0 and the others 4, 3, 2, 1 in turn, which at five seats are 大富豪, 富豪, 平民 and
  // 貧民.
  for (Seat s = 0; s < 5; ++s) players[s].Title = s == 0 ? 0 : 5 - s, players[s].Points = 10 * s;
  EXPECT_EQ(TitlesPhrase(players, 5),
            "あなた: ラトバ、スコア 0。左: 大富豪、スコア +10。左上: 富豪、スコア +20。右上: 平民、スコア +30。"
            "右: 貧民、スコア +40");
  // The name of a title depends on the number of seats. Title 2 is 大富豪 among three but was 平民
  // among five above, and title 1 is 平民 here but was 貧民 there. The points are still those set for
  // five seats.
  players[1].Title = 2, players[2].Title = 1;
  EXPECT_EQ(TitlesPhrase(players, 3), "あなた: ラトバ、スコア 0。左: 大富豪、スコア +10。右: 平民、スコア +20");
}

// F1 names the others round the table in turn order, then the human.
TEST(SpokenTest, TheSituationNamesEverySeatOfTheTable) {
  TableView view;
  view.seatsShown = true;
  view.seatCount = 6;
  // All seats share one label so that their names alone tell them apart; seat 3, which is 上 at six
  // seats, has the turn.
  for (Seat s = 0; s < 6; ++s) view.seats[s] = {"平民", "0", 8, false, s == 3};
  const std::string situation = SituationPhrase(view);
  EXPECT_NE(situation.find("。上の番です。左: 平民、8枚、スコア 0。左上: 平民、8枚、スコア 0。上: 平民、8枚、"
                           "スコア 0。右上: 平民、8枚、スコア 0。右: 平民、8枚、スコア 0。あなた: 平民、スコア 0、8枚。"),
            std::string::npos)
      << situation;
  // Seats 3 to 5 keep their data, and seat 3 still has the turn flag. A smaller seatCount must
  // hide them all.
  view.seatCount = 3;
  const std::string three = SituationPhrase(view);
  EXPECT_NE(three.find("。左: 平民、8枚、スコア 0。右: 平民、8枚、スコア 0。あなた: "), std::string::npos) << three;
  // Searching for the single character 上 rules out 上, 左上 and 右上 as well as the turn of seat 3.
  // With an empty row, the heading for raised cards cannot bring it in either.
  EXPECT_EQ(three.find("上"), std::string::npos) << three;
}

// Records the narrator's phrases.
class SpokenGameTest : public GameTest {
 protected:
  SpokenGameTest() {
    // The lambda reads the member at each call, so a test can switch listening off after the
    // fixture is built.
    narrator.listening = [this] { return listening; };
    narrator.speak = [this](const std::string& phrase) { phrases.push_back(phrase); };
    observer = &narrator;
  }
  // Ticks through the computer seats until the human's turn or the end of the hand.
  void Computers() {
    // The limit of 50 ticks ends the loop if the turn does not come back to the human; a faulty
    // game then fails a check instead of hanging the run.
    for (int i = 0; i < 50 && game->phase() == Phase::Play && game->currentSeat() != 0; ++i) game->Tick();
  }

  Narrator narrator;
  bool listening = true;
  std::vector<std::string> phrases;
};

TEST_F(SpokenGameTest, AHandIsToldInTheOrderItHappens) {
  StartWithDeal(StandardDeal());
  ASSERT_EQ(phrases.size(), 3u);
  EXPECT_EQ(phrases[0], "ゲーム1: 配りました、あなたは13枚");
  EXPECT_EQ(phrases[1],
            "あなた: ラトバ、スコア 0。左: 大富豪、スコア 0。上: 富豪、スコア 0。右: 貧民、スコア 0");
  // The exchange waits for Enter: with whom, how many, which stand raised.
  EXPECT_EQ(phrases[2], "交換: 左に2枚渡します、上げたカード: スペードの２、スペードのＡ。Enterで交換します");
  // Seat 1 beats anything single with its king of hearts, then passes; the others pass.
  computer.decide = [](Seat seat, const HandRow& hand, int, const FieldState& field) {
    // Seat 1 needs something on the table before it plays, so it does not lead the king itself
    // once the table clears. Hand slots count from 1.
    for (int s = 1; s <= MaxHandSlots; ++s)
      if (seat == 1 && field.FieldKind != PlayNone && hand[s] == H(13)) return Play(PlayGroup, {s});
    return Pass();
  };
  game->KeyDown(VkReturn);  // the forced exchange: the ace and the two go to seat 1
  // The key press adds exactly two phrases to the three of the deal: the finished exchange and the
  // human's turn.
  ASSERT_EQ(phrases.size(), 5u);
  EXPECT_EQ(phrases[3].rfind("交換: 左にスペードのＡ、スペードの２を渡し、", 0), 0u) << phrases[3];
  EXPECT_EQ(phrases[4], "あなたの番です");

  game->KeyDown(VkReturn);  // nothing raised: no play
  Raise(S(3));
  game->PressButton(CmdOkay);
  Computers();
  // The view is taken before the pass, because the pass clears the table and the king of hearts
  // would be gone from it.
  const TableView here = ViewOf(*game);
  game->KeyDown(VkShift);  // pass; the turn comes back to seat 1 and the table clears
  // This picks up after the five phrases checked above. The turn is announced for the human alone:
  // the computer seats are heard through what they play or pass, and the list ends at the cleared
  // table although seat 1 is next.
  const std::vector<std::string> expected{
      "出せません", "スペードの３ 上げました", "あなた: スペードの３", "左: ハートのＫ", "上: パス",
      "右: パス",   "あなたの番です",          "あなた: パス",         "場が流れました"};
  EXPECT_EQ(std::vector<std::string>(phrases.begin() + 5, phrases.end()), expected);

  // What the table showed on the human's second turn, all at once.
  EXPECT_EQ(here.field, (std::vector<CardCode>{H(13)}));
  // The human and seat 1 have each played one card of 13, so both read 12枚. Seats 2 and 3 have
  // both passed, but just seat 3, the last to do so, reads パス.
  const std::string situation = SituationPhrase(here);
  EXPECT_EQ(
      situation.rfind("場: ハートのＫ。あなたの番です。左: 大富豪、12枚、スコア 0。上: 富豪、13枚、スコア 0。"
                      "右: 貧民、13枚、スコア 0、パス。あなた: ラトバ、スコア 0、12枚。手札: ",
                      0),
      0u)
      << situation;
}

// A whole hand at five and at six seats: every phrase that names a seat names one of the table's places.
TEST_F(SpokenGameTest, AHandAtFiveOrSixSeatsNamesEverySeatByItsPlace) {
  for (int seats : {5, 6}) {
    phrases.clear();
    Load();
    // Place names depend on the size of the table, so the narrator asks the game each time it
    // speaks. The count must follow the start below, where the new number of seats takes effect.
    narrator.seatCount = [this] { return game->seats(); };
    // The number of seats is taken over at a start, so it has to be set before the button is
    // pressed.
    game->SetSeats(seats);
    game->PressButton(CmdStart);
    ASSERT_EQ(game->seats(), seats);
    // A second search player makes the human's moves, so the hand can run to its end without key
    // presses.
    SearchPlayer human(table);
    SearchStrategy strategy(human);
    Autopilot autopilot(strategy);
    ASSERT_EQ(autopilot.PlayHands(*game, 1), 1);
    std::set<std::string> named;
    for (const std::string& phrase : phrases) {
      // A seat's name comes either before the first ": " or before があがりました. Phrases that open with
      // a heading such as ゲーム or 交換 also have a colon and are skipped. Of the titles phrase this
      // takes just its first name, あなた, which is why that phrase is checked separately below.
      const std::size_t colon = phrase.find(": ");
      const std::size_t out = phrase.find("があがりました");
      if (colon != std::string::npos && phrase.rfind("ゲーム", 0) != 0 && phrase.rfind("交換", 0) != 0 &&
          phrase.rfind("手札", 0) != 0 && phrase.rfind("ヒント", 0) != 0)
        named.insert(phrase.substr(0, colon));
      if (out != std::string::npos) named.insert(phrase.substr(0, out));
    }
    std::set<std::string> places;
    for (Seat s = 0; s < seats; ++s) places.insert(SeatName({s, seats}));
    for (const std::string& name : named) EXPECT_EQ(places.count(name), 1u) << seats << " seats: " << name;
    EXPECT_GE(named.size(), 4u) << seats;  // most seats play or pass in a hand
    // The deal's titles name every seat.
    const auto titles = std::find_if(phrases.begin(), phrases.end(),
                                     [](const std::string& p) { return p.rfind("あなた: ラトバ", 0) == 0; });
    ASSERT_NE(titles, phrases.end());
    // Each seat's entry in the titles phrase has one colon after its name, so five seats must give
    // five.
    EXPECT_EQ(static_cast<int>(std::count(titles->begin(), titles->end(), ':')), seats) << *titles;
  }
}

TEST_F(SpokenGameTest, TheRowShowsRaisedCardsAndTheCursor) {
  StartWithDeal(StandardDeal());
  game->KeyDown(VkReturn);
  // Two presses to the right end on row[1], the second card, so the first press lands on row[0].
  // The key up then raises the card under the cursor.
  game->KeyDown(VkRight);
  game->KeyDown(VkRight);
  game->KeyDown(VkUp);
  const TableView view = ViewOf(*game);
  ASSERT_EQ(view.row.size(), 13u);
  EXPECT_EQ(view.row[0].card, S(3));
  EXPECT_FALSE(view.row[0].cursor);
  EXPECT_TRUE(view.row[1].cursor);
  EXPECT_TRUE(view.row[1].raised);
  EXPECT_FALSE(view.row[2].raised);
  EXPECT_EQ(view.row[1].sprite, game->cursorSprite());
  EXPECT_TRUE(view.seats[0].toMove);
  EXPECT_FALSE(view.revolution);
  EXPECT_TRUE(view.field.empty());
}

TEST_F(SpokenGameTest, AGroupOfFourIsFollowedByTheRevolution) {
  // The human holds all fours of 5, 6 and 7; he gives an 8 and a 7 and leads the four fives.
  std::vector<std::vector<CardCode>> rows(4);
  rows[0] = {S(5), H(5), D(5), C(5), S(6), H(6), D(6), C(6), S(7), H(7), D(7), C(7), S(8)};
  std::vector<CardCode> rest;
  for (CardCode c = 1; c <= 52; ++c)
    if (std::find(rows[0].begin(), rows[0].end(), c) == rows[0].end()) rest.push_back(c);
  // The human's 13 cards leave 39, and i / 13 deals them in blocks: indices 0 to 12 go to seat 1,
  // 13 to 25 to seat 2, and 26 to 38 to seat 3.
  for (size_t i = 0; i < rest.size(); ++i) rows[1 + i / 13].push_back(rest[i]);
  StartWithDeal(rows);
  computer.decide = [](Seat, const HandRow&, int, const FieldState&) { return Pass(); };
  game->KeyDown(VkReturn);
  for (CardCode c : {S(5), H(5), D(5), C(5)}) Raise(c);
  // Clearing after the four cards are raised drops their own phrases, so index 0 is the play
  // itself. The revolution has to follow it, since the play is what causes it.
  phrases.clear();
  game->PressButton(CmdOkay);
  ASSERT_GE(phrases.size(), 2u);
  EXPECT_EQ(phrases[0], "あなた: ５のフォーカード");
  EXPECT_EQ(phrases[1], "革命");
  EXPECT_TRUE(ViewOf(*game).revolution);
}

TEST_F(SpokenGameTest, TheHintSaysWhatItRaisedAndTheSituationNamesTheRaisedCards) {
  StartWithDeal(StandardDeal());
  game->KeyDown(VkReturn);
  phrases.clear();
  game->MenuHint();
  // The hint raises cards without a phrase for each, so one phrase is all that may be heard.
  ASSERT_EQ(phrases.size(), 1u);
  const std::string hint = phrases[0];
  ASSERT_EQ(hint.rfind("ヒント: ", 0), 0u) << hint;
  EXPECT_NE(hint, "ヒント: パスをおすすめします");  // the leader never passes
  EXPECT_EQ(hint.substr(hint.size() - std::string("を上げました").size()), "を上げました");
  const std::string situation = SituationPhrase(ViewOf(*game));
  EXPECT_NE(situation.find("。上げたカード: "), std::string::npos) << situation;
}

TEST_F(SpokenGameTest, NothingIsBuiltWhileNobodyListens) {
  // This comes before the deal, because a start already speaks three phrases. The keys then take
  // the game through the exchange and a pass in silence.
  listening = false;
  StartWithDeal(StandardDeal());
  game->KeyDown(VkReturn);
  game->KeyDown(VkShift);
  EXPECT_TRUE(phrases.empty());
}

}  // namespace
}  // namespace ratoba::testing

namespace ratoba::testing {
namespace {

TEST_F(SpokenGameTest, HouseRulesAreToldAsTheyHappen) {
  Settings settings;
  for (LocalRule rule :
       {LocalRule::EightCut, LocalRule::SuitLock, LocalRule::FiveSkip, LocalRule::TenDiscard})
    settings.Rules.set(rule, true);
  StartWithDeal(StandardDeal(), settings);
  game->KeyDown(VkReturn);
  // The rows replace the hands after the exchange. Seat 1 gets S(6), which would beat the human's
  // S(5), so its silence in the expected phrases shows that the skip took its turn. The human's
  // two clubs keep him in the hand and leave him something to discard after the ten.
  GameTestAccess::SetHands(
      *game, {{S(8), S(5), S(10), C(12), C(13)}, {S(6), H(4), H(5)}, {D(3), D(4)}, {C(3), C(4)}});
  computer.decide = [](Seat seat, const HandRow& hand, int, const FieldState& field) {
    for (int s = 1; s <= MaxHandSlots; ++s)
      if (seat == 1 && field.FieldKind != PlayNone && hand[s] == S(6)) return Play(PlayGroup, {s});
    return Pass();
  };
  phrases.clear();
  Raise(S(8));
  game->PressButton(CmdOkay);
  Raise(S(5));
  game->PressButton(CmdOkay);
  // Seat 1 is skipped, so just seats 2 and 3 act here. Both pass, the table clears and the human
  // leads again with his ten.
  Computers();
  Raise(S(10));
  game->PressButton(CmdOkay);
  // The eight clears the table at once with no passes in between. The list ends with the game
  // waiting for the human to choose his discard: one ten allows up to one card.
  const std::vector<std::string> expected{"あなた: スペードの８",
                                          "８切り",
                                          "場が流れました",
                                          "あなたの番です",
                                          "あなた: スペードの５",
                                          "５スキップ：左",
                                          "上: パス",
                                          "右: パス",
                                          "場が流れました",
                                          "あなたの番です",
                                          "あなた: スペードの１０",
                                          "１０捨て：１枚まで選べます"};
  // The cards he raised himself are said too; this test follows the rules' phrases.
  std::erase_if(phrases, [](const std::string& p) { return p.ends_with(" 上げました"); });
  EXPECT_EQ(phrases, expected);
}

}  // namespace
}  // namespace ratoba::testing

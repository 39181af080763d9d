// Whole hands through the game's public entry points, checked against the table model.
#include <gtest/gtest.h>

#include "core/texts.h"
#include "game_harness.h"

namespace ratoba::testing {
namespace {

// Computer seats lead their first card on an empty table and pass otherwise.
PlayOrder LeadFirstCardElsePass(Seat, const HandRow& hand, int dealt, const FieldState& field) {
  if (field.FieldKind != PlayNone) return Pass();
  for (int s = 1; s <= dealt; ++s)
    if (hand[s] != NoCard) return Play(PlayGroup, {s});
  return Pass();
}

TEST_F(GameTest, StartUpEndsOnTheTitleScreenWithStartAsDefault) {
  Load();
  EXPECT_EQ(game->phase(), Phase::Idle);
  EXPECT_TRUE(game->model().pictures[PicGameTitle].visible);
  EXPECT_TRUE(game->model().isButtonActive(CmdStart));
  EXPECT_TRUE(game->model().isDefault(CmdStart));
  EXPECT_FALSE(game->model().buttons[CmdRetry].visible);
  for (int b = CmdSwap; b < ButtonCount; ++b) EXPECT_FALSE(game->model().buttons[b].visible) << b;
  // Sprites 1..13 are the human's fanned cards, 14..52 the computer seats' backs.
  std::set<int> faces;
  for (int i = 1; i <= 13; ++i) {
    EXPECT_TRUE(game->model().sprites[i].visible);
    EXPECT_EQ(game->model().sprites[i].left, CardX(0, i));
    faces.insert(game->model().sprites[i].picture);
  }
  EXPECT_EQ(faces.size(), 13u);
  EXPECT_EQ(faces.count(JokerCode), 0u);
  for (int i = 14; i <= 52; ++i) EXPECT_EQ(game->model().sprites[i].picture, CardBack) << i;
  EXPECT_FALSE(game->paceMaker().enabled);
  // Enter presses the default button: a game starts.
  game->KeyDown(VkReturn);
  EXPECT_EQ(game->handNumber(), 1);
}

TEST_F(GameTest, DebugTitleScreenOffersRetryAsCancel) {
  Settings debug;
  debug.DebugOn = -1;
  Load(debug);
  EXPECT_TRUE(game->model().isButtonActive(CmdRetry));
  EXPECT_TRUE(game->model().isCancel(CmdRetry));
  EXPECT_TRUE(game->menus().debugVisible);
  for (int i = 14; i <= 52; ++i) EXPECT_EQ(game->model().sprites[i].picture, CardBack) << i;
}

TEST_F(GameTest, FirstHandTitlesAndForcedExchange) {
  StartWithDeal(StandardDeal());
  Game& g = *game;
  EXPECT_EQ(g.players()[0].Title, 0);
  EXPECT_EQ(g.players()[1].Title, 3);
  EXPECT_EQ(g.players()[2].Title, 2);
  EXPECT_EQ(g.players()[3].Title, 1);
  ASSERT_EQ(g.phase(), Phase::Exchange);
  EXPECT_EQ(g.humanExchangeAmount(), -2);
  // The human's row is sorted: 3..K, A, 2 of spades; the ace and the two are proposed, raised.
  EXPECT_EQ(g.hands()[0][1], S(3));
  EXPECT_EQ(g.hands()[0][12], S(1));
  EXPECT_EQ(g.hands()[0][13], S(2));
  EXPECT_TRUE(g.isRaised(12));
  EXPECT_TRUE(g.isRaised(13));
  EXPECT_EQ(g.selectedCount(), 2);
  EXPECT_TRUE(g.model().isButtonActive(CmdSwap));
  EXPECT_TRUE(g.model().isDefault(CmdSwap));
  EXPECT_FALSE(g.paceMaker().enabled);
  // The computer seats' cards have moved already: seat 3 gave its two of clubs to seat 2.
  EXPECT_EQ(g.hands()[2][14], C(2));
  EXPECT_EQ(g.exchangeMoveCount(), 4);

  // The proposal cannot be changed: presses and keys beep, nothing moves.
  g.MouseDown(1);
  EXPECT_FALSE(g.KeyDown(VkLeft));
  EXPECT_EQ(table.beeps, 2);
  EXPECT_FALSE(g.isRaised(1));
  EXPECT_EQ(g.cursorSprite(), 0);

  const int pausesBefore = static_cast<int>(pauses.size());
  g.KeyDown(VkReturn);
  ASSERT_EQ(g.phase(), Phase::Play);
  // Seat 1 now holds the ace and the two of spades in the slots of the cards it gave.
  EXPECT_EQ(g.exchangeMoveCount(), 6);
  EXPECT_EQ(g.exchangeMove(5).receiver, 1);
  const int gaveSlot1 = g.exchangeMove(1).fromSprite - g.players()[1].FirstSprite + 1;
  const int gaveSlot2 = g.exchangeMove(2).fromSprite - g.players()[1].FirstSprite + 1;
  EXPECT_EQ(g.hands()[1][std::min(gaveSlot1, gaveSlot2)], S(1));
  EXPECT_EQ(g.hands()[1][std::max(gaveSlot1, gaveSlot2)], S(2));
  for (Seat s = 0; s < DefaultSeats; ++s) {
    EXPECT_EQ(g.hands()[s][14], NoCard);
    EXPECT_EQ(g.hands()[s][15], NoCard);
    for (int i = 1; i <= 2; ++i) EXPECT_FALSE(g.model().sprites[ExchangeSprite(s, i)].visible);
  }
  // The human's row is sorted again with no raised card; he leads.
  for (int j = 1; j < 13; ++j)
    EXPECT_LT(StrengthOf(RankOf(g.hands()[0][j]), false) * 4 + SuitOf(g.hands()[0][j]),
              StrengthOf(RankOf(g.hands()[0][j + 1]), false) * 4 + SuitOf(g.hands()[0][j + 1]));
  for (int j = 1; j <= 13; ++j) EXPECT_FALSE(g.isRaised(j));
  EXPECT_EQ(g.selectedCount(), 0);
  EXPECT_EQ(g.currentSeat(), 0);
  EXPECT_TRUE(g.model().titleLabels[0].highlighted);
  EXPECT_TRUE(g.model().isButtonActive(CmdPass));
  EXPECT_TRUE(g.model().isCancel(CmdPass));
  EXPECT_TRUE(g.model().buttons[CmdOkay].visible);
  EXPECT_FALSE(g.model().buttons[CmdOkay].enabled);
  EXPECT_FALSE(g.model().buttons[CmdSwap].visible);
  EXPECT_FALSE(g.paceMaker().enabled);
  // Six flights of 10 ms steps, then 500 ms after them and 500 ms after the settling.
  const std::vector<int> after(pauses.begin() + pausesBefore, pauses.end());
  ASSERT_GE(after.size(), 3u);
  EXPECT_EQ(after[after.size() - 1], 500);
  EXPECT_EQ(after[after.size() - 2], 500);
  EXPECT_GT(std::count(after.begin(), after.end(), 10), 6);
}

TEST_F(GameTest, JokerDealGivesTheLeaderFourteenCards) {
  Settings joker;
  joker.UseJoker = -1;
  Build(joker);
  struct DealCapture : GameObserver {
    void OnDeal(int, const Players&, const Hands& dealt, Seat) override { hands = dealt; }
    Hands hands{};
  } capture;
  game = std::make_unique<Game>(GameServices{table, random, computer, records, &capture}, joker);
  game->Load();
  game->PressButton(CmdStart);
  const Players& p = game->players();
  EXPECT_EQ(p[0].Dealt, 14);
  EXPECT_EQ(p[1].Dealt, 13);
  EXPECT_EQ(p[0].FirstSprite, 1);
  EXPECT_EQ(p[1].FirstSprite, 15);
  EXPECT_EQ(p[2].FirstSprite, 28);
  EXPECT_EQ(p[3].FirstSprite, 41);
  std::set<CardCode> all;
  for (Seat s = 0; s < DefaultSeats; ++s)
    for (int i = 1; i <= MaxHandSlots; ++i) {
      if (i > p[s].Dealt) {
        EXPECT_EQ(capture.hands[s][i], NoCard);
      }
      if (capture.hands[s][i] != NoCard) all.insert(capture.hands[s][i]);
    }
  EXPECT_EQ(all.size(), 53u);
}

// The human goes out first with the last card; the others pass round until the table clears.
class EndgameTest : public GameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EndgameTest, ClearsPastTheSeatThatWentOutAndEndsAtTheThirdOut) {
  const bool decay = GetParam();
  Settings settings;
  settings.DecayOn = decay ? -1 : 0;
  StartWithDeal(StandardDeal(), settings);
  game->KeyDown(VkReturn);  // the forced exchange
  ASSERT_EQ(game->currentSeat(), 0);
  computer.decide = LeadFirstCardElsePass;
  GameTestAccess::SetHands(*game, {{S(5)}, {H(3), H(4)}, {D(3), D(4)}, {C(3)}});

  Raise(S(5));
  EXPECT_TRUE(game->model().isButtonActive(CmdOkay));
  EXPECT_TRUE(game->model().isDefault(CmdOkay));
  game->PressButton(CmdOkay);
  EXPECT_EQ(game->players()[0].NextTitle, 3);
  EXPECT_EQ(game->paceMaker().interval, 1);
  EXPECT_TRUE(game->paceMaker().enabled);
  EXPECT_EQ(game->currentSeat(), 1);
  EXPECT_TRUE(game->model().sprites[TableSprite(1)].visible);

  // Seat 1 passes: its mark shows through the 500 ms pause and until seat 2's tick.
  pauses.clear();
  game->Tick();
  EXPECT_TRUE(game->model().pictures[PicPassMark(1)].visible);
  EXPECT_EQ(pauses, std::vector<int>{500});
  game->Tick();  // seat 2 passes
  EXPECT_FALSE(game->model().pictures[PicPassMark(1)].visible);
  game->Tick();  // seat 3 passes: the turn passes seat 0, which made the play, and the table clears
  EXPECT_EQ(game->field().FieldKind, PlayNone);
  EXPECT_FALSE(game->model().sprites[TableSprite(1)].visible);
  EXPECT_FALSE(game->model().pictures[PicPassMark(3)].visible);
  EXPECT_EQ(game->currentSeat(), 1);

  RunComputers();
  ASSERT_EQ(game->phase(), Phase::BetweenHands);
  // Seat 2 went out third and the hand ended; seat 3 never got to play its card.
  EXPECT_EQ(game->finishedCount(), 3);
  const int expected[2][4] = {{3, 2, 1, 0}, {3, 0, 2, 1}};
  for (Seat s = 0; s < DefaultSeats; ++s) EXPECT_EQ(game->players()[s].NextTitle, expected[decay][s]) << s;
  int sum = 0;
  for (const PlayerRecord& p : game->players()) sum += p.Points;
  EXPECT_EQ(sum, 0);
  EXPECT_EQ(game->players()[0].Points, 20);
  EXPECT_EQ(game->players()[1].Points, decay ? -20 : 10);
  EXPECT_EQ(game->model().resultLines[0], "次は　大富豪　です");
  EXPECT_EQ(game->model().resultLines[1], "スコア 20 点");
  EXPECT_TRUE(game->model().pictures[PicResultPanel].visible);
  EXPECT_TRUE(game->model().isDefault(CmdNext));
  EXPECT_TRUE(game->model().isCancel(CmdQuit));
  EXPECT_FALSE(game->model().buttons[CmdOkay].visible);
  EXPECT_FALSE(game->model().buttons[CmdPass].visible);
  // The labels still show this hand's titles and the points before it.
  EXPECT_EQ(game->model().scoreLabels[0].text, "0");
  // The timer's next tick finds the hand over and stops.
  game->Tick();
  EXPECT_FALSE(game->paceMaker().enabled);
  // The next hand: the fallen or last seat leads, and the labels show the new points with signs.
  game->PressButton(CmdNext);
  EXPECT_EQ(game->handNumber(), 2);
  EXPECT_EQ(game->model().scoreLabels[0].text, "+20");
  EXPECT_EQ(game->currentSeat(), decay ? 1 : 3);
  EXPECT_TRUE(game->model().titleLabels[0].text == "大富豪");
}

INSTANTIATE_TEST_SUITE_P(Decay, EndgameTest, ::testing::Bool());

TEST_F(GameTest, ACardNudgedForTheRevealStandsAboveItsNeighbours) {
  StartWithDeal(StandardDeal());
  game->KeyDown(VkReturn);  // the forced exchange
  computer.decide = LeadFirstCardElsePass;
  game->KeyDown(VkShift);  // the human lets seat 1 lead: it plays its first card
  ASSERT_EQ(game->currentSeat(), 1);
  const int first = game->players()[1].FirstSprite;
  bool revealed = false;
  duringPause = [&] {
    if (revealed) return;
    revealed = true;  // the first pause of the turn shows the card nudged toward the table
    const auto& sprites = game->model().sprites;
    EXPECT_EQ(sprites[first].left, CardX(1, 1) + 20);
    EXPECT_GT(sprites[first].z, sprites[first + 1].z) << "the nudged card stayed under its neighbour";
  };
  game->Tick();
  EXPECT_TRUE(revealed);
}

TEST_F(GameTest, RevolutionFlashesAndResortsAndASecondFourEndsIt) {
  StartWithDeal(StandardDeal());
  game->KeyDown(VkReturn);
  computer.decide = [](Seat seat, const HandRow&, int, const FieldState& field) {
    // Seat 1 answers the four fives with four fours, which ends the revolution.
    if (seat == 1 && field.FieldCount == 4) return Play(PlayGroup, {1, 2, 3, 4});
    return Pass();
  };
  GameTestAccess::SetHands(
      *game, {{S(5), H(5), D(5), C(5), S(9), S(2)}, {S(4), H(4), D(4), C(4), H(7)}, {D(8)}, {C(8)}});
  for (CardCode c : {S(5), H(5), D(5), C(5)}) Raise(c);
  pauses.clear();
  game->PressButton(CmdOkay);
  EXPECT_TRUE(game->field().Revolution);
  EXPECT_EQ(CountPauses(400), 5);
  EXPECT_TRUE(game->model().pictures[PicRevolutionMark].visible);
  // The row is redrawn in the reversed order: the two before the nine.
  EXPECT_EQ(game->hands()[0][1], S(2));
  EXPECT_EQ(game->hands()[0][2], S(9));
  EXPECT_TRUE(game->model().sprites[1].visible);
  EXPECT_FALSE(game->model().sprites[3].visible);

  pauses.clear();
  game->Tick();  // seat 1 lays four fours: stronger than fives under the revolution
  EXPECT_EQ(game->field().FieldStrength, S(4));
  EXPECT_FALSE(game->field().Revolution);
  EXPECT_EQ(CountPauses(400), 5);
  EXPECT_FALSE(game->model().pictures[PicRevolutionMark].visible);
  EXPECT_EQ(game->hands()[0][1], S(9));
  EXPECT_EQ(game->hands()[0][2], S(2));
}

// A card raised outside the human's turn leaves the selection when a revolution redraws his
// row, also when the redraw closes a gap and its sprite is left hidden.
TEST_F(GameTest, ARevolutionsRedrawLowersTheSelection) {
  StartWithDeal(StandardDeal());
  game->KeyDown(VkReturn);
  computer.decide = [](Seat seat, const HandRow&, int, const FieldState& field) {
    if (seat == 1 && field.FieldKind == PlayNone) return Play(PlayGroup, {1, 2, 3, 4});
    return Pass();
  };
  GameTestAccess::SetHands(*game, {{S(5), S(9), S(2), H(6)}, {S(4), H(4), D(4), C(4), H(7)}, {D(8)}, {C(8)}});
  GameTestAccess::RemoveCard(*game, 0, 1);
  game->KeyDown(VkShift);  // the human passes; seat 1 is to lay its four fours
  Raise(H(6));
  ASSERT_TRUE(game->isRaised(HumanSprite(4)));
  game->Tick();
  ASSERT_TRUE(game->field().Revolution);
  EXPECT_EQ(game->selectedCount(), 0);
  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_FALSE(game->isRaised(HumanSprite(slot))) << slot;
    EXPECT_EQ(game->model().sprites[HumanSprite(slot)].visible, slot <= 3) << slot;
  }
  for (int slot = 1; slot <= 3; ++slot)
    EXPECT_EQ(game->model().sprites[HumanSprite(slot)].top, CardY(0, slot));
}

TEST_F(GameTest, SelectionDuringComputerTurnsAndTheButtonsOnTheHumansTurn) {
  StartWithDeal(StandardDeal());
  game->KeyDown(VkReturn);
  computer.decide = LeadFirstCardElsePass;
  GameTestAccess::SetHands(*game, {{S(5), S(9)}, {H(3), H(4)}, {D(3), D(4)}, {C(3), C(4)}});
  game->KeyDown(VkShift);  // the human passes on the empty table
  EXPECT_TRUE(game->model().pictures[PicPassMark(0)].visible);
  EXPECT_EQ(game->currentSeat(), 1);
  game->Tick();  // seat 1 leads the three of hearts
  // Raising a card outside his turn keeps OK visible and disabled.
  Raise(S(9));
  EXPECT_EQ(game->selectedCount(), 1);
  EXPECT_TRUE(game->model().buttons[CmdOkay].visible);
  EXPECT_FALSE(game->model().buttons[CmdOkay].enabled);
  game->Tick();
  game->Tick();  // seats 2 and 3 pass; the turn reaches the human with a legal selection
  ASSERT_EQ(game->currentSeat(), 0);
  EXPECT_TRUE(game->model().isButtonActive(CmdOkay));
  EXPECT_TRUE(game->model().isDefault(CmdOkay));
  EXPECT_TRUE(game->model().isCancel(CmdPass));
  // Ctrl passes even with a card raised, and lowers it.
  EXPECT_TRUE(game->KeyDown(VkControl));
  EXPECT_EQ(game->selectedCount(), 0);
  EXPECT_FALSE(game->isRaised(HumanSprite(2)));
  EXPECT_FALSE(game->model().buttons[CmdOkay].enabled);
  EXPECT_FALSE(game->model().buttons[CmdPass].enabled);
  // Shift with the pass button disabled passes on.
  EXPECT_FALSE(game->KeyDown(VkShift));
}

TEST_F(GameTest, CursorWalksOverGapsAndPastTheEnds) {
  StartWithDeal(StandardDeal());
  game->KeyDown(VkReturn);
  ASSERT_EQ(game->phase(), Phase::Play);
  Game& g = *game;
  for (int i = 1; i <= 13; ++i) {
    EXPECT_TRUE(g.KeyDown(VkRight));
    EXPECT_EQ(g.cursorSprite(), i);
    EXPECT_TRUE(g.model().sprites[i].cursorMarked);
    if (i > 1) {
      EXPECT_FALSE(g.model().sprites[i - 1].cursorMarked);
    }
  }
  g.KeyDown(VkRight);
  EXPECT_EQ(g.cursorSprite(), 0);
  EXPECT_FALSE(g.model().sprites[13].cursorMarked);
  g.KeyDown(VkRight);
  EXPECT_EQ(g.cursorSprite(), 1);
  g.KeyDown(VkLeft);
  EXPECT_EQ(g.cursorSprite(), 0);
  g.KeyDown(VkLeft);
  EXPECT_EQ(g.cursorSprite(), 13);
  // Up raises, Up again does nothing, Down lowers, Space toggles.
  g.KeyDown(VkUp);
  EXPECT_TRUE(g.isRaised(13));
  g.KeyDown(VkUp);
  EXPECT_TRUE(g.isRaised(13));
  EXPECT_EQ(g.selectedCount(), 1);
  g.KeyDown(VkDown);
  EXPECT_FALSE(g.isRaised(13));
  g.KeyDown(VkSpace);
  EXPECT_TRUE(g.isRaised(13));
  g.KeyDown(VkSpace);
  EXPECT_EQ(g.selectedCount(), 0);
  // A gap is stepped over.
  GameTestAccess::RemoveCard(g, 0, 12);
  g.KeyDown(VkLeft);
  EXPECT_EQ(g.cursorSprite(), 11);
  // Other keys pass on.
  EXPECT_FALSE(g.KeyDown('A'));
}

TEST_F(GameTest, StopDuringPlayShowsTheTitleAndTheComputersStop) {
  StartWithDeal(StandardDeal());
  game->KeyDown(VkReturn);
  game->KeyDown(VkShift);  // pass the lead to the computers
  ASSERT_TRUE(game->paceMaker().enabled);
  game->OpenGameMenu();
  EXPECT_TRUE(game->menus().stopEnabled);
  game->MenuStop();
  EXPECT_EQ(game->phase(), Phase::Idle);
  EXPECT_TRUE(game->model().pictures[PicGameTitle].visible);
  EXPECT_TRUE(game->model().isDefault(CmdStart));
  for (int b = CmdRetry; b < ButtonCount; ++b) EXPECT_FALSE(game->model().buttons[b].visible) << b;
  const int plays = computer.plays;
  game->Tick();
  EXPECT_EQ(computer.plays, plays);
  EXPECT_FALSE(game->paceMaker().enabled);
  game->OpenGameMenu();
  EXPECT_FALSE(game->menus().stopEnabled);
  // Start begins a new game from nothing.
  GameTestAccess::SetPoints(*game, 0, 50);
  game->MenuStart();
  EXPECT_EQ(game->handNumber(), 1);
  EXPECT_EQ(game->players()[0].Points, 0);
  EXPECT_EQ(game->players()[0].Title, 0);
  EXPECT_EQ(game->phase(), Phase::Exchange);
}

TEST_F(GameTest, StopOffersRetryOnlyWithTheDebugSetting) {
  for (const bool debug : {false, true}) {
    Settings settings;
    settings.DebugOn = debug ? -1 : 0;
    StartWithDeal(StandardDeal(), settings);
    game->OpenGameMenu();
    game->MenuStop();
    EXPECT_EQ(game->model().buttons[CmdRetry].visible, debug);
    EXPECT_EQ(game->model().isButtonActive(CmdRetry), debug);
    EXPECT_EQ(game->model().isCancel(CmdRetry), debug);
  }
}

TEST_F(GameTest, QuitOffersTheScoreOnlyWhenPositive) {
  StartWithDeal(StandardDeal());
  GameTestAccess::WaitAfterHand(*game, 3);
  GameTestAccess::SetPoints(*game, 0, 60);
  game->KeyDown(VkEscape);
  ASSERT_EQ(table.scoreWindows.size(), 1u);
  EXPECT_EQ(table.scoreWindows[0].score, 60);
  EXPECT_EQ(table.scoreWindows[0].hands, 3);
  EXPECT_EQ(game->phase(), Phase::Idle);
  GameTestAccess::WaitAfterHand(*game, 3);
  GameTestAccess::SetPoints(*game, 0, 0);
  game->PressButton(CmdQuit);
  EXPECT_EQ(table.scoreWindows.size(), 1u);
}

TEST_F(GameTest, RetryReplaysTheRecordAndRefusesWithoutOne) {
  Settings debug;
  debug.DebugOn = -1;
  Load(debug);
  game->PressButton(CmdRetry);
  ASSERT_EQ(table.messages.size(), 1u);
  EXPECT_EQ(table.messages[0].text, std::string(texts::RetryRefused));
  EXPECT_EQ(game->phase(), Phase::Idle);
  EXPECT_EQ(game->handNumber(), 0);

  game->PressButton(CmdStart);
  const Players dealt = game->players();
  const Hands hands = game->hands();
  game->KeyDown(VkReturn);
  GameTestAccess::SetPoints(*game, 0, 40);
  game->MenuRetry();
  EXPECT_EQ(game->handNumber(), 2);
  EXPECT_EQ(game->players()[0].Points, 0);
  for (Seat s = 0; s < DefaultSeats; ++s) EXPECT_EQ(game->players()[s].Title, dealt[s].Title);
  EXPECT_EQ(game->phase(), Phase::Exchange);
  // The replay deals the recorded cards again, and the same exchange follows.
  EXPECT_EQ(game->hands(), hands);
}

TEST_F(GameTest, ExchangeFlightsBetweenOppositeSeatsCrossTheMiddle) {
  Load();
  game->PressButton(CmdStart);
  // Record a deal in which seats 0 and 2, and seats 1 and 3, are exchange partners.
  Players players = game->players();
  const int titles[4] = {3, 2, 0, 1};
  for (Seat s = 0; s < DefaultSeats; ++s) players[s].Title = titles[s];
  records.RecordDeal(players, game->hands());
  game->MenuRetry();
  ASSERT_EQ(game->humanExchangeAmount(), 2);
  // Every flight between 1 and 3 passes x = 282; between 0 and 2, y = 165.
  bool crossedX = false, crossedY = false;
  table.onRepaint = [&] {
    for (int i = 1; i <= 2; ++i) {
      crossedX |= game->model().sprites[ExchangeSprite(1, i)].visible &&
                  game->model().sprites[ExchangeSprite(1, i)].left == 282;
      crossedY |= game->model().sprites[ExchangeSprite(2, i)].visible &&
                  game->model().sprites[ExchangeSprite(2, i)].top == 165;
    }
  };
  // With a positive amount the human may change the proposal: lower one card, raise another.
  EXPECT_TRUE(game->isRaised(1));
  game->MouseDown(1);
  EXPECT_FALSE(game->model().buttons[CmdSwap].enabled);
  game->PressButton(CmdSwap);
  EXPECT_EQ(game->phase(), Phase::Exchange);
  game->MouseDown(5);
  EXPECT_TRUE(game->model().isDefault(CmdSwap));
  game->MouseDown(6);
  EXPECT_FALSE(game->model().buttons[CmdSwap].enabled);
  game->MouseDown(6);
  const CardCode given[2] = {game->hands()[0][2], game->hands()[0][5]};
  game->PressButton(CmdSwap);
  EXPECT_TRUE(crossedX);
  EXPECT_TRUE(crossedY);
  EXPECT_EQ(game->hands()[2][SlotOfCard(2, given[0])], given[0]);
  EXPECT_NE(SlotOfCard(2, given[1]), 0);
  EXPECT_EQ(SlotOfCard(0, given[0]), 0);
}

TEST_F(GameTest, CloseProgramEndsAtOnceAndReportsAHelpFailure) {
  Load();
  table.helpQuitSucceeds = false;
  game->CloseProgram();
  EXPECT_TRUE(table.ended);
  ASSERT_EQ(table.messages.size(), 1u);
  EXPECT_EQ(table.messages[0].text, "ヘルプエラー");
  game->PressButton(CmdStart);
  EXPECT_EQ(game->handNumber(), 0);
}

}  // namespace
}  // namespace ratoba::testing

namespace ratoba::testing {
namespace {

TEST_F(GameTest, DebugModeShowsAndSortsTheComputerRows) {
  Settings debug;
  debug.DebugOn = -1;
  debug.SortOn = -1;
  StartWithDeal(StandardDeal(), debug);
  // Seat 3 holds the clubs, sorted three to two; it must give its two (slot 13), keeping the rest.
  const PlayerRecord& p = game->players()[3];
  for (int j = 1; j <= 12; ++j)
    EXPECT_EQ(game->model().sprites[p.FirstSprite + j - 1].picture, game->hands()[3][j]);
  EXPECT_EQ(game->hands()[3][1], C(3));
  EXPECT_EQ(game->hands()[3][12], C(1));
  game->SwitchSort();
  game->SetDebug(false);
  game->KeyDown(VkReturn);
  EXPECT_EQ(game->model().sprites[game->players()[1].FirstSprite].picture, CardBack);
}

TEST_F(GameTest, AnalysisShowsEveryPlanUntilSkipForThatSearchOnly) {
  StartWithDeal(StandardDeal());
  game->KeyDown(VkReturn);
  game->SwitchProof();
  table.skipAtPlan = 2;
  game->KeyDown(VkShift);  // the human passes; seat 1 searches at the next tick
  game->Tick();
  ASSERT_EQ(table.shownPlans.size(), 2u);
  EXPECT_EQ(table.shownPlans[0].seat, 1);
  EXPECT_GE(table.shownPlans[0].leafLevel, 1);
  table.skipAtPlan = -1;
  game->Tick();  // seat 2's search shows its plans again
  EXPECT_GT(table.shownPlans.size(), 3u);
  EXPECT_EQ(table.shownPlans.back().seat, 2);
}

}  // namespace
}  // namespace ratoba::testing

namespace ratoba::testing {
namespace {

TEST_F(GameTest, TicksFallingDueDuringATurnCollapseIntoOneThatRunsAfterIt) {
  StartWithDeal(StandardDeal());
  game->KeyDown(VkReturn);
  game->KeyDown(VkShift);  // the human passes; the timer is re-armed for seat 1
  ASSERT_EQ(game->currentSeat(), 1);
  int delivered = 0;
  duringPause = [&] {
    if (delivered++ < 3) game->Tick();  // three ticks fall due during seat 1's pauses
  };
  const int before = computer.plays;
  game->Tick();
  duringPause = nullptr;
  EXPECT_EQ(computer.plays - before, 2);  // seat 1's turn, then one collapsed tick for seat 2
  EXPECT_EQ(game->currentSeat(), 3);
}

TEST_F(GameTest, ATickIsDroppedWhenTheHandlerStopsTheTimer) {
  StartWithDeal(StandardDeal());
  game->KeyDown(VkReturn);
  game->KeyDown(VkShift);
  duringPause = [&] {
    game->Tick();
    duringPause = nullptr;
  };
  // Stop takes no pause; a Next or Start does: the tick that falls due in StartHand's pause finds
  // the timer disabled and is not run.
  const int before = computer.plays;
  game->MenuStart();
  EXPECT_EQ(computer.plays, before);
  EXPECT_EQ(game->phase(), Phase::Exchange);
}

}  // namespace
}  // namespace ratoba::testing

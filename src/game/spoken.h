// The table as a screen reader speaks it: Japanese phrases for cards, plays, seats, the game's
// events and the whole situation, built from plain state with no window involved.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/cards.h"
#include "core/field.h"
#include "core/local_rules.h"
#include "core/rules.h"
#include "core/slot_list.h"
#include "game/seams.h"

namespace ratoba {

class Game;

// "ハートの７", "スペードのＡ", "ジョーカー"; empty for no card or the card back.
std::string CardName(CardCode card);
// A seat at a table of that many seats, as every phrase names it by its place.
struct SeatAt {
  Seat seat = 0;
  int seats = DefaultSeats;
};
// "あなた", "左", "上", "右"; at five seats "左上" and "右上", at six all five places, at three "左" and "右".
std::string SeatName(SeatAt seat);
// A label's text as it is said: the ideographic spaces that pad "富　豪" or "革　命" are dropped.
std::string WithoutWideSpaces(std::string_view text);
// The cards named one after the other: "ダイヤの９、スペードの９".
std::string CardList(const std::vector<CardCode>& cards);

// The cards of a play in play order (representative first), taken from the hand before it.
std::vector<CardCode> CardsOfPlay(const HandRow& hand, const PlayOrder& order);
// The cards of the given slots of a row, in their order.
std::vector<CardCode> CardsAt(const HandRow& hand, const SlotList& slots);
// "ハートの７", "９のペア", "９のスリーカード、ジョーカー入り", "５・ジョーカー・７の階段": a sequence by
// its ranks from the weakest up, the joker where it stands.
std::string PlayName(int kind, const std::vector<CardCode>& cards);
// "左: ハートの７", "右: ３・４・５の階段".
std::string PlayPhrase(SeatAt seat, int kind, const std::vector<CardCode>& cards);
std::string PassPhrase(SeatAt seat);                // "上: パス"
std::string ClearPhrase();                          // "場が流れました"
std::string OutPhrase(SeatAt seat, int place);      // "右があがりました 1位"
std::string RevolutionPhrase(bool revolution);      // "革命", or "革命返し" when the order turns back
std::string TurnPhrase(SeatAt seat);                // "あなたの番です", "左の番です"
std::string DealPhrase(int handNumber, int cards);  // "ゲーム1: 配りました、あなたは13枚"
// Every seat's title and score for the hand: "あなた: 大富豪、スコア +20。左: 富豪、スコア +10。…".
std::string TitlesPhrase(const Players& players, int seats);
std::string RaisePhrase(CardCode card, bool raised);  // "ハートの７ 上げました", "… 下げました"
// The human's exchange waiting for Enter: "交換: 左に2枚渡します、上げたカード: ハートの２、ダイヤの２。
// Enterで交換します", or "…1枚選んで渡します…" when he chooses (amount > 0).
std::string ExchangeWaitPhrase(SeatAt partner, int amount, const std::vector<CardCode>& raised);
// "ヒント: ５のペアを上げました", "ヒント: スペードの３を上げました" (a giveaway, kind PlayNone), or
// "ヒント: パスをおすすめします" when nothing is raised.
std::string HintPhrase(int kind, const std::vector<CardCode>& cards);
// Enter that did nothing: "出せません" on his turn (want 0), "交換: 2枚上げてください" in the exchange.
std::string RefusedPhrase(int want);

// The house rules' effects and states, as said and as the effect panel shows them.
std::string RuleName(LocalRule rule);        // "８切り", "イレブンバック"
std::string LockPhrase(int suits);           // "縛り：ハート", "縛り：スペードとハート"
std::string DirectionPhrase(int direction);  // "逆回り" for -1, "元の回り" for +1
std::string SkipPhrase(const std::vector<Seat>& skipped, int seats);  // "５スキップ：右と上"
std::string DiscardPhrase(int count);                    // "１０捨て：２枚"
std::string DiscardDuePhrase(int most);                  // "１０捨て：２枚まで選べます"
std::string FoulPhrase(SeatAt seat);                                 // "反則上がり：左"
// Why a house rule alone refuses the raised cards: "縛り中です：ハートしか出せません"; empty for none.
std::string RefusalPhrase(RuleRefusal refusal, int lockedSuits);
// "ローカルルール: ８切り、縛り"; empty for the standard game.
std::string RulesOfGamePhrase(LocalRules rules);

// What the human gave and received: "交換: 左にスペードの３を渡し、ジョーカーを受け取りました";
// empty when the human took no part.
std::string ExchangePhrase(std::span<const PassedCard> cards, int seats);

// A seat as the table shows it.
struct SeatView {
  std::string title;  // as spoken: "富豪"
  std::string score;  // as on its label: "+10", "0", "-20"
  int cardsLeft = 0;
  bool passed = false;  // its pass mark shows
  bool toMove = false;  // its title label is highlighted
};

// One card of the human's row.
struct RowCard {
  int sprite = 0;
  CardCode card = NoCard;
  int left = 0, top = 0;
  bool raised = false;
  bool cursor = false;
};

// What the table shows, read off the game: the seats, the play on the table, the revolution mark,
// the human's row and the result panel.
struct TableView {
  bool titleShown = false;  // the title picture
  bool seatsShown = false;  // the seat labels are up (from the first hand on)
  int seatCount = DefaultSeats;  // of the game on, or of the last one
  int nextSeats = DefaultSeats;  // of the next game, which the title screen names when it is not four
  std::array<SeatView, MaxSeats> seats{};
  std::vector<CardCode> field;  // the cards on the table, in play order
  bool revolution = false;
  // The house rules' states the table shows (the locked suits, bit s for suit s; the jack back; the
  // reversed direction of play) and the rules of the game.
  int lockedSuits = 0;
  bool jackBack = false;
  bool reversed = false;
  LocalRules rules;
  std::string refusal;  // why a house rule refuses the raised cards, as the table shows it
  std::vector<RowCard> row;
  bool resultShown = false;
  std::array<std::string, 2> result{};  // as spoken
  // The captions of Enter's and Esc's buttons when they offer a choice of the game's course (start,
  // retry, next hand, quit); empty otherwise.
  std::string enterChoice, escChoice;
};
TableView ViewOf(const Game& game);

// "左: 大富豪、11枚、パス" for a computer seat (with its score when asked), and
// "あなた: 富豪、スコア +10、13枚" for the human.
std::string SeatPhrase(SeatAt seat, const SeatView& view, bool withScore = false);
std::string FieldPhrase(const std::vector<CardCode>& field);  // "場: ダイヤの９" or "場: なし"
std::string RowPhrase(const std::vector<RowCard>& row);       // "手札: ハートの３、…"
// "Enterで続ける、Escで止める", "Enterでスタート"; empty when no such choice is offered.
std::string ChoicePhrase(const TableView& view);
// Everything at once: the play on the table, the revolution and the house rules' states, whose turn
// it is, every seat, the human's row and his raised cards, then the result when it shows, the rules
// of the game and the choice. On the title screen: that it shows, and the choice.
std::string SituationPhrase(const TableView& view);

}  // namespace ratoba

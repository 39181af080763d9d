/*
 * Words what a screen reader speaks, in two ways. Event phrases such as PlayPhrase and
 * ExchangePhrase tell one thing that has just happened, while ViewOf copies what the table shows
 * into a TableView and SituationPhrase tells the whole of it. Both rest on the same helpers, so a
 * card, a seat or a rule is named alike in either. Nothing here changes the game or keeps state
 * between calls, and an empty string means there is nothing to say.
 */
#include "game/spoken.h"

#include <algorithm>

#include "core/rule_table.h"
#include "core/texts.h"
#include "game/game.h"

namespace ratoba {

namespace {

// A rank outside 1..RankCount gives an empty name instead of reading past the table.
std::string RankName(int rank) {
  return rank >= 1 && rank <= RankCount ? std::string(texts::SpokenRanks[rank]) : std::string();
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    // The separator depends on the text so far, not on the position: empty parts at the front
    // leave no separator behind, while a later empty part still gets one.
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

std::string SeatSays(SeatAt seat, std::string_view what) {
  return SeatName(seat) + std::string(texts::SpokenColon) + std::string(what);
}

// Gives NoCard when the cards are all jokers or there are none; GroupName relies on this to fall
// back to a plain list.
CardCode FirstNonJoker(const std::vector<CardCode>& cards) {
  const auto card = std::find_if(cards.begin(), cards.end(), [](CardCode c) { return !IsJoker(c); });
  return card == cards.end() ? NoCard : *card;
}

bool HoldsJoker(const std::vector<CardCode>& cards) {
  return std::any_of(cards.begin(), cards.end(), [](CardCode c) { return IsJoker(c); });
}

// "９のペア": the rank of the group and its size; the joker stands in for one card.
std::string GroupName(const std::vector<CardCode>& cards) {
  const CardCode card = FirstNonJoker(cards);
  const int count = static_cast<int>(cards.size());
  // A single card is named in full with its suit, and so are jokers alone, which have no rank to
  // name a group by. Past this line the count is at least 2.
  if (count == 1 || card == NoCard) return CardList(cards);
  std::string name = RankName(RankOf(card));
  // Groups of 2 to 4 have a word of their own. Larger ones, such as four of a rank with a joker,
  // are told by number: the rank, then 5 cards.
  if (count < 5)
    name += texts::SpokenGroups[count];
  else
    name += std::string(texts::SpokenOf) + std::to_string(count) + std::string(texts::SpokenCards);
  if (HoldsJoker(cards)) name += texts::SpokenWithJoker;
  return name;
}

// The false asks for the order without a revolution, so names come out the same whichever order is
// in force.
int NormalStrength(CardCode card) { return StrengthOf(RankOf(card), false); }

// Whether the non-joker cards, in play order, go down the normal order (a run played in a revolution).
bool RunsDown(const std::vector<CardCode>& cards) {
  std::vector<int> strengths;
  for (CardCode c : cards)
    if (!IsJoker(c)) strengths.push_back(NormalStrength(c));
  // Comparing the two ends is enough, since a run's cards already stand in order. With fewer than
  // two ranks no direction can be seen, and the run counts as going up.
  return strengths.size() >= 2 && strengths.back() < strengths.front();
}

// "５・ジョーカー・７の階段": the ranks from the weakest up in the normal order, suits aside, the joker
// where it stands: in the gap it fills, or at the end of the run it holds in play order (a play lists
// a run up the order in force).
std::string SequenceName(const std::vector<CardCode>& cards) {
  std::vector<CardCode> ranks;
  for (CardCode c : cards)
    if (!IsJoker(c)) ranks.push_back(c);
  if (ranks.empty()) return CardList(cards);
  std::sort(ranks.begin(), ranks.end(),
            [](CardCode a, CardCode b) { return NormalStrength(a) < NormalStrength(b); });
  // The value ranks.size() stands for no gap. For 5, joker, 7 the strengths differ by 2 after
  // index 0, so gapAfter becomes 0 and the joker is named between the two.
  std::size_t gapAfter = ranks.size();
  for (std::size_t i = 0; i + 1 < ranks.size(); ++i)
    if (NormalStrength(ranks[i + 1]) - NormalStrength(ranks[i]) > 1) gapAfter = i;
  const bool holdsJoker = HoldsJoker(cards);
  const bool atAnEnd = holdsJoker && gapAfter == ranks.size();
  // The joker's place in play order must be turned round when the run goes down. Joker, 5, 6 has
  // it in front of a rising run, so it is low and named first. Joker, 7, 6 is a falling run, so
  // the joker stands above the 7 and is named last, after 6 and 7.
  const bool jokerLow = atAnEnd && (IsJoker(cards.front()) != RunsDown(cards));
  std::vector<std::string> names;
  if (jokerLow) names.emplace_back(texts::SpokenJoker);
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    names.push_back(RankName(RankOf(ranks[i])));
    // When there is no gap, i never reaches gapAfter, so the joker is named only once, by one of
    // the two lines for the ends.
    if (holdsJoker && i == gapAfter) names.emplace_back(texts::SpokenJoker);
  }
  if (atAnEnd && !jokerLow) names.emplace_back(texts::SpokenJoker);
  return Joined(names, texts::SpokenSequenceJoin) + std::string(texts::SpokenSequence);
}

std::string SignedPoints(int points) { return (points > 0 ? "+" : "") + std::to_string(points); }

// The caption of a button that chooses the game's course: start, retry, the next hand or quit.
std::string_view ChoiceCaptionOf(int button) {
  switch (button) {
    case CmdStart:
      return texts::CaptionStart;
    case CmdRetry:
      return texts::CaptionRetry;
    case CmdNext:
      return texts::CaptionNext;
    case CmdQuit:
      return texts::CaptionQuit;
    default:
      return {};
  }
}

// That caption while the button is active; empty otherwise.
std::string ChoiceCaption(const TableModel& model, int button) {
  const std::string_view caption = ChoiceCaptionOf(button);
  // Any number other than the four choices has an empty caption and returns before the cast, so
  // isButtonActive is asked only about real buttons.
  if (caption.empty() || !model.isButtonActive(static_cast<Button>(button))) return {};
  return std::string(caption);
}

std::string CardsLeftText(int count) { return std::to_string(count) + std::string(texts::SpokenCards); }

// "１０": the digits written wide, as the rules' names write them.
std::string WideNumber(int number) {
  std::string wide;
  // Each digit picks its wide form, so 10 takes entries 1 and 0. Any other character, such as a
  // minus sign, is kept as it is; the one-character view of the loop variable is appended before
  // the variable goes away.
  for (char digit : std::to_string(number))
    wide += digit >= '0' && digit <= '9' ? texts::SpokenDigits[digit - '0'] : std::string_view(&digit, 1);
  return wide;
}

std::string RuleSays(LocalRule rule, const std::string& what) {
  return RuleName(rule) + std::string(texts::SpokenEffectColon) + what;
}

// "スペードとハート": the suits of bits 0..3.
std::string SuitNames(int suits) {
  // A mask of 5 has bits 0 and 2 set and names those two suits. Higher bits are ignored, and 0
  // gives an empty string.
  std::vector<std::string> names;
  for (int suit = 0; suit < 4; ++suit)
    if ((suits & (1 << suit)) != 0) names.emplace_back(texts::SpokenSuits[suit]);
  return Joined(names, texts::SpokenAnd);
}

// The states the table shows, in the order of their marks.
void AddRuleStates(const TableView& view, std::vector<std::string>& sentences) {
  if (view.lockedSuits != 0) sentences.push_back(LockPhrase(view.lockedSuits));
  if (view.jackBack) sentences.push_back(RuleName(LocalRule::JackBack));
  // The view knows only that play is reversed, so -1 stands in for the direction; play in seat
  // order is the usual state and is not mentioned.
  if (view.reversed) sentences.push_back(DirectionPhrase(-1));
}

// The cards at slots[1..count] of the row; slots outside the row are skipped.
std::vector<CardCode> CardsOfSlots(const HandRow& hand, int count,
                                   const std::array<int, MaxPlayCards + 1>& slots) {
  std::vector<CardCode> cards;
  // Entries count from 1, so entry 0 is never read. The second bound keeps e inside the array,
  // which has MaxPlayCards + 1 entries, even if count is larger.
  for (int e = 1; e <= count && e <= MaxPlayCards; ++e)
    if (slots[e] >= 1 && slots[e] <= MaxHandSlots) cards.push_back(hand[slots[e]]);
  return cards;
}

}  // namespace

// The joker is settled first, because suit and rank are worked out only for codes 1 to 52. Any
// other code gives an empty name.
std::string CardName(CardCode card) {
  if (card == JokerCode) return std::string(texts::SpokenJoker);
  if (card < 1 || card > 52) return {};
  return std::string(texts::SpokenSuits[SuitOf(card)]) + std::string(texts::SpokenOf) +
         RankName(RankOf(card));
}

std::string SeatName(SeatAt seat) { return std::string(texts::SpokenSeat(seat.seat, seat.seats)); }

// Drops the ideographic spaces that set out text on the screen but have no place in speech.
// Copying byte by byte keeps other characters whole: in UTF-8 the bytes of one character cannot
// match from the middle of another.
std::string WithoutWideSpaces(std::string_view text) {
  constexpr std::string_view wideSpace = "\u3000";
  std::string said;
  for (std::size_t at = 0; at < text.size();) {
    if (text.substr(at, wideSpace.size()) == wideSpace) {
      at += wideSpace.size();
      continue;
    }
    said += text[at++];
  }
  return said;
}

std::string CardList(const std::vector<CardCode>& cards) {
  std::vector<std::string> names;
  for (CardCode c : cards) names.push_back(CardName(c));
  return Joined(names, texts::SpokenComma);
}

std::vector<CardCode> CardsOfPlay(const HandRow& hand, const PlayOrder& order) {
  return CardsOfSlots(hand, order.Count, order.Slots);
}

std::vector<CardCode> CardsAt(const HandRow& hand, const SlotList& slots) {
  return CardsOfSlots(hand, slots.Count, slots.Slots);
}

// Every kind but a sequence is named as a group, so a caller with plain cards and no play, like
// the giveaway in HintPhrase, must use CardList instead.
std::string PlayName(int kind, const std::vector<CardCode>& cards) {
  return kind == PlaySequence ? SequenceName(cards) : GroupName(cards);
}

std::string PlayPhrase(SeatAt seat, int kind, const std::vector<CardCode>& cards) {
  return SeatSays(seat, PlayName(kind, cards));
}

std::string PassPhrase(SeatAt seat) { return SeatSays(seat, texts::SpokenPass); }

std::string ClearPhrase() { return std::string(texts::SpokenCleared); }

std::string OutPhrase(SeatAt seat, int place) {
  return SeatName(seat) + std::string(texts::SpokenWentOut) + std::to_string(place) +
         std::string(texts::SpokenPlace);
}

std::string RevolutionPhrase(bool revolution) {
  return std::string(revolution ? texts::SpokenRevolution : texts::SpokenRevolutionUndone);
}

std::string TurnPhrase(SeatAt seat) {
  return seat.seat == 0 ? std::string(texts::SpokenYourTurn) : SeatName(seat) + std::string(texts::SpokenTurnOf);
}

std::string DealPhrase(int handNumber, int cards) {
  return std::string(texts::SpokenHandNumber) + std::to_string(handNumber) + std::string(texts::SpokenDealt) +
         CardsLeftText(cards);
}

// Gives each seat its title and signed score, from seat 0 up, with a stop between seats so that
// they are heard as separate sentences.
std::string TitlesPhrase(const Players& players, int seats) {
  std::vector<std::string> phrases;
  for (Seat s = 0; s < seats && s < MaxSeats; ++s)
    phrases.push_back(SeatSays({s, seats}, WithoutWideSpaces(texts::TitleText(players[s].Title, seats)) +
                                               std::string(texts::SpokenComma) + std::string(texts::SpokenScore) +
                                               SignedPoints(players[s].Points)));
  return Joined(phrases, texts::SpokenStop);
}

std::string RaisePhrase(CardCode card, bool raised) {
  return CardName(card) + std::string(raised ? texts::SpokenRaised : texts::SpokenLowered);
}

std::string ExchangeWaitPhrase(SeatAt partner, int amount, const std::vector<CardCode>& raised) {
  // The sign tells who decides: below zero the cards are forced, above zero the human chooses
  // them. An amount of -2 is thus spoken as 2 with the wording for a forced exchange.
  const int count = amount < 0 ? -amount : amount;
  return std::string(texts::SpokenGave) + SeatName(partner) + std::string(texts::SpokenGaveTo) +
         std::to_string(count) +
         std::string(amount < 0 ? texts::SpokenExchangeForced : texts::SpokenExchangeChosen) +
         std::string(texts::SpokenComma) + std::string(texts::SpokenRaisedCards) +
         (raised.empty() ? std::string(texts::SpokenNoCards) : CardList(raised)) +
         std::string(texts::SpokenStop) + std::string(texts::SpokenEnterExchanges);
}

std::string HintPhrase(int kind, const std::vector<CardCode>& cards) {
  // No cards means advice to pass, whatever the kind, so this must come before the kind is looked
  // at.
  if (cards.empty()) return std::string(texts::SpokenHint) + std::string(texts::SpokenHintPass);
  const std::string what = kind == PlayNone ? CardList(cards) : PlayName(kind, cards);
  return std::string(texts::SpokenHint) + what + std::string(texts::SpokenHintRaised);
}

// Zero means the raised cards are no play; a positive want is the number of cards the human still
// has to have raised for the exchange.
std::string RefusedPhrase(int want) {
  if (want <= 0) return std::string(texts::SpokenNotAllowed);
  return std::string(texts::SpokenGave) + std::to_string(want) + std::string(texts::SpokenRaiseToExchange);
}

std::string ExchangePhrase(std::span<const PassedCard> cards, int seats) {
  std::vector<CardCode> given, received;
  // Stays -1 while no card touches seat 0. Cards passed between two computer seats are skipped,
  // and if there are no others the phrase is empty and the narrator says nothing.
  Seat partner = -1;
  for (const PassedCard& c : cards) {
    // The partner is overwritten by each matching card, which holds because the human exchanges
    // with a single seat.
    if (c.giver == 0) given.push_back(c.card), partner = c.receiver;
    if (c.receiver == 0) received.push_back(c.card), partner = c.giver;
  }
  if (partner < 0) return {};
  return std::string(texts::SpokenGave) + SeatName({partner, seats}) + std::string(texts::SpokenGaveTo) +
         CardList(given) + std::string(texts::SpokenGaveEnd) + CardList(received) +
         std::string(texts::SpokenReceived);
}

std::string RuleName(LocalRule rule) { return std::string(RowOf(rule).spoken); }

std::string LockPhrase(int suits) { return RuleSays(LocalRule::SuitLock, SuitNames(suits)); }

std::string DirectionPhrase(int direction) {
  return std::string(direction < 0 ? texts::SpokenReversed : texts::SpokenForward);
}

std::string SkipPhrase(const std::vector<Seat>& skipped, int seats) {
  std::vector<std::string> names;
  for (Seat seat : skipped) names.push_back(SeatName({seat, seats}));
  return RuleSays(LocalRule::FiveSkip, Joined(names, texts::SpokenAnd));
}

// Also the base of DiscardDuePhrase, which adds the words for "up to" at the end; a change of
// wording here alters both.
std::string DiscardPhrase(int count) {
  return RuleSays(LocalRule::TenDiscard, WideNumber(count) + std::string(texts::SpokenCards));
}

std::string DiscardDuePhrase(int most) { return DiscardPhrase(most) + std::string(texts::SpokenUpTo); }

std::string FoulPhrase(SeatAt seat) { return RuleSays(LocalRule::ForbiddenFinish, SeatName(seat)); }

// The suits matter only for the lock. For any other value the empty result tells Game::ShowRefusal
// to take the refusal line off the table.
std::string RefusalPhrase(RuleRefusal refusal, int lockedSuits) {
  switch (refusal) {
    case RuleRefusal::Lock:
      return std::string(texts::RefusedByLock) + SuitNames(lockedSuits) +
             std::string(texts::RefusedByLockEnd);
    case RuleRefusal::JackBack:
      return std::string(texts::RefusedByJackBack);
    default:
      return {};
  }
}

std::string RulesOfGamePhrase(LocalRules rules) {
  std::vector<std::string> names;
  // Names follow the order of the rule table, not the order in which rules were switched on; with
  // no rule in force the lead-in is left out too.
  for (const LocalRuleRow& row : texts::LocalRuleRows)
    if (rules.has(row.rule)) names.push_back(std::string(row.spoken));
  if (names.empty()) return {};
  return std::string(texts::SpokenRulesOfGame) + Joined(names, texts::SpokenComma);
}

// Reads mostly from the table model rather than the game's state, so that what is spoken agrees
// with what the window shows at that moment.
TableView ViewOf(const Game& game) {
  const TableModel& model = game.model();
  TableView view;
  view.titleShown = model.pictures[PicGameTitle].visible;
  view.seatsShown = model.pictures[PicTitleLabel(0)].visible;
  view.seatCount = game.seats();
  view.nextSeats = game.pendingSeats();
  for (Seat s = 0; s < view.seatCount; ++s) {
    SeatView& seat = view.seats[s];
    seat.title = WithoutWideSpaces(model.titleLabels[s].text);
    seat.score = model.scoreLabels[s].text;
    seat.cardsLeft = game.players()[s].CardsLeft;
    seat.passed = model.pictures[PicPassMark(s)].visible;
    // A highlighted title means a turn only during play; in other phases the highlight is not
    // reported as one.
    seat.toMove = model.titleLabels[s].highlighted && game.phase() == Phase::Play;
  }
  for (int i = 1; i <= MaxPlayCards; ++i) {
    const Sprite& sprite = model.sprites[TableSprite(i)];
    // Pictures up to CardBack are not card faces, so a card lying face down is never given away in
    // speech.
    if (sprite.visible && sprite.picture > CardBack) view.field.push_back(sprite.picture);
  }
  view.revolution = model.pictures[PicRevolutionMark].visible;
  // Hiding the marks leaves the stored suits in the model, so the mark's visibility decides
  // whether a lock is told. The refusal text below is guarded in the same way.
  view.lockedSuits = model.pictures[PicLockMark].visible ? model.lockedSuits : 0;
  view.jackBack = model.pictures[PicJackBackMark].visible;
  view.reversed = model.pictures[PicDirectionMark].visible;
  view.rules = RulesInForce(game.settings());
  if (model.pictures[PicRuleRefusal].visible) view.refusal = model.refusalText;
  // Before the first deal the row is the title screen's thirteen cards.
  const PlayerRecord& human = game.players()[0];
  const int first = human.Dealt > 0 ? human.FirstSprite : 1;
  const int last = human.Dealt > 0 ? game.lastSprite(0) : 13;
  for (int s = first; s <= last && s < SpriteCount; ++s) {
    const Sprite& sprite = model.sprites[s];
    // Cards that have left the row, or that show their back, are passed over. The sprite number is
    // stored with each card, since after such gaps the position in view.row no longer leads back
    // to it.
    if (!sprite.exists || !sprite.visible || sprite.picture <= CardBack) continue;
    view.row.push_back(
        {s, sprite.picture, sprite.left, sprite.top, game.isRaised(s), s == game.cursorSprite()});
  }
  view.enterChoice = ChoiceCaption(model, model.defaultButton);
  view.escChoice = ChoiceCaption(model, model.cancelButton);
  view.resultShown = model.pictures[PicResultPanel].visible;
  // Copied even while the panel is hidden; resultShown tells SituationPhrase whether the lines may
  // be spoken.
  for (int line = 0; line < 2; ++line) view.result[line] = WithoutWideSpaces(model.resultLines[line]);
  return view;
}

// The human hears his score before his card count, and always. For another seat the score comes
// after the count, and only if withScore is set. A count of 0 is worded as being out.
std::string SeatPhrase(SeatAt seat, const SeatView& view, bool withScore) {
  std::vector<std::string> parts{view.title};
  const std::string score = std::string(texts::SpokenScore) + view.score;
  if (seat.seat == 0) parts.push_back(score);
  parts.push_back(view.cardsLeft > 0 ? CardsLeftText(view.cardsLeft) : std::string(texts::SpokenOut));
  if (seat.seat != 0 && withScore) parts.push_back(score);
  if (view.passed) parts.emplace_back(texts::SpokenPass);
  return SeatSays(seat, Joined(parts, texts::SpokenComma));
}

std::string FieldPhrase(const std::vector<CardCode>& field) {
  return std::string(texts::SpokenField) +
         (field.empty() ? std::string(texts::SpokenEmptyField) : CardList(field));
}

// An empty row is said in words, so that silence is not taken for a missing answer.
std::string RowPhrase(const std::vector<RowCard>& row) {
  std::vector<CardCode> cards;
  for (const RowCard& c : row) cards.push_back(c.card);
  return std::string(texts::SpokenHand) +
         (cards.empty() ? std::string(texts::SpokenNoCards) : CardList(cards));
}

std::string ChoicePhrase(const TableView& view) {
  std::vector<std::string> choices;
  if (!view.enterChoice.empty()) choices.push_back(std::string(texts::SpokenEnterFor) + view.enterChoice);
  if (!view.escChoice.empty()) choices.push_back(std::string(texts::SpokenEscFor) + view.escChoice);
  return Joined(choices, texts::SpokenComma);
}

// Tells the table from the general to the particular: the field and the states in force, whose
// turn it is, the seats, the human's row and raised cards, a refusal or result, the rules, and
// last what Enter and Esc would do.
std::string SituationPhrase(const TableView& view) {
  std::vector<std::string> sentences;
  const std::string choice = ChoicePhrase(view);
  // The title screen has a short description of its own and returns early, so its thirteen cards
  // are not read out as a hand. The number of seats is mentioned only when it differs from the
  // default.
  if (view.titleShown) {
    sentences.emplace_back(texts::SpokenTitleScreen);
    if (view.nextSeats != DefaultSeats)
      sentences.push_back(std::string(texts::SeatsLineLeadIn) + texts::SeatsText(view.nextSeats));
    if (!choice.empty()) sentences.push_back(choice);
    return Joined(sentences, texts::SpokenStop);
  }
  if (view.seatsShown) {
    sentences.push_back(FieldPhrase(view.field));
    if (view.revolution) sentences.emplace_back(texts::SpokenRevolutionOn);
    AddRuleStates(view, sentences);
    // The seat loop below runs from 1 to seats and takes the remainder: with four seats it visits
    // 1, 2, 3 and then 0, which puts the human last, next to his row.
    const int seats = view.seatCount;
    for (Seat s = 0; s < seats; ++s)
      if (view.seats[s].toMove) sentences.push_back(TurnPhrase({s, seats}));
    // The others round the table in turn order, then the human.
    for (Seat s = 1; s <= seats; ++s)
      sentences.push_back(SeatPhrase({s % seats, seats}, view.seats[s % seats], true));
  }
  sentences.push_back(RowPhrase(view.row));
  std::vector<CardCode> raised;
  for (const RowCard& c : view.row)
    if (c.raised) raised.push_back(c.card);
  // Raised cards are named a second time, on their own, because the list of the row does not tell
  // which ones stand raised.
  if (!raised.empty()) sentences.push_back(std::string(texts::SpokenRaisedCards) + CardList(raised));
  if (!view.refusal.empty()) sentences.push_back(view.refusal);
  if (view.resultShown)
    for (const std::string& line : view.result) sentences.push_back(line);
  if (std::string rules = RulesOfGamePhrase(view.rules); !rules.empty())
    sentences.push_back(std::move(rules));
  if (!choice.empty()) sentences.push_back(choice);
  return Joined(sentences, texts::SpokenStop);
}

}  // namespace ratoba

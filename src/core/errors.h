// Where numbered internal consistency reports go.
#pragma once

namespace ratoba {

// The numbers of the internal consistency reports. Each marks a state correct play never reaches;
// after the report the caller goes on as its comment says, and only NoSeatLeftToPlay ends the program
// (HandWithoutEnd stops the simulator's game).
enum InternalError : int {
  ExchangeCardsMissing = 101,  // too few cards to hand over; those found stand
  NoExchangePartner = 111,     // no seat with the opposite amount; seat 0 is taken
  ExchangeGapUnfilled = 121,   // a gap finds no received card; the remaining gaps stay empty
  NoSeatLeftToPlay = 191,      // the turn came round without a seat holding cards; the program ends
  EverySeatOut = 192,          // the last seat went out too; the hand ends as before it
  DecayMeetsTycoon = 193,      // the decay would lift a seat with the top title; it stays
  DecayMeetsRich = 194,        // the decay would lift a seat with the second title; it stays
  HandWithoutEnd = 195,        // a game driven without a window went on past a hand's most turns; it stops
  IllegalOkay = 201,           // OK with a selection that is no legal play; nothing is played
  IllegalTurn = 202,           // a turn the rules refuse (an illegal play or discard); nothing is played
  SingleOnSequence = 211,      // one card against a sequence of one; not legal
  JokerPairOnSequence = 212,   // the joker and one card against a sequence of two; not legal
  SequenceOnGroup = 213,       // a sequence against a group of as many cards; not legal
  RankPlayedFiveTimes = 301,   // more than four cards of one rank played in a hand; play goes on
  NoGiveawayFound = 391,       // no complete plan supplied the cards to give; the list stands
  PlanLacksGiveaway = 392,     // a complete plan holds too few cards to give; the next plan follows
};

class ErrorReporter {
 public:
  virtual ~ErrorReporter() = default;
  // Returns once the report has been acknowledged; the caller goes on as its rule says.
  virtual void ReportInternalError(int number) = 0;
};

// Counts reports instead of showing them: a playout that meets one is not used.
class CountedErrors final : public ErrorReporter {
 public:
  void ReportInternalError(int) override { ++count; }
  int count = 0;
};

}  // namespace ratoba

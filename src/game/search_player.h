// The computer player the game uses: the move search and the exchange choice.
#pragma once

#include "ai/search.h"
#include "game/seams.h"

namespace ratoba {

class SearchPlayer final : public ComputerPlayer {
 public:
  explicit SearchPlayer(ErrorReporter& errors, ProofHook* hook = nullptr) : errors_(errors), hook_(hook) {}

  PlayOrder ChoosePlay(Seat seat, const HandRow& hand, int dealt, const FieldState& field,
                       bool proofOn) override;
  SlotList ChooseGiveaway(Seat seat, const HandRow& hand, int dealt, int want, bool proofOn) override;

 private:
  SearchRequest Request(Seat seat, const HandRow& hand, int dealt, bool proofOn) const;
  ErrorReporter& errors_;
  ProofHook* hook_;
};

}  // namespace ratoba

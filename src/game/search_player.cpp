#include "game/search_player.h"

#include "ai/exchange_choice.h"

namespace ratoba {

SearchRequest SearchPlayer::Request(Seat seat, const HandRow& hand, int dealt, bool proofOn) const {
  SearchRequest request;
  request.seat = seat;
  request.hand = &hand;
  request.dealt = dealt;
  request.proofOn = proofOn;
  request.errors = &errors_;
  request.hook = hook_;
  return request;
}

PlayOrder SearchPlayer::ChoosePlay(Seat seat, const HandRow& hand, int dealt, const FieldState& field,
                                   bool proofOn) {
  SearchRequest request = Request(seat, hand, dealt, proofOn);
  request.field = field;
  return ratoba::ChoosePlay(request);
}

SlotList SearchPlayer::ChooseGiveaway(Seat seat, const HandRow& hand, int dealt, int want, bool proofOn) {
  return ratoba::ChooseGiveaway(Request(seat, hand, dealt, proofOn), want);
}

}  // namespace ratoba

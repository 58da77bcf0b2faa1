// The tutorial's hand: a fixed deal in place of the mulligan, and cards that the steps can block.
#pragma once

#include "match/hand/hand_manager.h"

namespace kv {

class TutorialHandManager : public HandManager {
public:
  void OnStart() override;
  void DrawFromMulligan() override;

  // The first card of its kind that is not blocked, can be played and can be paid for.
  Handle<Card> GetPlayableCard() const;
  Handle<Card> GetPlayableMagic() const;
  // The first token that such a magic card can aim at; the user's come before the rival's.
  Handle<PlayerToken> GetTargetForMagic() const;

  void BlockAllCards() { SetAllBlocked(true); }
  void UnBlockAllCards() { SetAllBlocked(false); }
  void UnBlockCard(Card& c);

private:
  void DealPlayers();
  void DealMagic();
  void SetAllBlocked(bool blocked);
};

}  // namespace kv

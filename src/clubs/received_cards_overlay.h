// Announces the copies of a card that club mates have donated to the user.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kv {

class Json;
class Label;
class LineupCard;

class ReceivedCardsOverlay : public Component {
public:
  Handle<Label> cardAmount;
  Handle<Label> donators;
  Handle<Object> bg;
  Handle<Object> holder;
  Handle<LineupCard> card;

  // Shows a "received_cards" object. False when the scene has no such overlay.
  static bool Announce(const Json& gift);

  void OnStart() override;

  // Stays hidden for an unknown card.
  void Init(int cardId, int amount, const std::string& donatorNames);
  void Close();
};

}  // namespace kv

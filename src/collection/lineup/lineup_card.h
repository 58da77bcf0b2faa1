// A card widget that answers taps, and in the lineup carries the buttons to act on its card.
#pragma once

#include "collection/card_widget.h"
#include "platform/ui/label.h"

namespace kv {

class LineupCard : public CardWidget {
public:
  static constexpr float speed = 5;

  bool shake = false;    // It may be swapped for the waiting card.
  bool blocked = false;  // By the lineup tutorial.

  // Wired by the lineup's template.
  Handle<Object> panelButtons, useButton, improveButton, infoButton;
  Handle<Label> improveCost;  // On the improve button, which spends it.

  void OnEnable() override;
  void OnUpdate() override;

  void ClickCardEvent();
  void useButtonEvent();
  void improveButtonEvent();
  void ShowInfo();
  void ShowInfoDivision();

private:
  void OnClickCard();
  void OnStopShaking();
};

}  // namespace kv

// Turns the cues of the menus into sound effects.
#pragma once

#include <string>

#include "core/cards/card_ref.h"
#include "platform/scene/component.h"

namespace kv {

class SoundSource;

class HomeSoundManager : public Component {
public:
  // Each string names a clip and goes unchanged to the source. boxOpen, barComplete, buttonError
  // and yeah serve more than one cue, so giving one of them a new clip changes several sounds.
  std::string buttonTap;
  std::string slide;
  std::string reward;
  std::string popup;
  std::string boxFall;
  std::string boxOpen;
  std::string card;
  std::string boing;
  std::string barComplete;
  std::string woosh;
  std::string buttonFilter;
  std::string buttonError;
  std::string buttonBuy;
  std::string clock;
  std::string yeah;
  // Must be set before the first cue that arrives with the effects enabled, since playEffectSound
  // uses it directly.
  Handle<SoundSource> effects;

  void OnEnable() override;

  // Silent while the effects are switched off.
  void playEffectSound(const std::string& clip);

private:
  void OnButtonTapped() { playEffectSound(buttonTap); }
  void OnHomeSlided() { playEffectSound(slide); }
  void OnReward() { playEffectSound(reward); }
  void OnPopup() { playEffectSound(popup); }
  void OnBoxFall() { playEffectSound(boxFall); }
  void OnBoxOpen() { playEffectSound(boxOpen); }
  void OnCard() { playEffectSound(card); }
  void OnBoing() { playEffectSound(boing); }
  void OnBarComplete() { playEffectSound(barComplete); }
  void OnWoosh() { playEffectSound(woosh); }
  void OnButtonFilter() { playEffectSound(buttonFilter); }
  void OnButtonError() { playEffectSound(buttonError); }
  void OnButtonBuy() { playEffectSound(buttonBuy); }
  void OnClock() { playEffectSound(clock); }
  void OnYeah() { playEffectSound(yeah); }
  // The clip name comes with the event instead of from a field above, but the effects setting
  // still applies.
  void OnCustomSound(const std::string& audio) { playEffectSound(audio); }
  void OnLevelUp();
  void OnCardBought(const CardRef& cd);
  // The choice of clip depends on the widget alone; position is there to match the event.
  void OnCardSelection(Object& widget, int position);
};

}  // namespace kv

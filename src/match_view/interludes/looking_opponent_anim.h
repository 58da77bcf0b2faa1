// The screen that is shown while a rival is being looked for.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class Label;
class SoundSource;

// Its object has an animator, off at first, with the triggers "RivalFound" and "CancelSearch".
class LookingOpponentAnim : public Component {
public:
  static constexpr int kTips = 4;

  Handle<Object> spinner;
  Handle<Object> tips;
  Handle<SoundSource> whoosh, found, whooshcircle, eye_blink;
  Handle<Label> lookingText;

  void finishAnim();
  void ChangeTip(int index);

  // Clip events.
  void rivalFound();
  void changeTip();
  void playWhoosh();
  void playWhooshCircle();
  void playFound();
  void playEyeBlink();

  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace kv

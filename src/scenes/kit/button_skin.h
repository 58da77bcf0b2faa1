// How buttons answer a finger, and how they look when they cannot be used.
#pragma once

#include <optional>

#include "platform/scene/visual.h"
#include "scenes/kit/theme.h"

namespace kv {
class Group;
class Image;
}  // namespace kv

namespace kv::kit {

// Follows the Button on its object: quickly in, and a little slower out.
class PressEffect : public Visual {
public:
  void OnLateUpdate() override;
  void OnDisable() override { MoveTo(0); }

protected:
  // Depths run from 0 at rest to 1 fully pressed.
  virtual void Show(float depth, float previousDepth) = 0;

private:
  void MoveTo(float depth);

  float depth_ = 0;
};

// Shrinks its object a little, from whatever scale that has.
class PressSquash : public PressEffect {
protected:
  void Show(float depth, float previousDepth) override;
};

// Sinks a face onto its lip, and turns both grey while the button is not interactable.
class ButtonSkin : public PressEffect {
public:
  Tone tone = Tone::Blue;
  // Clear it for a button whose logic chooses the disabled look itself.
  bool greysOut = true;
  Handle<Image> face;
  Handle<Image> lip;
  Handle<Group> content;

  void LayOutBeforeChildren() override;

protected:
  void Show(float depth, float previousDepth) override;

private:
  std::optional<Tone> shownTone_;
};

}  // namespace kv::kit

// Ramps the opacity of its object's image in or out, once or back and forth.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class Image;

class FadeSprite : public Component {
public:
  bool m_startsVisible = false;
  bool m_fadeOnAwake = false;  // Fades to the other end when it starts.
  bool continuous = false;     // Each finished fade starts the opposite one.
  float fadeSpeed = 1;         // Opacity a second.
  float minAlpha = 0;
  float maxAlpha = 1;

  void OnStart() override;

  bool isVisible() const;
  bool isHidden() const;

  Routine FadeIn();
  Routine FadeOut();

private:
  Routine FadeTo(float goal, float direction);

  Handle<Image> sprite_;
};

}  // namespace kv

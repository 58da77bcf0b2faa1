// The registry of the digit pictures that tokens and keepers show their values with.
#pragma once

#include <array>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace kv {

class NumberSpritesHelper : public Component {
public:
  using Digits = std::array<Sprite, 10>;

  static inline Handle<NumberSpritesHelper> instance;

  Digits numbersSprites;
  Digits rednumbersSprites;
  Digits greennumbersSprites;
  Sprite transparentSprite;

  // A negative number gives the zero; one above 9 throws.
  static Sprite GetNumberSprite(int number);
  static Sprite GetRedNumberSprite(int number);
  static Sprite GetGreenNumberSprite(int number);
  static Sprite GetTransparentSprite() { return instance->transparentSprite; }

  void OnCreate() override;
  void OnStart() override;
};

}  // namespace kv

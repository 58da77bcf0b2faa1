/*
 * Keeps a registry of digit sprites alive across scenes and serves them by number from three sets.
 * The getters read through instance, which OnStart sets, so they can be used only after a registry
 * has started.
 */
#include "match_view/hud/number_sprites_helper.h"

#include "platform/scene/object.h"

namespace kv {

namespace {

Sprite DigitOf(const NumberSpritesHelper::Digits& digits, int number) {
  return digits.at(std::max(number, 0));
}

}  // namespace

Sprite NumberSpritesHelper::GetNumberSprite(int number) {
  return DigitOf(instance->numbersSprites, number);
}

Sprite NumberSpritesHelper::GetRedNumberSprite(int number) {
  return DigitOf(instance->rednumbersSprites, number);
}

Sprite NumberSpritesHelper::GetGreenNumberSprite(int number) {
  return DigitOf(instance->greennumbersSprites, number);
}

void NumberSpritesHelper::OnCreate() {
  GetObject().KeepAcrossScenes();
}

void NumberSpritesHelper::OnStart() {
  // Otherwise every match would leave one behind.
  if (instance) instance->GetObject().Destroy();
  // The newest registry takes over, and the getters serve its sprites from now on.
  instance = this;
}

}  // namespace kv

/*
 * Subscribes to the cues of the menus, shop and line-up and answers them with clips played through
 * one source. The handlers all end in playEffectSound, which is the single place where the effects
 * setting is checked. The simple ones sit in the header and pass a fixed field, while those here
 * play two clips or choose by the state of a card.
 */
#include "home/sounds/home_sound_manager.h"

#include "collection/lineup/lineup_card.h"
#include "core/cards/card_data.h"
#include "core/events/home_event_manager.h"
#include "core/events/line_up_event_manager.h"
#include "core/events/shop_event_manager.h"
#include "core/user/config.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/object.h"

namespace kv {

void HomeSoundManager::OnEnable() {
  Listen(HomeEventManager::ButtonTapped, &HomeSoundManager::OnButtonTapped);
  Listen(HomeEventManager::ScreenSwiped, &HomeSoundManager::OnHomeSlided);
  Listen(HomeEventManager::RewardHome, &HomeSoundManager::OnReward);
  Listen(HomeEventManager::PopupHome, &HomeSoundManager::OnPopup);
  Listen(HomeEventManager::BoxFall, &HomeSoundManager::OnBoxFall);
  Listen(HomeEventManager::BoxOpen, &HomeSoundManager::OnBoxOpen);
  Listen(HomeEventManager::NewCard, &HomeSoundManager::OnCard);
  Listen(HomeEventManager::BoingProgress, &HomeSoundManager::OnBoing);
  Listen(HomeEventManager::BarComplete, &HomeSoundManager::OnBarComplete);
  Listen(HomeEventManager::EnterAllDivisions, &HomeSoundManager::OnWoosh);
  Listen(HomeEventManager::ButtonFilter, &HomeSoundManager::OnButtonFilter);
  Listen(HomeEventManager::ButtonError, &HomeSoundManager::OnButtonError);
  Listen(HomeEventManager::ButtonBuy, &HomeSoundManager::OnButtonBuy);
  Listen(HomeEventManager::Clock, &HomeSoundManager::OnClock);
  Listen(HomeEventManager::Yeah, &HomeSoundManager::OnYeah);
  Listen(HomeEventManager::LevelUp, &HomeSoundManager::OnLevelUp);
  Listen(HomeEventManager::CustomSound, &HomeSoundManager::OnCustomSound);
  Listen(ShopEventManager::CardBought, &HomeSoundManager::OnCardBought);
  Listen(LineUpEventManager::ClickCard, &HomeSoundManager::OnCardSelection);
}

void HomeSoundManager::playEffectSound(const std::string& clip) {
  // The setting is read at every call, so switching the effects on or off counts from the next cue
  // without subscribing again.
  if (Config::effectsEnabled) effects->PlayOneShot(clip);
}

void HomeSoundManager::OnLevelUp() {
  playEffectSound(yeah);
  playEffectSound(barComplete);
}

void HomeSoundManager::OnCardBought(const CardRef& cd) {
  // With 10 needed, a count of 9 plays nothing, while 10 and 11 both play the clip, so each
  // purchase past the threshold sounds again.
  if (cd->repeatedCount >= cd->repeatedNeededNextLevel) playEffectSound(barComplete);
}

void HomeSoundManager::OnCardSelection(Object& widget, int /*position*/) {
  // The object must carry a LineupCard. A selectable card borrows the clip of an opening box.
  playEffectSound(widget.Get<LineupCard>()->blocked ? buttonError : boxOpen);
}

}  // namespace kv

/*
 * Shows a card's preview for a limited time. Playing a card or pressing an enemy token fills one
 * of two faces, magic or player, hides the other and sets t, from which the display time counts.
 * OnUpdate hides both when that time is up, and while neither is visible it keeps moving t along
 * with the clock.
 */
#include "match_view/hud/preview_magic_card.h"

#include "core/cards/card_data.h"
#include "core/events/game_event_manager.h"
#include "core/pictures/card_image_helper.h"
#include "core/translations/i18n_dictionary.h"
#include "match/board/board_manager.h"
#include "match/board/player_token.h"
#include "match/hand/card_magic.h"
#include "match/skills/skill.h"
#include "platform/base/time.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

namespace {

constexpr float kShowSeconds = 3;
constexpr float kShowSecondsWhileAiming = 8;
constexpr float kLingerAfterPress = 0.1f;

std::string LevelLine(const CardData& data) {
  return I18NDictionary::Get("info", "user_level", "Level") + " " + std::to_string(data.lvl);
}

}  // namespace

void PreviewMagicCard::OnEnable() {
  Listen(GameEventManager::PlayedCard, &PreviewMagicCard::OnMagicCardUsed);
  Listen(GameEventManager::EnemyTokenPressed, &PreviewMagicCard::OnTokenPressed);
}

void PreviewMagicCard::OnUpdate() {
  if (!card->IsActiveInScene() && !playerCard->IsActiveInScene()) t = Time::Now();
  // Chosen anew each frame, so a preview that is already up gets 8 seconds instead of 3 while
  // tokenSkillToSelect is set.
  const float seconds = BoardManager::tokenSkillToSelect ? kShowSecondsWhileAiming : kShowSeconds;
  if (Time::Now() <= t + seconds) return;
  card->SetActive(false);
  playerCard->SetActive(false);
}

void PreviewMagicCard::OnMagicCardUsed(Handle<Card> c, Handle<Cell>, Handle<PlayerToken>, bool) {
  // The card may be used up already, which a handle's own test would count as absent.
  if (Object::IsA<CardMagic>(*c)) {
    ShowMagic(*c->data);
  } else {
    ShowPlayer(*c->data);
  }
  t = Time::Now();
}

void PreviewMagicCard::OnTokenPressed(PlayerToken& token) {
  ShowPlayer(*token.actualData);
  // Sets the start back by 2.9 seconds, so that only 0.1 of the usual 3 remain. Another press
  // event renews this, and the preview goes shortly after the last one.
  t = Time::Now() - (kShowSeconds - kLingerAfterPress);
}

void PreviewMagicCard::ShowMagic(const CardData& data) {
  levelMagic->text = LevelLine(data);
  magic.ShowMagic(data);
  magic.magicBorderCard->sprite = CardImageHelper::GetRarityMagicBorderImage(data.rarity);
  card->SetActive(true);
  playerCard->SetActive(false);
}

void PreviewMagicCard::ShowPlayer(const CardData& data) {
  levelPlayer->text = LevelLine(data);
  player.ShowNumbers(data);
  player.ShowPortrait(data);
  // Unlike a pop-up, the preview sets a skill on its own token apart, in yellow.
  const bool actsOnItself = data.skill && data.skill->target == TargetType::Self;
  playerYellowDesc()->text = actsOnItself ? data.skillDesc : "";
  // Both labels are written each time, one of them with an empty text, so that no description from
  // the previous card stays behind.
  playerDesc()->text = actsOnItself ? "" : data.skillDesc;
  playerCard->SetActive(true);
  card->SetActive(false);
}

}  // namespace kv

/*
 * Announces donated cards in an overlay. On start it has ClubConnectionManager check for a gift;
 * Announce finds the overlay in the scene and passes the gift's fields to Init, which draws the
 * card before it shows anything. Close hides the overlay and empties the stored gift.
 */
#include "clubs/received_cards_overlay.h"

#include <fmt/core.h>

#include "clubs/club_connection_manager.h"
#include "clubs/club_lookups.h"
#include "collection/lineup/lineup_card.h"
#include "core/translations/i18n_dictionary.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"

namespace kv {

bool ReceivedCardsOverlay::Announce(const Json& gift) {
  const auto overlay = Find<ReceivedCardsOverlay>();
  // Nothing has been read from the gift at this point, so the caller can keep it for later.
  if (!overlay) return false;
  overlay->Init(gift["id"].RequiredInt(), gift["amount"].RequiredInt(), gift["donators"].Text());
  return true;
}

void ReceivedCardsOverlay::OnStart() {
  ClubConnectionManager::CheckIfReceivedCards();
}

void ReceivedCardsOverlay::Init(int cardId, int amount, const std::string& donatorNames) {
  cardAmount->text =
      fmt::format("x{} {}", amount, I18NDictionary::Get("club", "cards_from", "cards from:"));
  donators->text = donatorNames;
  const CardRef cd = FindClubCard(cardId);
  if (!cd) return;
  card->Init(cd);
  bg->SetActive(true);
  holder->SetActive(true);
}

void ReceivedCardsOverlay::Close() {
  bg->SetActive(false);
  holder->SetActive(false);
  Json& club = ClubConnectionManager::dataRaw;
  // Puts an empty object in place of the gift, so that dataRaw does not keep one that was already
  // shown. Without the key the data is left alone.
  if (club.Has("received_cards")) club = club.With({"received_cards", Json::Object({})});
}

}  // namespace kv

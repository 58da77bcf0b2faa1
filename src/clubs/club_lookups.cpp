/*
 * Finds a card by its number, trying the player cards before the magic cards, and gives a club its
 * built-in crest.
 */
#include "clubs/club_lookups.h"

#include <fmt/core.h>

#include "core/cards/collection_manager.h"

namespace kv {

CardRef FindClubCard(int id) {
  const CollectionManager& store = *CollectionManager::instance;
  if (store.collectionCards.Contains(id)) return store.GetPlayerById(id);
  return store.collectionMagicCards.Contains(id) ? store.GetMagicById(id) : nullptr;
}

Sprite CrestOfClub(int clubId) {
  constexpr unsigned kCrests = 8;
  // The cast keeps the remainder from 0 to 7 even for a negative id: club 13 gets Crest5, and -1
  // gets Crest7.
  return LoadPicture(fmt::format("Clubs/Crest{}", static_cast<unsigned>(clubId) % kCrests));
}

}  // namespace kv

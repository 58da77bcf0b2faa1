// The card store: the whole catalogue, the user's lineup, the rival's and a replayed user's.
#pragma once

#include <vector>

#include "core/cards/card_data.h"
#include "platform/data/ordered_map.h"
#include "platform/scene/component.h"

namespace kv {

class Json;

// Cards by number. In a lineup, the order of the entries is the lineup's order.
using CardMap = OrderedMap<int, CardRef>;
using CardList = std::vector<CardRef>;

class CollectionManager : public Component {
public:
  static constexpr int kLineupPlayers = 8;
  static constexpr int kLineupMagics = 4;

  // There is one, and it survives scene changes.
  static inline Handle<CollectionManager> instance;

  // Only the store changes these. A lined-up card is one record held by two of them.
  CardMap collectionCards;
  CardMap collectionMagicCards;
  CardMap lineupCards;
  CardMap lineupMagicCards;
  CardMap rivalLineupCards;
  CardMap rivalLineupMagicCards;
  CardMap replayUserLineupCards;
  CardMap replayUserLineupMagicCards;

  void OnCreate() override;
  void OnEnable() override;

  // Each loader starts from empty maps. It throws at an unreadable or repeated card, and keeps the
  // cards before it.
  void PlayerCards(const Json& data);
  void MagicCards(const Json& data);
  // These two show an error overlay when the lineup is incomplete.
  void LoadRivalCards(const Json& playerCardsData, const Json& magicCardsData);
  void LoadReplayUserCards(const Json& playerCardsData, const Json& magicCardsData);
  // The tutorial's opponent plays with the user's own lineup.
  void LoadTutorialLineup();

  // Replaces one card by a new record, in its old places, and returns that record.
  CardRef UpdateCard(const Json& node);
  void AddPlayerCardAmout(int id, int amount);
  void AddMagicCardAmout(int id, int amount);
  // Gives `newCard` the place of `oldCard`, or logs why not. The caller sets the `linedUp` flags.
  void SetCardAsLinedUp(const CardRef& newCard, const CardRef& oldCard);

  // These throw when the number is absent.
  CardRef GetPlayerById(int id) const { return collectionCards.At(id); }
  CardRef GetMagicById(int id) const { return collectionMagicCards.At(id); }
  CardRef GetRivalPlayerById(int id) const { return rivalLineupCards.At(id); }
  CardRef GetRivalMagicById(int id) const { return rivalLineupMagicCards.At(id); }
  CardRef GetReplayPlayerById(int id) const { return replayUserLineupCards.At(id); }
  CardRef GetReplayMagicById(int id) const { return replayUserLineupMagicCards.At(id); }

  CardList GetAllPlayers() const { return collectionCards.Values(); }
  CardList GetAllMagicCards() const { return collectionMagicCards.Values(); }
  CardList GetLinedUpPlayerCards() const { return lineupCards.Values(); }
  CardList GetLinedUpMagicCards() const { return lineupMagicCards.Values(); }
  CardList GetRivalLinedUpPlayerCards() const { return rivalLineupCards.Values(); }
  CardList GetRivalLinedUpMagicCards() const { return rivalLineupMagicCards.Values(); }
  // These two list the magic cards first.
  CardList GetAllDivisionCards(int division) const;
  CardList GetWantableChatCards() const;

  int GetNumOwnedPlayers() const;
  int GetNumOwnedMagics() const;
  int GetNumLevelablePlayers() const;
  int GetNumLevelableMagics() const;
  int GetNumNewPlayers() const;
  int GetNumNewMagics() const;
  bool IsAnyCardNotLinedUp() const;

private:
  void OnCardImproveDidFinish(const CardRef& cd, int exp);

  CardMap& CollectionOf(const CardData& card);
  CardMap& LineupOf(const CardData& card);
  CardList GetWholeCollection() const;
};

}  // namespace kv

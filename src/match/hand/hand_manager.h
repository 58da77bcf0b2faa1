// The user's hand of three player cards and two magic cards: it deals and refills them, outlines
// the playable ones, and turns touches into picking, aiming and playing them.
#pragma once

#include <vector>

#include "core/cards/card_ref.h"
#include "platform/scene/scenes.h"

namespace kv {

class BoardManager;
class Card;
class CardMagic;
class CollectionManager;
class GameManager;
class Player;
class PlayerToken;

class HandManager : public Component {
public:
  static inline bool isDraggingCard = false;

  // Wired by the scene. A template is a holder with the card on a child.
  int maxCards = 3;
  int maxMagicCards = 2;
  Template cardPrefab, magicPrefab;
  Handle<Object> cardSlot1, cardSlot2, cardSlot3;
  Handle<Object> magicSlot1, magicSlot2;
  Handle<GameManager> gm;

  Handle<CollectionManager> cm;
  Handle<BoardManager> bm;

  // Entries may be empty, and their order need not be that of the slots.
  std::vector<Handle<Card>> cards;
  std::vector<Handle<CardMagic>> magicCards;
  bool isFirstDrawDone = false;      // In this half.
  std::vector<CardRef> magicsTypes;  // The lined-up magic cards.
  std::vector<int> magicsUsed;       // Those that the next random choice skips.
  std::vector<int> cardsUsed;        // Player cards dealt and not yet played.

  bool touching = false;
  Handle<Card> lastCardSelected;
  Handle<Card> lastCardPressed;
  Handle<PlayerToken> secondTokenSelected;  // The target of a magic card or a token's skill.
  std::vector<Handle<Object>> hits;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  // Dealing. The random choices give no card when none is eligible.
  void CheckFirstDraw();
  virtual void DrawFromMulligan();
  Routine DrawOneCard();
  void DrawCard();
  Handle<Card> CreateCard();
  Handle<CardMagic> CreateMagicCard();
  Card& CreateCardFromData(const CardRef& cd);
  // These three leave the card out of sight, in no slot.
  CardMagic& CreateMagicFromData(const CardRef& cd, Player& owner);
  Handle<CardMagic> CreateRandomMagic(Player& owner);
  CardMagic& CreateMagicFromIdForRemotePlayer(int id, Player& owner);
  // A magic card of the user, in the first empty magic slot.
  CardMagic& PlaceMagicFromData(const CardRef& cd);
  Handle<Object> GetEmptySlot() const;
  Handle<Object> GetEmptyMagicSlot() const;
  const Template& GetMagicPrefab() const { return magicPrefab; }
  Vec3 CalculateInitialCardPosition(int /*index*/, bool /*isPlayer*/) const { return Vec3(0); }

  // For replays, by card id. None of these is recorded.
  void DrawCardReplay(int id);
  void DrawMagicCardReplay(int id);
  CardMagic& CreateMagicCardForReplay(int index, int id);
  void DestroyCardReplay(int id);

  void DestroyCard(Card& c);
  void DestroyAllCards();
  void ReorderHand();

  // The player cards and then the magic cards, without the empty entries.
  std::vector<Handle<Card>> AllCards() const;
  void OutlinePlayableCards();
  void DisableOutline();
  bool CanPlayCard() const;
  bool IsCardInHand(const CardData& cd) const;
  bool IsMagicInHand(int id) const;

  void RegisterUsedCard(int id);
  void RegisterUsedMagic(int id) { magicsUsed.push_back(id); }
  void AddMagicToUsed(int id) { RegisterUsedMagic(id); }
  void ResetMagicsUsed() { magicsUsed.clear(); }
  void ResetMagicsWithException(std::vector<int> ids) { magicsUsed = std::move(ids); }
  bool IsMagicUsed(int id) const;

private:
  CardRef ChooseRandomMagic() const;
  bool RefillEntry(int entry);
  void FinishRefill();
  void OutlineNowAndLater();

  void CheckSkillRelease();
  void CheckCardRelease();
  void UnpressCard();
  void ReturnSelectedCard();
  void ForgetTokenChoice();
  void OnGameEnd();
  void ChooseToken();
  bool MayChoose(PlayerToken& token) const;
  void DropTokenChoice();
  void ChooseCard();
  void OutlineMagicTargets(Handle<CardMagic> magic);
};

}  // namespace kv

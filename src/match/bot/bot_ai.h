// The computer opponent. It keeps a hand from the rival's lineup, rates its options by fixed rules,
// and moves through the same entry points of the controller as a rival's messages do.
#pragma once

#include <memory>
#include <vector>

#include "core/cards/card_ref.h"
#include "platform/scene/component.h"

namespace kv {

class BoardManager;
class CollectionManager;
class GameManager;
class HandManager;
class NetworkManager;
class Player;
class PlayerToken;
class Skill;

class BotAI : public Component {
public:
  static inline Handle<BotAI> instance;

  // Set by the scene.
  bool debug = false;  // Logs the ratings.
  float timeBetweenPlays = 0;

  Handle<CollectionManager> cm;
  Handle<BoardManager> bm;
  Handle<HandManager> hm;
  Handle<GameManager> gm;
  Handle<NetworkManager> net;

  int mana = 0;
  bool makingPlays = false;
  Handle<PlayerToken> targetForMagic;
  std::vector<CardRef> cardsinHand;
  std::vector<CardRef> magicCardsinHand;

  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnStart() override;

  // The rival's turn of a running match against the computer. Ask again after every wait.
  virtual bool CanPlay() const;
  virtual Routine MakeCardPlays();
  virtual void PlaySkill(const Skill& s);
  virtual Routine MakeAttacks();
  virtual void EndTurn();
  void ResetCanAttack();

  // Its hand.
  virtual std::vector<CardRef> GetCardsInHand() const { return cardsinHand; }
  const std::vector<CardRef>& GetMagicCardsInHand() const { return magicCardsinHand; }
  void DrawCards();
  void DrawMagicCards();
  CardRef GetLowestCostCardNotInHand() const;
  CardRef GetLowestCostMagicCardNotInHand() const;
  void RemoveCardFromHand(const CardRef& cd);
  void RemoveAllCardsFromHand();
  bool IsPlayerOnField(int id) const;

  // Its choices. Among equal ratings the first wins.
  virtual CardRef ChoosePlay();
  float RateCardPlay(const CardRef& c) const;
  float RateMagicCardPlay(const CardRef& c, bool setTarget);
  Handle<PlayerToken> GetBestTargetForSkill(const Skill& s) const;
  // Makes the best attack; false when there is none worth making.
  bool DoAttackMovement();
  float GetAttackValue(const PlayerToken& attacker, const PlayerToken& defender) const;
  float GetKeeperAttackValue(const PlayerToken& attacker) const;

protected:
  // Attacks while it can. Holding back, it stops after one unless the user leads by two goals.
  Routine Attack(bool holdsBack);

private:
  void OnMulliganEnded();
  void OnGameStart();
  void OnTurnEnd(Player& player, int turnNumber);
  Routine PlayTurn(Handle<Player> player);
  Routine RunPhase(Routine (BotAI::*phase)());
  void RefillHands();
  void PlayMagicCard(const CardRef& cd);
  std::vector<CardRef> DrawablePlayerCards() const;
  std::vector<CardRef> DrawableMagicCards() const;

  RoutineHandle turn_;
  RoutineHandle phase_;
};

}  // namespace kv

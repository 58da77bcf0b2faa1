// One side of a match: its mana, its score and its draw pile, and the plays that reach it as
// messages or from a match log.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/cards/card_ref.h"
#include "platform/scene/scenes.h"

namespace kv {

class BoardManager;
class Card;
class CollectionManager;
class GameManager;
class ManaBar;
class PlayerToken;
class Skill;

class Player : public Component {
public:
  static constexpr int kManaCap = 5;

  Template cardPrefab;  // Wired by the scene.
  Handle<GameManager> gameManager;
  Handle<BoardManager> bm;
  Handle<CollectionManager> collectionManager;
  Handle<ManaBar> manaBar;

  int maxMana = 1;
  int currentMana = 1;
  int score = 0;
  std::vector<int> keyIndex;  // The draw pile: ids of the user's lineup.

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

  virtual bool IsRemote() const = 0;

  void ScorePoint(int x);
  int GetScore() const { return score; }

  // A copy of a random card of the pile; none when the lineup is empty.
  CardRef DrawCard(int i = 0);
  // The same among the cards that `isEligible` accepts.
  CardRef DrawCardWhere(const std::function<bool(const CardData&)>& isEligible);
  void StartCardPool();
  void RefreshCardPool() { StartCardPool(); }
  virtual void DestroyCard(Card& c);

  void IncreaseMaxMana();
  void RestartMana() { maxMana = currentMana = 1; }
  void RestartManaValues() { RestartMana(); }
  void SetMaxMana() { ++maxMana; }
  bool HasEnoughMana(int mana) const { return currentMana >= mana; }
  void SetCurrentMana(int mana) { currentMana = mana; }
  int GetCurrentMana() const { return currentMana; }
  int GetMaxMana() const { return maxMana; }

  // `id` is a card's, `targetId` a token's or 0.
  void PlayCardRemotely(const CardRef& cd, int tablePosition);
  void PlayCardMagicRemotely(int id, int targetId);
  void PlaySkillRemotely(int id, int targetId);

protected:
  // The cards that this side's plays name. Both throw at an unknown id.
  virtual CardRef PlayerCardById(int id) const = 0;
  virtual CardRef MagicCardById(int id) const = 0;

  // A card of this side, out of sight.
  Card& CreateCard(const CardRef& cd);

private:
  std::shared_ptr<Skill> FindSkill(int id) const;
  void ApplyUnaimedSkill(const Skill& skill, Handle<PlayerToken> source);
};

}  // namespace kv

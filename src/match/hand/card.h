// A player card in the user's hand: it follows the finger, shows an enlarged copy while held still,
// and is played when let go outside the hand. The rival's plays use one too, out of sight.
#pragma once

#include <memory>

#include "core/cards/card_data.h"
#include "platform/scene/scenes.h"

namespace kv {

class BoardManager;
class Cell;
class CollectionManager;
class GameManager;
class Image;
class Label;
class MulliganMagicCard;
class Player;
class SkillInfoPopUp;

class Card : public Component {
public:
  // Wired by the template.
  Handle<Object> cardParent;  // The holder; destroying it removes the card.
  Handle<Object> selectParent, unselectParent;
  Handle<Label> atk, def, costText;
  Handle<Image> face;
  Handle<Image> rarityBg, rarityBorder;  // Optional, like the shadow.
  Handle<Image> lightning;               // The skill's icon.
  Handle<Object> outlineObject, skillOutlineObject, shadow;
  Template cardBigPrefab, skillInfoPopUpPrefab;
  float speed = 3;
  float xBorderPosition = 8;  // The hand lies to the right of it, in the world.

  CardRef data;
  Handle<Player> owner;
  Handle<GameManager> gm;
  Handle<BoardManager> board;
  Handle<CollectionManager> cm;
  Handle<Object> overhandmanager;
  bool isBlocked = false;  // By the tutorial.

  bool isPressed = false;
  bool isMouseDown = false;  // Pressed and selected.
  bool dragging = false;
  bool finalDrag = false;  // On its way back.
  bool wasOutlined = false;
  float distance = 0;  // From the camera.
  float initialSelectionY = 0;
  Vec3 mousePosition{0};
  Vec3 initialPos{0};
  Vec3 handPosition{0};  // These two are in the holder's coordinates.
  Vec3 finalPosition{0};
  Vec3 initialScale{1}, selectedScale{1};

  // The enlarged copy.
  Handle<Object> card;
  Handle<SkillInfoPopUp> skillPopUp;
  float waitTime = 0;
  bool PopUpCard = false;  // It was shown or ruled out during this press.

  void OnCreate() override;
  void OnStart() override { DoStart(); }
  void OnUpdate() override;
  void DoStart();

  virtual void Init(Player& cardOwner, const CardRef& cd);
  virtual bool CanBePlayed(const Player& p) const;
  // Plays it or sends it back; `timedOut` always sends it back.
  virtual void UnselectCard(bool timedOut);
  virtual void PlayCard(Card& c, Handle<Cell> cell, int tablePosition);

  void SelectCard();
  void CardPressed();
  void CardUnpressed() { isPressed = false; }
  void SetBlocked(bool blocked) { isBlocked = blocked; }
  bool IsBlocked() const { return isBlocked; }
  bool HasEnoughMana() const;
  int GetManaCost() const { return data->mana; }
  const CardRef& getCardData() const { return data; }
  // It is its owner's turn, and nothing keeps it in the hand.
  bool IsPlayableNow() const;

  void OutlineSetActive(bool active);
  void OutlineSetActiveSkill(bool active);
  bool SkillCanBePlayed(const std::shared_ptr<Skill>& skill) const;
  void SetShadow(bool active);

  void MoveToHand() { MoveTo(handPosition); }
  void MoveTo(Vec3 position);
  // Back to its place, outlined as it was before it was picked up.
  void SendBack();
  void SetHandPosition(Vec3 position) { handPosition = position; }
  bool IsOutOfHandArea(Vec3 point) const;
  bool IsCloseToFinalPosition() const;

  void DestroyPopUpCard();
  // Removes it with its holder and its enlarged copy.
  void Discard();
  void CreateSecondaryCard(MulliganMagicCard& display) const;

protected:
  void ShowBasics(Player& cardOwner, const CardRef& cd);
  void Release(bool mayPlay);

private:
  void FollowPointer();
  void ReturnToHand();
  float EaseFactor() const;
  void MeasureDistance();
  Vec3 PointerAtDistance() const;
  Vec3 PointerOnCanvas() const;
  void UpdatePopUp();
  void HoldPopUp();
  void PopUpBigCard();
  void ShowSkillPopUp();
};

}  // namespace kv

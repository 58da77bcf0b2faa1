/*
 * Takes a card in the hand from press to play. SelectCard moves it out of its holder, OnUpdate
 * eases it towards the pointer or back to `finalPosition`, and Release either plays it or sends it
 * back. The flags `isMouseDown`, `dragging` and `finalDrag` carry the state from one frame to the
 * next. Magic cards share this path and override how a card is filled in, checked, let go and
 * played.
 */
#include "match/hand/card.h"

#include "core/cards/collection_manager.h"
#include "core/events/game_event_manager.h"
#include "core/pictures/card_image_helper.h"
#include "match/board/board_manager.h"
#include "match/board/keeper.h"
#include "match/board/player_token.h"
#include "match/game_manager.h"
#include "match/sides/player.h"
#include "match/skills/skill.h"
#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

constexpr Vec3 kSelectedEnlargement{1.25f, 1.25f, 1};
// How far the pointer must rise above the point where the card was picked up.
constexpr float kLiftToPlay = 15;
constexpr float kSnapDistance = 0.1f;

}  // namespace

// A card may be played in the frame in which it is made.
void Card::OnCreate() {
  cm = CollectionManager::instance;
  gm = GameManager::instance;
  // The game manager must exist before any card is made, since it is read here at once.
  board = gm->board;
}

void Card::DoStart() {
  // The scale at this moment is the one ReturnToHand restores, so whoever places the card must
  // have scaled it by now.
  initialScale = GetObject().localScale;
  selectedScale = initialScale * kSelectedEnlargement;
  // The scene's "Slots" object replaces the parent wired in the template, which stays in use when
  // there is none.
  if (const Handle<Object> slots = FindObject("Slots")) selectParent = slots;
  initialPos = GetObject().Position();
  overhandmanager = FindObject("OverHandBG");
}

void Card::Init(Player& cardOwner, const CardRef& cd) {
  // This comes first because it sets `data`, which the lines below read.
  ShowBasics(cardOwner, cd);
  atk->SetNumber(data->attack);
  def->SetNumber(data->defense);
  face->sprite = CardImageHelper::GetPlayerSprite(data->id);
  if (rarityBg) rarityBg->sprite = CardImageHelper::GetRarityBg(data->rarity);
  if (rarityBorder) rarityBorder->sprite = CardImageHelper::GetRarityBorderImages(data->rarity);
}

void Card::ShowBasics(Player& cardOwner, const CardRef& cd) {
  owner = cardOwner;
  data = cd;
  costText->SetNumber(data->mana);
  // A skill with an empty effect list counts as none, and its icon stays hidden.
  const bool hasEffects = data->skill && !data->skill->effectList.empty();
  lightning->GetObject().SetActive(hasEffects);
  if (hasEffects) lightning->sprite = CardImageHelper::GetSkillIcon(*data->skill);
}

bool Card::CanBePlayed(const Player& /*p*/) const {
  return board->getUserCell()->isPlayable() && !isBlocked;
}

bool Card::HasEnoughMana() const {
  return owner->HasEnoughMana(data->mana);
}

bool Card::IsPlayableNow() const {
  return gm->IsPlayerTurn(owner) && CanBePlayed(*gm->userPlayer) && HasEnoughMana();
}

void Card::CardPressed() {
  isPressed = true;
  initialPos = cardParent->Position();  // The hand moves when the window changes its shape.
}

void Card::SelectCard() {
  GameEventManager::CardSelectedEvent(*this);
  SetShadow(true);
  // PointerAtDistance uses the measured distance, so this must come before the next line.
  MeasureDistance();
  // Zero means not set. Release puts it back to zero, so selecting again during one drag keeps the
  // first height.
  if (initialSelectionY == 0) initialSelectionY = PointerAtDistance().y;
  // Remembered before both outlines go off, so that SendBack can restore them.
  wasOutlined = outlineObject->IsActive() || skillOutlineObject->IsActive();
  OutlineSetActive(false);
  isMouseDown = true;
  finalDrag = false;
  GetObject().SetParent(selectParent, Keep::WorldPlacement);
}

void Card::UnselectCard(bool timedOut) {
  // The card has moved since it was picked up, so its distance from the camera is out of date.
  MeasureDistance();
  Release(!timedOut);
}

void Card::Release(bool mayPlay) {
  GameEventManager::CardUnSelectedEvent(*this);
  SetShadow(false);
  // Decided before `initialSelectionY` is reset, because IsOutOfHandArea measures from it.
  const bool plays = mayPlay && gm->IsPlayerTurn(owner) && IsOutOfHandArea(PointerAtDistance());
  initialSelectionY = 0;
  isMouseDown = dragging = false;
  GetObject().SetParent(unselectParent, Keep::WorldPlacement);
  if (plays) {
    // No cell and position -1: the drop itself chooses no place. The call is virtual, so a magic
    // card goes through its own checks here.
    PlayCard(*this, nullptr, -1);
  } else {
    SendBack();
  }
}

void Card::PlayCard(Card& c, Handle<Cell> cell, int tablePosition) {
  dragging = false;
  board->PlayCard(c, cell, tablePosition);
  DestroyPopUpCard();
  // Keeps the enlarged copy from opening again while the finger is still down.
  PopUpCard = true;
}

void Card::Discard() {
  DestroyPopUpCard();
  // While it is held, it is not under its holder.
  GetObject().Destroy();
  cardParent->Destroy();
}

bool Card::IsOutOfHandArea(Vec3 point) const {
  // Picked up at a height of 2, a card is out once the pointer is above 17, or at any height left
  // of the border.
  return point.y > initialSelectionY + kLiftToPlay || point.x < xBorderPosition;
}

void Card::MeasureDistance() {
  distance = glm::distance(GetObject().Position(), Camera::Main().position);
}

Vec3 Card::PointerAtDistance() const {
  return Camera::Main().RayThrough(Input::PointerPosition()).At(distance);
}

Vec3 Card::PointerOnCanvas() const {
  return GetObject().GetInParents<Canvas>()->PointerInWorld();
}

void Card::OnUpdate() {
  UpdatePopUp();
  if (isMouseDown && IsPlayableNow()) {
    GetObject().localScale = Lerp(GetObject().localScale, selectedScale, EaseFactor());
    // Set here and not in SelectCard, so a card that cannot be played now never starts to follow
    // the pointer.
    dragging = true;
  }
  if (dragging && IsPlayableNow()) {
    FollowPointer();
  } else if (finalDrag) {
    ReturnToHand();
  }
}

float Card::EaseFactor() const {
  // The share of the remaining way covered in this frame: at speed 3, a frame of 0.02 seconds
  // covers 0.18 of it.
  return Time::Delta() * 3 * speed;
}

void Card::FollowPointer() {
  Object& object = GetObject();
  object.MoveToFront();
  mousePosition = PointerOnCanvas();
  const Vec3 eased = Lerp(object.Position(), mousePosition, EaseFactor());
  // Only x and y are eased; the depth is taken from the pointer at once.
  object.SetPosition({eased.x, eased.y, mousePosition.z});
}

void Card::ReturnToHand() {
  Object& object = GetObject();
  // Easing alone would only creep towards the goal, so a card that is near enough gets a fraction
  // of 1 and lands exactly.
  const float fraction = IsCloseToFinalPosition() ? 1 : EaseFactor();
  object.SetLocalPosition(Lerp(object.LocalPosition(), finalPosition, fraction));
  object.localScale = Lerp(object.localScale, initialScale, fraction);
  if (fraction < 1) return;
  object.localRotation = kNoRotation;
  finalDrag = false;
}

bool Card::IsCloseToFinalPosition() const {
  return std::abs(GetObject().LocalPosition().y - finalPosition.y) < kSnapDistance &&
         std::abs(GetObject().localScale.y - initialScale.y) < kSnapDistance;
}

void Card::MoveTo(Vec3 position) {
  // Only sets the goal, in the holder's coordinates. OnUpdate does the moving, and following the
  // pointer goes first.
  finalPosition = position;
  finalDrag = true;
}

void Card::SendBack() {
  MoveToHand();
  OutlineSetActive(wasOutlined);
}

void Card::OutlineSetActive(bool active) {
  // At most one outline shows: the skill's when the skill has a target on the field, the plain one
  // otherwise.
  const bool showsSkill = active && SkillCanBePlayed(data->skill);
  OutlineSetActiveSkill(showsSkill);
  outlineObject->SetActive(active && !showsSkill);
}

void Card::OutlineSetActiveSkill(bool active) {
  skillOutlineObject->SetActive(active);
}

bool Card::SkillCanBePlayed(const std::shared_ptr<Skill>& skill) const {
  if (!skill) return false;
  const auto isTarget = [&](const auto& token) { return skill->CanTarget(token); };
  return std::ranges::any_of(board->AllTokens(), isTarget) || isTarget(gm->userKeeper) ||
         isTarget(gm->remoteKeeper);
}

void Card::SetShadow(bool active) {
  if (shadow) shadow->SetActive(active && IsPlayableNow());
}

}  // namespace kv

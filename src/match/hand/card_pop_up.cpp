// The enlarged copy of a card that is held still.
#include "core/cards/collection_manager.h"
#include "core/events/game_event_manager.h"
#include "match/hand/card.h"
#include "match/mulligan/mulligan_card.h"
#include "match/mulligan/mulligan_magic_card.h"
#include "match_view/hud/skill_info_pop_up.h"
#include "platform/base/time.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

// The hold counter runs from here to 1.
constexpr float kHoldStart = 0.85f;
// Measured on x and y separately, so a drift of 14 on both still counts as holding still.
constexpr float kHoldReach = 15;

// The children of "OverHandBG".
constexpr int kCardHolder = 1;
constexpr int kSkillHolder = 2;
constexpr int kVeil = 3;

constexpr Vec3 kPlayerScale{1.25f};
constexpr Vec3 kMagicScale{0.5f, 0.5f, 1};
// Mirroring both x and y equals a turn of 180 degrees in the plane.
constexpr Vec3 kHalfTurn{-1, -1, 1};

}  // namespace

// Runs every frame. A card that is selected but no longer pressed falls through both branches and
// keeps its state.
void Card::UpdatePopUp() {
  if (isPressed) {
    HoldPopUp();
  } else if (!isMouseDown) {
    DestroyPopUpCard();
    PopUpCard = false;
    // A negative value tells HoldPopUp that the next press is a new one.
    waitTime = -1;
  }
}

void Card::HoldPopUp() {
  if (waitTime < 0) {
    // Leaves 0.15 seconds to wait: with frames of 0.02 seconds, eight steps bring the counter to
    // 1.01, and the next frame opens the copy.
    waitTime = kHoldStart;
    initialPos = cardParent->Position();  // The hand moves when the window changes its shape.
  }
  mousePosition = PointerOnCanvas();
  const Vec3 offset = glm::abs(mousePosition - initialPos);
  if (offset.x >= kHoldReach || offset.y >= kHoldReach) {
    DestroyPopUpCard();
    // Moving too far rules the copy out until the press is over, even if the finger comes back.
    PopUpCard = true;
  } else if (waitTime < 1) {
    waitTime += Time::Delta();
  } else if (!card && !PopUpCard) {
    PopUpBigCard();
  }
}

void Card::PopUpBigCard() {
  card = Instantiate(cardBigPrefab, overhandmanager->Child(kCardHolder));
  card->SetLocalPosition(Vec3(0));
  card->MoveToBack();
  overhandmanager->Child(kVeil).SetActive(true);
  // The prefab carries a display for each kind of card, and only the one that fits is filled in.
  if (data->isPlayer) {
    card->Get<MulliganCard>()->Init(data);
    card->localScale = kPlayerScale;
    if (data->skill) ShowSkillPopUp();
  } else {
    card->Get<MulliganMagicCard>()->Init(data);
    card->localScale = kMagicScale;
  }
  GameEventManager::PopUpBigCardEvent(*this);
  PopUpCard = true;
}

void Card::ShowSkillPopUp() {
  Object& popUp = Instantiate(skillInfoPopUpPrefab, overhandmanager->Child(kSkillHolder));
  popUp.SetLocalPosition(Vec3(0));
  popUp.localScale = kHalfTurn;
  skillPopUp = popUp.Get<SkillInfoPopUp>();
  skillPopUp->Init(*data->skill);
}

void Card::DestroyPopUpCard() {
  // UpdatePopUp calls this in every idle frame, so having no copy is the usual case. Destroying
  // the copy empties the handle, which lets a later press open a new one.
  if (!card) return;
  card->Destroy();
  if (skillPopUp) skillPopUp->GetObject().Destroy();
  overhandmanager->Child(kVeil).SetActive(false);
}

void Card::CreateSecondaryCard(MulliganMagicCard& display) const {
  // `skillId` is looked up among the magic cards, and the cost is blanked after Init has filled
  // the display.
  display.Init(cm->GetMagicById(data->skillId));
  display.manaCost->text.clear();
}

}  // namespace kv

/*
 * Lays the levels of one card out as up to three resting views and slides them by one slot at a
 * time. Init reads the levels into `cards`, finds where to open and builds the views and dots. A
 * move then changes `index`, refills the views with their new levels and lets Slide carry them in
 * from their old slots. While `moving` is set, further moves are ignored. Close undoes all of
 * this, and Init runs it first so that nothing of the previous card remains.
 */
#include "collection/progression/progression_carousel.h"

#include "core/cards/card_reader.h"
#include "core/events/event_manager.h"
#include "core/events/home_event_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "match/mulligan/mulligan_card.h"
#include "match/mulligan/mulligan_magic_card.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/data/json.h"
#include "platform/data/text.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

// The slots shrink outwards, so a view starts its way at the size of the slot that it comes from.
constexpr float kFromSide = 0.75f;
// The inverse of kFromSide: a card that leaves the centre starts at 4/3 of its resting scale, and
// 4/3 * 0.75 = 1.
constexpr float kFromCenter = 4.0f / 3;
constexpr float kFromFarLeft = 2.0f / 3;
constexpr float kFromFarRight = 0.75f;
constexpr float kToFarSide = 1.5f;

// Empties the handle before destroying the object, so ShowLevel sees a missing view and builds a
// new one. An empty handle is accepted.
void Destroy(Handle<Object>& view) {
  if (const auto gone = std::exchange(view, nullptr)) gone->Destroy();
}

}  // namespace

void ProgressionCarousel::OnEnable() {
  // The back key leaves the section from under the carousel.
  Listen(EventManager::SectionLoaded, &ProgressionCarousel::Close);
}

void ProgressionCarousel::Init(const Json& cardInfo, CardType type) {
  Close();
  // Swipes are heard before the levels are read, but Close has just switched both arrows off, and
  // the moves check those. A swipe does nothing until ShowIndex sets the arrows.
  HomeEventManager::RightSwipe.Subscribe(this, &ProgressionCarousel::OnRightSwipe);
  HomeEventManager::LeftSwipe.Subscribe(this, &ProgressionCarousel::OnLeftSwipe);
  const auto read = type == CardType::Player ? ReadOwnPlayerCard : ReadOwnMagicCard;
  for (const Json& level : cardInfo) cards.push_back(read(level));
  if (cards.empty()) return;

  SetCorrectprefab();
  index = startingIndex = GetStartingIndex();
  holder->SetActive(true);
  ShowLevelsAroundIndex();
  DestroySpareViews();
  SpawnDots();
  ShowIndex();
}

void ProgressionCarousel::Close() {
  StopAllRoutines();
  // A slide stopped halfway never reaches its own reset of this flag, and a flag left set would
  // block every later move.
  moving = false;
  ClearPrevious();
  holder->SetActive(false);
  StopListening();
}

void ProgressionCarousel::ClearPrevious() {
  dotsHolder->DestroyChildren();
  for (auto* view : {&leftleft, &left, &center, &right, &rightright}) Destroy(*view);
  cards.clear();
  // With no levels there is nowhere to move to.
  leftButton->SetActive(false);
  rightButton->SetActive(false);
}

// Runs from both Close and OnDisable, so it may be called twice in a row or before anything was
// subscribed.
void ProgressionCarousel::StopListening() {
  HomeEventManager::RightSwipe.Unsubscribe(this, &ProgressionCarousel::OnRightSwipe);
  HomeEventManager::LeftSwipe.Unsubscribe(this, &ProgressionCarousel::OnLeftSwipe);
}

void ProgressionCarousel::SetCorrectprefab() {
  correctPrefab = cards.front()->isPlayer ? cardPrefab : magicCardPrefab;
}

// The reply comes from outside: it may name a card that this collection lacks, or stop below the
// level that the user holds. The carousel then opens on the nearest level it has.
int ProgressionCarousel::GetStartingIndex() const {
  const CollectionManager& store = *CollectionManager::instance;
  const CardData& first = *cards.front();
  const CardMap& collection = first.isPlayer ? store.collectionCards : store.collectionMagicCards;
  const CardRef held = collection.ValueOr(first.id, nullptr);
  if (!held) LogWarning("Card {} is not in the collection", first.id);
  // Levels count from 1 and the list from 0: a held level 3 gives index 2, which the clamp lowers
  // to 1 if the reply has two levels. The clamp needs at least one level, which Init has checked.
  const int owned = held ? held->lvl - 1 : 0;
  return std::clamp(owned, 0, static_cast<int>(cards.size()) - 1);
}

bool ProgressionCarousel::HasLevel(int level) const {
  // std::ssize is signed, so an index of -1 is compared as a negative number and not as a huge
  // unsigned one.
  return level >= 0 && level < std::ssize(cards);
}

void ProgressionCarousel::ShowLevel(Handle<Object>& view, Object& slot, int level) {
  // The view is made even for a level that does not exist, and is then merely hidden, because
  // Slide moves all its views without checking for empty ones. DestroySpareViews removes it
  // afterwards.
  if (!view) view = Instantiate(correctPrefab, slot);
  view->SetActive(HasLevel(level));
  if (!HasLevel(level)) return;
  if (const auto player = view->Get<MulliganCard>()) {
    player->Init(cards.at(level));
  } else {
    view->Get<MulliganMagicCard>()->Init(cards.at(level));
    view->localScale = magicSizeVector;
  }
}

void ProgressionCarousel::ShowLevelsAroundIndex() {
  ShowLevel(center, *centerPos, index);
  ShowLevel(left, *leftPos, index - 1);
  ShowLevel(right, *rightPos, index + 1);
}

void ProgressionCarousel::MoveLeft() {
  // The arrow is active only when a higher level exists, so this also stops a swipe at the last
  // level.
  if (moving || !rightButton->IsActive()) return;
  ++index;
  // The views keep their roles and swap their contents. Going from index 2 to 3, `leftleft` shows
  // level index 1, `left` 2, `center` 3 and `right` 4, and each starts in the slot where that
  // level stood before, so nothing seems to jump.
  ShowLevel(leftleft, *leftleftPos, index - 2);
  ShowLevelsAroundIndex();
  StartRoutine(Slide({{left, centerPos, leftPos, kFromCenter},
                      {center, rightPos, centerPos, kFromSide},
                      {right, rightrightPos, rightPos, kFromFarRight},
                      {leftleft, leftPos, leftleftPos, kToFarSide}}));
}

void ProgressionCarousel::MoveRight() {
  if (moving || !leftButton->IsActive()) return;
  --index;
  ShowLevel(rightright, *rightrightPos, index + 2);
  ShowLevelsAroundIndex();
  StartRoutine(Slide({{left, leftleftPos, leftPos, kFromFarLeft},
                      {center, leftPos, centerPos, kFromSide},
                      {right, centerPos, rightPos, kFromCenter},
                      {rightright, rightPos, rightrightPos, kToFarSide}}));
}

Routine ProgressionCarousel::Slide(std::vector<Glide> glides) {
  moving = true;
  const float start = Time::Now();
  // The centre view's scale serves as the resting scale of all views, so it has to be read before
  // the loop starts to change it.
  const Vec3 scale = center->localScale;
  for (float progress = 0; progress < 1;) {
    progress = (Time::Now() - start) / animDuration;
    for (const Glide& glide : glides) {
      glide.view->SetPosition(Lerp(glide.from->Position(), glide.to->Position(), progress));
      glide.view->localScale = Lerp(scale * glide.startFactor, scale, progress);
    }
    co_await NextFrame();
  }
  DestroySpareViews();
  ShowIndex();
  moving = false;
}

void ProgressionCarousel::DestroySpareViews() {
  Destroy(leftleft);
  Destroy(rightright);
  if (!HasLevel(index - 1)) Destroy(left);
  if (!HasLevel(index + 1)) Destroy(right);
}

void ProgressionCarousel::SpawnDots() {
  for (std::size_t i = 0; i < cards.size(); ++i) Instantiate(dotPrefab, dotsHolder);
}

void ProgressionCarousel::ShowIndex() {
  SetButtons();
  SetDotColors();
  SetLevelText();
  SetLevelBgColor();
}

void ProgressionCarousel::SetButtons() {
  leftButton->SetActive(HasLevel(index - 1));
  rightButton->SetActive(HasLevel(index + 1));
}

void ProgressionCarousel::SetDotColors() {
  int level = 0;
  for (const auto& dot : dotsHolder->GetAllInChildren<Image>()) {
    // With startingIndex 2, index 3 and five dots, the colours are green, green, green, white,
    // grey.
    const Color resting = level <= startingIndex ? green : grey;
    dot->color = level++ == index ? white : resting;
  }
}

void ProgressionCarousel::SetLevelText() {
  levelText->text = ToShownUpper(I18NDictionary::Get("info", "user_level", "Level")) + ' ' +
                    std::to_string(index + 1);
}

void ProgressionCarousel::SetLevelBgColor() {
  levelLabelBg->sprite = index > startingIndex ? greyLevel : greenLevel;
}

}  // namespace kv

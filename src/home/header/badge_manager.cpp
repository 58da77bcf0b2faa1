/*
 * Decides which badges the lineup and shop buttons carry and whether each button is green or blue.
 * Both setters read the current counts and offers afresh and set each badge on or off, so they can
 * be called again at any time and in either order. The lineup button also depends on a number kept
 * in the preferences, which is rewritten when the lineup opens.
 */
#include "home/header/badge_manager.h"

#include "core/cards/collection_manager.h"
#include "core/events/event_manager.h"
#include "core/events/home_event_manager.h"
#include "core/events/services_event_manager.h"
#include "core/sections/menu_section.h"
#include "economy/shop/offer_manager.h"
#include "economy/shop/shop_manager.h"
#include "platform/base/log.h"
#include "platform/data/preferences.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

constexpr std::string_view kSeenKey = "lineup_badge_seen";
// A reply is announced before it is handled.
constexpr float kSecondsAfterReply = 1;

int CountUpgradable(const CollectionManager& cards) {
  return cards.GetNumLevelablePlayers() + cards.GetNumLevelableMagics();
}

}  // namespace

void BadgeManager::OnEnable() {
  Listen(EventManager::SectionLoaded, &BadgeManager::OnSectionLoaded);
  Listen(ServicesEventManager::ServiceRequestDidFinish, &BadgeManager::OnServiceRequestDidFinish);
  Listen(HomeEventManager::ShopLoaded, &BadgeManager::OnShopLoaded);
}

void BadgeManager::SetLineUpBadgeState() {
  const auto cards = CollectionManager::instance;
  if (!cards) return;
  LogFailureOf(LogLevel::Warning, "Error with badge: ", [&] {
    const int fresh = cards->GetNumNewPlayers() + cards->GetNumNewMagics();
    const int upgradable = CountUpgradable(*cards);
    newLineupBadge->SetActive(fresh > 0);
    newLineupText->SetNumber(fresh);
    // New cards take precedence, so the two lineup badges are never shown together: with 2 new and
    // 5 upgradable cards only the new-card badge appears, with 2.
    lineupBadge->SetActive(fresh == 0 && upgradable > 0);
    numLineupText->SetNumber(upgradable);
    // Upgradable cards turn the button green only when there are more than at the last visit. With
    // 3 stored, 3 leave it blue while the badge still shows 3, and a fourth makes it green.
    const bool unseen = fresh > 0 || upgradable > LastLineupBadgeNumber();
    lineupButton->sprite = unseen ? green_button : blue_button;
  });
}

void BadgeManager::SetShopBadgeState() {
  LogFailureOf(LogLevel::Warning, "Error with badge: ", [&] {
    const bool offer = OfferManager::IsOfferAvailable();
    // An offer hides the new-items badge, so at most one shop badge shows.
    const bool newItems = !offer && ShopManager::IsNewItemsInShop();
    shopOfferBadge->SetActive(offer);
    shopNewBadge->SetActive(newItems);
    shopButton->sprite = offer || newItems ? green_button : blue_button;
  });
}

void BadgeManager::SetLineupBadgeNumber(int number) {
  Preferences::SetInt(kSeenKey, number);
}

int BadgeManager::LastLineupBadgeNumber() {
  return Preferences::GetInt(kSeenKey);
}

void BadgeManager::OnSectionLoaded(MenuSection& section) {
  if (Object::IsA<HomeSection>(section)) {
    Refresh();
  } else if (Object::IsA<ShopSection>(section)) {
    ShopManager::SetSeenCards();
  } else if (Object::IsA<LineupSection>(section)) {
    // Only the colour and the stored number change here; the badges keep their counts until the
    // next refresh.
    lineupButton->sprite = blue_button;
    if (const auto cards = CollectionManager::instance)
      SetLineupBadgeNumber(CountUpgradable(*cards));
  }
}

Routine BadgeManager::RefreshRoutine() {
  co_await Seconds(kSecondsAfterReply);
  Refresh();
}

void BadgeManager::Refresh() {
  SetLineUpBadgeState();
  SetShopBadgeState();
}

}  // namespace kv

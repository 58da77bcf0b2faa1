// The shop screen: its life, the filling of its grids and its countdown.
#include "economy/shop/shop_manager.h"

#include "core/ads/ads_config.h"
#include "core/cards/collection_manager.h"
#include "core/display/display.h"
#include "core/events/event_manager.h"
#include "core/events/home_event_manager.h"
#include "core/events/line_up_event_manager.h"
#include "core/events/services_event_manager.h"
#include "core/sections/section_manager.h"
#include "core/translations/durations.h"
#include "core/translations/i18n_dictionary.h"
#include "economy/shop/offer_manager.h"
#include "economy/shop/shop_item.h"
#include "economy/shop/shop_services.h"
#include "integrations/ads/video_ads_kvq.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace kv {
namespace {

// How long MoveToCash waits for the shop to become the current section.
constexpr float kSectionSwitchSeconds = 0.5f;
constexpr float kFlingSpeed = 1200;
// The scroll position above which the move to the cash packs also raises the swipe event.
constexpr float kAudibleFling = 0.2f;

ShopItem& TileOf(const Object& grid, int index) {
  return *grid.Child(index).Get<ShopItem>();
}

// Gives tile i item i, and hides the tiles that are left over.
template <typename Item, typename Init>
void FillGrid(const Object& grid, const std::vector<Item>& items, Init init) {
  // The loop runs over the tiles, so items beyond the last tile are not shown: with 6 tiles and 8
  // items, the last two are left out.
  for (int i = 0; i < grid.ChildCount(); ++i) {
    const bool hasItem = i < std::ssize(items);
    grid.Child(i).SetActive(hasItem);
    if (hasItem) std::invoke(init, TileOf(grid, i), items.at(i));
  }
}

}  // namespace

void ShopManager::OnCreate() {
  cm = CollectionManager::instance;
}

void ShopManager::OnEnable() {
  SetShown(freeCoinsHolder, false);
  LogError("{}", Services::noAds ? "SIN ADS" : "CON ADS");
  ShowRefreshButton();
  Listen(EventManager::SectionLoaded, &ShopManager::OnSectionLoaded);
  Listen(EventManager::BuyCash, &ShopManager::OnBuyCash);
  Listen(EventManager::IAPLoadedFromStore, &ShopManager::OnIAPDidLoad);
  // The tiles show a card's level and copies, so they are filled again once either has changed.
  Listen(LineUpEventManager::ImproveCardDidFinish, &ShopManager::InitItems);
  Listen(LineUpEventManager::CardReceivedDidFinish, &ShopManager::InitItems);
  Listen(ServicesEventManager::AdsConfigDidRefresh, &ShopManager::ShowRefreshButton);
}

// Both grids are switched here, once. FillGrids picks its grid by the same flag, so a later change
// of isSunday would fill the hidden one.
void ShopManager::OnStart() {
  SetShown(SundayCardsGrid, isSunday);
  SetShown(NormalCardsGrid, !isSunday);
  InitItems();
}

// Called when the screen is enabled and again whenever the ads configuration is refreshed, since
// the answer can change in between.
void ShopManager::ShowRefreshButton() {
  SetShown(refreshWithVideoBtn, !Services::noAds && AdsConfig::isRefreshShopVidsActive);
}

// The balances may have changed since the last fill, and with them the colours of the prices.
void ShopManager::OnSectionLoaded(MenuSection& section) {
  CloseAllPopUps();
  // Calls Fill and not InitItems, so that a mere visit to the section does not raise
  // ShopLoadedEvent.
  if (Handle(section).As<ShopSection>()) Fill();
}

void ShopManager::InitItems() {
  Fill();
  HomeEventManager::ShopLoadedEvent();
}

void ShopManager::Fill() {
  if (CashGrid) {
    if (!routine.IsRunning()) routine = StartRoutine(UpdateTimeoutsRoutine());
    // Has to be read before the grids are refilled, because it comes from the tile itself.
    // KeepPopUpTrueTo then compares it with what the same tile sells afterwards.
    const auto shown = DealInPopUp();
    FillGrids();
    if (shown) KeepPopUpTrueTo(*shown);
    SubstractOneSecondToShopTimer();
    UpdateTimer();
  }
  const auto offer = Find<OfferManager>();
  if (!offer) return;
  const bool showsOffersBox = IsOffersBoxShown();
  // Dumped before Init, which replaces the static data. Only the items are compared, so a new
  // price or timer alone leaves the box's pop-up open.
  const std::string items = OfferManager::data["items"].Dump();
  offer->Init(data["offer"]);
  // The box of an offer that has gone or changed is not for sale any more.
  const bool isSameOffer =
      OfferManager::IsOfferAvailable() && OfferManager::data["items"].Dump() == items;
  if (showsOffersBox && !isSameOffer) CloseAllPopUps();
}

void ShopManager::FillGrids() {
  FillGrid(*CashGrid, cash, &ShopItem::InitCashPurchasable);
  // A product whose number lies beyond the grid ends the filling of the coin packs only; the boxes
  // and cards below are still filled.
  try {
    FillCoinPacks();
  } catch (const std::out_of_range& failure) {
    LogError("Too many IAP products received from backend! {}", failure.what());
  }
  FillGrid(*BoxesGrid, boxes, &ShopItem::InitBox);
  FillGrid(isSunday ? *SundayCardsGrid : *NormalCardsGrid, players,
           [this](ShopItem& tile, const PlayerPurchasable& item) { FillCard(tile, item); });
}

void ShopManager::FillCoinPacks() {
  // All are hidden first, because a product picks its tile by number and a missing one leaves a
  // gap.
  for (const auto& tile : CoinsGrid->Children()) tile->SetActive(false);
  for (const IAPProduct& product : IAPManager::products) {
    // The numbers start at 1: a bdId of 3 fills the tile at index 2.
    ShopItem& tile = TileOf(*CoinsGrid, product.bdId - 1);
    tile.GetObject().SetActive(true);
    tile.InitCoinsPurchasable(product);
  }
}

// An item names its card by id alone; the name, level and copies come from the collection that
// matches its type. An id that is not there hides the tile.
void ShopManager::FillCard(ShopItem& tile, const PlayerPurchasable& item) {
  const bool isPlayer = item.type == CardType::Player;
  const CardMap& cards = isPlayer ? cm->collectionCards : cm->collectionMagicCards;
  if (cards.Contains(item.id)) return tile.InitCard(item, cards.At(item.id), isPlayer);
  LogWarning("The shop sells the unknown card {}", item.id);
  tile.GetObject().SetActive(false);
}

// Runs when the store's products arrive, which can be after the grids were filled. It redoes just
// the parts that show store prices: the coin packs and the offer's button. If the packs fail, the
// button is not reached.
void ShopManager::OnIAPDidLoad() {
  try {
    FillCoinPacks();
  } catch (const std::exception& failure) {
    return LogError("{}", failure.what());
  }
  if (!IAPManager::offerProduct) return LogInfo("Offer is null");
  try {
    Find<OfferManager>()->SetBuyButton();
  } catch (const std::exception& failure) {
    LogError("Error setting shop button: {}", failure.what());
  }
}

void ShopManager::RefreshShopVideo() {
  VideoAdsKVQ::instance->ShowAd("refresh_shop_video", VideoAdType::REFRESH_SHOP);
}

void ShopManager::OnBuyCash() {
  CloseAllPopUps();
  StartRoutine(MoveToCash());
}

Routine ShopManager::MoveToCash() {
  // Coming from another section, the scroll waits until the switch has had time to happen.
  if (!SectionManager::currentSection.As<ShopSection>()) co_await Seconds(kSectionSwitchSeconds);
  ScrollView& view = *scrollContent->GetInParents<ScrollView>();
  // A section that has only just been shown does not know its height yet.
  LayOut(view.GetObject());
  const float position = view.NormalizedPosition();
  if (position > kAudibleFling) HomeEventManager::SwipeEvent();
  // The speed shrinks with the distance: a position of 0.5 gives 600, and at 0 the view stays
  // where it is.
  view.velocity = {0, kFlingSpeed * position};
}

// Ticks once a second for the whole shop, beside the offer's own countdown. The flag is set before
// the request, so later ticks at zero do not ask again.
Routine ShopManager::UpdateTimeoutsRoutine() {
  while (true) {
    co_await Seconds(1);
    SubstractOneSecondToShopTimer();
    UpdateTimer();
    if (refreshing || timeLeft > 0) continue;
    // Static, like the rest of the roll, so another ShopManager would not repeat the request
    // either.
    refreshing = true;
    Find<ShopServices>()->RefreshShop();
  }
}

void ShopManager::UpdateTimer() {
  if (!timeLeftText) return;
  timeLeftText->text = DurationText(timeLeft, {.days = false});
}

}  // namespace kv

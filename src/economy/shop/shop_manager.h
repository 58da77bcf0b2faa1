// The shop. Its current roll is process-wide, and is there whether or not the screen is.
#pragma once

#include <optional>
#include <vector>

#include "economy/shop/shop_items.h"
#include "platform/base/color.h"
#include "platform/data/json.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace kv {

class CollectionManager;
class Image;
class Label;
class MenuSection;
class ShopItem;

class ShopManager : public Component {
public:
  static inline Json data;  // The last shop object, whole.
  static inline std::vector<PlayerPurchasable> players;
  static inline std::vector<BoxPurchasable> boxes;
  static inline std::vector<CashPurchasable> cash;

  // Seconds to the next roll: now, and when this roll arrived.
  static inline int timeLeft = 0;
  static inline int timeLeftWhenCreated = 0;
  static inline float timeWhenCreated = 0;  // The real time of that arrival.
  static inline bool refreshing = false;    // The next roll has been asked for.

  // A shop object, read whole.
  struct Roll {
    Json data;
    std::vector<BoxPurchasable> boxes;
    std::vector<PlayerPurchasable> players;
    std::vector<CashPurchasable> cash;
    int timer = 0;
  };

  // Applies a shop object, if it is there. A bad card entry is skipped; any other bad number
  // throws ParseError and leaves the shop as it was. So does each of the three below for its list.
  static void SetShopData(const Json& node);
  // The two halves of that, for a reply that must read all it holds before it changes anything.
  // Reading gives nothing for an absent node.
  static std::optional<Roll> ReadShopData(const Json& node);
  static void KeepShopData(Roll roll);
  static void SetBoxes(const Json& entries);
  static void SetPlayers(const Json& entries);
  static void SetCash(const Json& entries);

  static void SetSeenCards();
  static bool IsNewItemsInShop();

  static int SecondsSinceRoll();
  static void SubstractOneSecondToShopTimer();

  // The screen. The children of a grid are its tiles.
  Handle<Object> scrollContent;
  Handle<Object> NormalCardsGrid;
  Handle<Object> SundayCardsGrid;
  Handle<Object> BoxesGrid;
  Handle<Object> CashGrid;
  Handle<Object> CoinsGrid;
  Handle<Object> refreshWithVideoBtn;
  Handle<Object> freeCoinsHolder;  // May be absent.
  Handle<Label> timeLeftText;      // May be absent.
  bool isSunday = false;           // Picks the grid of the cards.

  // The background holds the three pop-ups of the tiles.
  Handle<Object> popUpBG;
  Handle<Object> detailedPopUpHolder;
  Handle<Object> popUpPlayerInfo;
  Color notEnoughResourceColor;
  Color canBuyColor;

  // The pop-up of a cash pack.
  Handle<Object> popUpHolder;
  Handle<Object> buyCash;
  Handle<Object> buyCoins;  // May be absent: a coin pack leads straight to the store.
  Handle<Image> popUpImage;
  Handle<Image> popUpIconCash;
  Handle<Label> popUpName;
  Handle<Label> popUpAmountCash;
  Handle<Label> popUpPriceCash;

  // The pop-up of a box.
  Handle<Object> boxPopUpHolder;
  Handle<Object> boxTitleHolder;
  Handle<Object> boxBuyBtn;
  Handle<Object> boxCancelBtn;
  Handle<Object> boxOfferNote;  // Takes the place of those three for an offer's box.
  Handle<Image> popUpBoxImage;
  Handle<Label> popUpBoxName;
  Handle<Label> popUpBoxPrice;
  Handle<Label> popUpBoxDivision;
  Handle<Label> popUpBoxCashAmount;
  Handle<Label> popUpBoxCardsAmount;
  Handle<Label> popUpBoxAmountEpicCards;
  Handle<Label> popUpBoxAmountRareCards;
  Handle<Label> popUpBoxAmountLegendaryCards;
  Handle<Object> amoutLegendaryHolder;
  Handle<Object> amoutEpicHolder;
  Handle<Object> amoutRareHolder;
  Handle<Object> guaranteesHolder;  // The rows with their caption.
  Vec3 boxSize{0.5f, 0.6f, 1};

  Handle<Object> notEnoughResourcesPanel;
  Handle<Label> notEnoughResourcesTitle;
  Handle<Label> notEnoughResourcesMessage;

  Handle<ShopItem> lastShopItem;  // The tile that the buy buttons act on.

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

  // Fills the grids and the offer from the roll.
  void InitItems();
  void UpdateTimer();
  void RefreshShopVideo();
  // Leads to the cash packs, and the coin packs beside them.
  void OnBuyCash();

  void LoadPopUpPlayer(ShopItem& item, bool bought);
  void LoadPopUpMagic(ShopItem& item, bool bought);
  // An offer's box has no tile and cannot be bought by itself; only it uses `division`.
  void LoadPopUpBox(Handle<ShopItem> item, const BoxData& bd, Sprite image, bool isOfferPopUp,
                    int division);
  void LoadPopUpCash(ShopItem& item);
  // Does nothing when the user has moved on to another tile or section.
  void ShowCardAsBought(const CardData& card);
  void openPlayerInfo();
  void OpenNotEnoughResources(bool isCoins);

  // Closes the topmost.
  void closePopUp();
  void closeLastPopUp() { closePopUp(); }
  void CloseNotEnoughResources();
  void CloseAllPopUps();

  void BuyProduct();
  void BuyProductBulk();

private:
  // What a buy button would pay for.
  struct Deal {
    int id;
    int price;
    int bundleSize = 0;
    int bundlePrice = 0;

    bool operator==(const Deal&) const = default;
  };

  void OnSectionLoaded(MenuSection& section);
  void Fill();
  void FillGrids();
  void FillCoinPacks();
  void FillCard(ShopItem& tile, const PlayerPurchasable& item);
  void ShowRefreshButton();
  void OnIAPDidLoad();
  Routine MoveToCash();
  Routine UpdateTimeoutsRoutine();

  void ShowPopUp(const Handle<Object>& holder, Handle<ShopItem> item);
  void ShowGuarantees(const BoxData& bd);
  Color ColorOfCoinPrice(int price) const;
  // Empty when no pop-up is open, or its tile sells nothing.
  std::optional<Deal> DealInPopUp() const;
  bool IsOffersBoxShown() const;
  void KeepPopUpTrueTo(const Deal& shown);

  void BuyCard(const CardData& card, int price);
  void BuyCashPack(const CashPurchasable& pack);
  void BuyBox(const BoxData& box);

  Handle<CollectionManager> cm;
  CardRef cd;  // The card of the last detailed pop-up.
  RoutineHandle routine;
};

}  // namespace kv

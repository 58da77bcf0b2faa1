// The pop-ups of the shop's cards, boxes and cash packs.
#include "core/display/display.h"
#include "economy/shop/detailed_shop_popup_script.h"
#include "economy/shop/shop_manager.h"
#include "scenes/collection/card_pop_ups.h"
#include "scenes/core/home_shell.h"
#include "scenes/economy/economy_parts.h"
#include "scenes/kit/card_face.h"
#include "scenes/kit/shortage.h"

namespace kv {
namespace {

using namespace kit;
using Details = DetailedShopPopupScript;

// Builds the shop's pop-ups for a card, a box and a cash pack, plus the notice that a resource is
// short, and stores their parts in ShopManager. AddShopPopUps lays down one veil, popUpBG, and the
// three pop-ups become its children through AddShopPopup, so the veil must exist before them. They
// are built once, hidden and mostly without texts; later the manager and DetailedShopPopupScript
// reach them through the stored handles. Clicks go straight to ShopManager's methods, and
// BuyProduct serves all three.
constexpr float kCardWidth = 220;
constexpr Vec2 kSmallCard{88, 122};
constexpr int kFannedCards = 4;
constexpr Vec2 kDealSize{236, 330};

// The three share the veil of their parent.
PopupParts AddShopPopup(ShopManager& shop, std::string name, Vec2 size, const Words& title,
                        Tone tone) {
  // The close button is left on in the options, because popup.close is used below.
  const PopupParts popup = AddPopup(*shop.popUpBG, std::move(name), size, title, {.tone = tone});
  popup.object.FindChild("Veil")->Destroy();
  // The frame lies within the veil, whose click closes the pop-up, so it is made a pointer target
  // of its own. A tap beside the buttons should not count as a tap on the veil.
  popup.frame.Add<PointerTarget>();
  popup.close->AddClick(shop, &ShopManager::closePopUp);
  Hidden(popup.object);
  return popup;
}

// One number sets both the tilt and the place, which makes the fan. A turn of 21 puts the card
// 50.4 to the left and 8.4 down, -21 mirrors that to the right, and 0 leaves it upright in the
// middle.
void AddSmallCard(Object& place, Details& details, bool isPlayer, float turn) {
  Object& card = AddBox(place, "SmallCard",
                        At(-2.4f * turn, -0.4f * std::abs(turn), kSmallCard.x, kSmallCard.y));
  card.localRotation = RotationZ(turn);
  if (isPlayer) {
    // Each card adds one entry to every list of its kind, so the same index means the same card in
    // all of them. Index 0 is the single copy and 1 to 4 are the fan.
    details.extraplayerRarityBG.emplace_back(AddImage(card, "Background", Stretch()));
    details.extraPlayerImages.emplace_back(AddIcon(card, "Face", Stretch(6, 8, 6, 5)));
    details.extraplayerRarityBorder.emplace_back(AddImage(card, "Border", Stretch()));
  } else {
    details.extraMagicMainImages.emplace_back(AddImage(card, "Picture", Stretch(5)))->fit =
        Fit::Cover;
    details.extraMagicRarities.emplace_back(AddImage(card, "Border", Stretch()));
  }
}

// The bundle stands at the right edge and the single deal one width and one gap to its left. The
// wells and the small cards both take their place from here, so they stay lined up.
Place DealPlace(bool isBundle) {
  return TopRight(isBundle ? 0 : kDealSize.x + kGap, 14, kDealSize.x, kDealSize.y);
}

// The large card, one small one for the single copy, and a fan of them for the bundle.
CardView AddPreview(Object& preview, Details& details, bool isPlayer) {
  // Makes a box of the same size as the deal's well and, inside it, the point around which the
  // small cards are laid.
  const auto showcase = [&](bool isBundle) -> Object& {
    return AddBox(AddBox(preview, "Deal", DealPlace(isBundle)), "Cards", Top(0, 90, 0, 0));
  };
  AddSmallCard(showcase(false), details, isPlayer, 0);
  Object& fan = showcase(true);
  // The turns run 21, 7, -7 and -21, in steps of 14. Another number of cards needs another start,
  // or the fan leans to one side.
  for (int i = 0; i < kFannedCards; ++i) {
    AddSmallCard(fan, details, isPlayer, 21 - 14 * static_cast<float>(i));
  }
  return AddCardFace(AddBox(preview, "Card", TopLeft(20, 18, kCardWidth, 308)), CardLayout::Full,
                     kCardWidth);
}

// Both previews are built in full at the same places, and neither is hidden here. Their containers
// are stored so that one kind can be shown without the other.
void AddPreviews(Object& body, Details& details) {
  details.playerCardPreview = AddBox(body, "Player");
  details.player = AddPreview(*details.playerCardPreview, details, true);

  details.magicCardPreview = AddBox(body, "Magic");
  details.magic = AddPreview(*details.magicCardPreview, details, false);
}

void AddDeals(Object& body, ShopManager& shop, Details& details) {
  const Place count = AlongBottom(110, 50, kGap);
  const Place button = AlongBottom(14, 88, 14);
  Object& single = AddWell(body, "Single", DealPlace(false));
  AddText(single, "Count", count, kScore.Sized(42), "x1");
  const DealButton one = AddDealButton(single, "BuyOne", button, Tone::Green,
                                       {"shop", "buy_one", "Buy 1"}, "Icons/Cash");
  one.parts.OnClick(shop, &ShopManager::BuyProduct);
  details.singlePrice = one.value;

  Object& bundle = AddWell(body, "Bundle", DealPlace(true));
  // Despite its name this label is the count of copies in the bundle; the price is maxPrice. Both
  // start blank, as does the button's caption, since they depend on the card, whereas the single
  // deal has a fixed "x1".
  details.maxPriceText = AddText(bundle, "Count", count, kScore.Sized(42).Tinted(kGold));
  const DealButton all = AddDealButton(bundle, "BuyAll", button, Tone::Gold, {}, "Icons/Cash");
  all.parts.OnClick(shop, &ShopManager::BuyProductBulk);
  details.maxPrice = all.value;
  details.maxPriceBuyButtonText = all.caption;
}

void AddCardPopUp(ShopManager& shop) {
  const PopupParts popup =
      AddShopPopup(shop, "CardPopUp", {820, 470}, {"shop", "buy_card", "Buy card"}, Tone::Blue);
  shop.detailedPopUpHolder = popup.object;
  auto& details = popup.object.Add<Details>();
  // The wells go in before the previews, whose small cards lie on top of them.
  AddDeals(popup.body, shop, details);
  AddPreviews(popup.body, details);

  const BarParts bar = AddBar(popup.body, "Copies", BottomLeft(8, 12, 190, 34), Tone::Blue);
  details.levelBarImage = bar.fill;
  details.levelBarValue = bar.label;
  AddIconButton(popup.body, "CardInfo", BottomLeft(206, 4, 50, 50), Tone::Blue, "Icons/Info")
      .OnClick(shop, &ShopManager::openPlayerInfo);
  details.receivedText =
      AddText(popup.body, "Received", BottomRight(0, 4, 484, 44), kNumber.Tinted(kBoosted));

  // Both states drive the scale of the received text and of the bar. Resting holds them at full
  // size, and Bought pops the text in while the bar swells to 1.25 and is back at 1 after 0.28 s.
  // The trigger hangs on AnyState, so it works whichever state is current.
  auto& animator = popup.object.Add<Animator>();
  animator.AddState(
      "Resting",
      Clip().Scale(details.receivedText->GetObject(), {{0, 1}}).Scale(bar.object, {{0, 1}}));
  animator.AddState("Bought", PopIn(details.receivedText->GetObject())
                                  .Scale(bar.object, {{0, 1}, {0.12f, 1.25f}, {0.28f, 1}}));
  animator.AnyState().OnTrigger("animate_buy_player", "Bought");
}

void AddShopBoxPopUp(ShopManager& shop) {
  const PopupParts popup = AddShopPopup(shop, "ShopBoxPopUp", kBoxPopUpSize, {}, Tone::Violet);
  shop.boxPopUpHolder = popup.object;
  shop.popUpBoxName = popup.title;
  const BoxContents contents = AddBoxContents(popup.body);
  shop.boxSize = Vec3(1);
  shop.popUpBoxImage = contents.image;
  shop.popUpBoxDivision = contents.division;
  shop.popUpBoxCashAmount = contents.cash;
  shop.popUpBoxCardsAmount = contents.cards;
  // Each rarity is stored twice: the holder is the whole entry, to show or hide, and the label
  // below is the number in it.
  shop.amoutRareHolder = contents.rare.object;
  shop.amoutEpicHolder = contents.epic.object;
  shop.amoutLegendaryHolder = contents.legendary.object;
  shop.guaranteesHolder = contents.guarantees;
  shop.popUpBoxAmountRareCards = contents.rare.label;
  shop.popUpBoxAmountEpicCards = contents.epic.label;
  shop.popUpBoxAmountLegendaryCards = contents.legendary.label;

  // This button calls closeLastPopUp, while the cross and the veil call closePopUp.
  shop.boxCancelBtn = AddButton(popup.body, "NotNow", Bottom(-170, 10, 220, kButtonHeight),
                                Tone::Blue, {"shop", "not_now", "Not now"})
                          .OnClick(shop, &ShopManager::closeLastPopUp)
                          .object;
  const DealButton buy = AddDealButton(popup.body, "BuyBox", Bottom(120, 0, 300, 88), Tone::Gold,
                                       {"shop", "buy_box", "Buy box"}, "Icons/Coin");
  shop.boxBuyBtn = buy.parts.OnClick(shop, &ShopManager::BuyProduct).object;
  // This is the caption on the buy button, not the title of the pop-up, which is popUpBoxName.
  shop.boxTitleHolder = buy.caption.GetObject();
  shop.popUpBoxPrice = buy.value;
  shop.boxOfferNote = AddIconText(popup.body, "OfferNote", AlongBottom(24, 52), "Icons/Gift",
                                  kHeading, {"shop", "in_offer", "Part of the special offer"})
                          .object;
}

// The title, picture, amount and price start empty and are reached through the handles. The button
// has no caption of its own: its label is the price.
void AddCashPopUp(ShopManager& shop) {
  const PopupParts popup = AddShopPopup(shop, "CashPopUp", {500, 450}, {}, Tone::Green);
  shop.popUpHolder = popup.object;
  shop.popUpName = popup.title;
  shop.popUpImage = AddShowpiece(popup.body, Top(0, 16, 260, 208), kBoosted);
  shop.popUpAmountCash =
      AddIconText(popup.body, "Amount", AlongBottom(90, 56), "Icons/Cash", kScore).label;
  const ButtonParts buy =
      AddButton(popup.body, "BuyCash", Bottom(0, 0, 260, 72), Tone::Gold, {}, "Icons/Coin")
          .OnClick(shop, &ShopManager::BuyProduct);
  shop.buyCash = buy.object;
  shop.popUpPriceCash = buy.label;
  shop.popUpIconCash = buy.icon;
}

}  // namespace

void AddShopPopUps(const HomeShell& shell, ShopManager& shop) {
  Object& root = AddBox(shell.popUps, "ShopPopUps");
  root.MoveToBack();  // The shared pop-ups of a card open over these.
  shop.popUpPlayerInfo = CardInfoPopUp(shell).object;
  // A hidden parent hides its children, so a pop-up is seen only when both it and this veil are
  // shown.
  shop.popUpBG = Hidden(AddSolid(root, "ShopVeil", Stretch(), kVeil).GetObject());
  shop.popUpBG->Add<Button>().AddClick(shop, &ShopManager::closePopUp);
  shop.notEnoughResourceColor = kUnaffordableColor;
  shop.canBuyColor = kWhite;
  AddCardPopUp(shop);
  AddShopBoxPopUp(shop);
  AddCashPopUp(shop);

  // This is a child of the root and not of the veil, so it can be shown whether the veil is up or
  // not.
  const ShortageParts notEnough =
      AddShortage(root, "NotEnough", {}, {}, Bind(shop, &ShopManager::CloseNotEnoughResources),
                  Bind(shop, &ShopManager::OnBuyCash));
  shop.notEnoughResourcesPanel = notEnough.object;
  shop.notEnoughResourcesTitle = notEnough.title;
  shop.notEnoughResourcesMessage = notEnough.message;
}

}  // namespace kv

// The special offer at the top of the shop, and the templates of its tiles.
#include "economy/shop/offer_item.h"
#include "economy/shop/offer_manager.h"
#include "scenes/economy/economy_parts.h"

namespace kv {
namespace {

using namespace kit;

// Leaves the tiles 602 between the titles and the price. Three small tiles with two pluses take
// 564 of that before any gaps.
constexpr Vec2 kBlockSize{1220, 212};
constexpr float kTileHeight = 176;
constexpr float kTextWidth = 330;
constexpr float kPriceWidth = 220;

// The common base of both tiles. It sizes the root itself, as a template's builder is handed
// nothing but that object, and makes the whole tile a button that opens the item's pop-up.
OfferItem& MakeTile(Object& root, float width) {
  Sized(width, kTileHeight).ApplyTo(root);
  AddPanel(root, "Panel", Stretch());
  auto& item = root.Add<OfferItem>();
  MakeButton(root).AddClick(item, &OfferItem::OpenPopUpBox);
  return item;
}

// Sets the places and fonts only. Picture, name and amount stay empty until the tile's OfferItem
// is given its content.
void BuildSmallItem(Object& root) {
  OfferItem& item = MakeTile(root, 164);
  AddGlow(root, "Glow", Top(0, 4, 156, 130), kSky.WithAlpha(0.5f));
  item.mainImage = AddIcon(root, "Picture", Top(0, 4, 140, 116));
  item.itemName = AddText(root, "Name", AlongBottom(40, 22, 8), kLabel.Sized(18));
  item.itemAmount = AddText(root, "Amount", AlongBottom(12, 28, 12), kHeading.Tinted(kGold));
}

// Fills the same three fields as the small tile, so both can be used in the same way, but puts the
// texts beside a bobbing picture.
void BuildBigItem(Object& root) {
  OfferItem& item = MakeTile(root, 480);
  item.mainImage = AddShowpiece(root, Left(24, 0, 190, 150), kSky);
  item.itemName = AddText(root, "Name", Right(16, 22, 230, 44), kTitle);
  item.itemAmount = AddText(root, "Amount", Right(16, -22, 230, 32), kHeading.Tinted(kGold));
}

// Carries an OfferItem like the tiles, but with no picture or labels assigned and no click
// attached.
void BuildPlus(Object& root) {
  Sized(36, 36).ApplyTo(root);
  root.Add<OfferItem>();
  AddIcon(root, "Icon", Stretch(), "Icons/Plus");
}

void AddTitles(Object& block, OfferManager& offer) {
  Object& column = AddBox(block, "Titles", Left(28, 0, kTextWidth, kTileHeight));
  const Font font = kTitle.Sized(38).Outlined().Left().Wrapped().Upper();
  // A long title takes two lines, and the subtitle keeps to one below it, clear of the timer.
  offer.title = AddText(column, "Title", AlongTop(2, 80), font);
  // Reaches from 4 to 128 and so covers the room of both the title and the subtitle: it is the
  // alternative for an offer without a subtitle. The timer begins at 140.
  offer.titleSolo = AddText(column, "TitleSolo", AlongTop(4, 124), font);
  offer.subtitle = AddText(column, "Subtitle", AlongTop(88, 34),
                           kBody.Sized(20).Left().Tinted(kInk).With(&TextStyle::wrap, false));
  offer.timerOffer = AddCounter(column, "TimeLeft", BottomLeft(8, 4, 190, 32), "Icons/Clock").label;
}

// Both payment buttons are built on the same place, one for the store and one for the game's own
// coins or cash. The logic gets handles to both, since only one can be of use at a time.
void AddPrice(Object& block, OfferManager& offer) {
  Object& column = AddBox(block, "Price", Right(24, 0, kPriceWidth, kTileHeight));
  Object& seal = AddIcon(column, "Value", Top(0, -8, 116, 116), "Icons/Attack").GetObject();
  offer.valueOffer = AddText(seal, "Times", At(0, 9, 70, 40), kTitle);
  AddText(seal, "Caption", At(0, -17, 60, 18), kLabel.Sized(14).Upper(),
          {"shop", "value", "Value"});
  seal.localRotation = RotationZ(8);
  Animate(seal, Pulse(seal));

  const Place place = AlongBottom(2, 68);
  const ButtonParts real = AddButton(column, "PayInStore", place, Tone::Blue, {})
                               .OnClick(offer, &OfferManager::OpenRealMoneyPayment);
  offer.buttonIAP = real.button;
  offer.paymentAmount = real.label;

  const ButtonParts own = AddButton(column, "Pay", place, Tone::Green, {}, "Icons/Coin")
                              .OnClick(offer, &OfferManager::BuyOfferResources);
  Object& coins = own.icon->GetObject();
  offer.buttonResources = own.button;
  offer.resourcesAmount = own.label;
  offer.coinsImage = own.icon;
  // Made beside the coin, under the same parent and at the same size, so that either icon can go
  // with the one amount label.
  offer.cashImage =
      AddIcon(*coins.Parent(), "CashIcon", Sized(coins.Size().x, coins.Size().y), "Icons/Cash");
  offer.cashImage->GetObject().MoveToBack();
}

}  // namespace

// The logic goes on `alwaysActive` and not on the block, because the block starts hidden and the
// logic must be able to run and show it.
void AddOffer(Object& list, Object& alwaysActive) {
  auto& offer = alwaysActive.Add<OfferManager>();
  Object& block = AddPanel(list, "Offer", Sized(kBlockSize.x, kBlockSize.y), Surface::Gold);
  offer.offerObject = Hidden(block);
  AddTwinkles(block, Stretch(kPadding), kWhite, 8);
  AddTitles(block, offer);
  offer.gridParent = AddRow(block, "Items", Stretch(kTextWidth + 36, 0, kPriceWidth + 32, 4), 6);
  AddPrice(block, offer);
  // Each template pairs a name with the function that builds it. No tile is made here: they go
  // into the row above when the offer's contents are known.
  offer.smallItemPrefab = {"OfferItem", BuildSmallItem};
  offer.bigItemPrefab = {"BigOfferItem", BuildBigItem};
  offer.plusItemPrefab = {"OfferPlus", BuildPlus};
}

}  // namespace kv

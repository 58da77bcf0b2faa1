// The shop section: one list with the offer, the cards, the boxes, and the cash and coin packs.
#include "core/translations/i18n.h"
#include "economy/shop/shop_item.h"
#include "economy/shop/shop_manager.h"
#include "scenes/core/home_shell.h"
#include "scenes/economy/economy_parts.h"
#include "scenes/kit/card_face.h"
#include "scenes/kit/card_level_bar.h"

namespace kv {
namespace {

using namespace kit;

// Builds the shop as one scrolling column of shelves and gives ShopManager the rows, labels and
// buttons it works with. AddShop creates the manager first, then adds the offer and the shelves in
// the order in which they appear, and at last the pop-ups. Each shelf is a dark panel with a
// heading and a row of tiles, and AddTile makes the part that all tiles share: a ShopItem whose
// fields point to its own labels and pictures. A tap on a tile calls one of ShopItem's open
// methods, chosen when the tile is built.
constexpr float kShelfWidth = 1220;
constexpr float kHeadingHeight = 52;
// Six tiles of 188 take 1128 of the shelf's 1220, which leaves 92 for the five gaps. A seventh
// would not fit.
constexpr int kCardTiles = 6;
constexpr int kTilesOfAKind = 3;
constexpr Vec2 kCardTile{188, 290};
constexpr Vec2 kBoxTile{388, 176};
constexpr Vec2 kPackTile{184, 228};
constexpr float kPriceHeight = 48;

Object& AddShelf(Object& parent, std::string name, const Place& place, const Words& heading) {
  Object& shelf = AddPanel(parent, std::move(name), place, Surface::Dark);
  AddHeading(shelf, heading);
  return shelf;
}

// Adds up the same heading and margin that AddTileRow leaves free, so the row is exactly as high
// as its tile. A card shelf is 52 + 290 plus the margin. Change the two together.
float ShelfHeight(Vec2 tile) {
  return kHeadingHeight + tile.y + kMargin;
}

Object& AddTileRow(Object& shelf, std::string name) {
  return AddRow(shelf, std::move(name), Stretch(0, kHeadingHeight, 0, kMargin));
}

// The whole tile is a button, as its price is.
ShopItem& AddTile(Object& row, Vec2 size, const Place& price, Tone tone, std::string_view icon,
                  const std::function<void(ShopItem&)>& open) {
  // The number is taken before the new tile joins the row, so the first one is Tile1.
  Object& tile =
      AddPanel(row, "Tile" + std::to_string(row.ChildCount() + 1), Sized(size.x, size.y));
  auto& item = tile.Add<ShopItem>();
  // The click outlives this call, so it keeps its own copy of open, which is only a reference
  // here, and a handle to the item. As open is a std::function, callers may pass a lambda or a
  // plain ShopItem method.
  const Action click = [open, self = Handle(item)] { open(*self); };
  MakeButton(tile).AddClick(click);
  // The button gets no words, because its label shows the price.
  const ButtonParts buy = AddButton(tile, "Buy", price, tone, {}, icon).OnClick(click);
  item.buyBtn = buy.button;
  item.price = buy.label;
  item.icon = buy.icon;
  return item;
}

Place PriceAtBottom() {
  return AlongBottom(kGap, kPriceHeight, kGap);
}

Object& AddSoldOut(const ShopItem& item) {
  Object& overlay = AddBox(item, "SoldOut");
  // Lets the overlay receive the taps while it is shown, as it covers both the tile and its buy
  // button.
  overlay.Add<PointerTarget>();
  AddImage(overlay, "Shade", Stretch(2), "Kit/Rounded", kInk.WithAlpha(0.6f));
  AddPill(overlay, "Stamp", Bottom(0, 18, 160, 38), Tone::Red, {"shop", "sold_out", "Sold out"});
  return Hidden(overlay);
}

// Takes over the parts of both kinds of card, player and magic, because a tile is not tied to
// either when it is built.
void WireCardFace(ShopItem& item, const CardView& face) {
  item.nameItem = face.name;
  item.playerMana = face.mana;
  item.playerAttack = face.attack;
  item.playerDefense = face.defense;
  item.playerFace = face.face;
  item.magicImage = face.magicCardBG;
  item.magicBorder = face.magicBorderCard;
  item.playerBgRarity = face.rarityBG;
  item.skillIcon = face.skillIcon;
}

void AddCardTile(Object& row) {
  // openPopUpCard takes an argument, so it needs a lambda, where the other tiles pass the method
  // itself.
  ShopItem& item = AddTile(row, kCardTile, PriceAtBottom(), Tone::Green, "Icons/Cash",
                           [](ShopItem& tile) { tile.openPopUpCard(false); });
  // The price icon has just been made with the cash picture, so its sprite is kept as the one to
  // return to. The video picture is the other choice for the same icon.
  item.cashIcon = item.icon->sprite;
  item.videoIcon = RequirePicture("Icons/Video");
  WireCardFace(item,
               AddCardFace(AddBox(item, "Card", Top(0, 16, 124, 174)), CardLayout::Compact, 122));

  const CardLevelBar bar = AddCardLevelBar(item, Bottom(0, 66, 166, 27));
  // The field holds the translation component and not the label, so the text comes from the
  // "user_level" entry.
  item.playerLevel = bar.level->GetObject().Add<I18N>("info", "user_level");
  item.playerLevelBar = bar.levelBar;
  item.playerRepeated = bar.repeated;
  item.levels = {bar.levelFrame->GetObject()};
  // Added last, so that it comes after everything it has to cover.
  item.soldOutOverlay = AddSoldOut(item);
}

void AddCardShelf(Object& list, ShopManager& shop) {
  Object& shelf = AddShelf(list, "CardShelf", Sized(kShelfWidth, ShelfHeight(kCardTile)),
                           {"shop", "daily_cards", "Cards of the day"});
  Object& corner =
      AddRow(shelf, "Renewal", TopRight(kMargin, 7, 600, 40), kPadding, anchor::kRight);
  shop.timeLeftText = AddCounter(corner, "TimeLeft", Sized(176, 30), "Icons/Clock").label;
  shop.refreshWithVideoBtn = AddButton(corner, "Refresh", Sized(190, 40), Tone::Violet,
                                       {"shop", "new_cards", "New cards"}, "Icons/Video")
                                 .OnClick(shop, &ShopManager::RefreshShopVideo)
                                 .object;
  // Both rows fill the same space on the shelf, so only one may be shown at a time. Each has its
  // own six tiles, and the normal row is the one visible at the start.
  shop.NormalCardsGrid = AddTileRow(shelf, "Cards");
  shop.SundayCardsGrid = Hidden(AddTileRow(shelf, "SundayCards"));
  for (int i = 0; i < kCardTiles; ++i) {
    AddCardTile(*shop.NormalCardsGrid);
    AddCardTile(*shop.SundayCardsGrid);
  }
}

void AddBoxShelf(Object& list, ShopManager& shop) {
  Object& shelf = AddShelf(list, "BoxShelf", Sized(kShelfWidth, ShelfHeight(kBoxTile)),
                           {"shop", "boxes", "Boxes"});
  shop.BoxesGrid = AddTileRow(shelf, "Boxes");
  // The list of lights also sets the number of tiles: one box for each colour.
  for (const Color light : {kViolet, kBoosted, kGold}) {
    ShopItem& item = AddTile(*shop.BoxesGrid, kBoxTile, BottomRight(18, 20, 168, 54), Tone::Gold,
                             "Icons/Coin", &ShopItem::openPopUpBox);
    AddGlow(item, "Glow", Left(4, 0, 190, 170), light.WithAlpha(0.6f));
    // The picture ends 192 from the left edge, 6 + 186, and the texts begin at 196, 388 - 12 -
    // 180. A wider picture would run into them.
    item.image = AddIcon(item, "Picture", Left(6, 4, 186, 160));
    AddTwinkles(item, Left(24, 8, 150, 120), kWhite, 2);
    item.nameItem = AddText(item, "Name", TopRight(12, 24, 180, 34), kHeading);
    // On a box this field carries the division, while on a pack it is the amount.
    item.amount = AddText(item, "Division", TopRight(12, 60, 180, 24), kCaption.Upper());
  }
}

// What sets the two pack shelves apart. pictures is the start of a path, to which the tile's
// number is added.
struct PackKind {
  std::string name;
  Words heading;
  std::string pictures;
  std::string_view amountIcon;
  Color light;
  Tone tone;
  std::string_view priceIcon;
  void (ShopItem::*open)();
};

Object& AddPackShelf(Object& line, const Place& place, const PackKind& kind) {
  Object& row = AddTileRow(AddShelf(line, kind.name + "Shelf", place, kind.heading), kind.name);
  // Counts from 1 because the number becomes part of the path: Cash/item_cash_1 to
  // Cash/item_cash_3.
  for (int i = 1; i <= kTilesOfAKind; ++i) {
    ShopItem& item = AddTile(row, kPackTile, PriceAtBottom(), kind.tone, kind.priceIcon, kind.open);
    AddGlow(item, "Glow", Top(0, 24, 176, 130), kind.light.WithAlpha(0.4f));
    item.image = AddIcon(item, "Picture", Top(0, 28, 140, 112), kind.pictures + std::to_string(i));
    item.nameItem = AddText(item, "Name", AlongTop(10, 24, 8), kLabel.Sized(18));
    item.amount =
        AddIconText(item, "Amount", AlongBottom(64, 30, 8), kind.amountIcon, kNumber).label;
  }
  // The grid the manager needs is the row that holds the tiles, not the shelf around it.
  return row;
}

void AddPackShelves(Object& list, ShopManager& shop) {
  const float height = ShelfHeight(kPackTile);
  // Two shelves and the gap between them come to exactly kShelfWidth. They share one box, as the
  // list would otherwise stack them.
  const float width = (kShelfWidth - kGap) / 2;
  Object& line = AddBox(list, "Packs", Sized(kShelfWidth, height));
  shop.CashGrid = AddPackShelf(line, Left(0, 0, width, height),
                               {"CashPacks",
                                {"shop", "cash", "Cash"},
                                "Cash/item_cash_",
                                "Icons/Cash",
                                kGreen,
                                Tone::Gold,
                                "Icons/Coin",
                                &ShopItem::openPopUpCash});
  shop.CoinsGrid = AddPackShelf(line, Right(0, 0, width, height),
                                {"CoinPacks",
                                 {"shop", "coins", "Coins"},
                                 "Coins/item_coins_",
                                 "Icons/Coin",
                                 kGold,
                                 Tone::Blue,
                                 "",
                                 &ShopItem::openPopUpCoins});
}

}  // namespace

void AddShop(const HomeShell& shell) {
  auto& shop = shell.shop.object.Add<ShopManager>();
  const ScrollParts list =
      AddScrollList(shell.shop.panel, "ShopList", Stretch(0, kHeaderHeight, 0, 0), kGap);
  // The shelves have a fixed width, so the column must not stretch them to the screen's.
  list.content.Get<ColumnLayout>()->stretchAcross = false;
  list.layout.padding.top = list.layout.padding.bottom = kMargin;
  list.layout.gravity = anchor::kTop;
  shop.scrollContent = list.content;

  AddOffer(list.content, shell.shop.object);
  AddCardShelf(list.content, shop);
  AddBoxShelf(list.content, shop);
  AddPackShelves(list.content, shop);
  AddShopPopUps(shell, shop);
}

}  // namespace kv

// Loads what can be won and bought: boxes.json and shop.json.
#include <algorithm>

#include <fmt/core.h>

#include "server/backend/content/loaders.h"

namespace kv::server {
namespace {

// The screens have a fixed number of tiles and pictures for these.
constexpr int kMatchBoxKinds = 5;
constexpr int kCardTilesForCash = 5;
// Also the highest picture number and the most items that an offer can have.
constexpr int kTilesInARow = 3;

// Limits both the cards in a box and the copies in a shop stock.
constexpr int kMostCopies = 1000;

// The id must follow on from the kinds already stored. A box without a win_weight gets weight 0,
// and its unlock time is then neither required nor read.
BoxKind ReadBoxKind(const Entry& entry, std::size_t kindsBefore) {
  BoxKind box{.id = ReadIdAfter(entry, kindsBefore),
              .cards = entry["cards"].Int(1, kMostCopies),
              .stacks = entry["stacks"].Int(1),
              .cashMin = entry["cash_min"].Int(1),
              .guaranteed = {{CardRarity::Rare, entry.OptionalInt("min_rare")},
                             {CardRarity::Epic, entry.OptionalInt("min_epic")},
                             {CardRarity::Legendary, entry.OptionalInt("min_legend")}},
              .winWeight = entry.OptionalInt("win_weight")};
  // Read after the box is built because its lower limit is cashMin. Equal values are allowed and
  // fix the amount.
  box.cashMax = entry["cash_max"].Int(box.cashMin);
  if (box.winWeight > 0) box.unlockSeconds = entry["unlock_seconds"].Int(1, kLongestTimer);
  int guaranteed = 0;
  for (const auto& [rarity, count] : box.guaranteed) guaranteed += count;
  // At least one card must remain beyond the guaranteed ones. A box of 10 cards may guarantee 6
  // rare, 2 epic and 1 legendary, which makes 9, but not one card more.
  entry.Check(guaranteed < box.cards, "must hold more cards than it guarantees");
  return box;
}

MeterBox ReadMeterBox(const Entry& entry) {
  return {.kind = entry["kind"].Int(1, kBoxKinds),
          .needed = entry["needed"].Int(1),
          .coolDownSeconds = entry["cool_down_seconds"].Int(1, kLongestTimer)};
}

CardRarity ReadRarity(const Entry& entry) {
  // NameOf is applied to each rarity in turn and the result compared with the text, so the
  // spelling is the same as for the keys elsewhere. The end must be ruled out before the pointer
  // is read.
  const auto* rarity = std::ranges::find(kRarities, entry.Text(), NameOf);
  entry.Check(rarity != kRarities.end(), "is no rarity");
  return *rarity;
}

// The price is kept as text, exactly as written in the file, and no number is read from it.
Price ReadRealPrice(const Entry& entry) {
  return {.currency = Currency::RealMoney,
          .product = entry["product"].Text(),
          .listPrice = entry["price"].Text()};
}

// Coins are looked for first, then cash, so an entry with both costs coins. One with neither is
// taken as real money and must have a product and a price.
Price ReadPrice(const Entry& entry) {
  if (entry.Has("coins")) return {Currency::Coins, entry["coins"].Int(1)};
  if (entry.Has("cash")) return {Currency::Cash, entry["cash"].Int(1)};
  return ReadRealPrice(entry);
}

// The second value depends on the type: the kind of box for a box, the picture for coins or cash.
// A box therefore needs no picture and has no amount read for it.
OfferItem ReadOfferItem(const Entry& entry) {
  if (entry.Has("box")) return {OfferItem::Type::Box, entry["box"].Int(1, kBoxKinds)};
  const int picture = entry["picture"].Int(1, kTilesInARow);
  if (entry.Has("coins")) return {OfferItem::Type::Coins, picture, entry["coins"].Int(1)};
  return {OfferItem::Type::Cash, picture, entry["cash"].Int(1)};
}

// Slots keep their order and may repeat a rarity. Stock is required for every rarity, including
// those that no slot shows at present.
void LoadCardSlots(ShopContent& shop, const Entry& cards) {
  for (const Entry& slot : cards["slots"].Items(kCardTilesForCash, kCardTilesForCash)) {
    shop.cardSlots.push_back(ReadRarity(slot));
  }
  shop.videoSlot = ReadRarity(cards["video_slot"]);
  for (const CardRarity rarity : kRarities) {
    const Entry stock = cards["stock"][NameOf(rarity)];
    shop.stock[rarity] = {stock["price"].Int(1), stock["copies"].Int(1, kMostCopies)};
  }
  shop.bundlePercent = cards["bundle_percent"].Int(1, 100);
}

// Boxes and cash packs are paid for in coins, while coin packs cost real money. Each list must
// have exactly three entries.
void LoadPacks(Content& content, const Entry& file) {
  ShopContent& shop = content.shop;
  for (const Entry& entry : file["boxes"].Items(kTilesInARow, kTilesInARow)) {
    const int kind = entry["kind"].Int(1, kBoxKinds);
    // Has to come before the push_back, or each box would find itself.
    entry.Check(!FindById(shop.boxes, kind), "is on sale twice");
    shop.boxes.push_back({kind, 1, {Currency::Coins, entry["coins"].Int(1)}});
  }
  for (const Entry& entry : file["cash_packs"].Items(kTilesInARow, kTilesInARow)) {
    // The id comes from the current size of the list, so it must be read before the pack is added.
    const int id = ReadIdAfter(entry, shop.cashPacks.size());
    CheckEnglishText(content, entry, "cash_pack_names", id);
    shop.cashPacks.push_back({id, entry["cash"].Int(1), {Currency::Coins, entry["coins"].Int(1)}});
  }
  for (const Entry& entry : file["coin_packs"].Items(kTilesInARow, kTilesInARow)) {
    const int id = ReadIdAfter(entry, shop.coinPacks.size());
    CheckEnglishText(content, entry, "coin_pack_names", id);
    shop.coinPacks.push_back({id, entry["coins"].Int(1), ReadRealPrice(entry)});
  }
}

void LoadOffers(Content& content, const Entry& offers) {
  for (const Entry& entry : offers.Items()) {
    Offer offer{.id = ReadIdAfter(entry, content.shop.offers.size()),
                .valueMultiplier = entry["value"].Int(1),
                .price = ReadPrice(entry["pay"])};
    for (const Entry& item : entry["items"].Items(1, kTilesInARow)) {
      offer.items.push_back(ReadOfferItem(item));
    }
    CheckEnglishText(content, entry, "offer_titles", offer.id);
    // The offer is moved away here, so its id must be used before this line.
    content.shop.offers.push_back(std::move(offer));
  }
}

}  // namespace

// Needs exactly ten kinds, numbered from 1, of which five have a win_weight above 0.
void LoadBoxes(Content& content, const Entry& file) {
  BoxContent& boxes = content.boxes;
  int kindsWon = 0;
  for (const Entry& entry : file["kinds"].Items(kBoxKinds, kBoxKinds)) {
    const BoxKind box = ReadBoxKind(entry, boxes.kinds.size());
    CheckEnglishText(content, entry, "box_names", box.id);
    if (box.winWeight > 0) ++kindsWon;
    // Storing the box also moves the count on, which the next call of ReadBoxKind uses to work out
    // the expected id.
    boxes.kinds[box.id] = box;
  }
  file["kinds"].Check(kindsWon == kMatchBoxKinds,
                      fmt::format("needs {} kinds with a win_weight", kMatchBoxKinds));
  for (const CardRarity rarity : kRarities) {
    // A weight of at least 1 for every rarity means that the sum of the weights cannot be 0.
    boxes.rarityWeights[rarity] = file["rarity_weights"][NameOf(rarity)].Int(1);
  }
  boxes.freeBoxSeconds = file["free_box_seconds"].Int(1, kLongestTimer);
  boxes.goalBox = ReadMeterBox(file["goal_box"]);
  boxes.videoBox = ReadMeterBox(file["video_box"]);
}

// The packs and offers receive the whole content because they look up English names; the card
// slots need only the shop.
void LoadShop(Content& content, const Entry& file) {
  content.shop.rollSeconds = file["roll_seconds"].Int(1, kLongestTimer);
  content.shop.currencyCode = file["currency"].Text();
  LoadCardSlots(content.shop, file["cards"]);
  LoadPacks(content, file);
  LoadOffers(content, file["offers"]);
}

}  // namespace kv::server

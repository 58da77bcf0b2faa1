/*
 * Keeps a shop for each user in `user.shop` and sells from it. RestockIfDue moves on to the next
 * offer, restarts the countdown and has RerollCards fill the shelf. Purchases find the item, take
 * the payment through Charge and hand over the goods through the wallet or a box roll. Prices are
 * worked out from the content at the time of sale, not stored with the card.
 */
#include "server/backend/rules/shop.h"

#include <algorithm>

#include "server/backend/rules/loot.h"

namespace kv::server {
namespace {

void Shelve(Account& user, const World& world, CardRarity rarity, bool forVideo) {
  std::vector<ShopCard>& shelf = user.shop.cards;
  const CardList pool = world.content.cards.Where([&](const Card& card) {
    return card.rarity == rarity && card.UnlockedIn(world.DivisionOf(user).id) &&
           std::ranges::count(shelf, card.id, &ShopCard::cardId) == 0;
  });
  // The slot is left out when no unlocked card of the rarity remains, so the shelf can be shorter
  // than the list of slots.
  if (pool.empty()) return;
  const int copies = forVideo ? 1 : world.content.shop.stock.at(rarity).copies;
  shelf.push_back({world.random.Pick(pool)->id, copies, forVideo});
}

Reward DeliverItem(Account& user, const World& world, const OfferItem& item, int division) {
  if (item.type == OfferItem::Type::Box) return DeliverBox(user, world, item.id, division);
  Reward reward;
  (item.type == OfferItem::Type::Coins ? reward.coins : reward.cash) = item.amount;
  Deliver(user, reward);
  return reward;
}

const Pack& PayForPack(Account& user, const std::vector<Pack>& packs, int id) {
  const Pack* pack = FindById(packs, id);
  Require(pack != nullptr, "not on sale");
  Charge(user, pack->price);
  return *pack;
}

}  // namespace

void RestockIfDue(Account& user, const World& world) {
  ShopRoll& roll = user.shop;
  if (world.now < roll.endsAt) return;
  const std::vector<Offer>& offers = world.content.shop.offers;
  // Offers take turns by roll number: with 3 offers, roll 4 shows the one at index 1 and roll 5
  // the one at index 2. An id of 0 stands for no offer.
  roll.offerId = offers.empty() ? 0 : offers[roll.number % offers.size()].id;
  // Counted from now and not from the old end, so a user who comes back late gets a full countdown
  // and moves on by one offer only.
  roll.endsAt = world.now + world.content.shop.rollSeconds;
  ++roll.number;
  RerollCards(user, world);
}

void RerollCards(Account& user, const World& world) {
  // Shelve passes over cards already on the shelf, so the old ones must go first. The video slot
  // comes last and cannot repeat a card from the other slots.
  user.shop.cards.clear();
  for (const CardRarity rarity : world.content.shop.cardSlots) Shelve(user, world, rarity, false);
  Shelve(user, world, world.content.shop.videoSlot, true);
}

int CopyPrice(const Content& content, const ShopCard& item) {
  return item.forVideo ? 0 : content.shop.stock.at(content.cards.At(item.cardId).rarity).price;
}

int BundlePrice(const Content& content, const ShopCard& item) {
  const int price = CopyPrice(content, item);
  // A last single copy sells at the full price, and none left costs 0.
  if (item.copiesLeft <= 1) return price * item.copiesLeft;
  // At a price of 50, with 3 copies left and a bundle percentage of 80, this gives 120; fractions
  // are dropped. The product is taken in 64 bits because it can outgrow an int.
  return static_cast<int>(std::int64_t{price} * item.copiesLeft * content.shop.bundlePercent / 100);
}

void BuyCard(Account& user, const World& world, int cardId, CardDeal deal) {
  const auto item = std::ranges::find(user.shop.cards, cardId, &ShopCard::cardId);
  Require(item != user.shop.cards.end(), "not on sale");
  Require(item->copiesLeft > 0, "sold out");
  Require(item->forVideo == (deal == CardDeal::ForVideo), "not sold that way");
  const bool all = deal == CardDeal::AllCopies;
  const int price = all ? BundlePrice(world.content, *item) : CopyPrice(world.content, *item);
  const int copies = all ? item->copiesLeft : 1;
  Charge(user, {Currency::Cash, price});
  Deliver(user, {.copiesByCard = {{cardId, copies}}});
  // A sold-out card stays on the shelf with 0 copies until the next reroll, and the check above
  // refuses it.
  item->copiesLeft -= copies;
}

Reward BuyBox(Account& user, const World& world, int kind) {
  // `kind` serves both as the id of the pack on sale and as the kind of box to roll.
  PayForPack(user, world.content.shop.boxes, kind);
  return DeliverBox(user, world, kind, world.DivisionOf(user).id);
}

void BuyCash(Account& user, const World& world, int packId) {
  Deliver(user, {.cash = PayForPack(user, world.content.shop.cashPacks, packId).amount});
}

const Offer* CurrentOffer(const Account& user, const World& world) {
  // The same boundary as in RestockIfDue: at `endsAt` itself the offer is over and a restock is
  // due.
  if (world.now >= user.shop.endsAt) return nullptr;
  return FindById(world.content.shop.offers, user.shop.offerId);
}

Reward BuyOffer(Account& user, const World& world) {
  const Offer* offer = CurrentOffer(user, world);
  Require(offer != nullptr, "no offer is on sale");
  Charge(user, offer->price);
  return DeliverOffer(user, world, *offer, world.DivisionOf(user).id);
}

Reward MostOf(const Offer& offer, const Content& content, int division) {
  Reward most;
  for (const OfferItem& item : offer.items) {
    if (item.type == OfferItem::Type::Box) {
      // A box counts with the top of its cash range, the most that RollBox can give; its card
      // copies are not counted.
      most.cash += content.BoxIn(division, item.id).cashMax;
    } else {
      (item.type == OfferItem::Type::Coins ? most.coins : most.cash) += item.amount;
    }
  }
  return most;
}

Reward DeliverOffer(Account& user, const World& world, const Offer& offer, int division) {
  // Clears the shelf only if this offer is still on it, so delivering an earlier one leaves the
  // present offer on sale.
  if (user.shop.offerId == offer.id) user.shop.offerId = 0;
  Reward bundle;
  for (const OfferItem& item : offer.items) bundle += DeliverItem(user, world, item, division);
  return bundle;
}

}  // namespace kv::server

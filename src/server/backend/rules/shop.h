// Each user's own shop: its rolls, its prices and what a purchase does.
#pragma once

#include "server/backend/rules/wallet.h"

namespace kv::server {

// Makes a new roll when the last one has run out. Purchases never do, so that a user always pays
// for what was last shown.
void RestockIfDue(Account& user, const World& world);
// Changes the cards on sale, but neither the offer nor the countdown.
void RerollCards(Account& user, const World& world);

int CopyPrice(const Content& content, const ShopCard& item);
// For all the copies that are left.
int BundlePrice(const Content& content, const ShopCard& item);

enum class CardDeal { OneCopy, AllCopies, ForVideo };

void BuyCard(Account& user, const World& world, int cardId, CardDeal deal);
Reward BuyBox(Account& user, const World& world, int kind);
void BuyCash(Account& user, const World& world, int packId);

// Null when it is bought or over.
const Offer* CurrentOffer(const Account& user, const World& world);
Reward BuyOffer(Account& user, const World& world);
// The most coins and cash that the offer can bring, for a check before the store charges.
Reward MostOf(const Offer& offer, const Content& content, int division);
// Grants an offer that is paid for and takes it off the shelf.
Reward DeliverOffer(Account& user, const World& world, const Offer& offer, int division);

}  // namespace kv::server

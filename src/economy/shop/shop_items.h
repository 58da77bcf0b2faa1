// The things that the shop sells, and the ways of paying for them.
#pragma once

#include <string>

#include "core/boxes/box_data.h"

namespace kv {

enum class ShopItemType { Card = 1, Box = 2, Cash = 3, Coins = 4 };
enum class OfferItemType { coins = 1, cash = 2, box = 3 };
enum class PaymentResourceType { coins = 1, cash = 2, real = 3 };

struct PlayerPurchasable {
  int id = 0;
  int price = 0;  // In cash, for one copy.
  CardType type{};
  int max_cards = 0;  // The copies in the bundle that buys them all.
  int max_cards_price = 0;
  bool blocked = false;  // Sold out.
  bool isVideo = false;  // Paid by watching a video.
};

// A display box has all that the shop needs of it, its price included.
using BoxPurchasable = BoxData;

struct CashPurchasable {
  int id = 0;
  std::string name;
  int amount = 0;
  int price = 0;  // In coins.
};

}  // namespace kv

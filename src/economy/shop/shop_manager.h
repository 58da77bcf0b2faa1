// The shop. Its current roll is process-wide, and is there whether or not the screen is.
#pragma once

#include <vector>

#include "economy/shop/shop_items.h"
#include "platform/data/json.h"
#include "platform/scene/component.h"

namespace kv {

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

  // Applies a shop object, if it is there. A bad card entry is skipped; any other bad number
  // throws ParseError.
  static void SetShopData(const Json& node);
  static void SetBoxes(const Json& entries);
  static void SetPlayers(const Json& entries);
  static void SetCash(const Json& entries);

  static void SetSeenCards();
  static bool IsNewItemsInShop();

  static int SecondsSinceRoll();
  static void SubstractOneSecondToShopTimer();
};

}  // namespace kv

// The hub of the shop and of card donations.
#pragma once

#include "core/cards/card_ref.h"
#include "platform/base/event.h"

namespace kv {

struct ShopEventManager {
  static inline Event<CardRef> CardBought;
  // With what the donation earned.
  static inline Event<CardRef, int, int> CardDonated;
  static inline Event<CardRef, int> CardReceivedDonation;
  static inline Event<int> CashBought;
  static inline Event<> BoxBought;
  static inline Event<> ShopCardTimerDidFinish;
  static inline Event<> ShopDidRefresh;
  // With the seconds until the shop's next roll.
  static inline Event<int> ShopDataSet;

  static void CardBoughtEvent(CardRef cd) { CardBought.Raise(cd); }
  static void CardDonatedEvent(CardRef cd, int cash, int experience) {
    CardDonated.Raise(cd, cash, experience);
  }
  static void CardReceivedFromDonationEvent(CardRef cd, int amount) {
    CardReceivedDonation.Raise(cd, amount);
  }
  static void CashBoughtEvent(int amount) { CashBought.Raise(amount); }
  static void BoxBoughtEvent() { BoxBought.Raise(); }
  static void ShopCardTimerFinishedEvent() { ShopCardTimerDidFinish.Raise(); }
  static void ShopDidRefreshEvent() { ShopDidRefresh.Raise(); }
  static void ShopDataSetEvent(int refreshTime) { ShopDataSet.Raise(refreshTime); }
};

}  // namespace kv

// The backend calls of the shop. Each completion carries the values of its own request, so that
// purchases may overlap.
#pragma once

#include <set>

#include "core/cards/card_data.h"
#include "core/services/services.h"
#include "economy/rewards/reward.h"
#include "economy/shop/reservation.h"

namespace kv {

class ShopServices : public Services {
public:
  void OnEnable() override;
  // Asks for the roll again when it came in a language that the player has left since.
  void OnStart() override;

  void BuyCard(int cardID, CardRarity rarity, CardType type);
  // The backend knows the bundle; `amount`, the copies on the tile, is what the reply adds to the
  // collection, unless a purchase since has left fewer.
  void BuyCardBulk(int cardID, CardRarity rarity, CardType type, int amount);
  void BuyCardVideo(int cardID, CardRarity rarity, CardType type);
  void BuyBox(BoxType productID);
  void BuyCash(int id, int amount);
  // The rewards come out of a box of that type.
  void BuyOffer(BoxType bt);

  void RefreshShop();
  void RefreshShopVideo();

  // Real money takes two calls: a reservation before the store charges...
  void InsertTemporalPayment(const std::string& productID, bool isOffer);
  void InsertTemporalPaymentOffer(const std::string& productID, bool isOffer, BoxType box_id);
  // ...and a confirmation with its receipt. One that is on its way is not sent again.
  void BuyCoinsRealMoney(const StorePurchase& purchase, const Reservation& reservation);
  void BuyOfferRealMoney(const StorePurchase& purchase, const Reservation& reservation);

private:
  struct CardOrder {
    int id;
    CardType type;
    int amount = 1;
    bool wasVideo = false;
    bool isBundle = false;
  };

  static void OpenBoughtBox(const RewardList& rewards, BoxType type);

  void BuyCardCB(CardOrder order, const Json& response);
  void BuyCardBulkCB(CardOrder order, const Json& response) { BuyCardCB(order, response); }
  void BuyBoxCB(BoxType type, const Json& response);
  void BuyOfferCB(BoxType type, const Json& response) { BuyBoxCB(type, response); }
  void BuyCashCB(int amount, const Json& response);
  void RefreshShopCB(const Json& response);
  void OnLanguageChanged() { rollInOtherLanguage_ = true; }

  // The names and titles of the roll are written in the language of the reply that brought it.
  static inline bool rollInOtherLanguage_ = false;

  void Reserve(protocol::Endpoint op, const Reservation& reservation);
  void InsertTemporalPaymentCallback(Reservation reservation, const Json& response);
  void Confirm(protocol::Endpoint op, const StorePurchase& purchase, Form form, Completion done);
  void EndConfirmation(const std::string& transactionId) { confirming_.erase(transactionId); }
  void BuyCoinsRealMoneyCB(const StorePurchase& purchase, const Json& response);
  void BuyOfferRealMoneyCB(const StorePurchase& purchase, BoxType type, const Json& response);

  std::set<std::string> confirming_;
};

}  // namespace kv

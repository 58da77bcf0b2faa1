// The shop's block for the special offer: a bundle that is sold at one price, for a limited time.
#pragma once

#include "economy/shop/shop_items.h"
#include "platform/data/json.h"
#include "platform/scene/scenes.h"

namespace kv {

class Button;
class Image;
class Label;

class OfferManager : public Component {
public:
  static inline Json data;  // The current offer; absent when there is none.

  Handle<Object> offerObject;
  Handle<Label> title;
  Handle<Label> subtitle;
  Handle<Label> titleSolo;
  Handle<Label> timerOffer;  // May be absent.
  Handle<Label> valueOffer;
  Handle<Label> paymentAmount;    // The price in real money.
  Handle<Label> resourcesAmount;  // The price in coins or cash.
  Handle<Button> buttonIAP;
  Handle<Button> buttonResources;
  Handle<Image> coinsImage;
  Handle<Image> cashImage;
  Template smallItemPrefab;
  Template bigItemPrefab;
  Template plusItemPrefab;
  Handle<Object> gridParent;

  PaymentResourceType paymentType{};
  int paymentAmoutValue = 0;
  float timeLeft = 0;
  float timeLeftWhenCreated = 0;
  bool refreshing = false;

  static bool IsOfferAvailable();

  // Throws ParseError without the type of payment or the timer, and when a single item is bad.
  void Init(const Json& offer);
  void ShowOffer() { offerObject->SetActive(true); }
  void HideOffer() { offerObject->SetActive(false); }
  void DestroyPreviousItems();
  void CreateOfferItems();
  void SetTitle();
  void SetBuyButton();
  void SetNotEnoughResourcesColor();
  void SetCanBuyResourcesColor();
  void UpdateTimer();
  bool HasEnoughResources() const;

  void BuyOfferResources();
  void OpenRealMoneyPayment();

private:
  Object& AddTile(const Template& recipe);
  BoxType FirstBoxType() const;
  void CountDown();
  Routine UpdateTimeoutsRoutine();

  RoutineHandle routine;
};

}  // namespace kv

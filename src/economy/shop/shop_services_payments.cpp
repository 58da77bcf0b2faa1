// The half of ShopServices that deals in real money.
#include "core/analytics/analytic_shop_event_manager.h"
#include "core/crash_reports/crashlytics_kvq.h"
#include "core/events/event_manager.h"
#include "core/overlays/ui_overlay_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/user.h"
#include "economy/rewards/opening_steps.h"
#include "economy/shop/iap_manager.h"
#include "economy/shop/shop_manager.h"
#include "economy/shop/shop_services.h"
#include "integrations/analytics/google_analytics_kvq.h"
#include "integrations/social/facebook_analytics_kvq.h"
#include "platform/base/log.h"
#include "platform/data/text.h"
#include "platform/scene/scenes.h"

namespace kv {
namespace {

// The controller's replies hold their body under its name.
constexpr std::string_view kService = protocol::purchases::kController;

void ShowPaymentError() {
  UIOverlayManager::CreateErrorOverlay(I18NDictionary::Find("error", "payment_error").value_or(""));
}

// Joins the store's receipt to the reference that the backend gave out when the purchase was
// reserved. The numeric price is formatted by fmt without the device's locale, so 4.99 keeps its
// point where localizedPriceString may show a comma.
Form ConfirmationForm(const StorePurchase& purchase, const Reservation& reservation) {
  return Form()
      .AddField("data", purchase.product.id)
      .AddField("receipt", purchase.receipt)
      .AddField("pricing", purchase.product.localizedPriceString)
      .AddField("localizedPrice", fmt::format("{}", purchase.product.localizedPrice))
      .AddField("currencyCode", purchase.product.isoCurrencyCode)
      .AddField("transactionID", purchase.transactionId)
      .AddField("referencia", reservation.temporalPaymentReference);
}

// Whether the backend has looked at the receipt at all; in trouble of its own it has not.
bool IsVerdict(const Json& response) {
  // A missing status is no verdict, and neither is a negative one, with the exception of
  // InvalidPayment, which means that the receipt was examined and turned down. A status of 0 or
  // more is a verdict even if Succeeded then says no.
  const auto status = response["status"].TryInt();
  return status && (*status >= 0 || HasStatus(response, StatusCode::InvalidPayment));
}

// Returns whether the purchase was granted.
bool Settle(const StorePurchase& purchase, const Json& response) {
  // Completing depends on the verdict, not on success: a receipt that was turned down is closed as
  // well, or the store would go on reporting it. Without a verdict the purchase stays open, so
  // that it can be confirmed again later.
  if (IsVerdict(response)) Find<IAPManager>()->CompletePurchase(purchase);
  if (!Succeeded(response)) {
    ShowPaymentError();
    return false;
  }
  ShowUserHeader(response[kService]["userHeader"]);
  return true;
}

// By now the purchase is granted, so a failure in here is reported and logged instead of passed on
// to the caller. The order decides what is still sent: without a price nothing goes out, while
// without a quantity the first two events have already gone and just the Google one is left out.
void Track(const StorePurchase& purchase, const Json& reply, std::optional<int> quantity) {
  try {
    const auto price = TryParseFloat(reply["price"].Text());
    if (!price) throw ParseError("The reply has no price");
    const std::string currency = reply["currency"].Text();
    FacebookAnalyticsKVQ::Purchased(*price, currency);
    AnalyticShopEventManager::CoinsBoughtEvent(User::userDivision, User::userLevel);
    if (!quantity) throw std::runtime_error("The product is not on the list");
    GoogleAnalyticsKVQ::ProductBought(purchase.transactionId, reply["bundle"].Text(), *price,
                                      *quantity, currency);
  } catch (const std::exception& failure) {
    if (const auto reports = Find<CrashlyticsKVQ>()) {
      reports->LogBackendError("Tracking payment", failure.what());
    }
    LogError("Error tracking payment: {}", failure.what());
  }
}

}  // namespace

// The store reports its unfinished purchases during start-up, before there is a shop.
void ShopServices::OnEnable() {
  Listen(EventManager::LanguageChanged, &ShopServices::OnLanguageChanged);
}

void ShopServices::OnStart() {
  // Purchases that the store reported before this component existed are confirmed from here, now
  // that there is someone to send them.
  if (const auto purchases = Find<IAPManager>()) purchases->ConfirmPendingPurchases();
  // The exchange clears the flag as it is read, so one change of language leads to one request.
  // The flag is static and therefore outlives the component that heard the change.
  if (std::exchange(rollInOtherLanguage_, false)) RefreshShop();
}

void ShopServices::InsertTemporalPayment(const std::string& productID, bool isOffer) {
  // A reservation needs a box type, but coins have none: Amateur merely fills the field, and
  // BuyCoinsRealMoney does not read it.
  Reserve(protocol::purchases::kReserveCoins, {productID, isOffer, BoxType::Amateur, User::id});
}

void ShopServices::InsertTemporalPaymentOffer(const std::string& productID, bool isOffer,
                                              BoxType box_id) {
  Reserve(protocol::purchases::kReserveOffer, {productID, isOffer, box_id, User::id});
}

// The reservation travels with the request, so that the reply can add its reference to the right
// one even when several are under way.
void ShopServices::Reserve(protocol::Endpoint op, const Reservation& reservation) {
  const Json order = Json::Object({{"orderId", reservation.productToBuySKU}});
  GetService(op, Form().AddField("data", order.Dump()),
             Bind(this, &ShopServices::InsertTemporalPaymentCallback, reservation));
}

void ShopServices::InsertTemporalPaymentCallback(Reservation reservation, const Json& response) {
  // Of a reply without a status the request layer has told the user already.
  if (!response.Has("status")) return;
  // Stopping here means that the store is not asked to charge for something the backend did not
  // reserve.
  if (!Succeeded(response)) return ShowPaymentError();
  // The order matters: the reference goes in before Keep, and Keep comes before the store is
  // opened, so the store's answer cannot overtake the reservation that its confirmation needs.
  reservation.temporalPaymentReference = response[kService]["referencia"].Text();
  reservation.Keep();
  IAPManager::BuyProductID(reservation.productToBuySKU);
}

void ShopServices::Confirm(protocol::Endpoint op, const StorePurchase& purchase, Form form,
                           Completion done) {
  // insert reports false when the id is already in the set, and the second request is dropped
  // along with its form and completion. EndConfirmation takes the id out again, after which a
  // purchase left open can be confirmed anew.
  if (!confirming_.insert(purchase.transactionId).second) return;
  GetService(op, std::move(form), std::move(done),
             Bind(this, &ShopServices::EndConfirmation, purchase.transactionId));
}

void ShopServices::BuyCoinsRealMoney(const StorePurchase& purchase,
                                     const Reservation& reservation) {
  Form form = ConfirmationForm(purchase, reservation);
  if (BemobiVersion) form.AddField("bemobi_store", "1");
  Confirm(protocol::purchases::kConfirmCoins, purchase, std::move(form),
          Bind(this, &ShopServices::BuyCoinsRealMoneyCB, purchase));
}

void ShopServices::BuyCoinsRealMoneyCB(const StorePurchase& purchase, const Json& response) {
  if (!Settle(purchase, response)) return;
  // A product missing from the list does not hold up the purchase: Track gets no quantity and
  // reports that, and the screen is still redrawn.
  const auto product = IAPManager::GetProductBySKU(purchase.product.id);
  Track(purchase, response[kService], product ? std::optional(product->coinsAmount) : std::nullopt);
  // Prices that were red may be affordable now.
  if (const auto screen = Find<ShopManager>()) screen->InitItems();
}

void ShopServices::BuyOfferRealMoney(const StorePurchase& purchase,
                                     const Reservation& reservation) {
  // The box type comes from the reservation, where InsertTemporalPaymentOffer put it, and is bound
  // to the completion because the opening needs it once the reply is in.
  Confirm(protocol::purchases::kConfirmOffer, purchase, ConfirmationForm(purchase, reservation),
          Bind(this, &ShopServices::BuyOfferRealMoneyCB, purchase, reservation.boxType));
}

void ShopServices::BuyOfferRealMoneyCB(const StorePurchase& purchase, BoxType type,
                                       const Json& response) {
  if (!Settle(purchase, response)) return;
  const Json reply = response[kService];
  // An offer is tracked as a single item, so it needs no lookup in the product list as coins do.
  Track(purchase, reply, 1);
  // A repeated confirmation brings no rewards: the first one has granted them.
  const RewardList rewards = ReceiveRewards(reply["content"]["boxContent"]);
  if (!rewards.empty()) OpenBoughtBox(rewards, type);
  User::UpdateHeaderData(reply["userHeader"]);
  RefreshLineupScreen();
  RefreshShop();
}

}  // namespace kv

// InAPPPurchases: a product is reserved before the store charges for it, and confirmed after.
#include "protocol/stand_in_receipt.h"
#include "server/backend/controllers/controllers.h"
#include "server/backend/replies/boxes.h"
#include "server/backend/replies/header.h"
#include "server/backend/rules/shop.h"
#include "server/backend/storage/payments.h"
#include "server/backend/storage/secrets.h"

namespace kv::server {
namespace {

constexpr TextLimits kOrder{1, 256};
constexpr TextLimits kReceipt{.least = 1, .most = 16'384, .multiline = true};

std::string OrderedProduct(const Form& form) {
  const Json order = Json::parse(form.Text("data", kOrder), nullptr, false);
  if (!order.contains("orderId") || !order["orderId"].is_string()) {
    throw BadRequest("the order names no product");
  }
  return order["orderId"];
}

const Pack& RequireCoinPack(const Content& content, const std::string& product) {
  const auto pack = std::ranges::find(content.shop.coinPacks, product,
                                      [](const Pack& each) { return each.price.product; });
  Require(pack != content.shop.coinPacks.end(), "there is no such product");
  return *pack;
}

// Checked at the reservation too, so that the store never charges for what cannot be confirmed.
void RequireAStore(const Request& request) {
  Require(request.options.acceptStandInReceipts, "this server takes no store's receipts");
}

Json Reserve(Request& request, const std::string& product, int offerId) {
  RequireAStore(request);
  const Payment payment{.reference = NewSecret(),
                        .userId = request.User().id,
                        .product = product,
                        .offerId = offerId,
                        .division = request.world.DivisionOf(request.User()).id};
  ReservePayment(request.database, payment);
  return {{"InAPPPurchases", {{"referencia", payment.reference}}}};
}

// A pack that would pass the cap is refused before the store charges for it, and again at the
// confirmation, since the balance may have grown in between.
Json ReserveCoins(Request& request) {
  const Pack& pack = RequireCoinPack(request.world.content, OrderedProduct(request.form));
  RequireRoomFor(request.User(), {.coins = pack.amount});
  return Reserve(request, pack.price.product, 0);
}

Json ReserveOffer(Request& request) {
  const std::string product = OrderedProduct(request.form);
  const Offer* offer = CurrentOffer(request.User(), request.world);
  Require(offer != nullptr && offer->price.currency == Currency::RealMoney &&
              offer->price.product == product,
          "that offer is not on sale");
  const int division = request.world.DivisionOf(request.User()).id;
  RequireRoomFor(request.User(), MostOf(*offer, request.world.content, division));
  return Reserve(request, product, offer->id);
}

// The game keeps a purchase open with the store until the backend has given its verdict on the
// receipt. A balance too near its cap is none: the purchase, not marked paid, is confirmed again at
// a later start, when there may be room.
void RequireRoomForPaid(const Account& user, const Reward& most) {
  if (!HasRoomFor(user, most)) throw Postponed("the balance would pass its cap");
}

// The reservation as it stood before: one that has a transaction already is being repeated.
Payment Confirm(Request& request) {
  const Form& form = request.form;
  const std::string product = form.Text("data", kIdentifier);
  const std::string transactionId = form.Text("transactionID", kIdentifier);
  const std::string receipt = form.Text("receipt", kReceipt);
  const auto payment = FindPayment(request.database, form.Text("referencia", kIdentifier));
  RequireAStore(request);
  Require(receipt == protocol::StandInReceipt(product, transactionId), "the receipt is false");
  Require(payment && payment->userId == request.User().id && payment->product == product,
          "that product was not reserved");
  if (payment->transactionId != transactionId) {
    Require(payment->transactionId.empty(), "the reservation is used up");
    Require(MarkPaid(request.database, payment->reference, transactionId),
            "the receipt is used up");
  }
  return *payment;
}

Json ConfirmationReply(const Request& request, const Price& price) {
  return {{"InAPPPurchases",
           {{"userHeader", HeaderJson(request.User(), request.world)},
            {"price", price.listPrice},
            {"currency", request.world.content.shop.currencyCode},
            {"bundle", price.product}}}};
}

Json ConfirmCoins(Request& request) {
  const Payment payment = Confirm(request);
  const Pack& pack = RequireCoinPack(request.world.content, payment.product);
  if (payment.transactionId.empty()) {
    RequireRoomForPaid(request.User(), {.coins = pack.amount});
    Deliver(request.User(), {.coins = pack.amount});
  }
  return ConfirmationReply(request, pack.price);
}

// A repeat shows an empty box, because the game adds the cards that it is shown to its own.
Json ConfirmOffer(Request& request) {
  const World& world = request.world;
  const Payment payment = Confirm(request);
  const Offer* offer = FindById(world.content.shop.offers, payment.offerId);
  Require(offer != nullptr, "no offer was reserved");
  Reward reward;
  if (payment.transactionId.empty()) {
    RequireRoomForPaid(request.User(), MostOf(*offer, world.content, payment.division));
    reward = DeliverOffer(request.User(), world, *offer, payment.division);
  }
  Json reply = ConfirmationReply(request, offer->price);
  reply["InAPPPurchases"]["content"]["boxContent"] = RewardJson(reward, world.content);
  return reply;
}

}  // namespace

Actions PurchasesActions() {
  return {
      {protocol::purchases::kReserveCoins, ReserveCoins, StatusCode::InvalidPayment},
      {protocol::purchases::kReserveOffer, ReserveOffer, StatusCode::InvalidPayment},
      {protocol::purchases::kConfirmCoins, ConfirmCoins, StatusCode::InvalidPayment},
      {protocol::purchases::kConfirmOffer, ConfirmOffer, StatusCode::InvalidPayment},
  };
}

}  // namespace kv::server

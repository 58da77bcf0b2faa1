// The backend's word that it will honour a real-money purchase. It is kept in the preferences from
// before the store charges until the backend has answered the receipt, so that no restart loses it.
#pragma once

#include <optional>
#include <string>

#include "core/boxes/box_data.h"

namespace kv {

struct StorePurchase;

struct Reservation {
  // Keeps it for the next purchase of its product.
  void Keep() const;
  // The one that belongs to this transaction; at the first call, that kept for its product.
  static std::optional<Reservation> Claim(const StorePurchase& purchase);
  static void Forget(const StorePurchase& purchase);

  std::string productToBuySKU;
  bool isOffer = false;
  BoxType boxType{};  // What an offer's rewards come out of.
  int userId = 0;
  std::string temporalPaymentReference;
};

}  // namespace kv

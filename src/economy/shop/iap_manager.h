// The products that are sold for real money: the coin packs, and sometimes the special offer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace kv {

class Json;

struct IAPProduct {
  const std::string& GetSKU() const { return androidSKU; }

  int bdId = 0;  // The backend's number, from 1.
  std::string androidSKU;
  std::string iosSKU;
  std::string name;
  int coinsAmount = 0;

  // Replaced when the store reports its prices.
  float price = 10.99f;
  std::string currency = "€";
  std::string localizedPriceString;
};

class IAPManager : public Component {
public:
  static inline std::vector<IAPProduct> products;
  static inline std::optional<IAPProduct> offerProduct;

  void OnCreate() override;

  // Takes the start-up reply's "purchases", and the offer's "payment", which may be absent.
  void SetProducts(const Json& purchases, const Json& offerPayment);
};

}  // namespace kv

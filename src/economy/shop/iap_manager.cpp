#include "economy/shop/iap_manager.h"

#include "economy/shop/shop_items.h"
#include "platform/data/json.h"
#include "platform/scene/object.h"

namespace kv {
namespace {

IAPProduct ReadProduct(const Json& entry) {
  IAPProduct product;
  product.bdId = entry["id"].RequiredInt();
  product.androidSKU = product.iosSKU = entry["product"].Text();
  return product;
}

IAPProduct ReadCoinPack(const Json& entry) {
  IAPProduct pack = ReadProduct(entry);
  pack.name = entry["nombre"].Text();
  pack.coinsAmount = entry["packs"].RequiredInt();
  return pack;
}

}  // namespace

void IAPManager::OnCreate() {
  GetObject().KeepAcrossScenes();
}

void IAPManager::SetProducts(const Json& purchases, const Json& offerPayment) {
  products.clear();
  for (const Json& entry : purchases) products.push_back(ReadCoinPack(entry));
  if (static_cast<PaymentResourceType>(offerPayment["type"].Int()) == PaymentResourceType::real) {
    offerProduct = ReadProduct(offerPayment);
  }
}

}  // namespace kv

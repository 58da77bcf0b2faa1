#include "stand_ins/store/local_store.h"

#include <gtest/gtest.h>

#include "economy/shop/iap_manager.h"
#include "platform/base/install_folder.h"
#include "platform/data/files.h"
#include "platform/data/json.h"
#include "support/game_driver.h"

namespace kv {
namespace {

TEST(LocalStore, SellsEveryProductOfTheShopAtItsListPrice) {
  const Json shop = Json::Parse(ReadFile(InstallFolder() / "content" / "shop.json").value());
  std::vector<Json> listings;
  for (const Json& pack : shop["coin_packs"]) listings.push_back(pack);
  for (const Json& offer : shop["offers"]) {
    if (offer["pay"].Has("product")) listings.push_back(offer["pay"]);
  }
  ASSERT_FALSE(listings.empty());

  GameDriver game;
  game.ArriveHome();
  LocalStore store;
  for (const Json& listing : listings) {
    const std::string id = listing["product"].Text();
    store.Initialise({id}, *Find<IAPManager>());
    const StoreProduct product = store.FindProduct(id).value();
    EXPECT_TRUE(product.availableToPurchase) << id;
    EXPECT_FLOAT_EQ(product.localizedPrice, std::stof(listing["price"].Text())) << id;
    EXPECT_EQ(product.isoCurrencyCode, shop["currency"].Text()) << id;
  }
}

}  // namespace
}  // namespace kv

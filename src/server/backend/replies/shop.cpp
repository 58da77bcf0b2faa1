/*
 * Builds the shop part of a reply, either as a JSON tree or as text. Both ways restock the user's
 * roll if it is due, then join its timer and cards with the packs and the current offer through a
 * Showcase. The text way writes cards and timers afresh, but takes the packs and the offer's block
 * from ShopTexts, which it fills on first use. The two ways have to give the same JSON, so a
 * member added to one belongs in the other too.
 */
#include "server/backend/replies/shop.h"

#include "server/backend/replies/boxes.h"
#include "server/backend/replies/header.h"
#include "server/backend/rules/shop.h"

namespace kv::server {
namespace {

// Holds references, so it may not outlive the content and texts it was made from. The division
// shapes every box preview, which is why the kept texts are keyed by it.
struct Showcase {
  const Content& content;
  const Texts& texts;
  int division;

  // The same as CardTile's dump.
  void WriteCardTile(const ShopCard& item, JsonText& out) const {
    out.Raw(R"({"id":)").Int(item.cardId);
    out.Raw(R"(,"type":)").Value(content.cards.At(item.cardId).kind);
    out.Raw(R"(,"price":)").Int(CopyPrice(content, item));
    out.Raw(R"(,"max_cards":)").Int(item.copiesLeft);
    out.Raw(R"(,"max_cards_price":)").Int(BundlePrice(content, item));
    out.Raw(R"(,"item_blocked":)").Int(Flag(item.copiesLeft == 0));
    out.Raw(R"(,"videoAD":)").Int(Flag(item.forVideo)).Raw('}');
  }

  Json CardTile(const ShopCard& item) const {
    return {{"id", item.cardId},
            {"type", content.cards.At(item.cardId).kind},
            {"price", CopyPrice(content, item)},
            {"max_cards", item.copiesLeft},
            {"max_cards_price", BundlePrice(content, item)},
            {"item_blocked", Flag(item.copiesLeft == 0)},
            {"videoAD", Flag(item.forVideo)}};
  }

  Json BoxTile(const Pack& pack) const {
    Json tile = BoxPreviewJson(content, texts, pack.id, division);
    tile["cost"] = pack.price.amount;
    return tile;
  }

  Json CashTile(const Pack& pack) const {
    return {{"id", pack.id},
            {"name", texts.Get("cash_pack_names", pack.id)},
            {"cash", pack.amount},
            {"cost", pack.price.amount}};
  }

  Json OfferTile(const OfferItem& item) const {
    Json tile{{"type", item.type}, {"id", item.id}, {"amount", item.amount}};
    if (item.type == OfferItem::Type::Box) {
      tile.update(BoxPreviewJson(content, texts, item.id, division));
      tile["division"] = division;
    } else {
      // Whatever is neither a box nor coins is named as cash.
      const bool coins = item.type == OfferItem::Type::Coins;
      tile["name"] = texts.Get("currency_names", coins ? "coins" : "cash");
    }
    return tile;
  }

  Json Payment(const Offer& offer) const {
    // With a last coin pack of id 6, offer 2 gets the product number 8. A real-money offer
    // therefore needs at least one coin pack, and the last one has to carry the highest id to keep
    // the numbers apart.
    const Price& price = offer.price;
    if (price.currency != Currency::RealMoney) {
      return {{"type", price.currency}, {"amount", price.amount}};
    }
    // Product numbers go on after those of the coin packs.
    return {{"type", price.currency},
            {"id", content.shop.coinPacks.back().id + offer.id},
            {"product", price.product}};
  }

  // The same for every user of a language and division.
  Json Packs() const {
    return {{"boxes", ArrayOf(content.shop.boxes, std::bind_front(&Showcase::BoxTile, this))},
            {"cash", ArrayOf(content.shop.cashPacks, std::bind_front(&Showcase::CashTile, this))}};
  }

  // The block as text, in two pieces around the timer's value, which comes third.
  std::pair<std::string, std::string> OfferTexts(const Offer& offer) const {
    // The 0 never reaches the text, because the timer is erased below with the two members that
    // the head already holds.
    Json block = OfferBlock(offer, 0);
    std::string head;
    JsonText(head)
        .Raw(R"({"title":)")
        .Value(block.at("title"))
        .Raw(R"(,"value_mult":)")
        .Value(block.at("value_mult"))
        .Raw(R"(,"timer":)");
    for (const char* written : {"title", "value_mult", "timer"}) block.erase(written);
    // The members left bring their leading commas, so they fit right behind the timer's value, and
    // the brace closes the one opened in the head.
    return {std::move(head), MembersText(block) + '}'};
  }

  Json OfferBlock(const Offer& offer, int secondsLeft) const {
    Json block{{"title", texts.Get("offer_titles", offer.id)},
               {"value_mult", offer.valueMultiplier},
               {"timer", secondsLeft},
               {"payment", Payment(offer)},
               {"items", ArrayOf(offer.items, std::bind_front(&Showcase::OfferTile, this))}};
    if (const std::string* subtitle = texts.Find("offer_subtitles", std::to_string(offer.id))) {
      block["subtitle"] = *subtitle;
    }
    return block;
  }
};

}  // namespace

Json CurrentShopJson(Account& user, const World& world) {
  // Comes first, since the timer, the cards and the offer are all read from the roll that this may
  // replace.
  RestockIfDue(user, world);
  const Content& content = world.content;
  const Showcase showcase{content, content.TextsIn(user.language), world.DivisionOf(user).id};
  const int secondsLeft = world.SecondsUntil(user.shop.endsAt);
  Json shop{{"timer", secondsLeft},
            {"cards", ArrayOf(user.shop.cards, std::bind_front(&Showcase::CardTile, &showcase))}};
  shop.update(showcase.Packs());
  if (const Offer* offer = CurrentOffer(user, world)) {
    shop["offer"] = showcase.OfferBlock(*offer, secondsLeft);
  }
  return shop;
}

void WriteCurrentShop(Account& user, const World& world, ShopTexts& kept, JsonText& out) {
  RestockIfDue(user, world);
  const Content& content = world.content;
  const Showcase showcase{content, content.TextsIn(user.language), world.DivisionOf(user).id};
  const int secondsLeft = world.SecondsUntil(user.shop.endsAt);
  out.Raw(R"({"timer":)").Int(secondsLeft).Raw(R"(,"cards":)");
  // Still true after the loop when the roll has no cards, and the whole empty array is then
  // written at once.
  bool first = true;
  for (const ShopCard& item : user.shop.cards) {
    out.Raw(first ? '[' : ',');
    first = false;
    showcase.WriteCardTile(item, out);
  }
  out.Raw(first ? "[]" : "]");
  // The first request from a division builds the packs, and later ones copy the text. It holds no
  // timer and nothing of the user, so it can be shared.
  auto packs = kept.packs.find(showcase.division);
  if (packs == kept.packs.end()) {
    packs = kept.packs.emplace(showcase.division, MembersText(showcase.Packs())).first;
  }
  out.Raw(packs->second);
  if (const Offer* offer = CurrentOffer(user, world)) {
    // An offer can contain box previews, so the same offer may read differently in another
    // division.
    const std::pair key(offer->id, showcase.division);
    auto block = kept.offers.find(key);
    if (block == kept.offers.end())
      block = kept.offers.emplace(key, showcase.OfferTexts(*offer)).first;
    out.Raw(R"(,"offer":)").Raw(block->second.first).Int(secondsLeft).Raw(block->second.second);
  }
  out.Raw('}');
}

// Braced members are evaluated from left to right, so the header is built after the shop has
// restocked the account.
Json PurchaseReply(Account& user, const World& world) {
  return {
      {"Shop", {{"shop", CurrentShopJson(user, world)}, {"userHeader", HeaderJson(user, world)}}}};
}

Json CoinPacksJson(const Content& content, const Texts& texts) {
  return ArrayOf(content.shop.coinPacks, [&](const Pack& pack) -> Json {
    return {{"id", pack.id},
            {"product", pack.price.product},
            {"nombre", texts.Get("coin_pack_names", pack.id)},
            {"packs", pack.amount}};
  });
}

}  // namespace kv::server

// Coleccion: the lineup, upgrades and the levels of a card.
#include "server/backend/controllers/controllers.h"
#include "server/backend/controllers/posted.h"
#include "server/backend/replies/cards.h"
#include "server/backend/replies/header.h"

namespace kv::server {
namespace {

Json StoreLineups(Request& request) {
  SetLineup(request.User(), request.world.content, request.form.IntList("lineupCards"),
            request.form.IntList("lineupMagic"));
  return {};
}

Json UpgradePostedCard(Request& request) {
  const Content& content = request.world.content;
  const Card& card = PostedCard(request, "cardID", "cardType");
  Account& user = request.User();
  // Upgrading first lets the header and the card in the reply show the account after the upgrade.
  UpgradeCard(user, content, card);
  return {{"Coleccion",
           {{"userHeader", HeaderJson(user, request.world)},
            {"card", CardWriter(content, user.language).Held(card, user)}}}};
}

// Lists the card at each of its levels and changes nothing. The loop includes the top level, so a
// card with TopLevel 5 gives five entries, with level 1 at index 0.
Json GetCardInfo(Request& request) {
  const Card& card = PostedCard(request, "cardID", "cardType");
  const CardWriter writer(request.world.content, request.User().language);
  // Starting from an array keeps the field a list even if the loop adds nothing.
  Json levels = Json::array();
  for (int level = 1; level <= card.TopLevel(); ++level) {
    levels.push_back(writer.AtLevel(card, request.User(), level));
  }
  return {{"Coleccion", {{"cardInfo", levels}}}};
}

}  // namespace

// The order here does not matter, because AllActions sorts the combined list.
Actions CollectionActions() {
  return {
      {protocol::collection::kStoreLineups, StoreLineups},
      {protocol::collection::kUpgradeCard, UpgradePostedCard},
      {protocol::collection::kGetCardInfo, GetCardInfo},
  };
}

}  // namespace kv::server

#include "server/backend/controllers/controllers.h"

namespace kv::server {

const Action* FindAction(std::string_view controller, std::string_view action) {
  static const std::map<std::string_view, Actions> kControllers{
      {"ADS", AdsActions()},
      {"Boxes", BoxesActions()},
      {"Club", ClubActions()},
      {"Coleccion", CollectionActions()},
      {"InAPPPurchases", PurchasesActions()},
      {"KVQConfig", ConfigActions()},
      {"Matches", MatchesActions()},
      {"Ranking", RankingActions()},
      {"Shop", ShopActions()},
      {"Users", UsersActions()},
      {"Utils", UtilsActions()},
  };
  const auto actions = kControllers.find(controller);
  if (actions == kControllers.end()) return nullptr;
  const auto found = std::ranges::find(actions->second, action, &Action::name);
  return found == actions->second.end() ? nullptr : &*found;
}

}  // namespace kv::server

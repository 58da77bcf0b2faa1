// Every action that the server answers. Each controller is one file that lists its own.
#pragma once

#include <string_view>

#include "server/backend/request.h"

namespace kv::server {

// Null for an unknown controller or action.
const Action* FindAction(std::string_view controller, std::string_view action);

// Those of every controller, in the order of their endpoints.
const Actions& AllActions();

Actions AdsActions();
Actions BoxesActions();
Actions ClubActions();
Actions CollectionActions();
Actions ConfigActions();
Actions MatchesActions();
Actions PurchasesActions();
Actions RankingActions();
Actions ShopActions();
Actions UsersActions();
Actions UtilsActions();

}  // namespace kv::server

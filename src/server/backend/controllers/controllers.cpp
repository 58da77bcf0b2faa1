/*
 * Joins the lists of all controllers into one table, built and sorted on first use, and finds
 * actions in it by binary search.
 */
#include "server/backend/controllers/controllers.h"

namespace kv::server {

const Actions& AllActions() {
  static const Actions kAll = [] {
    Actions all;
    for (Actions (*list)() :
         {AdsActions, BoxesActions, ClubActions, CollectionActions, PurchasesActions, ConfigActions,
          MatchesActions, RankingActions, ShopActions, UsersActions, UtilsActions}) {
      std::ranges::copy(list(), std::back_inserter(all));
    }
    // FindAction relies on this order; lower_bound would miss entries in an unsorted list.
    std::ranges::sort(all, {}, &Action::endpoint);
    return all;
  }();
  return kAll;
}

const Action* FindAction(std::string_view controller, std::string_view action) {
  const Actions& all = AllActions();
  const protocol::Endpoint wanted{controller, action};
  const auto found = std::ranges::lower_bound(all, wanted, {}, &Action::endpoint);
  // lower_bound may stop at the next larger endpoint, hence the comparison.
  return found == all.end() || found->endpoint != wanted ? nullptr : &*found;
}

}  // namespace kv::server

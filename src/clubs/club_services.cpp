#include "clubs/club_services.h"

namespace kv {

void ClubServices::DeleteMatch(int userId) {
  GetService("Club", "deleteMatch", Form().AddField("id_user", userId));
}

}  // namespace kv

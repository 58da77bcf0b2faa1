// The backend calls of the collection: storing the lineup, upgrading a card and listing its levels.
#pragma once

#include "core/cards/card_data.h"
#include "core/services/services.h"

namespace kv {

class LineupServices : public Services {
public:
  // Sends nothing while the lineup is incomplete.
  void StoreLineup();
  void ImproveCard(int cardID, CardType type);
  void GetCardLevels(int cardID, CardType type);

private:
  // Each is told what was asked, because another request may have gone out since.
  void StoreLineupCB(const std::string& sentLineup, const Json& response);
  void ImproveCardCB(int cardIMprovedId, CardType cadIMprovedType, const Json& response);
  void GetCardLevelsCB(CardType cardinfoType, const Json& response);
};

}  // namespace kv

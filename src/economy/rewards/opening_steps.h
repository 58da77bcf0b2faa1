// The steps that all replies with the contents of a box have in common. Their order is each
// reply's.
#pragma once

#include <string>

#include "core/boxes/box_data.h"
#include "economy/rewards/reward.h"

namespace kv {

// Reads a reward object, and hands its cards to the collection.
RewardList ReceiveRewards(const Json& content);

// Tells analytics, with the division and level that the user has now.
void ReportOpening(const std::string& whereFrom, const RewardList& rewards, BoxType type);

// Applies a "userHeader" object, and has the header drawn again at once.
void ShowUserHeader(const Json& header);

// Does nothing in a scene without the lineup screen.
void RefreshLineupScreen();

}  // namespace kv

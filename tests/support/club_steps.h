// Steps that the club journeys share.
#pragma once

#include <string>

#include "support/game_driver.h"

namespace kv {

// These two start on the home section, and on the club screen's chat.
void OpenClub(GameDriver& game);
void Say(GameDriver& game, std::string_view text);

// Opens the club's info, and removes that member.
void RemoveMember(GameDriver& game, std::string_view name);

// A short match of the starter lineup against itself.
std::string SampleMatchLog(const std::string& userName, int division, int rivalId = -1);

}  // namespace kv

// A relay in memory with two players in its lobby.
#pragma once

#include <list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/realtime/memory_relay.h"
#include "support/realtime/scripted_player.h"

namespace kv {

using Reports = std::vector<std::string>;

class RelayFixture : public testing::Test {
protected:
  ScriptedPlayer& Arrive(const ScriptedPlayer::Identity& identity) {
    ScriptedPlayer& player = players_.emplace_back(relay.NewLink(), identity);
    EXPECT_EQ(player.Hear(), (Reports{"connected", "lobby joined"}));
    return player;
  }

  static void Pair(ScriptedPlayer& creator, ScriptedPlayer& joiner,
                   const std::string& room = "room") {
    creator.client.CreateRoom(room, {});
    joiner.client.JoinRoom(room);
    EXPECT_EQ(creator.Hear().size(), 3U);
    EXPECT_EQ(joiner.Hear(), Reports{"room joined"});
  }

private:
  std::list<ScriptedPlayer> players_;

protected:
  MemoryRelay relay;
  ScriptedPlayer& ana = Arrive({1});
  ScriptedPlayer& ben = Arrive({2});
};

}  // namespace kv

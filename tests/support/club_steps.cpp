#include "support/club_steps.h"

#include "clubs/pop_ups/clan_info_pop_up.h"

namespace kv {
namespace {

Json Lineup(int firstId, int count) {
  std::vector<Json> cards;
  for (int i = 0; i < count; ++i) cards.push_back(Json::Object({{"id", firstId + i}, {"lvl", 1}}));
  return Json::Array(cards);
}

}  // namespace

void OpenClub(GameDriver& game) {
  game.Tap("ClubButton");
  game.Widget("Club/Views");
}

void Say(GameDriver& game, std::string_view text) {
  game.Tap("Write");
  game.Type(text);
  game.Tap("InputPanel/Send");
}

void RemoveMember(GameDriver& game, std::string_view name) {
  game.Tap("ClubInfo");
  for (const auto& row : game.Widget("ClubInfoPopUp").Get<ClanInfoPopUp>()->elementList) {
    if (row->data.value().userName == name) game.Tap(row->GetObject());
  }
  game.Tap("Kick");
  game.AcceptOverlay("remove this member");
}

std::string SampleMatchLog(const std::string& userName, int division, int rivalId) {
  return Json::Object({{"result", "1"},
                       {"division", division},
                       {"userName", userName},
                       {"rivalName", "MAXINE"},
                       {"userLevel", "1"},
                       {"rivalLevel", "1"},
                       {"rivalId", rivalId},
                       {"userKeeperId", "1"},
                       {"userKeeperHp", "11"},
                       {"remoteKeeperId", "2"},
                       {"remoteKeeperHp", "11"},
                       {"userPlayers", Lineup(1, 8)},
                       {"userMagics", Lineup(101, 4)},
                       {"rivalPlayers", Lineup(1, 8)},
                       {"rivalMagics", Lineup(101, 4)},
                       {"waitTimers", "0;0.5;0.5;0.5"},
                       {"events", "1,10,1,1;1,1,1,0;1,6;-1,6"}})
      .Dump();
}

}  // namespace kv

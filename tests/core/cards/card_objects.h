// Card objects as the backend sends them, for tests to change with `With`.
#pragma once

#include "platform/data/json.h"

namespace kv {

inline Json MagicObject(int id, int status = 0) {
  return Json::Parse(R"({"owned":1,"mana":2,"rarity":1,"level":1,"contador":3,"name":"Name",
      "desc":"Text","upgradeCost":50,"upgradeCardsReq":4,"upgradeExp":6,"unlock_level":9})")
      .With({"id", id})
      .With({"id_card", id})
      .With({"status", status});
}

inline Json PlayerObject(int id, int status = 0) {
  return MagicObject(id, status)
      .With({"attack", 3})
      .With({"defense", 4})
      .With({"team", "Team"})
      .With({"skills_desc", "Skill"});
}

}  // namespace kv

// The rival's side of a match, whether a person, the computer or a match log plays it.
#pragma once

#include <string>
#include <vector>

#include "match/sides/player.h"

namespace kv {

class RemotePlayer : public Player {
public:
  // From the backend, as a match begins.
  static inline std::string RemoteName;
  static inline int lvl = 0;

  // A development switch: the side puts a card down every few seconds of its turns.
  bool playAsBot = false;
  float waitTime = 0;
  float initialWaitTime = 0;
  float timeTurnStarted = 0;
  std::vector<Handle<Card>> handCards;

  void OnStart() override;
  void OnUpdate() override;

  bool IsRemote() const override { return true; }
  const std::string& GetRemoteName() const { return RemoteName; }
  void DrawInitialCards();

protected:
  CardRef PlayerCardById(int id) const override;
  CardRef MagicCardById(int id) const override;
};

}  // namespace kv

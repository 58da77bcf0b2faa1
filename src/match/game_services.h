// The match's calls to the backend.
#pragma once

#include <string>

#include "core/services/services.h"
#include "protocol/kinds.h"

namespace kv {

class GameServices : public Services {
public:
  // Fetches the rival's name, level and lineup. When that fails, or takes too long, the match is
  // called off.
  void StartMatch(const std::string& rivalID);
  bool HasRival() const { return hasRival_; }
  void MatchDidStart();
  // Always ends in a result event: without a usable reply, one with no stars and no reward.
  void StoreMatchResult(GameResult result, int userScore, int rivalScore,
                        const std::string& rivalID);
  // The video that doubles the match's cash was watched to its end.
  void DoubleRewardVideo();

private:
  void StartMatchCB(const Json& reply);
  void MatchDidStartCB(const Json& /*reply*/) {}
  void StoreMatchResultCB(const Json& reply);
  void DoubleRewardVideoCB(const Json& reply);

  // These run when their request has ended, with or without a reply.
  void RequireRival();
  void RequireResult();
  // Requests have no time limit of their own, and a match cannot wait for ever.
  Routine LimitWait(bool GameServices::*isSettled, Action giveUp);

  bool hasRival_ = false;
  bool hasResult_ = false;
};

}  // namespace kv

// A running match with an empty board, for tests that place the pieces themselves.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/game_event_manager.h"
#include "support/event_recorder.h"
#include "support/match_driver.h"

namespace kv {

// For events whose arguments cannot be copied.
template <typename... Args>
class RaiseCounter {
public:
  explicit RaiseCounter(Event<Args...>& event) : event_(event) {
    event_.Subscribe(this, &RaiseCounter::Note);
  }
  ~RaiseCounter() { event_.Unsubscribe(this, &RaiseCounter::Note); }

  int Count() const { return count_; }

private:
  void Note() { ++count_; }

  Event<Args...>& event_;
  int count_ = 0;
};

class TableTest : public testing::Test {
protected:
  using enum Side;

  void SetUp() override { match.SetUpTable(); }

  // A row from left to right, as "attack/defence": "3/2 1/4".
  static std::string Values(Side side) {
    std::string text;
    for (const auto& token : MatchDriver::Row(side)) {
      text += fmt::format("{}{}/{}", text.empty() ? "" : " ", token->data->attack,
                          token->data->defense);
    }
    return text;
  }
  static Keeper& OwnKeeper() { return *MatchDriver::Gm().userKeeper; }
  static Keeper& RivalKeeper() { return *MatchDriver::Gm().remoteKeeper; }

  GameDriver game;
  MatchDriver match{game};
};

}  // namespace kv

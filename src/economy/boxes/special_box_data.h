// The records of the three boxes that fill by themselves: with time, with goals and with videos.
#pragma once

#include "core/boxes/box_data.h"

namespace kv {

struct SpecialBoxData : BoxTimer {
  explicit SpecialBoxData(int seconds) : BoxTimer(Start(seconds)) {}

  BoxStatus status = BoxStatus::Empty;
};

struct FreeBoxData : SpecialBoxData {
  FreeBoxData(int ready, int seconds);
  void UpdateStatus();

  int amount = 0;  // Ready to open.
};

struct GoalBoxData : SpecialBoxData {
  GoalBoxData(int current, int needed, int seconds);
  void AddGoals(int goals);
  void UpdateStatus();

  int goalsCurrent = 0;
  int goalsNeeded = 0;
};

struct VideoBoxData : SpecialBoxData {
  VideoBoxData(int seen, int needed, int seconds);
  void AddVideo(int numVideo);
  void UpdateStatus();

  int videosSeen = 0;
  int videosNeeded = 0;
};

}  // namespace kv

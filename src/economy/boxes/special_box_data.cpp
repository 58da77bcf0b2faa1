/*
 * Derives the status of each special box from its count and its stored seconds. The constructors
 * and the Add methods keep it current; code that writes a field directly must call UpdateStatus
 * itself.
 */
#include "economy/boxes/special_box_data.h"

namespace kv {
namespace {

BoxStatus CollectingStatus(int current, int needed, int coolDown) {
  // The cool-down outranks the count: 10 of 10 with 30 seconds left still waits, and is ready only
  // with none left.
  if (coolDown > 0) return BoxStatus::WaitingTimeout;
  return current < needed ? BoxStatus::Empty : BoxStatus::ReadyToOpen;
}

}  // namespace

FreeBoxData::FreeBoxData(int ready, int seconds) : SpecialBoxData(seconds), amount(ready) {
  UpdateStatus();
}

void FreeBoxData::UpdateStatus() {
  // Time plays no part: one ready box can be opened even while the next is counting.
  status = amount > 0 ? BoxStatus::ReadyToOpen : BoxStatus::WaitingTimeout;
}

GoalBoxData::GoalBoxData(int current, int needed, int seconds)
    : SpecialBoxData(seconds), goalsCurrent(current), goalsNeeded(needed) {
  UpdateStatus();
}

void GoalBoxData::AddGoals(int goals) {
  goalsCurrent += goals;
  UpdateStatus();
}

void GoalBoxData::UpdateStatus() {
  status = CollectingStatus(goalsCurrent, goalsNeeded, timeLeft);
}

VideoBoxData::VideoBoxData(int seen, int needed, int seconds)
    : SpecialBoxData(seconds), videosSeen(seen), videosNeeded(needed) {
  UpdateStatus();
}

void VideoBoxData::AddVideo(int numVideo) {
  videosSeen += numVideo;
  UpdateStatus();
}

void VideoBoxData::UpdateStatus() {
  status = CollectingStatus(videosSeen, videosNeeded, timeLeft);
}

}  // namespace kv

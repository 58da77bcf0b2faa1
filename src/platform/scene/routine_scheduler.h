// Keeps the waiting routines and resumes those that are due, in the order they began to wait.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/routine.h"

namespace kv {

struct RoutineTask {
  RoutineTask(Routine routine, Stamp owner) : root(std::move(routine)), owner(owner) {}

  Routine root;
  Routine::Frame innermost;
  Stamp owner;
  bool ended = false;

  // What it waits for.
  bool atEndOfFrame = false;
  std::int64_t sinceFrame = 0;
  double dueAt = 0;
  std::function<bool()> condition;
};

class RoutineScheduler {
public:
  // Runs the routine up to its first wait.
  RoutineHandle Start(Routine routine, Stamp owner);
  void StopAll(Stamp owner);

  void ResumeDue() { Resume(false); }
  void ResumeAtEndOfFrame() { Resume(true); }
  void Clear() { waiting_.clear(); }

private:
  void Resume(bool endOfFrame);
  void Step(const std::shared_ptr<RoutineTask>& task);
  static bool HasLostAnObject(const RoutineTask& task);
  static bool IsDue(RoutineTask& task);

  std::vector<std::shared_ptr<RoutineTask>> waiting_;
  std::vector<RoutineTask*> running_;
};

}  // namespace kv

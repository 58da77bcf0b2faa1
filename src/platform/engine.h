// Runs the frames of the game, with or without a window.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/time.h"

namespace kv {

class DrawList;
class World;
struct StackedVisual;

// There is one at a time; scenes, input and time belong to it. The clock must outlive it.
class Engine {
public:
  Engine(const Clock& clock, std::uint64_t randomSeed);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Runs at the start of every frame, also while paused: for whatever waits on the network.
  void AddPump(Action pump) { pumps_.push_back(std::move(pump)); }

  // One frame. Nothing is drawn.
  void Tick();
  // What the last frame left on the screen.
  void Draw(DrawList& list) const;

  // While paused, frames only run the pumps.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }

  // Asks the loop to end after this frame. Components hear of it as the engine is destroyed.
  static void Quit() { wantsToQuit_ = true; }
  static bool WantsToQuit() { return wantsToQuit_; }

private:
  std::unique_ptr<World> world_;
  std::vector<Action> pumps_;
  bool paused_ = false;
  mutable std::vector<StackedVisual> stack_;  // Kept from frame to frame for its room.
  static inline bool wantsToQuit_ = false;
};

}  // namespace kv

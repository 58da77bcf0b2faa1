// The main loop of a game that is being played.
#pragma once

#include <functional>

namespace kv {

class Engine;
class Window;

// Runs frames at the target rate, sleeping in between, until the window is closed or the game
// quits, or `done` says so after a frame. The game is paused while the window is minimised.
void RunInWindow(Engine& engine, Window& window, const std::function<bool()>& done = {});

}  // namespace kv

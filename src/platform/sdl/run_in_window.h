// The main loop of a game that is being played.
#pragma once

#include <functional>
#include <stop_token>

namespace kv {

class Engine;
class Window;

// Runs frames at the target rate, sleeping in between, until the window is closed or the game
// quits, or `done` says so after a frame. The game is paused while the window is minimised.
void RunInWindow(Engine& engine, Window& window, const std::function<bool()>& done = {});

// Runs frames at the same rate with nothing drawn and no input, until `stop` is asked for, the
// game quits or `done` says so after a frame: for the game's first moments, while its window is
// still being made.
void RunUnseen(Engine& engine, const std::stop_token& stop, const std::function<bool()>& done);

}  // namespace kv

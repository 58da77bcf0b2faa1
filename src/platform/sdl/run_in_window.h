// The main loop of a game that is being played.
#pragma once

namespace kv {

class Engine;
class Window;

// Runs frames at the target rate, sleeping in between, until the window is closed or the game
// quits. The game is paused while the window is minimised.
void RunInWindow(Engine& engine, Window& window);

}  // namespace kv

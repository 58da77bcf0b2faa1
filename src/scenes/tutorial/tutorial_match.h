// The scene "Tutorial": a match with the script that leads a new user through it.
#pragma once

namespace kv {

// The scene, and the templates of its hint and its combat pop-up.
void RegisterTutorialMatch();

}  // namespace kv

// The screen on which the user exchanges cards of the opening hand.
#pragma once

namespace kv {

class GameManager;
class Object;

void AddMulligan(Object& scene, GameManager& gm);

}  // namespace kv

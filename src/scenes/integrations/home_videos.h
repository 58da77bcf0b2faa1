// The home screen's free-video buttons, and the pop-up in which their reward is claimed.
#pragma once

namespace kv {

class Object;

void AddHomeAdButtons(Object& panel);
void AddRewardedVideoPopUp(Object& layer);

}  // namespace kv

// The coach, who waves, blinks and talks in the pop-ups that explain the game.
#pragma once

#include "scenes/kit/text.h"

namespace kv {

class Animator;

// A bust whose flat lower edge stands on the bottom of `place`, which is best 10 wide to 11 high.
Object& AddSpeaker(kit::Parent parent, const kit::Place& place);

// Of the speaker who was added to `parent`. She chatters until it is given a state: "mouthAnim" is
// one sentence, and "mouthAnim2" repeats while the boolean "loop" is set.
Animator& MouthOf(const Object& parent);

// Stands her in the left end of a pop-up's body, of which she takes this much.
inline constexpr float kSpeakerRoom = 270;
void AddSpeakerToPopup(Object& body);

// A bubble that pops up with her at its left end. Returns its text.
Label& AddSpeechBubble(kit::Parent parent, const kit::Place& place, const kit::Words& words = {});

}  // namespace kv

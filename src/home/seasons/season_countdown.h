// The time that is left of the season, as the home screen and the rankings show it.
#pragma once

#include <string>

#include "platform/scene/routine.h"

namespace kv {

class Label;

// "2d 3h 5min ", without the parts that are 0; "< 1 min" in the last minute and after the end.
std::string SeasonCountdownText(int secondsLeft);

// The seconds left of the season now, counted on from when the server last said so.
int SeasonSecondsLeft();

// Writes the user's countdown now and every second after.
Routine RunSeasonCountdown(Handle<Label> timer);

}  // namespace kv

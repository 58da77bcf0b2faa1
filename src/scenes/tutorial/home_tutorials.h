// The tutorials that play on the home screen: the first box, and the first change of the lineup.
#pragma once

namespace kv {

struct HomeShell;

void AddHomeTutorials(const HomeShell& shell);

}  // namespace kv

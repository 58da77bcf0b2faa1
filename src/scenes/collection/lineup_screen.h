// The lineup section: the lineup on the left, the rest of the collection on the right.
#pragma once

namespace kv {

struct HomeShell;

void AddLineupScreen(const HomeShell& shell);

}  // namespace kv

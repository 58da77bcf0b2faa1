// What the game's scenes hold of the lineup and the collection.
#pragma once

namespace kv {

struct HomeShell;

void AddCollectionToHome(const HomeShell& shell);

}  // namespace kv

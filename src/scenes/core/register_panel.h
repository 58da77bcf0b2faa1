// The panel in which a player picks a name, signs in or recovers an account.
#pragma once

namespace kv {

class Object;

// Covers `canvas`.
Object& AddRegisterPanel(Object& canvas);

void BuildRegisterScene(Object& scene);

}  // namespace kv

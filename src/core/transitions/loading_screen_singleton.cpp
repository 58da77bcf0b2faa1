#include "core/transitions/loading_screen_singleton.h"

#include "match/game_event_manager.h"
#include "match/game_manager.h"
#include "match_view/interludes/looking_opponent_anim.h"
#include "platform/animation/animator.h"
#include "platform/scene/scenes.h"

namespace kv {

void LoadingScreenSingleton::CancelButton() {
  Find<LookingOpponentAnim>()->GetObject().Get<Animator>()->SetTrigger("CancelSearch");
  if (const Handle<GameManager> match = Find<GameManager>()) {
    match->CancelLookingForOpponent(false);
  } else {
    GameEventManager::CancelLookingForOpponentEvent(false);
  }
}

}  // namespace kv

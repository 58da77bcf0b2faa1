#include "core/transitions/loading_screen_singleton.h"

#include "core/areas/area_links.h"

namespace kv {

void LoadingScreenSingleton::CancelButton() {
  // The match knows its search screen and its controller.
  AreaLinks::Call(AreaLinks::cancelOpponentSearch);
}

}  // namespace kv

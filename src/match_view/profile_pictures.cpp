/*
 * Chooses where each side's picture comes from and shows it through ShowPicture.
 */
#include "match_view/profile_pictures.h"

#include "core/social/facebook_facade.h"
#include "match/game_manager.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"

namespace kv {

void ShowPicture(Image& photo, const Sprite& picture) {
  if (picture) photo.sprite = picture;
}

void ShowUserPicture(Image& photo) {
  ShowPicture(photo, FacebookFacade::userPicture);
}

void ShowRivalPicture(Image& photo) {
  const auto gm = Find<GameManager>();
  // The bot's picture needs both a GameManager and a bot game. Without a manager the Facebook
  // picture is used.
  ShowPicture(photo, gm && gm->isBotGame ? gm->fotoPerfil : FacebookFacade::rivalPicture);
}

}  // namespace kv

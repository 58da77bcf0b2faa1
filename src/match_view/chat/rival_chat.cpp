/*
 * Fills the rival's plate with a name, a level and a picture, and shows the rival's messages on
 * it. The picture is set at creation, again at start and once more when RivalPhotoLoaded fires, so
 * one that comes late still shows. When the game ends, the shared rival picture goes back to the
 * default and the plate moves to the end screen.
 */
#include "match_view/chat/rival_chat.h"

#include "core/events/event_manager.h"
#include "core/events/game_event_manager.h"
#include "core/social/facebook_facade.h"
#include "core/transitions/scene_names.h"
#include "core/translations/i18n_dictionary.h"
#include "match/online/network_manager.h"
#include "match/remote_player.h"
#include "match_view/chat/chat_animation_controller.h"
#include "match_view/profile_pictures.h"
#include "platform/data/text.h"
#include "platform/ui/label.h"

namespace kv {

void RivalChat::OnCreate() {
  instance = this;
  SetRivalPhoto();
}

void RivalChat::OnEnable() {
  Listen(EventManager::RivalPhotoLoaded, &RivalChat::SetRivalPhoto);
  Listen(GameEventManager::GameEnd, &RivalChat::OnGameEnd);
}

void RivalChat::Init() {
  SetRivalPhoto();
  const auto net = Find<NetworkManager>();
  const std::string name = net ? net->GetRivalName() : "";
  // Without a network manager or a name, the label keeps the text it already has.
  if (!name.empty()) userName->text = ToShownUpper(name);
  ShowLevel(RemotePlayer::lvl);
}

void RivalChat::SetRivalPhoto() {
  if (facebookPhoto && !IsActiveScene(kTutorialScene)) ShowRivalPicture(*facebookPhoto);
}

void RivalChat::ShowReplyRival(int op) {
  // A message that comes while silenced is dropped, not kept for later.
  if (!silence) ShowReply(op, r_emoji_posY, r_text_posY);
}

void RivalChat::SilenceMode() {
  silence = !silence;
  // The label names what the next press does, so it offers to unmute while silenced.
  silenceText->text = silence ? I18NDictionary::Get("chats", "unmute", "No Silenciar")
                              : I18NDictionary::Get("chats", "mute", "Silenciar");
  PopButtonIn();
}

void RivalChat::CloseReplyRival() {
  if (chatReply->IsActive()) chatReply->Get<ChatAnimationController>()->PlayAnimation();
}

void RivalChat::OnGameEnd() {
  // The next match must not begin with this rival's face.
  if (const auto social = Find<FacebookFacade>())
    FacebookFacade::rivalPicture = social->defaultImage;
  MoveToEndScreen();
}

}  // namespace kv

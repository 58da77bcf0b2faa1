/*
 * Drives the chat rows that have buttons. Each Init stores the shared message before anything
 * else, because the drawing, the timer and later button presses read it from the row. Presses go
 * out as ChatEventManager events, as ClubServices requests or, for matches, to the home panel, the
 * screen and the area links. The rows read their message and do not write to it.
 */
#include "clubs/rows/action_rows.h"

#include <fmt/core.h>

#include "clubs/chat_event_manager.h"
#include "clubs/club_services.h"
#include "clubs/friendly_match_home_panel.h"
#include "clubs/screen/chat_manager.h"
#include "clubs/time_texts.h"
#include "collection/lineup/lineup_card.h"
#include "core/areas/area_links.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void ChatCardScript::Init(std::shared_ptr<Message> request, const CardRef& cd) {
  message = std::move(request);
  ShowSender(*message);
  UpdateWithCardData(cd);
  // Whether the viewer may donate is decided outside this row and comes with the message.
  donateButton->interactable = message->canDonate;
}

// Needs the message to be set already, for the amounts, and a card that is not null, since it is
// dereferenced.
void ChatCardScript::UpdateWithCardData(const CardRef& cd) {
  cardData = cd;
  card->Init(cd);
  refreshContent();
  // A card at its highest level has no next one to count towards, so a word replaces the number.
  maxHaveCards->text = cd->IsAtHighestLevel() ? I18NDictionary::Get("lineups", "lineup_max", "Max")
                                              : std::to_string(cd->repeatedNeededNextLevel);
  // The bar follows the request and not the viewer's copies: 3 received out of 10 fill 0.3 of it.
  // Without the casts the integer division would give 0.
  levelBarImage->fillAmount =
      static_cast<float>(message->receivedAmount) / static_cast<float>(message->maxAmount);
  levelBarValue->text = fmt::format("{} / {}", message->receivedAmount, message->maxAmount);
}

void ChatCardScript::refreshContent() {
  haveCards->SetNumber(cardData->repeatedCount);
}

void ChatCardScript::DonateCard() {
  ChatEventManager::DonateCardEvent(cardData, message->userID);
  refreshContent();
}

void ChatCardScript::ShowInfo() {
  ChatEventManager::ShowInfoEvent(GetObject(), cardData);
}

void ChatJoinRequestScript::Init(std::shared_ptr<Message> request) {
  message = std::move(request);
  ShowSender(*message);
}

void ChatJoinRequestScript::AcceptRequest() {
  Find<ClubServices>()->AcceptRequest(message->userID, message->messageId);
}

void ChatJoinRequestScript::RejectRequest() {
  Find<ClubServices>()->RejectRequest(message->userID, message->messageId);
}

void ChatReplayScript::Init(std::shared_ptr<Message> replay) {
  message = std::move(replay);
  ShowSender(*message);
  UpdateVSData();
  UpdateDivisionImage();
}

// The division chooses both the name and the picture: for 3 the key is stadium_3, and
// UpdateDivisionImage loads StadiumChatImages/Replay_Division3.
void ChatReplayScript::UpdateVSData() {
  localName->text = message->localName;
  visitorName->text = message->visitorName;
  localClub->text = message->localClub;
  visitorClub->text = message->visitorClub;
  viewsText->text =
      fmt::format("{} {}", message->views, I18NDictionary::Get("chat", "views", "visitas"));
  divisionText->text =
      I18NDictionary::Get("stadium", fmt::format("stadium_{}", message->division), "");
}

void ChatReplayScript::UpdateDivisionImage() {
  divisionImage->sprite =
      LoadPicture(fmt::format("StadiumChatImages/Replay_Division{}", message->division));
}

void ChatReplayScript::ViewReplay() {
  Find<ClubServices>()->ViewReplay(message->idReplay);
}

void ChatMatchScript::Init(std::shared_ptr<Message> invitation) {
  // Must come before ShowSender, which calls the virtual UpdateTimer; the version below
  // dereferences the message.
  message = std::move(invitation);
  ShowSender(*message);
}

void ChatMatchScript::UpdateTimer() {
  ChatSenderScript::UpdateTimer();
  timerBig->text = MinutesAndSeconds(Age());
  // The cancel timer belongs to the screen and not to a row, so other members' invitations must
  // not write to it.
  if (message->userID != User::id) return;
  ChatManager::instance->cancelMatchTimer->text = timerBig->text;
  // The exchange lets the timeout through once: the first pass beyond the limit finds false and
  // sets true, and later passes stop here. The age is tested first, so leftRoom stays false until
  // then; an age equal to the limit still waits.
  if (Age() > Config::maxFriendlyMatchWaitTime && !std::exchange(leftRoom, true)) {
    // The home screen's panel must not go on waiting for it.
    FriendlyMatchHomePanel::Forget();
    EndFriendlyMatchWait();
  }
}

void ChatMatchScript::PlayMatch() {
  FriendlyMatchHomePanel::Abandon();
  // The game is identified by the id of the member who sent the invitation.
  AreaLinks::Call(AreaLinks::joinPrivateGame, message->userID);
}

void ChatMatchScript::CancelMatch() {
  // Goes through the screen, which cancels at the home panel and also ends the wait.
  ChatManager::instance->CancelFriendlyMatch();
}

}  // namespace kv

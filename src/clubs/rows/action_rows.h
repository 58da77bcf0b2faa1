// The chat's rows that have buttons: requests for cards and to join, replays and invitations.
#pragma once

#include "clubs/rows/chat_element_script.h"
#include "core/cards/card_ref.h"

namespace kv {

class Button;
class LineupCard;

class ChatCardScript : public ChatSenderScript {
public:
  using Message = ClanCardRequest;

  Handle<LineupCard> card;
  CardRef cardData;  // As the viewer holds it.
  Handle<Label> haveCards;
  Handle<Label> maxHaveCards;
  Handle<Image> levelBarImage;
  Handle<Label> levelBarValue;
  std::shared_ptr<Message> message;
  Handle<Button> donateButton;  // Hidden on the user's own request.

  void Init(std::shared_ptr<Message> request, const CardRef& cd);
  void UpdateWithCardData(const CardRef& cd);
  void DonateCard();
  void ShowInfo();

private:
  void refreshContent();
};

class ChatJoinRequestScript : public ChatSenderScript {
public:
  using Message = ClanJoinRequest;

  std::shared_ptr<Message> message;

  void Init(std::shared_ptr<Message> request);
  void AcceptRequest();
  void RejectRequest();
};

class ChatReplayScript : public ChatSenderScript {
public:
  using Message = ClanReplayMessage;

  Handle<Label> localName, visitorName, localClub, visitorClub;
  Handle<Label> viewsText, divisionText;
  Handle<Image> divisionImage;
  std::shared_ptr<Message> message;

  void Init(std::shared_ptr<Message> replay);
  void ViewReplay();

private:
  void UpdateVSData();
  void UpdateDivisionImage();
};

class ChatMatchScript : public ChatSenderScript {
public:
  using Message = ClanMatchMessage;

  Handle<Label> timerBig;
  std::shared_ptr<Message> message;
  bool leftRoom = false;  // The user's own invitation has timed out.

  void Init(std::shared_ptr<Message> invitation);
  void UpdateTimer() override;
  void PlayMatch();
  void CancelMatch();
};

}  // namespace kv

// Controls the club screen: its three sections, the chat's rows, the card picker and the pop-ups.
#pragma once

#include <string>
#include <vector>

#include "clubs/messages/clan_message.h"
#include "core/cards/card_ref.h"
#include "platform/render/picture.h"
#include "platform/scene/scenes.h"

namespace kv {

class ChatElementScript;
class ClanBoxPopUp;
class ClanEventPopUp;
class ClanInfoPopUp;
class ClubServices;
class CollectionManager;
class Image;
class InputField;
class Json;
class Label;
class PopUpPlayerShop;
class ScrollView;

class ChatManager : public Component {
public:
  // The screen that became active last. Empty until then, and outside the home scene.
  static inline Handle<ChatManager> instance;

  // Sections and tabs.
  Handle<Object> searchSection, createSection, chatSection;
  Handle<Object> chatTabParent, createTabParent;
  Handle<Object> chatTab, searchTab, createTab;

  // The club's header.
  Handle<Object> clanInfoHeaderHolder, infoButton, boxButton, eventButton;
  Handle<Label> clubName, clubStars, eventName, eventTimer;
  Handle<Image> clubCrest, eventButtonImage;

  // The chat.
  Handle<Object> canvas;  // As tall as the rows in view.
  Handle<ScrollView> scroll;
  Handle<Object> chatContentParent;
  Handle<Object> InputPanel, gotoBottomPanel;
  Handle<Object> askCardButton, disabledCardRequestButton;
  Handle<Object> shareReplayButton, friendlyMatchButton, cancelMatchButton;
  Handle<Label> cardRequestTimer, cancelMatchTimer;
  Template chatTextOwnPrefab, chatTextRivalPrefab;
  Template chatCardOwnPrefab, chatCardRivalPrefab;
  Template chatReplayOwnPrefab, chatReplayRivalPrefab;
  Template chatMatchOwnPrefab, chatMatchRivalPrefab;
  Template chatJoinRequestPrefab, chatJoinMessagePrefab, chatLeaveMessagePrefab;

  // The card picker, and the card-info pop-up that the whole home scene shares.
  Handle<Object> bgPopup, askCardPopup, chatCardParent;
  Template chatCardPrefab;
  Handle<PopUpPlayerShop> playerInfoPopup;
  Handle<Object> playerInfoBgBlack, closeButton, closeButtonChat;

  // The club's pop-ups, and the pictures of their rows.
  Handle<ClanInfoPopUp> clanInfoPopUp;
  Handle<ClanBoxPopUp> clanBoxPopUp;
  Handle<ClanEventPopUp> clanEventPopUp;
  Sprite userCellBg, otherCellBg;
  Sprite firstBg, secondBg, thirdBg, numberXUser, numberXOther;

  bool hasClan = true;
  std::vector<Handle<ChatElementScript>> elementList;
  Handle<Object> lastPanelActivated;
  Handle<CollectionManager> cm;
  Handle<ClubServices> serv;
  RoutineHandle timersRoutine;

  void OnEnable() override;
  void OnUpdate() override;

  // Rebuilds the whole screen from the club record and the message store.
  void SetInitialStatus();
  void SetTabsStatus();
  void SetClubDataLabels();
  void OpenSearchSection();
  void CloseSearchSection();
  void OpenCreateSection();
  void OpenChatSection();

  void SetCardRequestButtonState();
  void UpdateDonationTimer();
  void SetEventButtonState();
  void SetEventButtonImage(const Sprite& picture);
  void UpdateEventTimer();

  void setInputPanel(bool open);
  void setAskCardButton(bool open);
  void gotoBottom();
  void SendText(Handle<InputField> field);
  void SendTextMessage(const std::string& text);
  void SetShareReplayButtonStatus();
  void SendReplayMessage();
  void OnDonateCard(const CardRef& cd, int userID);

  void SendMatchRequest();
  void CancelFriendlyMatch();
  // Shows the cancel button in place of the friendly-match button, or the other way round.
  void SetCancelMatchButtonActive(bool activate);

  void OpenClubInfoButton();
  void OpenClubEventButton();
  void OpenClubBoxButton();
  void CreateClubInfoPopUp(const Json& node);
  void CreateClubEventPopUp(const Json& node);
  void CreateClubBoxPopUp(const Json& node);
  void CloseClubInfoButton();

  // The rows: chat_manager_rows.cpp.
  Handle<ChatElementScript> GetMessage(ChatMessageType type, int id) const;
  bool IsMessageCreated(ChatMessageType type, int id) const;
  void CreateNonCreatedMessages();
  void OnMessageAdded(const ClanMessageRef& message);
  // Removes the stored message, and its row if it has one.
  void DeleteMessage(ChatMessageType type, int id);
  // The same, also while there is no club screen.
  static void DeleteEverywhere(ChatMessageType type, int id);
  // Leaves the store alone.
  void DeleteAllMessages();
  void UpdateAllCardRequest();

  // The picker: chat_manager_picker.cpp.
  void openAskCardsPopup();
  void closePopUp();
  void OnClickCard(Object& tile, int position);
  void deactivateLastPanel();
  void SendRequestCard(const CardRef& cd);
  void OnShowInfo(Object& element, const CardRef& cd);
  void ClosePlayerInfoPopUp();

private:
  Routine UpdateTimers();
  template <typename PopUp>
  void ShowPopUp(PopUp& popUp, const Json& node);
  void CloseClubPopUps();

  void CreateRow(const ClanMessageRef& message);
  void CreateCardRequest(const ClanMessageRef& message);
  template <typename Row, typename... Extra>
  void CreateOrRefresh(const ClanMessageRef& message, const Template& own, const Template& other,
                       const Extra&... extra);

  void createCards();
  Routine createCardsCoroutine();

  RoutineHandle fillRoutine_;
};

}  // namespace kv

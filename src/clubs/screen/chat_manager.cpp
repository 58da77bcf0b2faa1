/*
 * Runs the club screen: its sections and tabs, the chat input, the header with its timers, and the
 * pop-ups. OnEnable binds the events and then calls SetInitialStatus, which looks up the services,
 * restarts the one-second loop and redraws the screen. User actions arrive as events or button
 * calls and mostly leave as ClubServices requests. Whether there is a club is read from the shared
 * clanData through Club(), and hasClan is a copy that SetTabsStatus refreshes.
 */
#include "clubs/screen/chat_manager.h"

#include "clubs/chat_event_manager.h"
#include "clubs/club_connection_manager.h"
#include "clubs/club_lookups.h"
#include "clubs/club_replies.h"
#include "clubs/club_services.h"
#include "clubs/friendly_match_home_panel.h"
#include "clubs/lobby/clan_search_manager.h"
#include "clubs/pop_ups/clan_box_pop_up.h"
#include "clubs/pop_ups/clan_event_pop_up.h"
#include "clubs/pop_ups/clan_info_pop_up.h"
#include "clubs/rows/chat_element_script.h"
#include "clubs/time_texts.h"
#include "core/cards/collection_manager.h"
#include "core/events/line_up_event_manager.h"
#include "core/events/shop_event_manager.h"
#include "core/pictures/remote_image_repository.h"
#include "core/user/config.h"
#include "match/replay/game_recorder.h"
#include "platform/data/preferences.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace kv {
namespace {

// How far up the reader must be before the way back down is offered.
constexpr float kFarFromBottom = 0.5f;

// Null outside a club.
ClanData* Club() {
  // The pointer is borrowed, and clanData stays the owner. The club can go away while the screen
  // is open, so fetch it again after a wait instead of storing it.
  return ClubConnectionManager::clanData.get();
}

std::string LastMatchLog() {
  // Read anew on each call, so the button's state and the replay that is sent both use the log
  // stored at that moment.
  return Preferences::GetString(GameRecorder::kLogPreference);
}

bool IsPointerOver(const Object& element) {
  // Compares positions only: an element counts as hit even where something else covers it.
  return ScreenRect(element).Contains(Input::PointerPosition());
}

}  // namespace

void ChatManager::OnEnable() {
  // Set before the rest, because the rows take sprites and the cancel timer from the screen
  // through this pointer.
  instance = this;
  Listen(ChatEventManager::ClickCard, &ChatManager::OnClickCard);
  Listen(ChatEventManager::WantCard, &ChatManager::SendRequestCard);
  Listen(ChatEventManager::SendText, &ChatManager::SendTextMessage);
  Listen(ChatEventManager::ShowInfo, &ChatManager::OnShowInfo);
  Listen(ChatEventManager::DonateCard, &ChatManager::OnDonateCard);
  Listen(ChatEventManager::ClanMessageReceived, &ChatManager::OnMessageAdded);
  Listen(ChatEventManager::ShareReplay, &ChatManager::SetShareReplayButtonStatus);
  // The card requests show how many copies the user holds, so these events about the user's cards
  // all lead to the same refresh.
  Listen(LineUpEventManager::ImproveCardDidFinish, &ChatManager::UpdateAllCardRequest);
  Listen(ShopEventManager::CardBought, &ChatManager::UpdateAllCardRequest);
  Listen(ShopEventManager::CardDonated, &ChatManager::UpdateAllCardRequest);
  Listen(ShopEventManager::CardReceivedDonation, &ChatManager::UpdateAllCardRequest);
  Listen(LineUpEventManager::CardReceivedDidFinish, &ChatManager::UpdateAllCardRequest);
  SetInitialStatus();
}

void ChatManager::OnUpdate() {
  const bool overflows = chatContentParent->Size().y > canvas->Size().y;
  // Offered when the content is taller than the canvas and the reader is more than halfway up: 0.6
  // shows the panel, 0.5 does not.
  gotoBottomPanel->SetActive(overflows && scroll->NormalizedPosition() > kFarFromBottom);
  // A press outside the input panel closes it, except on the way back down, so that the reader can
  // jump to the bottom and go on typing.
  if (InputPanel->IsActive() && Input::PointerWentDown() && !IsPointerOver(*InputPanel) &&
      !IsPointerOver(*gotoBottomPanel)) {
    setInputPanel(false);
  }
}

void ChatManager::SetInitialStatus() {
  hasClan = Club() != nullptr;
  cm = CollectionManager::instance;
  serv = Find<ClubServices>();
  CreateNonCreatedMessages();
  // The screen can be enabled more than once; without the stop, the former loop could go on beside
  // the new one.
  timersRoutine.Stop();
  timersRoutine = StartRoutine(UpdateTimers());

  createSection->SetActive(!hasClan);
  chatSection->SetActive(hasClan);
  searchSection->SetActive(false);
  if (!hasClan) CloseClubPopUps();
  // Reads which sections are active, so it has to come after the three calls that set them.
  SetTabsStatus();
  SetClubDataLabels();
  SetCardRequestButtonState();
  SetEventButtonState();
  UpdateAllCardRequest();

  // Friendly matches are offered whatever the server has said.
  Config::friendlyMatchButtonActive = true;
  shareReplayButton->SetActive(Config::shareReplayButtonActive);
  friendlyMatchButton->SetActive(Config::friendlyMatchButtonActive);
  SetShareReplayButtonStatus();
}

// A member who is expelled may have any of them open.
void ChatManager::CloseClubPopUps() {
  // ClosePopUp also destroys the rows and clears their records, so nothing of the former club's
  // lists stays behind.
  clanInfoPopUp->ClosePopUp();
  clanEventPopUp->ClosePopUp();
  clanBoxPopUp->ClosePopUp();
  closePopUp();
}

void ChatManager::SetTabsStatus() {
  hasClan = Club() != nullptr;
  chatTabParent->SetActive(hasClan);
  createTabParent->SetActive(!hasClan);
  // Chat is the remaining case, lit when neither of the other sections is open. The tabs are
  // worked out from the sections, so call this after a section has been switched.
  chatTab->SetActive(!searchSection->IsActive() && !createSection->IsActive());
  searchTab->SetActive(searchSection->IsActive());
  createTab->SetActive(createSection->IsActive());
}

void ChatManager::SetClubDataLabels() {
  const ClanData* club = Club();
  clubStars->text = club ? std::to_string(club->stars) : "";
  clubName->text = club ? club->name : "";
  // Without a club the crest keeps its last sprite, while the header's holder is hidden below.
  if (club) clubCrest->sprite = CrestOfClub(club->id);
  // Uses the copy that SetTabsStatus refreshes, so after a change of club that call has to come
  // first.
  boxButton->SetActive(hasClan && Config::clubBoxEnabled);
  clanInfoHeaderHolder->SetActive(hasClan);
  infoButton->SetActive(hasClan);
}

void ChatManager::OpenSearchSection() {
  searchSection->SetActive(true);
  createSection->SetActive(false);
  chatSection->SetActive(false);
  searchSection->Get<ClanSearchManager>()->RefreshClanList();
  SetTabsStatus();
}

// Opens no other section by itself. OpenCreateSection and OpenChatSection switch theirs first and
// then end here, which hides the search and updates the tabs once.
void ChatManager::CloseSearchSection() {
  searchSection->SetActive(false);
  SetTabsStatus();
}

void ChatManager::OpenCreateSection() {
  createSection->SetActive(true);
  chatSection->SetActive(false);
  CloseSearchSection();
}

void ChatManager::OpenChatSection() {
  createSection->SetActive(false);
  chatSection->SetActive(true);
  CloseSearchSection();
}

// The club's timers are updated after the rows, and both do nothing outside a club, so the loop
// can run in either state.
Routine ChatManager::UpdateTimers() {
  while (true) {
    for (const auto& row : elementList) row->UpdateTimer();
    UpdateDonationTimer();
    UpdateEventTimer();
    co_await Seconds(1);
  }
}

void ChatManager::UpdateDonationTimer() {
  if (!Club()) return;
  const auto remaining = static_cast<int>(Club()->DonationSecondsLeft());
  cardRequestTimer->text = TranslatedDuration(remaining);
  if (remaining > 0) return;
  // Stores an exact 0 once the time is up, since the button's state depends on donationTimer being
  // above 0. While nothing remains this repeats each second with the same result.
  Club()->donationTimer = 0;
  SetCardRequestButtonState();
}

void ChatManager::SetCardRequestButtonState() {
  // The object switched here is the disabled version of the button, so it shows while there is
  // still time to wait.
  if (Club()) disabledCardRequestButton->SetActive(Club()->donationTimer > 0);
}

void ChatManager::UpdateEventTimer() {
  if (!Club()) return;
  const auto remaining = static_cast<int>(Club()->EventSecondsLeft());
  eventTimer->text = TranslatedDuration(remaining);
  if (remaining > 0) return;
  // With 0 stored, SetEventButtonState hides the button and returns before it asks for a picture,
  // so the repeats in later seconds cause no downloads.
  Club()->eventTimer = 0;
  SetEventButtonState();
}

void ChatManager::SetEventButtonState() {
  const ClanData* club = Club();
  const bool runs = club && club->eventTimer > 0;
  eventButton->SetActive(runs);
  if (!runs) return;
  eventName->text = club->eventName;
  if (club->eventButtonImageURL.empty()) return;
  RemoteImageRepository::GetRemoteImage(club->eventButtonImageURL,
                                        Bind(this, &ChatManager::SetEventButtonImage));
}

void ChatManager::SetEventButtonImage(const Sprite& picture) {
  // An empty picture leaves the button with the image it has.
  if (picture) eventButtonImage->sprite = picture;
}

void ChatManager::setInputPanel(bool open) {
  InputPanel->SetActive(open);
}

void ChatManager::setAskCardButton(bool open) {
  askCardButton->SetActive(open);
}

void ChatManager::gotoBottom() {
  // Relies on the content being anchored at its bottom, so that a zero offset brings the end of
  // the chat into view.
  chatContentParent->anchoredPosition = {0, 0};
}

void ChatManager::SendText(Handle<InputField> field) {
  ChatEventManager::SendTextEvent(field->Text());
  // Cleared whether or not the text was sent, so the next message starts from an empty field.
  field->SetText("");
}

void ChatManager::SendTextMessage(const std::string& text) {
  // Empty text is dropped, but the panel closes all the same.
  if (serv && !text.empty()) serv->SendTextMessage(text);
  setInputPanel(false);
}

void ChatManager::SetShareReplayButtonStatus() {
  shareReplayButton->Get<Button>()->interactable = !LastMatchLog().empty();
}

void ChatManager::SendReplayMessage() {
  const std::string log = LastMatchLog();
  // Checks the log itself and does not rely on the button having been disabled.
  if (serv && !log.empty()) serv->SendReplay(log);
}

void ChatManager::OnDonateCard(const CardRef& cd, int userID) {
  serv->DonateCard(cd->id, userID, cd->Type());
}

void ChatManager::SendMatchRequest() {
  serv->SendMatch();
}

void ChatManager::CancelFriendlyMatch() {
  FriendlyMatchHomePanel::Cancel();
  EndFriendlyMatchWait();
}

void ChatManager::SetCancelMatchButtonActive(bool activate) {
  // The two buttons exclude each other: while a match can be cancelled, no other can be requested.
  cancelMatchButton->SetActive(activate);
  friendlyMatchButton->SetActive(!activate);
}

void ChatManager::OpenClubInfoButton() {
  if (Club()) serv->GetClanInfo(Club()->id);
}

void ChatManager::OpenClubEventButton() {
  if (Club()) serv->GetClanEventInfo(Club()->eventId);
}

void ChatManager::OpenClubBoxButton() {
  club_replies::GetClanBoxInfoCB({});
}

template <typename PopUp>
void ChatManager::ShowPopUp(PopUp& popUp, const Json& node) {
  // Activation comes before Init, so for the event pop-up OnEnable starts the countdown and Init
  // then restarts it. A type used here needs an Init that takes the JSON.
  popUp.GetObject().SetActive(true);
  popUp.Init(node);
  SetTabsStatus();
}

void ChatManager::CreateClubInfoPopUp(const Json& node) {
  ShowPopUp(*clanInfoPopUp, node);
}

void ChatManager::CreateClubEventPopUp(const Json& node) {
  ShowPopUp(*clanEventPopUp, node);
}

void ChatManager::CreateClubBoxPopUp(const Json& node) {
  ShowPopUp(*clanBoxPopUp, node);
}

void ChatManager::CloseClubInfoButton() {
  // Hides the pop-up without clearing it, unlike ClosePopUp. The rows stay until the next Init,
  // where BuildRows destroys them before it makes new ones.
  clanInfoPopUp->GetObject().SetActive(false);
  SetTabsStatus();
}

}  // namespace kv

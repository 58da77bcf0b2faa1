/*
 * Keeps the user's club record in step with the server for the whole run. The start-up reply
 * reaches Init through a reader registered at the end; after that, one poll fetches messages while
 * there is a club, and another asks whether a pending request was accepted while there is none.
 * The preferences hold the id of the club last seen, and its difference from the record reveals a
 * new membership or a lost one. The state is static, so the reply handlers change it without an
 * instance.
 */
#include "clubs/club_connection_manager.h"

#include "clubs/club_services.h"
#include "clubs/friendly_match_home_panel.h"
#include "clubs/messages/clan_chat_manager.h"
#include "clubs/messages/clan_message_factory.h"
#include "clubs/received_cards_overlay.h"
#include "core/areas/area_links.h"
#include "core/events/home_event_manager.h"
#include "core/overlays/ui_overlay_manager.h"
#include "core/sections/section_manager.h"
#include "core/start_up/start_up_readers.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/config.h"
#include "match/online/photon_manager.h"
#include "platform/data/json.h"
#include "platform/data/preferences.h"
#include "platform/realtime/realtime_client.h"
#include "platform/scene/scenes.h"

namespace kv {

void ClubConnectionManager::OnCreate() {
  instance = this;
  // The polls belong to this component, so its object has to outlive the scene it was made in.
  GetObject().KeepAcrossScenes();
}

void ClubConnectionManager::OnStart() {
  services_ = Find<ClubServices>();
  StartRoutine(GetMessagesRoutine());
  StartRoutine(CheckIfAcceptedRoutine());
}

Routine ClubConnectionManager::GetMessagesRoutine() {
  while (true) {
    co_await Seconds(Config::chatRefreshRateSeconds);
    // Tested after the wait, so that a club left or a scene changed in the meantime stops the
    // request.
    if (clanData && Scenes::ActiveName() == "Home") services_->GetMessages();
  }
}

Routine ClubConnectionManager::CheckIfAcceptedRoutine() {
  while (true) {
    // Asking before the start-up reply has brought a ticket would be answered with "Session lost".
    co_await Until([] { return !Services::userTicket.empty(); });
    // checkForJoin covers this run, and the preference carries a request over a restart.
    const bool pending = checkForJoin || Preferences::GetInt(kPendingJoinKey) == 1;
    if (pending && !clanData) services_->CheckIfJoined();
    co_await Seconds(Config::chatRefreshRateSeconds);
  }
}

Handle<ClubConnectionManager> ClubConnectionManager::GetInstance() {
  // Covers a call that comes before OnCreate has set the handle.
  if (!instance) instance = Find<ClubConnectionManager>();
  return instance;
}

void ClubConnectionManager::Init(const Json& dataRawParam) {
  dataRaw = dataRawParam;
  // Without an id the pending request stays stored, so the acceptance poll goes on asking.
  if (!dataRawParam["id"].Text().empty()) {
    clanData = std::make_shared<ClanData>(dataRawParam);
    Preferences::SetInt(kPendingJoinKey, 0);
    HomeEventManager::ClubJoinedEvent();
  }
  OnGetMessages(dataRawParam["messages"]);
}

void ClubConnectionManager::OnGetMessages(const Json& messages) {
  for (const Json& message : messages) {
    ClanChatManager::AddMessage(ClanMessageFactory::BuildChatMessage(message));
  }
}

void ClubConnectionManager::CheckIfJoinedClan() {
  // A stored id equal to the record's means the user knows of the club. With 0 stored and club 7
  // in the record, 7 is stored and the pop-up shown; the next call ends here.
  if (!clanData || clanData->id == Preferences::GetInt(kClubIdKey)) return;
  Preferences::SetInt(kClubIdKey, clanData->id);
  UIOverlayManager::CreateClubJoined(
      I18NDictionary::Get("club", "joined_club",
                          "You have joined a club! Go say hello to your mates on the chat"),
      LoadChatSection);
  SetJoinPending(false);
}

void ClubConnectionManager::CheckIfKickedFromClan() {
  // The reverse case: an id is stored but there is no record. Setting it to 0 keeps the message
  // from being shown again.
  if (clanData || Preferences::GetInt(kClubIdKey) <= 0) return;
  Preferences::SetInt(kClubIdKey, 0);
  UIOverlayManager::CreateKickedFromClub(I18NDictionary::Get(
      "club", "kicked",
      "You have been kicked from your previous club. You can now join a different one."));
}

// The start-up reply's cards hold the copies already.
void ClubConnectionManager::CheckIfReceivedCards() {
  const Json gift = dataRaw["received_cards"];
  if (!gift["id"].Text().empty()) ReceivedCardsOverlay::Announce(gift);
}

// Both places are written together, since the poll goes on while either of them says a request is
// pending.
void ClubConnectionManager::SetJoinPending(bool pending) {
  checkForJoin = pending;
  Preferences::SetInt(kPendingJoinKey, pending ? 1 : 0);
}

void ClubConnectionManager::LoadChatSection() {
  if (const auto sections = Find<SectionManager>()) sections->LoadSection(sections->chat);
}

void ClubConnectionManager::ForgetClub() {
  // The server has withdrawn the user's invitation. Its room would let a mate pull this device
  // into a match as the account that has gone.
  FriendlyMatchHomePanel::Forget();
  if (PhotonManager::client) PhotonManager::client->LeaveRoom();
  clanData = nullptr;
  dataRaw = {};
  ClanChatManager::DeleteAllMessages();
  // A leftover id would make CheckIfKickedFromClan tell the next account that it was kicked from a
  // club it was not in.
  Preferences::SetInt(kClubIdKey, 0);
  SetJoinPending(false);
}

namespace {

// Its initialiser registers the reader before any start-up reply can come; the value itself is not
// used, hence the attribute.
[[maybe_unused]] const bool kReadsClub = StartUpReaders::Add(
    StartUpPart::Club,
    [](const Json& response) { ClubConnectionManager::Init(response["usuario"]["club"]); });

}  // namespace

namespace {

// Registered the same way, so that other areas can call ForgetClub through the link without
// including this class.
[[maybe_unused]] const bool kForgetClubLinked =
    AreaLinks::Link(AreaLinks::forgetClub, &ClubConnectionManager::ForgetClub);

}  // namespace

}  // namespace kv

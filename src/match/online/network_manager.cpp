// Matchmaking, private rooms, and what the relay reports about them.
#include "match/online/network_manager.h"

#include <algorithm>

#include "core/areas/area_links.h"
#include "core/events/game_event_manager.h"
#include "core/overlays/ui_overlay_manager.h"
#include "core/start_up/loading_manager.h"
#include "core/transitions/scene_loading_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "match/game_manager.h"
#include "match/online/photon_manager.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/time.h"
#include "platform/realtime/realtime_client.h"
#include "platform/scene/scenes.h"

namespace kv {
namespace {

constexpr char kLobby[] = "myLobby";
constexpr char kPrivateRoomPrefix[] = "PrivateRoomerino_";
// Tries are numbered from 0, so four searches are made before a room is opened.
constexpr int kLastTry = 3;
constexpr int kRoomNumbers = 1000;
constexpr int kPrivateRoomStars = 20;
constexpr float kSecondsBetweenReconnects = 1;

RealtimeClient& Client() {
  return *PhotonManager::client;
}

bool HasBothPlayers() {
  const RealtimeRoom* room = Client().CurrentRoom();
  // False outside a room as well, so callers need no check of their own.
  return room && room->PlayerCount() == NetworkManager::MaxPlayers;
}

int SecondHalfFlag() {
  return Config::gameHasSecondHalf ? 1 : 0;
}

// For 100 stars and a range of 20 this accepts rooms whose C0 lies from 80 to 120.
std::string StarsWithin(int range) {
  return fmt::format("C0 = {} OR (C0 <= {} AND C0 >= {} )", User::stars, User::stars + range,
                     User::stars - range);
}

void JoinAnyRoom(std::string filter) {
  Client().JoinRandomRoom(
      {.lobby = kLobby, .filter = std::move(filter), .maxPlayers = NetworkManager::MaxPlayers});
}

// Searches can filter by all of its properties.
void OpenRoom(const std::string& name, bool visible, const Properties& properties) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : properties) keys.push_back(key);
  Client().CreateRoom(name, {.lobby = kLobby,
                             .visible = visible,
                             .maxPlayers = NetworkManager::MaxPlayers,
                             .properties = properties,
                             .lobbyKeys = std::move(keys)});
}

}  // namespace

NetworkManager::NetworkManager()
    : firstTryStarRange(Config::firstTryStarRange),
      secondTryStarRange(Config::secondTryStarRange) {}

NetworkManager::~NetworkManager() {
  // The client holds a plain pointer to this listener and would otherwise call a destroyed object.
  // The client itself may already be gone.
  if (PhotonManager::client) Client().SetListener(nullptr);
}

void NetworkManager::OnCreate() {
  PhotonManager::netManager = this;
  Client().SetListener(this);
}

void NetworkManager::JoinRandomRoom(int tryNumber) {
  if (tryNumber == 0) {
    // The answer to a search or an invitation may have come after it was called off.
    tryNum = 0;
    createdRoom = false;
  }
  isPrivate = false;
  if (!Client().IsReady() && gm) gm->CancelLookingForOpponent(false);
  JoinAnyRoom(SearchFilter(tryNumber));
}

// Try 0 uses the first star range and try 1 the second. Tries 2 and 3 ask for the same level or
// division if the configuration allows it, and otherwise fall back to the first star range.
std::string NetworkManager::SearchFilter(int tryNumber) const {
  std::string rival = StarsWithin(tryNumber == 1 ? secondTryStarRange : firstTryStarRange);
  if (tryNumber == 2 && Config::useMatchMakingLevelFilter) {
    rival = fmt::format("C3 = {}", User::userLevel);
  } else if (tryNumber == 3 && Config::useMatchMakingDivisionFilter) {
    rival = fmt::format("C4 = {}", User::userDivision);
  }
  // The half setting and the number of turns have to match on every try, as both sides must play
  // by the same rules. The brackets keep the OR of the star filter from bypassing these two
  // conditions.
  return fmt::format("C1 = {} AND C2 = {} AND ({})", SecondHalfFlag(), Config::maxTurns, rival);
}

void NetworkManager::CreateTurnbasedRoom() {
  isPrivate = false;
  const int number = Random::Range(0, kRoomNumbers);
  // The number is padded to four digits: user 17 drawing 42 gets a name ending in -17-0042. The
  // properties C0 to C4 are the ones SearchFilter compares, so the two have to be changed
  // together.
  OpenRoom(fmt::format("{}-{}-{:04}", User::name, User::id, number), true,
           {{"C0", User::stars},
            {"C1", SecondHalfFlag()},
            {"C2", Config::maxTurns},
            {"C3", User::userLevel},
            {"C4", User::userDivision}});
}

std::string NetworkManager::PrivateRoomName(int inviterId) {
  // The name follows from the inviter's id alone, so the invited side can work it out; id 17 gives
  // PrivateRoomerino_17. IsInvitersRoom relies on the same pattern.
  return kPrivateRoomPrefix + std::to_string(inviterId);
}

void NetworkManager::CreatePrivateRoom(const std::string& roomName) {
  // Set before the request, because the handlers for its outcome read this flag to tell an
  // invitation from a search.
  isPrivate = true;
  // Being invisible, the room is not offered to random searches and can be joined only by its
  // name.
  OpenRoom(roomName, false, {{"C0", kPrivateRoomStars}});
}

bool NetworkManager::JoinPrivateRoom(const std::string& roomName) {
  isPrivate = true;
  return Client().JoinRoom(roomName);
}

void NetworkManager::JoinTournamentRoom(bool secondTry) {
  JoinAnyRoom(secondTry ? "C2 = 1" : "C1 = 10 AND C2 = 1");
}

void NetworkManager::LoadedGameScenePrivateMatch() {
  if (!gm) return;
  // The creator may arrive in the match scene first and then waits. Once both are there, the
  // creator gets the first turn and the other side the rival's, so the two devices agree.
  if (!HasBothPlayers() && createdRoom) {
    WaitForRival();
  } else if (IsPaired()) {
    gm->finishSearchAnim(createdRoom ? GameManager::kUserTurn : GameManager::kRivalTurn);
  } else {
    CancelInvalidRoom();
  }
}

// A room with nobody else in it is still valid; IsPaired adds the demand for two players.
bool NetworkManager::IsRoomValid() const {
  const auto refuse = [](std::string_view reason) {
    Log(LogLevel::Warning, reason);
    return false;
  };
  const RealtimeRoom* room = Client().CurrentRoom();
  if (!room) return refuse("Room is actually null...");
  if (room->PlayerCount() > MaxPlayers) return refuse("There's more than 2 players in the room");
  const std::string ownId = PropertyText(Client().OwnProperties(), "userId");
  for (const RoomPlayer& other : room->others) {
    // The same account can be in the room from a second device, which would make the user their
    // own rival.
    if (PropertyText(other.properties, "userId") == ownId) {
      return refuse("I joined the same room twice");
    }
  }
  return true;
}

bool NetworkManager::IsPaired() const {
  return IsRoomValid() && HasBothPlayers();
}

bool NetworkManager::IsInvitersRoom() const {
  const RealtimeRoom* room = Client().CurrentRoom();
  // With no other player in the room this is true, so an empty room is not refused here.
  return room && std::ranges::all_of(room->others, [&](const RoomPlayer& other) {
           return room->name == kPrivateRoomPrefix + PropertyText(other.properties, "userId");
         });
}

void NetworkManager::CloseRoom() {
  Client().SetRoomOpen(false);
  Client().SetRoomVisible(false);
}

void NetworkManager::LeaveRoom() {
  Client().LeaveRoom();
}

void NetworkManager::ResetStatus() {
  tryNum = 0;
  createdRoom = false;
  timeStarted = 0;
  timeHandShakeStarted = 0;
  rivalID.clear();
}

void NetworkManager::LoadHome() {
  Scenes::Load("Home");
}

void NetworkManager::WaitForRival() {
  // Needs `gm`, as do BeginMatch and CancelInvalidRoom; the callers test it first.
  timeStarted = Time::Now();
  gm->StartMatchmakingCountdown();
}

void NetworkManager::BeginMatch(int turnPhase) {
  gm->checkMatchmaking = false;
  gm->finishSearchAnim(turnPhase);
}

void NetworkManager::CancelInvalidRoom() {
  LogError("The room cannot hold a match");
  gm->CancelLookingForOpponent(true);
}

void NetworkManager::WithdrawInvitation(int inviterId) {
  AreaLinks::Call(AreaLinks::deleteClubMatch, inviterId);
}

void NetworkManager::OnConnected() {
  LogInfo("Connected to the relay");
}

void NetworkManager::OnLobbyJoined() {
  if (const auto loading = Find<LoadingManager>()) loading->SetPhotonReady(true);
}

void NetworkManager::OnJoinRandomRoomFailed() {
  // From tryNum 0, three failures start tries 1, 2 and 3. The failure of try 3 finds tryNum at 3
  // and opens a room for others to find.
  if (tryNum >= kLastTry) {
    CreateTurnbasedRoom();
  } else {
    JoinRandomRoom(++tryNum);
  }
}

void NetworkManager::OnCreateRoomFailed() {
  LogWarning("The room could not be created");
  if (gm) {
    gm->CancelLookingForOpponent(true);
  } else if (isPrivate) {
    // Nobody could accept an invitation without its room.
    isPrivate = false;
    WithdrawInvitation(User::id);
    AreaLinks::Call(AreaLinks::forgetFriendlyMatch);
  }
}

void NetworkManager::OnJoinRoomFailed() {
  UIOverlayManager::CreateErrorOverlay(I18NDictionary::Get(
      "chat", "friendly_match_not_available",
      "Oops! It seems like this request has already been accepted by another user."));
  isPrivate = false;
  // The invitation belongs to the user who sent it, so the owner's id is passed here and not the
  // user's own.
  WithdrawInvitation(AreaLinks::Call(AreaLinks::privateMatchOwnerId));
}

void NetworkManager::OnRoomJoined() {
  LogInfo("Joined a room");
  // The room's name can be worked out from an id, so the name alone does not prove that the
  // inviter is inside. The ids of those present are compared with it before the match is entered.
  if (isPrivate && !createdRoom && !IsInvitersRoom()) {
    LogWarning("The friendly match's room is held by somebody else");
    LeaveRoom();
    return OnJoinRoomFailed();
  }
  // A search can still succeed after the user has gone back to the home screen; that room is given
  // up.
  if (Scenes::ActiveName() == "Home" && !isPrivate) LeaveRoom();
  if (gm) {
    EnterRoomOfMatch();
  } else if (isPrivate) {
    EnterMatchWhenPaired();
  }
}

// Whoever created the room begins.
void NetworkManager::EnterRoomOfMatch() {
  if (createdRoom) {
    WaitForRival();
    if (!IsRoomValid()) CancelInvalidRoom();
  } else if (IsPaired()) {
    BeginMatch(GameManager::kRivalTurn);
    // Closed once paired, so that nobody else can join or find it.
    CloseRoom();
  } else {
    CancelInvalidRoom();
  }
}

void NetworkManager::EnterMatchWhenPaired() {
  // The inviter usually gets here first while alone, and nothing happens yet. OnPlayerEntered
  // calls this again when the second player comes.
  if (!IsPaired()) {
    LogInfo("Waiting for the second player");
    return;
  }
  Find<SceneLoadingManager>()->LoadGameSceneAsync();
  GameEventManager::SearchOppenentEvent();
}

void NetworkManager::OnPlayerEntered(const RoomPlayer& /*player*/) {
  LogInfo("A player entered the room");
  CloseRoom();
  // A player who arrives late must not restart things: a match or mulligan may be running, or a
  // computer opponent may have taken the rival's place.
  if (gm && !gm->gameStarted && HasBothPlayers() && !gm->isMulliganInProgress && !gm->isBotGame) {
    BeginMatch(GameManager::kUserTurn);
  } else if (isPrivate) {
    // The invitation is withdrawn only for a valid pair, so an unsuitable visitor does not use it
    // up.
    if (IsPaired()) WithdrawInvitation(User::id);
    EnterMatchWhenPaired();
  } else {
    LogInfo("Nobody was waiting for that player");
  }
}

void NetworkManager::OnPlayerLeft(const RoomPlayer& /*player*/) {
  LogInfo("The rival left the room");
  // During a match the game manager deals with the loss; the rest is for a pair that has not
  // reached the match scene.
  if (gm) {
    gm->RivalDisconnected();
    return;
  }
  // The way into the match may have begun, and would go on from the home screen.
  GameEventManager::CancelLookingForOpponentEvent(false);
  UIOverlayManager::CreateErrorOverlay("Oops, rival disconnected. Please try again", LoadHome);
  LoadHome();
}

void NetworkManager::OnDisconnected() {
  LogWarning("Disconnected from the relay");
  if (isPrivate) {
    WithdrawInvitation(User::id);
    AreaLinks::Call(AreaLinks::forgetFriendlyMatch);  // The relay has dropped its room.
  }
  // Further disconnections within a second of the last attempt do not start another, which keeps a
  // failing connection from causing a rapid series of them.
  if (Time::RealNow() > lastReconnectAttempt + kSecondsBetweenReconnects) {
    lastReconnectAttempt = Time::RealNow();
    Client().SetUserId(std::to_string(User::id));
    Client().Reconnect();
  }
  // A game against the computer does not need the relay and goes on.
  if (gm && !gm->isBotGame) gm->ConnectionLost();
  // At start-up there is no screen to fall back on, so the message offers leaving the app.
  if (Scenes::ActiveName() == "Loading") {
    UIOverlayManager::CreateErrorOverlay(
        "Oops, connection to game server failed. Please try again later",
        SceneLoadingManager::ExitApp);
  }
}

}  // namespace kv

/*
 * Connects the game to the relay, publishes the user's profile there and watches for pauses of the
 * application. Init, reached through the link registered at the bottom, connects on its first run
 * and later reconnects only if the client is not ready. Events about the user's data republish the
 * profile, which the rival's game reads through NetworkManager. Message delivery is held from the
 * start of a scene's loading until it has loaded. A pause in the match scene stamps the real time,
 * and the return compares it with a limit.
 */
#include "match/online/photon_manager.h"

#include "core/areas/area_links.h"
#include "core/events/event_manager.h"
#include "core/events/loading_event_manager.h"
#include "core/services/services.h"
#include "core/social/facebook_facade.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "match/game_manager.h"
#include "match/online/network_manager.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/data/text.h"
#include "platform/data/text_resource.h"
#include "platform/realtime/realtime_client.h"
#include "platform/scene/scene_events.h"
#include "platform/scene/scenes.h"
#include "platform/system/device.h"

namespace kv {
namespace {

constexpr char kRegion[] = "eu";
constexpr char kVersionResource[] = "Xml/photon";

Properties PublicProfile() {
  return {
      {"league", User::userDivision}, {"stars", User::stars}, {"fbId", FacebookFacade::userFBId},
      {"name", User::name},           {"userId", User::id},   {"pais", "ES"}};
}

// Line breaks are removed because the text becomes part of the version sent to the relay: a file
// holding "2\r\n" gives "2".
std::string ReadVersionText() {
  if (const auto text = LoadTextResource(kVersionResource)) {
    return ReplaceAll(ReplaceAll(*text, "\r", ""), "\n", "");
  }
  LogError("The real-time version is missing: create the text resource {}", kVersionResource);
  return "Photon Version default";
}

std::string_view NameOf(GameEnvironment environment) {
  switch (environment) {
    case GameEnvironment::ZOREL:
      return "ZOREL";
    case GameEnvironment::DEV:
      return "DEV";
    case GameEnvironment::STAGING:
      return "STAGING";
    case GameEnvironment::RELEASE:
      return "RELEASE";
  }
  return {};
}

}  // namespace

void PhotonManager::OnCreate() {
  instance = this;
}

void PhotonManager::OnEnable() {
  constexpr auto republish = &PhotonManager::UpdateUserCustomProperties;
  Listen(EventManager::UserPhotoLoaded, republish);
  Listen(LoadingEventManager::GetDataDidFinish, republish);
  Listen(EventManager::LevelUp, republish);
  Listen(EventManager::DivisionUp, republish);
  Listen(EventManager::DivisionDown, republish);
  Listen(EventManager::UserInfoUpdated, republish);
  Listen(EventManager::KeeperUpdated, republish);
  Listen(SceneEvents::Loaded, &PhotonManager::LevelLoaded);
  Listen(EventManager::SceneLoadingStarted, &PhotonManager::LevelStartedLoading);
}

void PhotonManager::OnDestroy() {
  if (!client) return;
  // Closed while the connection still stands, since the relay cannot be told afterwards.
  client->SetRoomOpen(false);
  client->Disconnect();
}

void PhotonManager::Init() {
  if (!isInitialized) {
    isInitialized = true;
    Connect();
  } else if (!IsStatusOK()) {
    LogInfo("RECONNECTING");
    client->Reconnect();
  }
}

void PhotonManager::Connect() {
  client->SetProperties(PublicProfile());
  ver = ReadVersionText();
  const std::string_view environment = NameOf(Services::instance->entorno);
  // With ver "2", the DEV environment and application version "1.0" the relay sees "2_DEV_1.0", so
  // builds of different environments do not meet. The ticket is passed as a function, so it is
  // read when asked for and not fixed at this moment.
  client->Connect({.region = kRegion,
                   .version = fmt::format("{}_{}_{}", ver, environment, Device::appVersion),
                   .userId = std::to_string(User::id),
                   .nickname = User::name,
                   .currentTicket = [] { return Services::userTicket; }});
}

void PhotonManager::UpdateUserCustomProperties() {
  if (User::id <= 0) return;
  Properties properties = PublicProfile();
  // The keeper is published only from here, not by Connect. Until this has run, a rival's
  // GetRivalKeeper finds no keeper and falls back to the computer's.
  properties.insert({{"keeperId", User::keeper.id},
                     {"keeperName", User::keeper.keeperName},
                     {"keeperDefense", User::keeper.defense}});
  client->SetProperties(properties);
}

bool PhotonManager::IsStatusOK() {
  return client && client->IsReady();
}

void PhotonManager::FindFriendsData(const std::vector<std::string>& ids) {
  const bool asked = NetworkManager::GetFriendsFacebook(ids);
  LogInfo("Asked for the friends' online state: {}", asked);
  // Stays true after one accepted request; it says that the friends were asked for, not that an
  // answer came.
  isFriendsLoaded = isFriendsLoaded || asked;
}

void PhotonManager::SetMessageQueueRunning(bool running) {
  if (!client) return;
  LogDebug("QUEUE TO {} (ready: {})", running ? "TRUE" : "FALSE", client->IsReady());
  client->SetPaused(!running);
}

void PhotonManager::OnPause(bool paused) {
  if (!netManager) return;
  if (!paused) {
    ReturnFromBackground();
  } else if (Scenes::ActiveName() == "Game") {
    GameManager::timeWhenBackgroundStarted = Time::RealNow();
    LogInfo("Going to the background at {}", GameManager::timeWhenBackgroundStarted);
  }
}

void PhotonManager::ReturnFromBackground() {
  const Handle<GameManager> gm = GameManager::instance;
  if (!gm) return;
  // Before the match has started, and outside the mulligan, any return counts as absence, however
  // short the stay.
  if (!gm->gameStarted && !gm->gameEnded && !gm->isMulliganInProgress) gm->ReceivedAFKSignal();

  const float leftAt = GameManager::timeWhenBackgroundStarted;
  LogInfo("Back from the background at {}, away since {}", Time::RealNow(), leftAt);
  const auto limit = static_cast<float>(Config::maxBackgroundSecondsWithBot);
  // A stamp of 0 means that the match was never left. With a limit of 30, leaving at 100 and
  // returning at 130 is still in time, while 131 is not.
  if (!gm->gameEnded && leftAt != 0 && Time::RealNow() > leftAt + limit) gm->ReceivedAFKSignal();
}

namespace {

[[maybe_unused]] const bool kRealtimeLinked =
    AreaLinks::Link(AreaLinks::startRealtime, [] { PhotonManager::instance->Init(); });

}  // namespace

}  // namespace kv

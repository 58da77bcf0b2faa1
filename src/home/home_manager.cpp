/*
 * Runs the home screen: it prepares the relay connection, boxes, ads and notices on arrival, and
 * leads from the play button into a match. PlayButton may stop at the full-slots window; otherwise
 * LoadGame picks online or offline play and loads the game scene. Config::isOfflineMode links the
 * steps: LoadGame sets it when the relay is not ready, and OnEnable clears it on the next arrival.
 * Friendly matches take a separate path through NetworkManager rooms and need a working relay. The
 * static fields exist so that start-up readers and other areas can use them without a HomeManager.
 */
#include "home/home_manager.h"

#include "clubs/club_connection_manager.h"
#include "clubs/friendly_match_home_panel.h"
#include "clubs/screen/chat_manager.h"
#include "core/ads/ads_config.h"
#include "core/areas/area_links.h"
#include "core/cards/collection_manager.h"
#include "core/crash_reports/crashlytics_kvq.h"
#include "core/events/event_manager.h"
#include "core/events/game_event_manager.h"
#include "core/events/home_event_manager.h"
#include "core/overlays/ui_overlay_manager.h"
#include "core/services/utils_services.h"
#include "core/social/facebook_facade.h"
#include "core/start_up/start_up_readers.h"
#include "core/transitions/scene_loading_manager.h"
#include "core/transitions/scene_names.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "economy/boxes/box_services.h"
#include "economy/boxes/boxes_manager.h"
#include "economy/shop/shop_services.h"
#include "home/flights/resources_animation_controller.h"
#include "home/level_up_animation.h"
#include "integrations/ads/video_ads_kvq.h"
#include "integrations/analytics/google_analytics_kvq.h"
#include "integrations/idle_services.h"
#include "match/online/network_manager.h"
#include "match/online/photon_manager.h"
#include "platform/base/log.h"
#include "platform/data/json.h"
#include "platform/data/preferences.h"
#include "platform/scene/scenes.h"

namespace kv {
namespace {

constexpr std::string_view kMessageReadKey = "server_message_read";
constexpr std::string_view kLineupTutorialKey = "lineup_tutorial_done";
constexpr std::string_view kSlotsWindowKey = "didShowSlotsWindow";
constexpr int kBestBeginnerDivision = 8;

// A failure to reconnect must not keep the user from playing.
void Reconnect() {
  LogFailureOf(LogLevel::Debug, "Ignored: ", [] { PhotonManager::instance->Init(); });
}

void RefreshBoxes() {
  // The service may be absent from the scene, in which case the refresh is skipped.
  if (const auto boxes = Find<BoxServices>()) boxes->RefreshBoxes();
}

void ShowInterstitial() {
  // A video watched during the last game spares the user this ad, and the configuration can switch
  // such ads off altogether.
  if (VideoAdsKVQ::didWatchVideoLastGame || !AdsConfig::isInterstitialActive) return;
  VideoAdsKVQ::instance->ShowAd("interstitial", VideoAdType::INTERSTITIAL);
}

// Tells the user when it is not.
bool CheckConnectionIsReady() {
  if (PhotonManager::IsStatusOK()) return true;
  UIOverlayManager::CreateDisconnectedOverlay(I18NDictionary::Get(
      "error", "connection_not_ready",
      "Connection to game server isn't ready yet. Please wait a few seconds and try again."));
  return false;
}

}  // namespace

void HomeManager::OnEnable() {
  // Puts the default picture back, so the last rival's does not carry over into the next match.
  if (FacebookFacade::instance)
    FacebookFacade::rivalPicture = FacebookFacade::instance->defaultImage;
  Listen(EventManager::LevelUp, &HomeManager::OnLevelUp);
  Listen(EventManager::UserInfoUpdated, &HomeManager::OnUserUpdated);
  Listen(EventManager::OpenBoxDidFinish, &HomeManager::OnOpenBoxDidFinish);
  // The reply's header would cut short the count-up of what is about to fly in.
  if (!ResourcesAnimationController::instance->HasPendingAmounts()) RefreshBoxes();
  // LoadGame may have set this for the last match. Clearing it gives the next one a chance to be
  // played online, and lets OnPause reconnect again.
  Config::isOfflineMode = false;
  if (!PhotonManager::IsStatusOK()) Reconnect();
  ShowInterstitialIfPossible();
}

void HomeManager::OnStart() {
  BoxesManager::instance->UpdateBoxes();
  if (const auto leftOver = FindWithTag("LoadingScreenCanvas")) leftOver->Destroy();
  CheckForServerMessage();
  CheckRoomToLeave();
  CheckClubJoined();
  CheckKickedFromClub();
  ShowPlatformButtons();
}

void HomeManager::OnPause(bool paused) {
  if (paused) {
    // Messages are held back while the app is in the background and flow again on resuming.
    PhotonManager::SetMessageQueueRunning(false);
    LogDebug("QUEUE TO FALSE");
    return;
  }
  FacebookFacade::Activate();
  PhotonManager::SetMessageQueueRunning(true);
  LogDebug("QUEUE TO TRUE");
  // Shop and box data may have aged while the app was away, so both are requested again.
  if (const auto shop = Find<ShopServices>()) shop->RefreshShop();
  RefreshBoxes();
  // A match already committed to offline play is left alone. The instance is checked first because
  // Reconnect calls through it.
  if (PhotonManager::instance && !Config::isOfflineMode && !PhotonManager::IsStatusOK())
    Reconnect();
  ShowPlatformButtons();
}

void HomeManager::PlayButton() {
  // The window appears only if no slot is empty and it is still due. With full slots in division
  // 9, the first press opens it and later presses go straight to the game.
  if (BoxesManager::instance->IsAnySlotEmpty() || !ShouldShowSlotsWindow()) {
    LoadGame();
  } else {
    OpenSlotsUnavailableWindow();
  }
}

bool HomeManager::ShouldShowSlotsWindow() {
  // Larger division numbers mean weaker players here: 8 and above count as beginners, while 7
  // never gets the window.
  return User::userDivision >= kBestBeginnerDivision && Preferences::GetInt(kSlotsWindowKey) == 0;
}

void HomeManager::OpenSlotsUnavailableWindow() {
  // Stored before the window opens, so it counts as shown even if the app is closed while it is
  // up.
  Preferences::SetInt(kSlotsWindowKey, 1);
  slotsFullWindow->SetActive(true);
}

void HomeManager::CloseSlotsWindow(bool play) {
  slotsFullWindow->SetActive(false);
  if (play) LoadGame();
}

void HomeManager::LoadGame() {
  // An ordinary match must not inherit the state of a friendly one, so the pending invitation and
  // the private flag are cleared first.
  FriendlyMatchHomePanel::Abandon();
  if (const auto network = Find<NetworkManager>()) network->isPrivate = false;
  if (!PhotonManager::IsStatusOK() && !Config::isOfflineMode) {
    // Counted before the report is made, because the report includes this number.
    ++Config::timesReconnectAttempted;
    LogConnectionToPhotonTrouble();
    // This attempt serves a later match. The current one does not wait for it and is switched to
    // offline play at once.
    Reconnect();
    Config::isOfflineMode = true;
  }
  Find<SceneLoadingManager>()->LoadGameSceneAsync();
  GameEventManager::SearchOppenentEvent();
}

void HomeManager::LogConnectionToPhotonTrouble() {
  LogWarning("The relay is not ready; the match will be against the computer");
  // Nor must a failed report.
  LogFailureOf(LogLevel::Debug, "Ignored: ", [] {
    const int attempts = Config::timesReconnectAttempted;
    // The third failed attempt reads "3#Connection not ready."
    const std::string report = std::to_string(attempts) + "#Connection not ready.";
    // The three reports share one guard, so a failure in one also skips those after it; the match
    // still starts.
    CrashlyticsKVQ::LogPhotonError(report);
    GoogleAnalyticsKVQ::LogPhotonError(attempts);
    Find<UtilsServices>()->LogError(report);
  });
}

void HomeManager::CreatePrivateGame(int roomId) {
  // Read once, so that the cancel button and the room creation act on the same answer even if the
  // connection changes in between.
  const bool ready = CheckConnectionIsReady();
  if (ready) Find<NetworkManager>()->ResetStatus();
  // Without a connection no room is created, so there is nothing to cancel and the button is
  // switched off.
  if (ChatManager::instance) ChatManager::instance->SetCancelMatchButtonActive(ready);
  // The status is reset above before the room is requested; a reset afterwards would act on the
  // new room's state.
  if (ready) Find<NetworkManager>()->CreatePrivateRoom(NetworkManager::PrivateRoomName(roomId));
}

void HomeManager::JoinPrivateGame(int roomId) {
  // Recorded before the connection check, so it names the last inviter even when joining is
  // refused.
  privateMatchOwnerId = roomId;
  if (!CheckConnectionIsReady()) return;
  const auto network = Find<NetworkManager>();
  // Must come before the join, so that the new attempt starts from a fresh status.
  network->ResetStatus();
  network->JoinPrivateRoom(NetworkManager::PrivateRoomName(roomId));
}

void HomeManager::OpenOfferWall() {
  HomeEventManager::RewardedVideoStartedEvent();
}

void HomeManager::LoadReplay() {
  Scenes::Load(kReplayScene);
}

void HomeManager::LoadAchievements() {
  AchievementsKVQ::ShowAchievements();
}

void HomeManager::LoadLeaderBoard() {
  AchievementsKVQ::ShowLeaderBoard();
}

void HomeManager::ShowPlayServicesLoginButtons(bool show) {
  playServicesLoginBtn->SetActive(show);
}

void HomeManager::ShowLeaderBoardButtons(bool show) {
  leaderBoardBtn->SetActive(show);
  achievmenetsBtn->SetActive(show);
}

void HomeManager::ShowPlatformButtons() {
  // Login and the leaderboard and achievement buttons are alternatives: exactly one of the two
  // groups is shown. OnPause repeats the check, since the login state may have changed while the
  // app was away.
  const bool needsLogin = AchievementsKVQ::IsShowLoginButton();
  ShowPlayServicesLoginButtons(needsLogin);
  ShowLeaderBoardButtons(!needsLogin);
}

void HomeManager::OnLevelUp(int nextLvl) {
  // The overlay listens only while it is active.
  animationLvlUp->GetObject().SetActive(true);
  EventManager::LevelUpAnimEvent(nextLvl);
}

void HomeManager::OnUserUpdated() {
  if (Preferences::GetInt(kLineupTutorialKey) == 1) return;
  // With no spare card the key stays unset, so a later user update checks again.
  if (!CollectionManager::instance->IsAnyCardNotLinedUp()) return;
  doLineupTutorial = true;
  // Marks the tutorial as done when it becomes due, not when it is completed, so it is triggered
  // at most once while the key is kept.
  Preferences::SetInt(kLineupTutorialKey, 1);
}

void HomeManager::OnOpenBoxDidFinish() {
  // One video watched is enough to spare the user the ad after a box. ShowInterstitial still
  // applies its own conditions.
  if (!VideoAdsKVQ::didWatchAnyVideo) ShowInterstitial();
}

void HomeManager::ShowInterstitialIfPossible() {
  if (VideoAdsKVQ::didPlayAGame) ShowInterstitial();
}

void HomeManager::CheckForServerMessage() {
  // An absent message leaves the key unset, so one that arrives later can still be shown. Once the
  // key is 1, nothing in this class clears it.
  if (Preferences::GetInt(kMessageReadKey) == 1 || !serverMessageData) return;
  UIOverlayManager::CreateInfoPopupWithAnimatedSpeaker(serverMessageData["title"].Text(),
                                                       serverMessageData["message"].Text());
  Preferences::SetInt(kMessageReadKey, 1);
}

void HomeManager::CheckRoomToLeave() {
  if (const auto network = Find<NetworkManager>()) network->LeaveRoom();
}

void HomeManager::CheckClubJoined() {
  ClubConnectionManager::CheckIfJoinedClan();
}

void HomeManager::CheckKickedFromClub() {
  ClubConnectionManager::CheckIfKickedFromClan();
}

namespace {

[[maybe_unused]] const bool kReadsServerMessage =
    StartUpReaders::Add(StartUpPart::ServerMessage, [](const Json& response) {
      // Runs on the start-up reply and only stores the message; OnStart shows it later.
      HomeManager::serverMessageData = response["usuario"]["server_message"];
    });

}  // namespace

namespace {

[[maybe_unused]] const bool kLineupTutorialDueLinked =
    AreaLinks::Link(AreaLinks::lineupTutorialDue, [] { return HomeManager::doLineupTutorial; });

}  // namespace

namespace {

// The friendly matches, which the clubs and the match ask of the home screen.
[[maybe_unused]] const bool kPrivateGamesLinked = [] {
  AreaLinks::privateMatchOwnerId = [] { return HomeManager::privateMatchOwnerId; };
  AreaLinks::createPrivateGame = [](int ownerId) {
    // The result tells the caller whether a home screen was there to take the request, not whether
    // a room was created.
    const auto home = Find<HomeManager>();
    if (home) home->CreatePrivateGame(ownerId);
    return static_cast<bool>(home);
  };
  AreaLinks::joinPrivateGame = [](int ownerId) { Find<HomeManager>()->JoinPrivateGame(ownerId); };
  return true;
}();

}  // namespace

}  // namespace kv

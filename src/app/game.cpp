/*
 * Fills the process-wide services from a profile and a set of connections, and lets go of the
 * realtime client, the HTTP transport and the preferences in reverse order. Start hooks both
 * network pumps into the engine and registers the scenes before asking for the first one.
 */
#include "app/game.h"

#include "app/options.h"
#include "match/online/photon_manager.h"
#include "platform/base/install_folder.h"
#include "platform/data/preferences.h"
#include "platform/engine.h"
#include "platform/realtime/realtime_client.h"
#include "platform/scene/scenes.h"
#include "platform/system/device.h"
#include "platform/system/profile.h"
#include "scenes/all_scenes.h"
#include "stand_ins/stand_ins.h"

namespace kv {

Game::Game(const Profile& profile, Connections connections)
    : backendUrl_(std::move(connections.backendUrl)) {
  Preferences::Open(profile.PreferencesFile());
  Device::id = profile.DeviceId();
  Device::appVersion = GameVersion();
  Http::SetTransport(std::move(connections.http));
  StandIns::Install();
  PhotonManager::client = std::make_shared<RealtimeClient>(std::move(connections.realtime));
}

Game::~Game() {
  PhotonManager::client.reset();
  Http::SetTransport(nullptr);
  Preferences::Save();
  Preferences::Close();
}

void Game::Start(Engine& engine) const {
  engine.AddPump(Http::Pump);
  // Looks the shared client up at every call, so it must not run after the destructor has reset
  // it.
  engine.AddPump([] { PhotonManager::client->Pump(); });
  RegisterAllScenes(backendUrl_);
  Scenes::Load(kFirstScene);
}

server::BackendOptions EmbeddedBackendOptions() {
  return {.contentFolder = ContentFolder(), .acceptStandInReceipts = true};
}

}  // namespace kv

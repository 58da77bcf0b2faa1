// Owns the game's connection to the relay, keeps the user's public profile on it current, and
// counts a long stay in the background as the user's absence from a match.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace kv {

class NetworkManager;
class RealtimeClient;

class PhotonManager : public Component {
public:
  static inline Handle<PhotonManager> instance;
  static inline Handle<NetworkManager> netManager;
  // The application sets it before the first scene, and pumps it every frame.
  static inline std::shared_ptr<RealtimeClient> client;
  static inline bool isFriendsLoaded = false;

  std::string ver;  // Of the real-time protocol; only equal versions meet.
  bool isInitialized = false;

  void OnCreate() override;
  void OnEnable() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

  // Connects the first time, and later reconnects unless the connection is ready.
  void Init();
  // Does nothing while there is no user.
  void UpdateUserCustomProperties();
  static bool IsStatusOK();
  void FindFriendsData(const std::vector<std::string>& ids);

  // Holds the relay's messages back, in order, or lets them through again.
  static void SetMessageQueueRunning(bool running);

private:
  void Connect();
  void LevelStartedLoading() { SetMessageQueueRunning(false); }
  void LevelLoaded() { SetMessageQueueRunning(true); }
  static void ReturnFromBackground();
};

}  // namespace kv

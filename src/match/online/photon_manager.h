// Owns the game's connection to the relay, and keeps the user's public profile on it current.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace kv {

class RealtimeClient;

class PhotonManager : public Component {
public:
  static inline Handle<PhotonManager> instance;
  // The application sets it before the first scene, and pumps it every frame.
  static inline std::shared_ptr<RealtimeClient> client;

  std::string ver;

  void OnCreate() override;
  void OnEnable() override;

  // Connects the first time, and later reconnects unless the connection is ready.
  void Init();
  // Does nothing while there is no user.
  void UpdateUserCustomProperties();
  static bool IsStatusOK();

private:
  void Connect();

  bool isInitialized_ = false;
};

}  // namespace kv

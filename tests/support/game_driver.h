// The whole game without a window: the real scenes, the real backend and the real relay, in memory
// and on one virtual clock. docs/testing.md shows it at work.
#pragma once

#include <optional>

#include "app/game.h"
#include "platform/system/profile.h"
#include "platform/temporary_folder.h"
#include "support/direct_transport.h"
#include "support/guest.h"
#include "support/realtime/memory_relay.h"
#include "support/stage.h"

namespace kv {

// Besides what fails any Stage, a text whose translation key the backend lacks fails the test.
class GameDriver : public Stage {
public:
  explicit GameDriver(std::uint64_t seed = 1) : GameDriver(seed, std::nullopt) {}
  ~GameDriver() override;

  server::Backend& GetBackend() { return backend_; }
  DirectTransport& Network() { return *network_; }
  MemoryRelay& Relay() { return relay_; }
  // The game's own end of the relay, since its last launch.
  const RealtimeLink& Link() const { return *link_; }

  // Starts the game, after quitting it if it runs. The profile and the backend stay as they are.
  void Launch() { Launch(Connect()); }
  // The same, against a server elsewhere.
  void Launch(Connections connections);

  // Quits, and goes on as another device with a profile of that name. The backend stays.
  void SwitchProfile(const std::string& name);

  // Gives this device a named user who has done the tutorials, and returns the user's id. Use it
  // to arrange things in the backend before the launch.
  int CreateUser(const std::string& name = "Robin");
  // Launches, as the user above unless there is one already, and waits for the home screen.
  void ArriveHome();

  // Another player, known only to the backend.
  using OtherUser = Guest;
  OtherUser CreateOtherUser(const std::string& name);
  // Calls the backend behind the game's back.
  Json CallAs(const std::string& ticket, std::string_view controller, std::string_view action,
              server::Fields fields = {});

  // Until the scene is the active one and its components have started.
  void WaitForScene(std::string_view name, float maxSeconds = 30);
  void WaitForText(std::string_view text, float maxSeconds = 30);
  // Waits for an overlay that says `text`, and taps its accept button.
  void AcceptOverlay(std::string_view text);

protected:
  // Without options, the backend is in memory and on the virtual clock.
  GameDriver(std::uint64_t seed, std::optional<server::BackendOptions> backend);
  // How each launch reaches the server.
  virtual Connections Connect();

private:
  void Quit();

  std::uint64_t seed_;
  TemporaryFolder folder_;
  std::optional<Profile> profile_;
  server::Backend backend_;
  std::shared_ptr<DirectTransport> network_;
  MemoryRelay relay_;
  const RealtimeLink* link_ = nullptr;
  std::optional<Game> game_;
  int otherUsers_ = 0;
  bool hasUser_ = false;
};

}  // namespace kv

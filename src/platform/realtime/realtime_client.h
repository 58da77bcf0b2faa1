// The game's end of the relay: one connection, one room at a time, and the events within it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/realtime/realtime_types.h"

namespace kv {

class RealtimeInbox;
class RealtimeLink;
class RealtimeListener;

struct RealtimeLogin {
  std::string region;
  std::string version;  // Only clients with equal versions see each other's rooms.
  std::string userId;
  std::string nickname;
  // Asked at every create and join, which fail unless the ticket is that of the "userId" property.
  std::function<std::string()> currentTicket;
};

enum class RealtimeState { Disconnected, Connecting, InLobby, InRoom };

// Nothing here waits or uses a thread. A request that returns false was not sent, because the
// client was not ready or a value is beyond the protocol's limits, and no report follows it.
class RealtimeClient {
public:
  explicit RealtimeClient(std::unique_ptr<RealtimeLink> link);
  ~RealtimeClient();

  // The listener must be replaced, or taken away with null, before it is destroyed.
  void SetListener(RealtimeListener* listener);

  // Call every frame, paused or not: it keeps the connection alive and delivers the reports.
  void Pump();
  // Holds reports and their effects back, in order, from the next one on.
  void SetPaused(bool paused);

  bool Connect(RealtimeLogin login);
  // Repeats the last login, which leads to the lobby. False unless the client is disconnected.
  bool Reconnect();
  // Changes the id that the next reconnect gives.
  void SetUserId(std::string userId);
  void Disconnect();

  RealtimeState State() const;
  bool IsReady() const;

  // Merges `changes` into the own table, connected or not. False when they are beyond the limits.
  bool SetProperties(const Properties& changes);
  const Properties& OwnProperties() const { return properties_; }

  // Each of these leaves the current room first, and is answered by one report.
  bool CreateRoom(const std::string& name, const RoomOptions& options);
  bool JoinRoom(const std::string& name);
  bool JoinRandomRoom(const RoomSearch& search);

  // Acts at once: nothing more of that room is reported. A join under way is not called off.
  void LeaveRoom();

  // Null outside a room. The pointer holds until the next call that is not const.
  const RealtimeRoom* CurrentRoom() const;

  // These are false outside a room.
  bool SetRoomOpen(bool open);
  bool SetRoomVisible(bool visible);
  bool SendEvent(std::uint8_t code, const EventPayload& payload = std::nullopt);

  // Whether the question went out. The relay does not answer it.
  bool FindFriends(const std::vector<std::string>& userIds);

private:
  // Templates, so that this header need not name the protocol's messages.
  template <typename Request>
  bool Send(Request request);
  template <typename Request>
  bool AskForRoom(Request request);

  void Receive();

  std::unique_ptr<RealtimeLink> link_;
  std::unique_ptr<RealtimeInbox> inbox_;
  std::optional<RealtimeLogin> login_;
  Properties properties_;
};

}  // namespace kv

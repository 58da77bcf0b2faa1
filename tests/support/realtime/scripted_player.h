// A player whom a test moves by hand: a real-time client that writes down every report.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/realtime/realtime_client.h"
#include "platform/realtime/realtime_link.h"
#include "platform/realtime/realtime_listener.h"

namespace kv {

class ScriptedPlayer final : private RealtimeListener {
public:
  struct Identity {
    int userId = 0;
    std::string version = "test";
    std::string ticket;  // Empty stands for the user's `TestTicket`.
  };

  // Starts to connect, with the nickname "player" and the id, and the "userId" property set.
  ScriptedPlayer(std::unique_ptr<RealtimeLink> ownLink, const Identity& identity);

  // Pumps, and hands over the reports made since the last call, such as "room joined",
  // "entered player2", "event 6" and "event 5 {1:3 2:4}".
  std::vector<std::string> Hear();

  RealtimeLink& link;
  RealtimeClient client;
  std::string ticket;
  int lastSenderId = 0;
  std::function<void(const std::string&)> onReport;  // Runs inside each callback.

private:
  void OnConnected() override { Note("connected"); }
  void OnLobbyJoined() override { Note("lobby joined"); }
  void OnDisconnected() override { Note("disconnected"); }
  void OnRoomCreated() override { Note("room created"); }
  void OnRoomJoined() override { Note("room joined"); }
  void OnCreateRoomFailed() override { Note("create failed"); }
  void OnJoinRoomFailed() override { Note("join failed"); }
  void OnJoinRandomRoomFailed() override { Note("random join failed"); }
  void OnPlayerEntered(const RoomPlayer& player) override { Note("entered " + player.nickname); }
  void OnPlayerLeft(const RoomPlayer& player) override { Note("left " + player.nickname); }
  void OnRoomEvent(std::uint8_t code, const EventPayload& payload, int senderId) override;

  void Note(const std::string& report);

  std::vector<std::string> reports_;
};

}  // namespace kv

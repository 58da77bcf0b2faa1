// The match's client of the relay: it finds a rival in a room, answers questions about that rival,
// and carries the moves of both sides. There is one, and it survives scene changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/cards/card_ref.h"
#include "core/user/keeper_data.h"
#include "match/online/match_event.h"
#include "platform/realtime/realtime_listener.h"
#include "platform/scene/component.h"
#include "protocol/kinds.h"

namespace kv {

class Card;
class Cell;
class GameManager;
class PlayerToken;
class RivalChat;

class NetworkManager : public Component, public MatchEvent, private RealtimeListener {
public:
  static constexpr int MaxPlayers = 2;

  // Set by the match controller, and empty outside a match.
  Handle<GameManager> gm;
  Handle<RivalChat> rc;

  int tryNum = 0;  // Searches that found no room.
  bool createdRoom = false;
  bool isPrivate = false;
  std::string rivalID;         // Empty until it is known.
  bool endTurnRemote = false;  // The turn is being ended on the rival's behalf.
  int evCount = 0;             // Player cards received.
  int firstTryStarRange;
  int secondTryStarRange;
  // These two are in game time, and the last is in real time.
  float timeStarted = 0;  // When the user's own room opened.
  float timeHandShakeStarted = 0;
  float lastReconnectAttempt = 0;

  NetworkManager();
  ~NetworkManager() override;

  void OnCreate() override;

  // Rooms. A search begins with try 0; after four tries it opens a room of its own.
  void JoinRandomRoom(int tryNumber);
  void CreateTurnbasedRoom();
  // A friendly match's room, which bears the inviter's id.
  static std::string PrivateRoomName(int inviterId);
  void CreatePrivateRoom(const std::string& roomName);
  bool JoinPrivateRoom(const std::string& roomName);
  void JoinTournamentRoom(bool secondTry);
  void LoadedGameScenePrivateMatch();
  bool IsRoomValid() const;
  // Nobody else can find or join the current room. Harmless outside one, as is leaving.
  void CloseRoom();
  void LeaveRoom();
  void ResetStatus();
  static void LoadHome();

  // The rival. With nobody else in the room these describe the computer opponent.
  std::string GetRivalName() const;
  int GetRivalLeague() const;
  std::string GetRivalFbId() const;
  std::string GetRivalPais() const;
  std::string GetRivalID();  // ComputerRivalID() for the computer.
  // The id by which the server knows the computer opponent, and any rival that is not known.
  static std::string ComputerRivalID() { return std::to_string(kComputerRivalId); }
  KeeperData GetRivalKeeper();
  static bool GetFriendsFacebook(const std::vector<std::string>& ids);

  // The user's moves. Each is recorded, and sent unless the rival is the computer.
  void SendCardPlayedEv(Card& card, Handle<Cell> cell, Handle<PlayerToken> target);
  void SendTokenCardPlayedEv(Card& card, Handle<Cell> cell, Handle<PlayerToken> target);
  void SendMagicCardPlayedEv(int cardId, Handle<PlayerToken> target);
  void SendSkillPlayedEv(const CardRef& skillHolder, Handle<PlayerToken> target);
  void SendAttackEv(const PlayerToken& attacker, const PlayerToken& defender);
  void SendAttackKeeperEv(const PlayerToken& attacker);
  void SendFlippedCoinEv(int turn);
  void SendTurnEndedEv() { RaiseEventPhoton(EvEndTurn); }
  void SendSurrenderEv() { RaiseEventPhoton(EvSurrender); }
  void SendMulliganEndEv() { RaiseEventPhoton(EvMulliganEnd); }
  void SendRivalAFKEv() { RaiseEventPhoton(EvRivalAFK); }
  void SendChatMessage(int reply);
  void SendHandShakeEvent() { ShakeHands(EvHandShake); }
  void SendHandShakeEventPrivate() { ShakeHands(EvHandShakePrivateMatch); }
  void RaiseEventPhoton(std::uint8_t eventCode, const EventPayload& eventContent = std::nullopt);

private:
  void OnConnected() override;
  void OnLobbyJoined() override;
  void OnDisconnected() override;
  void OnRoomCreated() override { createdRoom = true; }
  void OnRoomJoined() override;
  void OnCreateRoomFailed() override;
  void OnJoinRoomFailed() override;
  void OnJoinRandomRoomFailed() override;
  void OnPlayerEntered(const RoomPlayer& player) override;
  void OnPlayerLeft(const RoomPlayer& player) override;
  void OnRoomEvent(std::uint8_t code, const EventPayload& payload, int senderId) override;

  std::string SearchFilter(int tryNumber) const;
  // The room is valid and holds both players.
  bool IsPaired() const;
  // A guest's room holds nobody but the inviter whose id it bears: anybody may take a name.
  bool IsInvitersRoom() const;
  void WaitForRival();
  void BeginMatch(int turnPhase);
  void CancelInvalidRoom();
  void EnterRoomOfMatch();
  void EnterMatchWhenPaired();
  static void WithdrawInvitation(int inviterId);
  static const RoomPlayer* Rival();

  void ShakeHands(std::uint8_t code);
  void OnEvent(std::uint8_t code, const EventValues& values);
  void OnPlay(std::uint8_t code, const EventValues& values);
  void EventTileClik(const EventValues& values);
  void EventAttack(const EventValues& values);
  void EventEndTurn();
  void EventAttackKeeper(const EventValues& values);
  void EventMagicCard(const EventValues& values);
  void EventSkill(const EventValues& values);
  void EventChatMessage(const EventValues& values);
};

}  // namespace kv

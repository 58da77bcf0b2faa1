/*
 * Keeps one session with a relay over a link. Calls encode a request and hand it to the link,
 * while Pump moves arriving packets into the inbox and then delivers them. The inbox holds the
 * connection's stage and the current room, from which State is worked out. Connect stores the
 * login that Reconnect needs, and both the login and the player's properties outlast a Disconnect.
 */
#include "platform/realtime/realtime_client.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/realtime/realtime_inbox.h"
#include "platform/realtime/realtime_link.h"
#include "protocol/codec.h"

namespace kv {
namespace {

using Connection = RealtimeInbox::Connection;
using RoomFlag = protocol::SetRoomFlag::Flag;

std::optional<protocol::Packet> Encode(protocol::Request request) {
  auto packet = protocol::EncodeRequest(std::move(request));
  if (!packet) LogWarning("A real-time request is beyond the protocol's limits and was not sent");
  return packet;
}

}  // namespace

// True means that the request was within the limits and went to the link, not that the relay
// received or accepted it.
template <typename Request>
bool RealtimeClient::Send(Request request) {
  const auto packet = Encode(std::move(request));
  if (packet) link_->Send(*packet);
  return packet.has_value();
}

// Shared by creating and joining. A login is present once the connection is established, because
// only Reconnect begins one and it requires a login.
template <typename Request>
bool RealtimeClient::AskForRoom(Request request) {
  if (!IsReady()) return false;
  // Asked for anew with every request, so a ticket that has changed since the login is picked up.
  if (login_->currentTicket) request.ticket = login_->currentTicket();
  if (!Send(std::move(request))) return false;
  // Dropped only after the request has gone out, so a refused one leaves the current room alone.
  // Until a new room arrives, State reads InLobby.
  inbox_->room.reset();
  return true;
}

RealtimeClient::RealtimeClient(std::unique_ptr<RealtimeLink> link)
    : link_(std::move(link)), inbox_(std::make_unique<RealtimeInbox>()) {}

RealtimeClient::~RealtimeClient() {
  Disconnect();
}

void RealtimeClient::SetListener(RealtimeListener* listener) {
  inbox_->listener = listener;
}

void RealtimeClient::Pump() {
  Receive();
  inbox_->Deliver();
}

void RealtimeClient::Receive() {
  if (!link_->IsOpen()) return;
  for (const protocol::Packet& packet : link_->Receive()) {
    if (inbox_->Add(packet)) continue;
    LogWarning("The relay sent a malformed packet");
    // The rest of the batch is skipped, and the closed link makes the check below record the end
    // of the connection.
    link_->Close();
    break;
  }
  // Looked at after the packets, so those that came before the link closed are added ahead of its
  // end.
  if (!link_->IsOpen()) inbox_->AddConnectionEnd();
}

void RealtimeClient::SetPaused(bool paused) {
  inbox_->paused = paused;
}

bool RealtimeClient::Connect(RealtimeLogin login) {
  // Reconnect refuses unless the state is Disconnected, so any earlier session has to end first.
  Disconnect();
  login_ = std::move(login);
  return Reconnect();
}

bool RealtimeClient::Reconnect() {
  if (!login_ || State() != RealtimeState::Disconnected) return false;
  // Encoded before the link is opened, so a login beyond the limits fails without touching the
  // network.
  const auto hello = Encode(protocol::Hello{.region = login_->region,
                                            .version = login_->version,
                                            .userId = login_->userId,
                                            .nickname = login_->nickname,
                                            .properties = properties_});
  if (!hello) return false;
  link_->Open();
  if (!link_->IsOpen()) return false;
  // From here State reads Connecting; success means only that the hello was sent.
  inbox_->Reset(Connection::Attempted);
  link_->Send(*hello);
  return true;
}

// Changes the stored login alone, so the relay learns of it with the next hello. Before the first
// Connect it does nothing.
void RealtimeClient::SetUserId(std::string userId) {
  if (login_) login_->userId = std::move(userId);
}

void RealtimeClient::Disconnect() {
  Send(protocol::Goodbye{});
  link_->Close();
  inbox_->Reset(Connection::None);
}

RealtimeState RealtimeClient::State() const {
  if (inbox_->connection == Connection::None) return RealtimeState::Disconnected;
  if (inbox_->connection == Connection::Attempted) return RealtimeState::Connecting;
  return inbox_->room ? RealtimeState::InRoom : RealtimeState::InLobby;
}

bool RealtimeClient::IsReady() const {
  return inbox_->connection == Connection::Established;
}

bool RealtimeClient::SetProperties(const Properties& changes) {
  Properties merged = changes;
  // insert skips keys that are already there, so the changes win: {b: 3} over {a: 1, b: 2} gives
  // {a: 1, b: 3}.
  merged.insert(properties_.begin(), properties_.end());
  // Sending the whole table also proves that it will fit into the next hello.
  if (!Send(protocol::SetProperties{merged})) return false;
  properties_ = std::move(merged);
  return true;
}

bool RealtimeClient::CreateRoom(const std::string& name, const RoomOptions& options) {
  return AskForRoom(protocol::CreateRoom{.name = name,
                                         .lobby = options.lobby,
                                         .access = {options.open, options.visible},
                                         .maxPlayers = options.maxPlayers,
                                         .properties = options.properties,
                                         .lobbyKeys = options.lobbyKeys});
}

bool RealtimeClient::JoinRoom(const std::string& name) {
  return AskForRoom(protocol::JoinRoom{.name = name});
}

bool RealtimeClient::JoinRandomRoom(const RoomSearch& search) {
  return AskForRoom(protocol::JoinRandomRoom{
      .lobby = search.lobby, .maxPlayers = search.maxPlayers, .filter = search.filter});
}

void RealtimeClient::LeaveRoom() {
  if (!inbox_->room) return;
  // Sent before the room is dropped, since the message needs the room's ownId.
  Send(protocol::LeaveRoom{inbox_->room->ownId});
  inbox_->room.reset();
}

// Points into the inbox, so it must not be kept across calls that drop the room, such as LeaveRoom
// or a successful JoinRoom.
const RealtimeRoom* RealtimeClient::CurrentRoom() const {
  return inbox_->room ? &*inbox_->room : nullptr;
}

bool RealtimeClient::SetRoomOpen(bool open) {
  if (!inbox_->room) return false;
  // The local copy changes at once, without waiting for the relay to answer.
  inbox_->room->open = open;
  return Send(protocol::SetRoomFlag{inbox_->room->ownId, RoomFlag::Open, open});
}

bool RealtimeClient::SetRoomVisible(bool visible) {
  if (!inbox_->room) return false;
  inbox_->room->visible = visible;
  return Send(protocol::SetRoomFlag{inbox_->room->ownId, RoomFlag::Visible, visible});
}

bool RealtimeClient::SendEvent(std::uint8_t code, const EventPayload& payload) {
  return inbox_->room && Send(protocol::RoomEvent{inbox_->room->ownId, code, payload});
}

bool RealtimeClient::FindFriends(const std::vector<std::string>& userIds) {
  return IsReady() && Send(protocol::FindFriends{userIds});
}

}  // namespace kv

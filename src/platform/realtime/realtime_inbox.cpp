/*
 * Turns the relay's packets into state changes and listener calls, one queued step at a time. Add
 * and AddConnectionEnd append a step on arrival, but a notice touches connection and room only
 * when Deliver runs its step, so the listener sees the state as of the notice being reported. A
 * notice that needs two reports puts the second at the front of the queue, ahead of later notices.
 * Reset drops whatever is still queued.
 */
#include "platform/realtime/realtime_inbox.h"

#include <algorithm>
#include <utility>

#include "platform/base/log.h"
#include "protocol/codec.h"

namespace kv {
namespace {

RoomPlayer ToRoomPlayer(const protocol::Player& player) {
  return {.id = player.seat, .nickname = player.nickname, .properties = player.properties};
}

}  // namespace

// Applies one notice to the state and then reports it. The relay sends all notices of one room
// before it gives a seat in the next, so one that finds no room is of a room that was left.
struct RealtimeInbox::Applier {
  RealtimeInbox& inbox;

  void operator()(const protocol::Welcome&) const {
    inbox.connection = Connection::Established;
    // Queued before the report, so that a Reset during OnConnected drops this step too. The
    // capture copies the Applier, which holds just a reference, because the Applier itself is gone
    // when the step runs.
    inbox.steps_.emplace_front([*this] { Report(&RealtimeListener::OnLobbyJoined); });
    Report(&RealtimeListener::OnConnected);
  }

  void operator()(const protocol::Seated& notice) const {
    inbox.room = RealtimeRoom{.name = notice.roomName,
                              .open = notice.access.open,
                              .visible = notice.access.visible,
                              .ownId = notice.seat};
    for (const auto& player : notice.others) inbox.room->others.push_back(ToRoomPlayer(player));
    inbox.steps_.emplace_front([*this] {
      // The room may have been cleared since the step before, in OnRoomCreated or during a pause.
      if (inbox.room) Report(&RealtimeListener::OnRoomJoined);
    });
    if (notice.created) Report(&RealtimeListener::OnRoomCreated);
  }

  void operator()(const protocol::Refused& notice) const {
    // An earlier request may have won a seat since this one was sent; the relay has taken it back.
    inbox.room.reset();
    switch (notice.what) {
      case protocol::Refused::What::Create:
        return Report(&RealtimeListener::OnCreateRoomFailed);
      case protocol::Refused::What::Join:
        return Report(&RealtimeListener::OnJoinRoomFailed);
      case protocol::Refused::What::RandomJoin:
        return Report(&RealtimeListener::OnJoinRandomRoomFailed);
    }
  }

  void operator()(const protocol::PlayerEntered& notice) const {
    if (!inbox.room) return;
    const RoomPlayer player = ToRoomPlayer(notice.player);
    inbox.room->others.push_back(player);
    Report(&RealtimeListener::OnPlayerEntered, player);
  }

  void operator()(const protocol::PlayerChanged& notice) const {
    if (RoomPlayer* player = Other(notice.player.seat)) *player = ToRoomPlayer(notice.player);
  }

  void operator()(const protocol::PlayerLeft& notice) const {
    const RoomPlayer* seated = Other(notice.seat);
    if (!seated) return;
    // Copied, since the erase below invalidates the pointer into the list.
    const RoomPlayer player = *seated;
    std::erase_if(inbox.room->others, [&](const auto& other) { return other.id == player.id; });
    Report(&RealtimeListener::OnPlayerLeft, player);
  }

  void operator()(const protocol::SetRoomFlag& notice) const {
    if (!inbox.room) return;
    const bool isOpenFlag = notice.flag == protocol::SetRoomFlag::Flag::Open;
    (isOpenFlag ? inbox.room->open : inbox.room->visible) = notice.value;
  }

  void operator()(const protocol::RoomEvent& notice) const {
    // An event from a seat not among the others is dropped, which keeps events between a player's
    // entering and leaving.
    if (!Other(notice.seat)) return;
    Report(&RealtimeListener::OnRoomEvent, notice.code, notice.payload, notice.seat);
  }

  RoomPlayer* Other(protocol::SeatId seat) const {
    if (!inbox.room) return nullptr;
    const auto found = std::ranges::find(inbox.room->others, seat, &RoomPlayer::id);
    return found == inbox.room->others.end() ? nullptr : &*found;
  }

  template <typename Callback, typename... Args>
  void Report(Callback callback, const Args&... args) const {
    if (inbox.listener) (inbox.listener->*callback)(args...);
  }
};

bool RealtimeInbox::Add(const std::vector<std::uint8_t>& packet) {
  auto notice = protocol::DecodeNotice(packet);
  if (!notice) return false;
  steps_.emplace_back([this, held = std::move(*notice)] { std::visit(Applier{*this}, held); });
  return true;
}

void RealtimeInbox::AddConnectionEnd() {
  steps_.emplace_back([this] {
    // Read first, because Reset overwrites it; an attempt that got no Welcome ends without a
    // report. Resetting before the report lets the listener start anew within it.
    const bool wasEstablished = connection == Connection::Established;
    Reset(Connection::None);
    if (wasEstablished && listener) listener->OnDisconnected();
  });
}

void RealtimeInbox::Deliver() {
  // A Deliver called from within a report returns at once, and the outer loop carries on with
  // whatever was queued.
  if (std::exchange(delivering_, true)) return;
  while (!paused && !steps_.empty()) {
    // Taken off the queue before it runs, since the step may clear the queue or put another at its
    // front.
    const auto step = std::move(steps_.front());
    steps_.pop_front();
    Guarded("real-time report", step);
  }
  delivering_ = false;
}

void RealtimeInbox::Reset(Connection next) {
  connection = next;
  room.reset();
  steps_.clear();
}

}  // namespace kv

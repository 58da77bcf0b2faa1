// The real-time client's queue of what the relay said, and the state as of the last thing
// delivered.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/realtime/realtime_listener.h"

namespace kv {

class RealtimeInbox {
public:
  enum class Connection { None, Attempted, Established };

  // False when the packet is no message of the relay's.
  bool Add(const std::vector<std::uint8_t>& packet);
  void AddConnectionEnd();

  // Delivers until the queue is empty or paused.
  void Deliver();

  // Forgets the room and everything undelivered.
  void Reset(Connection next);

  RealtimeListener* listener = nullptr;
  bool paused = false;
  Connection connection = Connection::None;
  std::optional<RealtimeRoom> room;

private:
  struct Applier;

  std::deque<std::function<void()>> steps_;  // Each makes one report at most.
  bool delivering_ = false;
};

}  // namespace kv

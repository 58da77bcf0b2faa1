#include "support/realtime/scripted_player.h"

#include <utility>

#include <fmt/format.h>

#include "support/realtime/memory_relay.h"

namespace kv {
namespace {

std::string Describe(const EventValues& values) {
  std::vector<std::string> entries;
  for (const auto& [key, value] : values) entries.push_back(fmt::format("{}:{}", key, value));
  return fmt::format(" {{{}}}", fmt::join(entries, " "));
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(std::unique_ptr<RealtimeLink> ownLink, const Identity& identity)
    : link(*ownLink),
      client(std::move(ownLink)),
      ticket(identity.ticket.empty() ? TestTicket(identity.userId) : identity.ticket) {
  client.SetListener(this);
  client.SetProperties({{"userId", identity.userId}});
  client.Connect({.region = "eu",
                  .version = identity.version,
                  .userId = std::to_string(identity.userId),
                  .nickname = fmt::format("player{}", identity.userId),
                  .currentTicket = [this] { return ticket; }});
}

std::vector<std::string> ScriptedPlayer::Hear() {
  client.Pump();
  return std::exchange(reports_, {});
}

void ScriptedPlayer::OnRoomEvent(std::uint8_t code, const EventPayload& payload, int senderId) {
  lastSenderId = senderId;
  Note(fmt::format("event {}{}", code, payload ? Describe(*payload) : ""));
}

void ScriptedPlayer::Note(const std::string& report) {
  reports_.push_back(report);
  if (onReport) onReport(report);
}

}  // namespace kv

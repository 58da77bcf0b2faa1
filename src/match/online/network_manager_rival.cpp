// What the room tells about the rival.
#include "core/user/user.h"
#include "match/online/network_manager.h"
#include "match/online/photon_manager.h"
#include "match/remote_player.h"
#include "platform/realtime/realtime_client.h"
#include "protocol/kinds.h"

namespace kv {
namespace {

std::string TextOf(const RoomPlayer* player, std::string_view key) {
  return player ? PropertyText(player->properties, key) : "";
}

}  // namespace

// Gives the last of the other players, or null when there is no room or nobody else in it. The
// pointer leads into the room's own list, so use it at once and do not keep it.
const RoomPlayer* NetworkManager::Rival() {
  const RealtimeRoom* room = PhotonManager::client->CurrentRoom();
  return room && !room->others.empty() ? &room->others.back() : nullptr;
}

std::string NetworkManager::GetRivalName() const {
  const RoomPlayer* rival = Rival();
  if (!rival) return RemotePlayer::RemoteName;
  const auto name = rival->properties.find("name");
  // A name of another type or an empty one counts as absent, and the nickname stands in for it.
  const auto* text =
      name == rival->properties.end() ? nullptr : std::get_if<std::string>(&name->second);
  return text && !text->empty() ? *text : rival->nickname;
}

int NetworkManager::GetRivalLeague() const {
  const RoomPlayer* rival = Rival();
  if (!rival) return User::userDivision;
  return PropertyInt(rival->properties, "league").value_or(User::userDivision);
}

std::string NetworkManager::GetRivalFbId() const {
  return TextOf(Rival(), "fbId");
}

std::string NetworkManager::GetRivalPais() const {
  return TextOf(Rival(), "pais");
}

std::string NetworkManager::GetRivalID() {
  // Once found, the id is kept and survives the rival's leaving. The computer's id is not stored,
  // so a later call can still find a real one.
  if (rivalID.empty()) rivalID = TextOf(Rival(), "userId");
  return rivalID.empty() ? ComputerRivalID() : rivalID;
}

KeeperData NetworkManager::GetRivalKeeper() {
  const RoomPlayer* rival = Rival();
  if (!rival) return KeeperData::ForComputer();
  // Set before the keeper is checked, so the id is renewed even when the keeper is refused.
  rivalID = TextOf(rival, "userId");
  const auto id = PropertyInt(rival->properties, "keeperId");
  const auto defense = PropertyInt(rival->properties, "keeperDefense");
  // The values come from the other player's game, so a defence of 0 or one above kMostKeeperHealth
  // gives the computer's keeper instead.
  if (!id || !defense || *defense < 1 || *defense > kMostKeeperHealth) {
    return KeeperData::ForComputer();
  }
  return {.id = *id, .keeperName = TextOf(rival, "keeperName"), .defense = *defense};
}

bool NetworkManager::GetFriendsFacebook(const std::vector<std::string>& ids) {
  return PhotonManager::client->FindFriends(ids);
}

}  // namespace kv

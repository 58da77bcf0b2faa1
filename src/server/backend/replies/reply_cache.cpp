#include "server/backend/replies/reply_cache.h"

namespace kv::server {
namespace {

// Languages come from the game, and chats are only as many as the clubs in use: past these, what
// is kept starts afresh rather than grow without end.
constexpr std::size_t kMostLanguages = 32;
constexpr std::size_t kMostChats = 1024;

}  // namespace

void ReplyCache::Clear() {
  startUps_.clear();
  chats_.clear();
}

SharedStartUp& ReplyCache::StartUp(std::string_view language,
                                   const std::function<SharedStartUp()>& write) {
  const auto found = startUps_.find(language);
  if (found != startUps_.end()) return found->second;
  if (startUps_.size() >= kMostLanguages) startUps_.clear();
  return startUps_.emplace(std::string(language), write()).first->second;
}

const ClubChatText* ReplyCache::Chat(int clubId, std::uint64_t changes) const {
  const auto found = chats_.find(clubId);
  return found != chats_.end() && found->second.changes == changes ? &found->second : nullptr;
}

const ClubChatText& ReplyCache::KeepChat(int clubId, ClubChatText chat) {
  if (chats_.size() >= kMostChats && !chats_.contains(clubId)) chats_.clear();
  return chats_[clubId] = std::move(chat);
}

}  // namespace kv::server

// The club screen's list of rows: one for each stored message.
#include <algorithm>

#include "clubs/club_lookups.h"
#include "clubs/messages/clan_chat_manager.h"
#include "clubs/rows/action_rows.h"
#include "clubs/screen/chat_manager.h"
#include "core/cards/collection_manager.h"
#include "core/user/user.h"
#include "platform/ui/scroll_view.h"

namespace kv {
namespace {

// The script sits on a child of the instantiated template, so its parent is destroyed to take the
// whole row away.
void DestroyRow(const ChatElementScript& row) {
  row.GetObject().Parent()->Destroy();
}

}  // namespace

// A linear search that compares the type as well as the id, so two messages of different types may
// share an id. Returns null when no row matches.
Handle<ChatElementScript> ChatManager::GetMessage(ChatMessageType type, int id) const {
  const auto found = std::ranges::find_if(
      elementList, [&](const auto& row) { return row->chatID == id && row->messageType == type; });
  return found == elementList.end() ? nullptr : *found;
}

bool ChatManager::IsMessageCreated(ChatMessageType type, int id) const {
  return static_cast<bool>(GetMessage(type, id));
}

// Rows that exist are left as they are. A card request whose card wasn't found has no row, so it
// is tried again on the next call.
void ChatManager::CreateNonCreatedMessages() {
  for (const ClanMessageRef& message : ClanChatManager::messageList) {
    if (!IsMessageCreated(message->Type(), message->messageId)) CreateRow(message);
  }
}

void ChatManager::OnMessageAdded(const ClanMessageRef& message) {
  if (!message) return;
  // Both are read before CreateRow, because a new row makes CreateOrRefresh call gotoBottom; they
  // are put back below so that the reader keeps their place.
  const float position = scroll->NormalizedPosition();
  const Vec2 velocity = scroll->velocity;
  const std::size_t rowsBefore = elementList.size();
  CreateRow(message);
  // Every poll repeats the recent messages, which moves nothing.
  if (elementList.size() == rowsBefore) return;
  scroll->SetNormalizedPosition(position);
  scroll->velocity = velocity;
}

template <typename Row, typename... Extra>
void ChatManager::CreateOrRefresh(const ClanMessageRef& message, const Template& own,
                                  const Template& other, const Extra&... extra) {
  Handle<Row> row = GetMessage(message->Type(), message->messageId).As<Row>();
  if (!row) {
    Object& made = Instantiate(message->userID == User::id ? own : other, chatContentParent);
    // Reached only for a new row; OnMessageAdded undoes this jump, while CreateNonCreatedMessages
    // lets it stand.
    gotoBottom();
    row = made.Child(Row::kPlaceInTemplate).template Get<Row>();
    elementList.push_back(row);
  }
  // Runs for new and existing rows alike, so a repeated message refreshes its row. The cast is
  // unchecked: CreateRow must pair each message type with the Row whose Message it really is.
  row->Init(std::static_pointer_cast<typename Row::Message>(message), extra...);
}

void ChatManager::CreateRow(const ClanMessageRef& message) {
  switch (message->Type()) {
    case ChatMessageType::Text:
      return CreateOrRefresh<ChatTextScript>(message, chatTextOwnPrefab, chatTextRivalPrefab);
    case ChatMessageType::Request:
      return CreateCardRequest(message);
    // The same template is passed twice, so these rows look alike whoever the message is from.
    case ChatMessageType::JoinRequest:
      return CreateOrRefresh<ChatJoinRequestScript>(message, chatJoinRequestPrefab,
                                                    chatJoinRequestPrefab);
    case ChatMessageType::JoinMessage:
      return CreateOrRefresh<ChatJoinScript>(message, chatJoinMessagePrefab, chatJoinMessagePrefab);
    case ChatMessageType::LeaveMessage:
      return CreateOrRefresh<ChatLeaveScript>(message, chatLeaveMessagePrefab,
                                              chatLeaveMessagePrefab);
    case ChatMessageType::ReplayMessage:
      return CreateOrRefresh<ChatReplayScript>(message, chatReplayOwnPrefab, chatReplayRivalPrefab);
    case ChatMessageType::MatchRequest:
      return CreateOrRefresh<ChatMatchScript>(message, chatMatchOwnPrefab, chatMatchRivalPrefab);
    // Gets no row of its own.
    case ChatMessageType::DeleteMessage:
      return;
  }
}

void ChatManager::CreateCardRequest(const ClanMessageRef& message) {
  const CardRef card = FindClubCard(static_cast<const ClanCardRequest&>(*message).GetCardId());
  // An unknown card makes no row, so elementList keeps its size and OnMessageAdded leaves the
  // scroll alone.
  if (card) CreateOrRefresh<ChatCardScript>(message, chatCardOwnPrefab, chatCardRivalPrefab, card);
}

void ChatManager::DeleteEverywhere(ChatMessageType type, int id) {
  if (instance) {
    instance->DeleteMessage(type, id);
  } else {
    ClanChatManager::RemoveMessageIfExists(id, type);
  }
}

void ChatManager::DeleteMessage(ChatMessageType type, int id) {
  if (const auto row = GetMessage(type, id)) {
    // The local handle is a copy, so it can still be used to destroy the row after its entry has
    // left the list.
    std::erase(elementList, row);
    DestroyRow(*row);
  }
  ClanChatManager::RemoveMessageIfExists(id, type);
}

void ChatManager::DeleteAllMessages() {
  // The list is emptied before the first row is destroyed, so it never holds a destroyed one.
  for (const auto& row : std::exchange(elementList, {})) DestroyRow(*row);
}

void ChatManager::UpdateAllCardRequest() {
  for (const auto& element : elementList) {
    const auto row = element.As<ChatCardScript>();
    if (!row) continue;
    const CardData& shown = *row->cardData;
    // Players and magic cards are looked up separately, so isPlayer must pick the lookup that fits
    // the id.
    row->UpdateWithCardData(shown.isPlayer ? cm->GetPlayerById(shown.id)
                                           : cm->GetMagicById(shown.id));
  }
}

}  // namespace kv

// A tile of the picker: one of the user's cards, which can be asked for.
#pragma once

#include "clubs/chat_event_manager.h"
#include "collection/card_widget.h"
#include "platform/scene/object.h"

namespace kv {

class ChatCard : public CardWidget {
public:
  Handle<Object> panelButtons;  // Hidden until the tile is tapped.

  void ClickCardEvent() {
    ChatEventManager::ClickCardEvent(GetObject(), GetObject().SiblingIndex());
  }
  void wantButtonEvent() { ChatEventManager::WantCardEvent(cd); }
  void ShowInfo() { ChatEventManager::ShowInfoEvent(GetObject(), cd); }
};

}  // namespace kv

// Drives the two badges of the club button: unread messages, and a running event.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class Label;
class MenuSection;

// It sits apart from the button, which is hidden while the chat is shown.
class ClubBadgeManager : public Component {
public:
  Handle<Label> badgeCounter;
  Handle<Object> badgeHolder;
  Handle<Object> eventBadge;
  Handle<Object> clubButton;

  // Marks the messages up to that time as read.
  static void SetLastNumMessages(int time);
  static int GetLastNumMessages();

  void OnEnable() override;
  void OnStart() override { CheckBadgeStatus(); }

  void CheckBadgeStatus();

private:
  void OnClanMessageReceived();
  void OnSectionLoaded(MenuSection& section);
};

}  // namespace kv

// The news button, with its count of unread items.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class Label;

class NewsButtonManager : public Component {
public:
  static inline Handle<NewsButtonManager> instance;

  Handle<Object> buttonHolder;
  Handle<Object> badgeHolder;
  Handle<Label> number;

  void OnCreate() override;
  void OnStart() override { SetButtonStatus(); }

  void SetButtonStatus();
  void OpenNews();
};

}  // namespace kv

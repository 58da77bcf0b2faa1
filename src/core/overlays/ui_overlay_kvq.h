// A modal message box, which lives until it is closed.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kv {

class Button;
class Label;

class UIOverlayKVQ : public Component {
public:
  Handle<Label> title;
  Handle<Label> message;
  Handle<Button> btnAccept;
  Action CallBackFunction;

  void SetTitle(std::string tit);
  void SetMessage(std::string msg);
  void SetCallBack(Action newCallback) { CallBackFunction = std::move(newCallback); }

  // Runs the callback, then removes the overlay.
  void Close();
  // Removes the overlay without running the callback.
  void Cancel();
};

}  // namespace kv

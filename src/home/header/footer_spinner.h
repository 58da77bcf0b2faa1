// Shows a spinner from the start of a backend request until the next reply, whichever that is.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kv {

class Image;

class FooterSpinner : public Component {
public:
  Handle<Image> spinner;
  Handle<Object> bg_dark;

  void OnEnable() override;

private:
  void OnRequestDidStart(const std::string& data);
  void OnRequestDidFinish() { SetShown(false); }
  void SetShown(bool shown);
};

}  // namespace kv

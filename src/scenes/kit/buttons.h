// Everything that is tapped.
#pragma once

#include "platform/ui/button.h"
#include "scenes/kit/button_skin.h"
#include "scenes/kit/text.h"

namespace kv::kit {

struct ButtonParts {
  Object& object;
  Button& button;
  ButtonSkin& skin;
  Object& content;      // On the face, and sinks with it.
  Handle<Label> label;  // Empty for a button without one, like the icon.
  Handle<Image> icon;

  //   AddButton(...).OnClick(overlay, &UIOverlayKVQ::Close);
  template <typename... Handler>
  ButtonParts OnClick(Handler&&... handler) const {
    button.AddClick(std::forward<Handler>(handler)...);
    return *this;
  }
};

// The lettering follows the height. With an icon before the words it is also a price button.
ButtonParts AddButton(Parent parent, std::string name, const Place& place, Tone tone,
                      const Words& words, std::string_view icon = {});
ButtonParts AddIconButton(Parent parent, std::string name, const Place& place, Tone tone,
                          std::string_view icon);
// With an empty face, to fill through `content`.
ButtonParts AddBlankButton(Parent parent, std::string name, const Place& place, Tone tone);
// The red cross on the top right corner of a panel.
ButtonParts AddCloseButton(Parent panel);

// Makes any piece (a card, a row, a picture) a button that gives a little under the finger.
Button& MakeButton(Parent piece);

// A button with two looks. The logic owns the state, and shows it by activating `on`.
struct SwitchParts {
  Object& object;
  Button& button;
  Object& on;  // Covers `off`.
  Object& off;
  Handle<Label> label;  // A tab's.
};

// At its best at 80 x 42.
SwitchParts AddToggle(Parent parent, std::string name, const Place& place, bool on);
// Stands on the top edge of a panel.
SwitchParts AddTab(Parent parent, std::string name, const Place& place, const Words& words,
                   bool on);

}  // namespace kv::kit

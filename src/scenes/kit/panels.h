// What screens stand on: canvases, backdrops, panels and pop-up frames.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/text.h"

namespace kv::kit {

// The root of a screen's widgets. Higher orders are drawn, and pressed, over lower ones.
Object& AddCanvas(Parent scene, std::string name, int sortingOrder = 0);

// These cover their parent and swallow presses.
Image& AddBackdrop(Parent parent, std::string_view picture = "Kit/Backdrop");
Image& AddVeil(Parent parent);

enum class Surface {
  Panel,
  Dark,   // A large section, or a panel on a panel.
  Gold,   // Something ready or featured.
  Paper,  // For ink text: speech, news.
  Empty,  // A vacant slot.
  Well,   // Sunk into a panel.
  Row,    // An item of a list.
  LitRow  // The user's own, or the chosen one.
};

// Returns the object to fill. Its picture is the child "Surface".
Object& AddPanel(Parent parent, std::string name, const Place& place,
                 Surface surface = Surface::Panel);
Object& AddWell(Parent parent, std::string name, const Place& place);

// A title on a ribbon, whose tails are inside the place. Returns the title.
Label& AddRibbon(Parent parent, std::string name, const Place& place, Tone tone,
                 const Words& words);

struct PopupOptions {
  Tone tone = Tone::Gold;
  bool closeButton = true;
};

struct PopupParts {
  Object& object;  // Covers the screen; activate it to open the pop-up.
  Object& frame;   // Springs open.
  Object& body;    // The room in the frame, below the ribbon.
  Label& title;
  Handle<Button> close;
};

// A veil, and on it a frame of that size with a ribbon title.
PopupParts AddPopup(Parent parent, std::string name, Vec2 size, const Words& title,
                    PopupOptions options = {});
// The same in an object that exists already, such as a template's root.
PopupParts MakePopup(Object& object, Vec2 size, const Words& title, PopupOptions options = {});

}  // namespace kv::kit

// The builders of the economy's scenes, and the pieces that several of them share.
#pragma once

#include "scenes/kit/kit.h"

namespace kv {

class BoxOpenAnimation;
class ShopManager;
struct HomeShell;

void AddBoxSlots(Object& panel);
void AddSpecialBoxes(Object& panel);
void AddBoxPopUp(Object& layer);
void AddBoxOpening(Object& layer);
// Each flies out of a box at `from` to stand at `to`, with its numbers to the right.
void AddRewardPanels(Object& stage, BoxOpenAnimation& opening, Vec2 from, Vec2 to);
void AddShop(const HomeShell& shell);
void AddOffer(Object& list, Object& alwaysActive);
void AddShopPopUps(const HomeShell& shell, ShopManager& shop);
void BuildStoreDialog(Object& root);

// A bobbing picture before turning rays. Returns the picture.
Image& AddShowpiece(kit::Parent parent, const kit::Place& place, Color light);

// Glints that come and go within the place.
Object& AddTwinkles(kit::Parent parent, const kit::Place& place, Color color, float rate);

// A large box beside what it holds. Of the three rarities' rows, those left active share a line.
struct BoxContents {
  Image& image;
  Label& division;
  Label& cash;
  Label& cards;
  kit::IconText rare;
  kit::IconText epic;
  kit::IconText legendary;
  Object& guarantees;  // The rows with their caption.
};
inline constexpr Vec2 kBoxPopUpSize{760, 470};
BoxContents AddBoxContents(Object& body);

// A button with a caption above an icon and a value, such as a price.
struct DealButton {
  kit::ButtonParts parts;
  Label& caption;
  Label& value;
};
DealButton AddDealButton(kit::Parent parent, std::string name, const kit::Place& place,
                         kit::Tone tone, const kit::Words& caption, std::string_view icon);

}  // namespace kv

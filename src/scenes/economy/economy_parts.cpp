/*
 * Builds the pieces that the box pop-up, the box opening and the shop have in common. Each builder
 * hangs its objects under the given parent and returns references to the parts that change later,
 * so callers can store them in their logic. Fixed captions and decoration are not returned, except
 * the caption of a deal button. Nothing here reacts to clicks or holds state: the callers attach
 * the actions and fill in the values.
 */
#include "scenes/economy/economy_parts.h"

#include "core/cards/card_data.h"
#include "platform/effects/particle_system.h"

namespace kv {

using namespace kit;

namespace {

// Returns the label of the amount alone, as the icon and caption stay as they are made.
Label& AddStat(Object& parent, const std::string& name, const Place& place, std::string_view icon,
               const Words& caption) {
  Object& well = AddWell(parent, name, place);
  AddIcon(well, "Icon", Left(10, 0, 54, 54), icon);
  AddText(well, "Caption", Stretch(70, 10, 8, 48), kCaption.Left().Upper(), caption);
  return AddText(well, "Amount", Stretch(70, 32, 8, 10), kNumber.Left());
}

IconText AddGuarantee(Object& row, CardRarity rarity, const std::string& name) {
  // The enum's number picks the card's colour, its border and the key of the translated name, so
  // renumbering CardRarity would change all three. `name` serves as the object's name and as the
  // caption's last word.
  const std::string number = std::to_string(static_cast<int>(rarity));
  Object& item = AddBox(row, name, Sized(190, 76));
  Image& card = AddIcon(item, "Card", Left(8, 0, 52, 72), "Cards/bg_color_" + number);
  AddIcon(card, "Border", Stretch(), "Cards/border_" + number);
  AddIcon(card, "Star", Sized(30, 30), "Icons/Star");
  card.GetObject().localRotation = RotationZ(6);
  AddText(item, "Rarity", Stretch(72, 8, 0, 44), kCaption.Left().Upper(), {"rarity", number, name});
  return {item, card, AddText(item, "Amount", Stretch(72, 30, 0, 8), kNumber.Left())};
}

}  // namespace

Image& AddShowpiece(Parent parent, const Place& place, Color light) {
  Object& stand = AddBox(parent, "Showpiece", place);
  // Taken from the height alone, so the light stays round behind a wide place: a stand 232 high
  // gets rays about 302 across.
  const float reach = 1.3f * stand.Size().y;
  AddRays(stand, "Rays", Sized(reach, reach), light.WithAlpha(0.5f));
  AddGlow(stand, "Glow", Sized(reach, reach), light.WithAlpha(0.5f));
  // Only the picture hangs under the bobbing object, so the light behind it stays still.
  Object& floating = AddBox(stand, "Floating");
  Animate(floating, Bob(floating));
  return AddIcon(floating, "Picture", Stretch());
}

Object& AddTwinkles(Parent parent, const Place& place, Color color, float rate) {
  Object& twinkles = AddBox(parent, "Twinkles", place);
  twinkles.Add<ParticleSystem>(ParticleSettings{.sprite = RequirePicture("Kit/Sparkle"),
                                                .rate = rate,
                                                .prewarm = true,
                                                .lifetime = {0.6f, 1.1f},
                                                .size = {14, 32},
                                                .shape = EmitterShape::Box,
                                                .area = twinkles.Size(),
                                                .startColor = color,
                                                .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}});
  return twinkles;
}

// The facts are 420 wide. Two guarantees of 190 fit on their line but three, at 570, do not, so a
// caller hides those that it does not need.
BoxContents AddBoxContents(Object& body) {
  Image& image = AddShowpiece(body, TopLeft(0, 6, 270, 232), kSky);
  Label& division = AddPill(body, "Division", TopLeft(45, 236, 180, 34), Tone::Navy).label;
  Object& facts = AddBox(body, "Facts", TopRight(0, 22, 420, 244));
  Label& cash =
      AddStat(facts, "Cash", TopLeft(0, 0, 240, 84), "Icons/Cash", {"boxes", "cash", "Cash"});
  Label& cards =
      AddStat(facts, "Cards", TopRight(0, 0, 168, 84), "Icons/Cards", {"boxes", "cards", "Cards"});
  Object& well = AddWell(facts, "Guarantees", AlongBottom(0, 148));
  AddText(well, "Caption", AlongTop(12, 28, kGap), kLabel.Upper().Tinted(kGold),
          {"boxes", "at_least", "Contains at least"});
  Object& row = AddRow(well, "Row", AlongBottom(18, 80));
  // The members of a braced list are evaluated from left to right, so this order also sets the
  // order of the rows on screen, and it must match BoxContents.
  return {image,
          division,
          cash,
          cards,
          AddGuarantee(row, CardRarity::Rare, "Rare"),
          AddGuarantee(row, CardRarity::Epic, "Epic"),
          AddGuarantee(row, CardRarity::Legendary, "Legendary"),
          well};
}

// No action is attached here: the caller does that through `parts`. The two lines take 69 of the
// height, from top and bottom, so a much lower button would make them overlap.
DealButton AddDealButton(Parent parent, std::string name, const Place& place, Tone tone,
                         const Words& caption, std::string_view icon) {
  const ButtonParts parts = AddBlankButton(parent, std::move(name), place, tone);
  return {parts, AddText(parts.content, "Caption", AlongTop(5, 26, 8), kLabel.Upper(), caption),
          AddIconText(parts.content, "Value", AlongBottom(4, 34, 8), icon, kNumber).label};
}

}  // namespace kv

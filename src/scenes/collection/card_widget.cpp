/*
 * Builds the small cards, both owned and locked. For an owned card, MakeCardWidget puts a
 * LineupCard on the root, DressCardWidget sizes the root and adds the face and the level strip,
 * and the role then decides what a tap does and whether the new mark and the buttons exist. A
 * locked card shares AddFace but wires a LockedCards component instead. The templates wrap these
 * same builders, so that a list can make its cards when it needs them.
 */
#include "scenes/collection/card_widget.h"

#include "collection/lineup/lineup_card.h"
#include "collection/lineup/locked_cards.h"
#include "core/translations/i18n.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/card_face.h"
#include "scenes/kit/card_level_bar.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

using Role = CardWidgetOptions::Role;

// As shares of the face's width.
constexpr float kStripHeight = 0.23f;
// For a width of 100, the strip is 23 high, lies 7 below the face and sticks out by 7 on either
// side, which makes it 114 wide.
constexpr float kStripGap = 0.07f;
constexpr float kStripOverhang = 0.07f;
// Further than the glow, the shadow, the buttons and the new mark reach past the widget.
constexpr float kReachBeyond = 0.5f;

// A long list holds many widgets, of which only a few are in view.
void PassByOutOfView(Object& root, float width) {
  // The margin grows with the card: 48 for a width of 96.
  root.Add<Culler>(width * kReachBeyond);
}

// Shared with the unlock pill, which takes the strip's place on a locked card.
Place StripPlace(float width) {
  return AlongBottom(0, width * kStripHeight, -width * kStripOverhang);
}

CardView AddFace(Object& root, const CardWidgetOptions& options) {
  root.SetSize(CardWidgetSize(options));
  CardView face = AddCardFace(root, CardLayout::Compact, options.width);
  const Vec2 size = face.root->Size();
  // Pinned to the top at its own size, so that the extra height from CardWidgetSize stays free at
  // the bottom for the strip.
  Top(0, 0, size.x, size.y).ApplyTo(*face.root);
  if (options.locked) {
    AddCardVeil(face).SetActive(true);
    // For a width of 96 the padlock is about 33 wide, and the negative offsets push it about 6.5
    // out of the corner.
    const float side = options.width * 0.34f;
    AddIcon(*face.root, "Padlock", TopRight(-side / 5, -side / 5, side, side), "Icons/Lock");
  }
  return face;
}

void WireFace(CardWidget& logic, const CardView& face) {
  logic.manaCost = face.mana;
  logic.attack = face.attack;
  logic.defense = face.defense;
  logic.face = face.face;
  logic.magicImage = face.magicCardBG;
  logic.skillIcon = face.skillIcon;
  logic.shirt = face.shirt;
  logic.bg = face.bg;
  logic.bgRarity = face.rarityBG;
  logic.borderRarityMagic = face.magicBorderCard;
}

// The strip is built even when it is not shown, so levelBar and arrows are set in both cases.
// Without a level the function returns early and does not assign level, levelFrame and repeated,
// so code that uses those must know that the widget shows a level.
void AddLevelStrip(CardWidget& logic, const CardWidgetOptions& options) {
  const CardLevelBar strip = AddCardLevelBar(logic, StripPlace(options.width));
  strip.root->SetActive(options.showsLevel);
  logic.levelBar = strip.levelBar;
  logic.arrows = strip.arrows;
  if (!options.showsLevel) return;
  strip.level->GetObject().Add<I18N>("lineups", "user_level");
  strip.level->style.minSize = strip.repeated->style.minSize = 9;
  logic.level = strip.level;
  logic.levelFrame = strip.levelFrame;
  logic.repeated = strip.repeated;
  Animate(*strip.arrows, Bob(*strip.arrows, 3));
}

void AddNewMark(LineupCard& logic, const CardView& face) {
  logic.newOutline = AddCardGlow(face, kGold);
  Animate(*logic.newOutline, Shimmer(*logic.newOutline));
  Object& pill =
      AddPill(logic, "New", TopRight(-10, -6, 54, 24), Tone::Red, {"lineups", "new_card", "NEW"})
          .object;
  pill.localRotation = RotationZ(-8);
  logic.newImage = Hidden(pill);
}

// The buttons lie on the card itself, so that no neighbour and no edge of the list can hide them.
void AddButtons(LineupCard& logic, float width) {
  // The negative insets make the panel 24 wider than the card: 120 for a card of 96. The column
  // takes 4 off either side, which leaves 112 for buttons that are 110 wide.
  Object& panel = Hidden(AddBox(logic, "Buttons", Stretch(-12, -10, -12, -6)));
  AddImage(panel, "Outline", Stretch(), "Collection/Selected");
  Object& actions = AddColumn(panel, "Actions", Stretch(4), 2, anchor::kBottom);
  const Place button = Sized(width + 14, 42);
  logic.panelButtons = panel;
  // It spends cash, so its price is on it.
  const ButtonParts upgrade = AddBlankButton(actions, "Upgrade", Sized(width + 14, 64), Tone::Gold)
                                  .OnClick(logic, &LineupCard::improveButtonEvent);
  AddText(upgrade.content, "Text", AlongTop(4, 20, 6), kLabel.Sized(17),
          {"lineups", "upgrade", "UPGRADE"});
  logic.improveCost =
      AddIconText(upgrade.content, "Price", AlongBottom(6, 24, 6), "Icons/Cash", kNumber.Sized(21))
          .label;
  logic.improveButton = upgrade.object;
  logic.useButton = AddButton(actions, "Use", button, Tone::Green, {"lineups", "use", "USE"})
                        .OnClick(logic, &LineupCard::useButtonEvent)
                        .object;
  logic.infoButton = AddIconButton(panel, "Info", TopRight(0, 0, 44, 46), Tone::Blue, "Icons/Info")
                         .OnClick(logic, &LineupCard::ShowInfo)
                         .object;
  Animate(panel, FadeIn(panel, 0.1f));
}

LineupCard& MakeCardWidget(Object& root, const CardWidgetOptions& options) {
  auto& logic = root.Add<LineupCard>();
  PassByOutOfView(root, options.width);
  // The face comes first, because the new mark is built around it and has to lie on top of it, as
  // do the buttons.
  const CardView face = DressCardWidget(logic, options);
  // Display matches neither branch, so its root never becomes a button.
  if (options.role == Role::Division) {
    MakeButton(root).AddClick(logic, &LineupCard::ShowInfoDivision);
  } else if (options.role == Role::Lineup) {
    root.tag = "Card";
    MakeButton(root).AddClick(logic, &LineupCard::ClickCardEvent);
    AddNewMark(logic, face);
    AddButtons(logic, options.width);
  }
  return logic;
}

void BuildLockedCard(Object& root, float width) {
  auto& logic = root.Add<LockedCards>();
  PassByOutOfView(root, width);
  // showsLevel keeps its default of true, so a locked card is as tall as an owned one with a
  // strip, and the room below the face goes to the unlock pill.
  const CardView face = AddFace(root, {.width = width, .locked = true});
  Hidden(*face.manaBg);
  face.attackBg->color = face.defenseBg->color = kSlate;
  face.attack->text = face.defense->text = "?";
  face.attack->color = face.defense->color = kSlate;
  logic.face = face.face;
  logic.magicImage = face.magicCardBG;
  logic.shirt = face.shirt;
  // The logic gets the badges behind the numbers, not the labels with the question marks.
  logic.attack = face.attackBg;
  logic.defense = face.defenseBg;
  logic.bg = face.bg;
  logic.bgRarity = face.rarityBG;
  logic.unlockDivision = AddPill(root, "Unlock", StripPlace(width), Tone::Navy).label;
  MakeButton(root).AddClick(logic, &LockedCards::OpenInfo);
}

}  // namespace

// The height is the face's own proportion plus 0.07 + 0.23 of the width: a card 100 wide gains 30,
// or nothing without a level. Grids can use the result as their cell size, so it must agree with
// what AddFace and StripPlace lay out.
Vec2 CardWidgetSize(const CardWidgetOptions& options) {
  const float strip = options.showsLevel ? kStripGap + kStripHeight : 0;
  return options.width * Vec2(1, kCardSize.y / kCardSize.x + strip);
}

CardView DressCardWidget(CardWidget& logic, const CardWidgetOptions& options) {
  const CardView face = AddFace(logic.GetObject(), options);
  WireFace(logic, face);
  AddLevelStrip(logic, options);
  return face;
}

LineupCard& AddCardWidget(Parent parent, std::string name, const CardWidgetOptions& options) {
  return MakeCardWidget(parent.object.AddChild(std::move(name)), options);
}

Template CardWidgetTemplate(const CardWidgetOptions& options) {
  // The options are captured by value, since the template can outlive the ones the caller passed.
  return {"CardLineup", [options](Object& root) { MakeCardWidget(root, options); }};
}

Template LockedCardTemplate(float width) {
  return {"CardLocked", [width](Object& root) { BuildLockedCard(root, width); }};
}

}  // namespace kv

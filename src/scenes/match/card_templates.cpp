/*
 * Builds the cards of a match from shared card faces and binds the pictures and labels of a face
 * to the fields of the logic. WireHandCard and WireDisplay do what ordinary and magic cards have
 * in common, and the builder that calls them then binds the rest. The templates at the end pair a
 * name with a builder. Cards in the hand also carry templates for their enlarged displays.
 */
#include "scenes/match/card_templates.h"

#include "match/board/glow.h"
#include "match/game_manager.h"
#include "match/hand/card_magic.h"
#include "match/mulligan/mulligan_card.h"
#include "match/mulligan/mulligan_magic_card.h"
#include "scenes/kit/card_face.h"
#include "scenes/kit/kit.h"
#include "scenes/match_view/match_views.h"

namespace kv {
namespace {

using namespace kit;

// On the screen, after the scales that the logic applies.
constexpr float kHandWidth = 96;
// The builders divide this by the scale that the logic applies later: 200 / 1.2 = 166.7 for an
// ordinary card and 200 / 0.48 = 416.7 for a magic card.
constexpr float kBigWidth = 200;

constexpr GlowGradient kPlayable{Color::Hex(0xC4FF7A), Color::Hex(0x9CF54A, 0.75f)};
constexpr GlowGradient kSkillReady{Color::Hex(0xFFEE59), Color::Hex(0xFFC82E, 0.75f)};

Object& AddPulsingGlow(const CardView& face, const GlowGradient& gradient) {
  Object& glow = AddCardGlow(face, gradient.from);
  glow.Add<Glow>(gradient);
  glow.localScale = {1.05f, 1.035f, 1};
  return glow;
}

// Shades a card that the user cannot play in this turn.
class ShadeWhileUnplayable : public Component {
public:
  // Both handles must be set before the first late update, which uses them without a check.
  Handle<Card> card;
  Handle<Object> veil;

  // Checked again in each late update, so the veil follows changes of turn and of what is
  // playable. Outside the user's turn, or when no game is in progress, the card stays unshaded.
  void OnLateUpdate() override {
    const GameManager& gm = *card->gm;
    veil->SetActive(gm.IsGameInProgress() && gm.IsUserTurn() && !card->IsPlayableNow());
  }
};

// The card's own object is moved by the logic, so the entrance plays on its face.
CardView WireHandCard(Card& card, float width) {
  Object& object = card.GetObject();
  // The card must already have a parent here, which is why the builders add it as a child of the
  // holder and do not use the holder itself.
  card.cardParent = card.unselectParent = card.selectParent = object.Parent();
  const CardView face = AddCardFace(object, CardLayout::Compact, width);
  // The card's object takes over the size of the face, since the face is only its child and the
  // pointer target sits on the card.
  object.SetSize(face.root->Size());
  object.Add<PointerTarget>();
  Animate(*face.root, SlideIn(*face.root, {0, -170}, 0.35f));
  card.atk = face.attack;
  card.def = face.defense;
  card.costText = face.mana;
  card.lightning = face.skillIcon;
  card.outlineObject = AddPulsingGlow(face, kPlayable);
  card.skillOutlineObject = AddPulsingGlow(face, kSkillReady);
  card.shadow = AddCardGlow(face, kInk.WithAlpha(0.45f));
  card.shadow->anchoredPosition = {10, -20};
  card.speed = 5;
  auto& shade = object.Add<ShadeWhileUnplayable>();
  shade.card = card;
  shade.veil = AddCardVeil(face);
  shade.veil->Get<Image>()->color = kWhite.WithAlpha(0.55f);
  return face;
}

void BuildHandCard(Object& holder) {
  auto& card = holder.AddChild("Card").Add<Card>();
  // A width of 96 / 1.1 = 87.3 comes out as 96 once the logic has scaled the card by 1.1. Magic
  // cards get the full 96.
  const CardView face = WireHandCard(card, kHandWidth / 1.1f);
  card.face = face.face;
  card.rarityBg = face.rarityBG;
  card.rarityBorder = face.borderCard;
  // Not markable: the enlarged card is there to be read and takes no taps.
  card.cardBigPrefab = BigCardTemplate(false);
  card.skillInfoPopUpPrefab = SkillInfoPopUpTemplate();
}

void BuildHandMagic(Object& holder) {
  auto& card = holder.AddChild("Card").Add<CardMagic>();
  const CardView face = WireHandCard(card, kHandWidth);
  // A magic card has a single picture, which serves as both its face and its ability image.
  card.face = card.abilityImage = face.magicCardBG;
  card.rarityBorder = face.magicBorderCard;
  card.cardBigPrefab = BigMagicTemplate(false);
}

CardView WireDisplay(MulliganDisplay& display, float width, bool markable) {
  Object& root = display.GetObject();
  // The pop-in scales this child, so it does not disturb the scale that the logic sets on the
  // root.
  Object& entrance = root.AddChild("Entrance");
  const CardView face = AddCardFace(entrance, CardLayout::Full, width);
  Animate(entrance, PopIn(entrance));
  display.manaCost = face.mana;
  display.rarityBorder = face.borderCard;
  display.discardedOverlay = AddCardVeil(face);
  // The swap mark follows the width of the card: 416.7 gives a mark of 229, raised by 76, which
  // the later scale of 0.48 brings down to 110.
  const float size = width * 0.55f;
  Object& cross =
      AddIcon(*face.root, "Swap", At(0, size / 3, size, size), "Icons/Swap").GetObject();
  Animate(cross, PopIn(cross));
  display.discardedCross = Hidden(cross);
  if (markable) MakeButton(*face.root).AddClick(display, &MulliganDisplay::OnClicked);
  return face;
}

void BuildBigCard(Object& root, bool markable) {
  auto& display = root.Add<MulliganCard>();
  const CardView face = WireDisplay(display, kBigWidth / 1.2f, markable);
  display.face = face.face;
  display.rarity = face.rarityBG;
  display.attack = face.attack;
  display.defense = face.defense;
  display.nameText = face.description;
  display.team = face.otherDescription;
}

void BuildBigMagic(Object& root, bool markable) {
  auto& display = root.Add<MulliganMagicCard>();
  const CardView face = WireDisplay(display, kBigWidth / 0.48f, markable);
  display.face = face.magicCardBG;
  display.title = face.name;
  display.description = face.description;
}

}  // namespace

Template HandCardTemplate() {
  return {"HandCard", BuildHandCard};
}

Template HandMagicTemplate() {
  return {"HandMagic", BuildHandMagic};
}

Template BigCardTemplate(bool markable) {
  // The flag is captured by value, because the template is run after this function has returned.
  return {"BigCard", [markable](Object& root) { BuildBigCard(root, markable); }};
}

Template BigMagicTemplate(bool markable) {
  return {"BigMagic", [markable](Object& root) { BuildBigMagic(root, markable); }};
}

}  // namespace kv

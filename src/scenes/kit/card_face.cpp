#include "scenes/kit/card_face.h"

#include <algorithm>

#include "core/cards/card_data.h"
#include "core/pictures/card_image_helper.h"
#include "match/skills/skill.h"
#include "platform/scene/visual.h"
#include "scenes/kit/card_trim.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/text.h"

namespace kv::kit {
namespace {

// Where the pieces lie on a card of kCardSize, from its centre.
struct Arrangement {
  float portraitY;
  float portraitScale;
  float ribbonY;
  float nameSize;
  bool twoLineName;
  Vec2 manaPlace;
  Vec2 defensePlace;  // The attack mirrors it.
  float badgeScale;
  Vec2 skillPlace;
  float skillSize;
};

constexpr Arrangement kCompact{.portraitY = 26,
                               .portraitScale = 0.82f,
                               .ribbonY = -42,
                               .nameSize = 24,
                               .twoLineName = true,
                               .manaPlace = {-58, 92},
                               .defensePlace = {52, -87},
                               .badgeScale = 1.17f,
                               .skillPlace = {0, -79},
                               .skillSize = 42};

constexpr Arrangement kFull{.portraitY = 35,
                            .portraitScale = 0.72f,
                            .ribbonY = -24,
                            .nameSize = 20,
                            .twoLineName = false,
                            .manaPlace = {-64, 96},
                            .defensePlace = {63, -101},
                            .badgeScale = 0.88f,
                            .skillPlace = {64, 96},
                            .skillSize = 36};

constexpr Vec2 kFrameSize{168, 232};
constexpr Vec2 kHaloSize{200, 264};
constexpr Vec2 kPortraitSize{144, 194};
constexpr Vec2 kRibbonSize{172, 32};
constexpr float kBadgeSize = 60;
constexpr float kFrameWidth = 8;

// Cards are scaled as a whole, so their texts may shrink further than those of a screen.
// A single word too long for a line shrinks down to this, on faces whose names take two lines.
constexpr float kShortestName = 22;
// Names on small faces keep clear of their ribbon's ends, inside the frame; a word too long for
// that breaks where its translation marks it with a soft hyphen.
constexpr float kNameWidth = kCardSize.x - 2 * kFrameWidth;
constexpr Font kName = Font{{.minSize = 12, .weight = FontWeight::Black}, kInk}.Upper();
constexpr Font kDescription{{.size = 15, .minSize = 9, .wrap = true, .lineHeight = 1.05f}};

// A name keeps to one line while it fits there at a readable size, and takes two otherwise. Once
// it has taken its lines, the ribbon grows upward from its foot to hold them, in the same pass, so
// that no frame shows a name standing out of its ribbon.
class RibbonAroundName : public Visual {
public:
  RibbonAroundName(Handle<Object> ribbon, Handle<Label> name) : ribbon_(ribbon), name_(name) {}

  void LayOutBeforeChildren() override {
    Label& name = *name_;
    if (name.text == measured_) return;
    measured_ = name.text;
    TextStyle oneLine = name.style;
    oneLine.wrap = false;
    name.style.wrap = TextLayout(name.text, oneLine, {name.GetObject().Size().x, 0}).IsCutOff();
  }

  void LayOutAfterChildren() override {
    constexpr float kMargin = 8;
    const float height = std::max(kRibbonSize.y, name_->GetObject().Size().y + kMargin);
    ribbon_->SetSize({ribbon_->Size().x, height});
  }

private:
  Handle<Object> ribbon_;
  Handle<Label> name_;
  std::string measured_;
};

Place Centred(Vec2 size, float y = 0) {
  return At(0, y, size.x, size.y);
}

Place Square(Vec2 centre, float side) {
  return At(centre.x, centre.y, side, side);
}

Image& AddNumberBadge(Object& layers, std::string name, std::string_view picture, Vec2 centre,
                      float scale) {
  Image& badge = AddImage(layers, std::move(name), Square(centre, kBadgeSize), picture);
  badge.GetObject().SetScale(scale);
  return badge;
}

Label& AddNumber(const Image& badge) {
  return AddText(badge, "Number", Sized(34, 40), kNumber.Sized(30));
}

void AddPictures(CardView& card, Object& layers, const Arrangement& at) {
  card.shadow = AddImage(layers, "Shadow", Centred(kHaloSize, -6), "Cards/shadow");
  card.rarityBG = AddImage(layers, "RarityBg", Centred(kFrameSize));
  card.bg = AddImage(layers, "Bg", Stretch());
  card.shirt = AddImage(layers, "Shirt", Stretch());
  card.face = AddImage(layers, "Face", Centred(kPortraitSize * at.portraitScale, at.portraitY));
  card.magicCardBG = AddImage(layers, "MagicImage", AlongTop(kFrameWidth, 160, kFrameWidth));
}

void AddFrame(CardView& card, Object& layers, const Arrangement& at) {
  const float panelTop = kCardSize.y / 2 - at.ribbonY;
  card.panel = AddImage(layers, "Panel", Stretch(kFrameWidth, panelTop, kFrameWidth, kFrameWidth));
  card.borderCard = AddImage(layers, "RarityBorder", Centred(kFrameSize));
  card.magicBorderCard = AddImage(layers, "MagicBorder", Centred(kFrameSize));
  card.ribbon = AddImage(layers, "Ribbon", Centred(kRibbonSize, at.ribbonY));
  if (!at.twoLineName) {
    card.name = AddText(layers, "Name", At(0, at.ribbonY, 142, 26), kName.Sized(at.nameSize));
    return;
  }
  // Small faces keep their names large enough to read: a long name takes a second line, and
  // the ribbon grows upward over the portrait to hold it.
  Object& ribbon = card.ribbon->GetObject();
  ribbon.SetPivot({0.5f, 0});
  ribbon.anchoredPosition.y -= kRibbonSize.y / 2;
  const Font font = kName.Sized(at.nameSize)
                        .Wrapped()
                        .With(&TextStyle::minSize, kShortestName)
                        .With(&TextStyle::lineHeight, 0.9f);
  card.name =
      AddText(layers, "Name", At(0, at.ribbonY - at.nameSize / 2, kNameWidth, at.nameSize), font);
  card.name->GetObject().SetPivot({0.5f, 0});
  card.name->fitHeight = true;
  layers.Add<RibbonAroundName>(ribbon, card.name);
}

void AddDescriptions(CardView& card, Object& layers, bool shown) {
  Object& texts = AddBox(layers, "Texts", At(0, -62, 128, 42));
  card.description = AddText(texts, "Description", Stretch(), kDescription);
  card.otherDescription = AddText(texts, "OtherDescription", Stretch(), kDescription);
  card.team = AddText(texts, "Team", Stretch(), kDescription.Tinted(kMist));
  texts.SetActive(shown);
}

void AddBadges(CardView& card, Object& layers, const Arrangement& at) {
  card.skillIcon = AddImage(layers, "SkillIcon", Square(at.skillPlace, at.skillSize));
  const Vec2 attackPlace{-at.defensePlace.x, at.defensePlace.y};
  card.manaBg = AddNumberBadge(layers, "Mana", "Cards/mana", at.manaPlace, at.badgeScale);
  card.attackBg = AddNumberBadge(layers, "Attack", "Cards/attack", attackPlace, at.badgeScale);
  card.defenseBg =
      AddNumberBadge(layers, "Defense", "Cards/defense", at.defensePlace, at.badgeScale);
  card.mana = AddNumber(*card.manaBg);
  card.attack = AddNumber(*card.attackBg);
  card.defense = AddNumber(*card.defenseBg);
}

Object& LayersOf(const CardView& card) {
  return *card.rarityBG->GetObject().Parent();
}

Object& HideBehind(Image& piece, const Image& sibling) {
  Object& object = Hidden(piece).GetObject();
  object.SetSiblingIndex(sibling.GetObject().SiblingIndex());
  return object;
}

}  // namespace

CardView AddCardFace(Parent parent, CardLayout layout, float width) {
  const float scale = width / kCardSize.x;
  CardView card;
  card.root = AddBox(parent, "CardFace", Centred(kCardSize * scale));
  Object& layers = AddBox(*card.root, "Layers", Centred(kCardSize));
  layers.SetScale(scale);

  const Arrangement& at = layout == CardLayout::Full ? kFull : kCompact;
  AddPictures(card, layers, at);
  AddFrame(card, layers, at);
  AddDescriptions(card, layers, layout == CardLayout::Full);
  AddBadges(card, layers, at);
  card.root->Add<CardTrim>(card, layout);
  return card;
}

void ShowCard(const CardView& face, const CardData& card) {
  face.face->sprite = card.isPlayer ? CardImageHelper::GetPlayerSprite(card.id) : nullptr;
  face.magicCardBG->sprite = card.isPlayer ? nullptr : CardImageHelper::GetMagicImage(card.id);
  face.skillIcon->sprite = card.skill ? CardImageHelper::GetSkillIcon(*card.skill) : nullptr;
  face.mana->SetNumber(card.mana);
  face.attack->SetNumber(card.attack);
  face.defense->SetNumber(card.defense);
  face.description->text = card.isPlayer ? card.skillDesc : card.description;
  face.root->Get<CardTrim>()->Match(card);
}

Object& AddCardGlow(const CardView& face, Color color) {
  return HideBehind(AddImage(LayersOf(face), "Glow", Centred(kHaloSize), "Cards/glow", color),
                    *face.rarityBG);
}

Object& AddCardVeil(const CardView& face) {
  return HideBehind(AddImage(LayersOf(face), "Veil", Centred(kFrameSize), "Cards/veil"),
                    *face.skillIcon);
}

}  // namespace kv::kit

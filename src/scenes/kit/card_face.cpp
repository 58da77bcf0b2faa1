#include "scenes/kit/card_face.h"

#include "core/cards/card_data.h"
#include "core/pictures/card_image_helper.h"
#include "match/skills/skill.h"
#include "scenes/kit/card_trim.h"
#include "scenes/kit/theme.h"

namespace kv::kit {
namespace {

// Where the pieces lie on a card of kCardSize, from its centre.
struct Arrangement {
  float portraitY;
  float portraitScale;
  float ribbonY;
  float nameSize;
  Vec2 manaPlace;
  Vec2 defensePlace;  // The attack mirrors it.
  float badgeScale;
  Vec2 skillPlace;
  float skillSize;
};

constexpr Arrangement kCompact{.portraitY = 21,
                               .portraitScale = 0.87f,
                               .ribbonY = -42,
                               .nameSize = 22,
                               .manaPlace = {-58, 92},
                               .defensePlace = {52, -87},
                               .badgeScale = 1.17f,
                               .skillPlace = {0, -79},
                               .skillSize = 42};

constexpr Arrangement kFull{.portraitY = 31,
                            .portraitScale = 0.77f,
                            .ribbonY = -24,
                            .nameSize = 20,
                            .manaPlace = {-64, 96},
                            .defensePlace = {63, -101},
                            .badgeScale = 0.88f,
                            .skillPlace = {64, 96},
                            .skillSize = 36};

constexpr Vec2 kFrameSize{168, 232};
constexpr Vec2 kHaloSize{200, 264};
constexpr Vec2 kPortraitSize{144, 194};
constexpr Vec2 kIllustrationSize{144, 160};
constexpr Vec2 kRibbonSize{172, 32};
constexpr float kBadgeSize = 60;
constexpr float kWindowTop = 104;
constexpr float kWindowBottom = -102;

// Cards are scaled as a whole, so their texts may shrink further than those of a screen.
constexpr Font kName = Font{{.minSize = 12, .weight = FontWeight::Black}, kInk}.Upper();
constexpr Font kDescription{{.size = 15, .minSize = 9, .wrap = true, .lineHeight = 1.05f}};

Object& AddPiece(Object& parent, std::string name, Vec2 place, Vec2 size) {
  Object& piece = parent.AddChild(std::move(name));
  piece.anchoredPosition = place;
  piece.SetSize(size);
  return piece;
}

Label& AddText(Object& piece, const Font& font) {
  Label& label = piece.Add<Label>("", font.style);
  label.color = font.color;
  return label;
}

Image& AddBadge(Object& layers, std::string name, std::string_view picture, Vec2 place,
                float scale) {
  Object& badge = AddPiece(layers, std::move(name), place, Vec2(kBadgeSize));
  badge.SetScale(scale);
  return badge.Add<Image>(RequirePicture(picture));
}

Label& AddNumber(const Image& badge) {
  return AddText(AddPiece(badge.GetObject(), "Number", {0, 0}, {36, 40}), kNumber.Sized(30));
}

void AddPictures(CardFace& card, Object& layers, const Arrangement& at) {
  card.shadow =
      AddPiece(layers, "Shadow", {0, -6}, kHaloSize).Add<Image>(RequirePicture("Cards/shadow"));
  card.rarityBg = AddPiece(layers, "RarityBg", {0, 0}, kFrameSize).Add<Image>();
  card.bg = layers.AddChild("Bg").Add<Image>();
  card.shirt = layers.AddChild("Shirt").Add<Image>();
  card.face =
      AddPiece(layers, "Face", {0, at.portraitY}, kPortraitSize * at.portraitScale).Add<Image>();
  const Vec2 illustrationPlace{0, kWindowTop - kIllustrationSize.y / 2};
  card.magicImage =
      AddPiece(layers, "MagicImage", illustrationPlace, kIllustrationSize).Add<Image>();
}

void AddFrame(CardFace& card, Object& layers, const Arrangement& at) {
  const Vec2 panelSize{kIllustrationSize.x, at.ribbonY - kWindowBottom};
  card.panel = AddPiece(layers, "Panel", {0, at.ribbonY - panelSize.y / 2}, panelSize).Add<Image>();
  card.rarityBorder = AddPiece(layers, "RarityBorder", {0, 0}, kFrameSize).Add<Image>();
  card.magicBorder = AddPiece(layers, "MagicBorder", {0, 0}, kFrameSize).Add<Image>();
  card.ribbon = AddPiece(layers, "Ribbon", {0, at.ribbonY}, kRibbonSize).Add<Image>();
  card.name =
      AddText(AddPiece(layers, "Name", {0, at.ribbonY}, {146, 26}), kName.Sized(at.nameSize));
}

void AddDescriptions(CardFace& card, Object& layers, bool shown) {
  Object& texts = layers.AddChild("Texts");
  const auto add = [&](std::string name, const Font& font) -> Label& {
    return AddText(AddPiece(texts, std::move(name), {0, -64}, {130, 44}), font);
  };
  card.description = add("Description", kDescription);
  card.otherDescription = add("OtherDescription", kDescription);
  card.team = add("Team", kDescription.Tinted(kMist));
  texts.SetActive(shown);
}

void AddBadges(CardFace& card, Object& layers, const Arrangement& at) {
  card.skillIcon = AddPiece(layers, "SkillIcon", at.skillPlace, Vec2(at.skillSize)).Add<Image>();
  const Vec2 attackPlace{-at.defensePlace.x, at.defensePlace.y};
  card.manaBg = AddBadge(layers, "Mana", "Cards/mana", at.manaPlace, at.badgeScale);
  card.attackBg = AddBadge(layers, "Attack", "Cards/attack", attackPlace, at.badgeScale);
  card.defenseBg = AddBadge(layers, "Defense", "Cards/defense", at.defensePlace, at.badgeScale);
  card.mana = AddNumber(*card.manaBg);
  card.attack = AddNumber(*card.attackBg);
  card.defense = AddNumber(*card.defenseBg);
}

Object& LayersOf(const CardFace& card) {
  return *card.rarityBg->GetObject().Parent();
}

}  // namespace

CardFace AddCardFace(Object& parent, CardLayout layout, float width) {
  const float scale = width / kCardSize.x;
  CardFace card;
  card.root = AddPiece(parent, "CardFace", {0, 0}, kCardSize * scale);
  Object& layers = AddPiece(*card.root, "Layers", {0, 0}, kCardSize);
  layers.SetScale(scale);

  const Arrangement& at = layout == CardLayout::Full ? kFull : kCompact;
  AddPictures(card, layers, at);
  AddFrame(card, layers, at);
  AddDescriptions(card, layers, layout == CardLayout::Full);
  AddBadges(card, layers, at);
  card.root->Add<CardTrim>(card, layout);
  return card;
}

void ShowCard(const CardFace& face, const CardData& card) {
  face.face->sprite = card.isPlayer ? CardImageHelper::GetPlayerSprite(card.id) : nullptr;
  face.magicImage->sprite = card.isPlayer ? nullptr : CardImageHelper::GetMagicImage(card.id);
  face.skillIcon->sprite = card.skill ? CardImageHelper::GetSkillIcon(*card.skill) : nullptr;
  face.mana->SetNumber(card.mana);
  face.attack->SetNumber(card.attack);
  face.defense->SetNumber(card.defense);
  face.description->text = card.isPlayer ? card.skillDesc : card.description;
  face.root->Get<CardTrim>()->Match(card);
}

Object& AddCardGlow(const CardFace& face, Color color) {
  Object& glow = AddPiece(LayersOf(face), "Glow", {0, 0}, kHaloSize);
  glow.Add<Image>(RequirePicture("Cards/glow")).color = color;
  glow.SetSiblingIndex(face.rarityBg->GetObject().SiblingIndex());
  glow.SetActive(false);
  return glow;
}

Object& AddCardVeil(const CardFace& face) {
  Object& veil = AddPiece(LayersOf(face), "Veil", {0, 0}, kFrameSize);
  veil.Add<Image>(RequirePicture("Cards/veil"));
  veil.SetSiblingIndex(face.skillIcon->GetObject().SiblingIndex());
  veil.SetActive(false);
  return veil;
}

}  // namespace kv::kit

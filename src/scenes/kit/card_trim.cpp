/*
 * Dresses a card face to suit the picture it shows. There are two ways in: `Match` is called
 * directly by code that knows the card, and the late update notices a new picture and searches the
 * collection for its card. Both end in the same frames, texts and badges, and both record the
 * picture in `matchedPicture_`, which keeps the search from running every frame.
 */
#include "scenes/kit/card_trim.h"

#include "core/cards/collection_manager.h"
#include "core/pictures/card_image_helper.h"

namespace kv::kit {
namespace {

constexpr Color kMagicText = Color::Hex(0x35147A);

Sprite PictureOf(const CardData& card) {
  return card.isPlayer ? CardImageHelper::GetPlayerSprite(card.id)
                       : CardImageHelper::GetMagicImage(card.id);
}

// Compares the picture of every card in turn, players first, so a picture used by two cards yields
// the earlier one. Gives null when no card has it. The collection manager must exist by the time a
// face shows a picture.
CardRef CardPictured(const Sprite& picture) {
  const CollectionManager& store = *CollectionManager::instance;
  for (const CardList& cards : {store.GetAllPlayers(), store.GetAllMagicCards()}) {
    for (const CardRef& card : cards) {
      if (PictureOf(*card) == picture) return card;
    }
  }
  return nullptr;
}

// A player's ribbon is numbered by the value of its rarity, so 2 loads `Cards/ribbon_2`. Magic
// cards share one ribbon whatever their rarity.
Sprite RibbonOf(const CardData& card) {
  const std::string kind = card.isPlayer ? std::to_string(static_cast<int>(card.rarity)) : "magic";
  return LoadPicture("Cards/ribbon_" + kind);
}

bool Shows(const Image& image) {
  return image.sprite && image.IsEnabled() && image.GetObject().IsActive();
}

}  // namespace

void CardTrim::OnLateUpdate() {
  const Sprite picture = ShownPicture();
  if (picture && picture != matchedPicture_) {
    // Recorded before the search, so a picture that belongs to no card is looked up once and
    // leaves the trim as it was.
    matchedPicture_ = picture;
    if (const CardRef card = CardPictured(picture)) Match(*card);
  }
  // The team shares its box with both descriptions, so it appears only while they are empty.
  // Checked every frame, because the texts can change while the picture stays.
  face_.team->SetEnabled(face_.description->text.empty() && face_.otherDescription->text.empty());
}

void CardTrim::Match(const CardData& card) {
  // Without this the next late update would take the picture for a new one, and its search could
  // replace the card given here.
  matchedPicture_ = ShownPicture();
  MatchFrames(card);
  MatchTexts(card);
  // Each number is a child of its badge and disappears with it.
  face_.attackBg->GetObject().SetActive(card.isPlayer);
  face_.defenseBg->GetObject().SetActive(card.isPlayer);
}

Sprite CardTrim::ShownPicture() const {
  // The magic picture wins when both are visible.
  if (Shows(*face_.magicCardBG)) return face_.magicCardBG->sprite;
  return Shows(*face_.face) ? face_.face->sprite : nullptr;
}

void CardTrim::MatchFrames(const CardData& card) const {
  face_.rarityBG->sprite = layout_ == CardLayout::Full
                               ? CardImageHelper::GetRarityBgColors(card.rarity)
                               : CardImageHelper::GetRarityBg(card.rarity);
  face_.borderCard->sprite = CardImageHelper::GetRarityBorderImages(card.rarity);
  face_.magicBorderCard->sprite =
      card.isPlayer ? nullptr : CardImageHelper::GetRarityMagicBorderImage(card.rarity);
  face_.panel->sprite = RequirePicture(card.isPlayer ? "Cards/panel_player" : "Cards/panel_magic");
  face_.ribbon->sprite = RibbonOf(card);
}

void CardTrim::MatchTexts(const CardData& card) const {
  face_.name->text = card.name;
  face_.team->text = card.isPlayer ? card.team : "";
  // One colour for both descriptions, chosen to read on the panel set in `MatchFrames`.
  face_.description->color = face_.otherDescription->color = card.isPlayer ? kWhite : kMagicText;
}

}  // namespace kv::kit

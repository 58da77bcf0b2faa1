/*
 * Shows the cards that a newly registered user gets on card faces, and checks their texts,
 * pictures and proportions in both layouts. The fixture registers a guest with a backend inside
 * the process, hands the cards to the CollectionManager, reports the loading as finished and keeps
 * players and magic cards in one list sorted by id. The tests then put faces on the shared canvas
 * and run frames wherever they depend on layout or on the trim catching up with a changed picture.
 */
#include "scenes/kit/card_face.h"

#include <gtest/gtest.h>

#include "core/cards/collection_manager.h"
#include "core/events/loading_event_manager.h"
#include "core/pictures/card_image_helper.h"
#include "match/skills/skill.h"
#include "platform/base/install_folder.h"
#include "platform/data/json.h"
#include "platform/render/text/typesetting.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"
#include "scenes/kit/card_level_bar.h"
#include "scenes/kit/pictures.h"
#include "server/backend/backend.h"
#include "support/guest.h"
#include "support/stage.h"

namespace kv::kit {
namespace {

Json NewUsersData() {
  server::BackendOptions options;
  options.contentFolder = InstallFolder() / "content";
  return Json::Parse(
      server::Backend(options).Handle("Users", "register", GuestRegistration("", "device")));
}

// The cards that the server really hands out, on an empty canvas.
class CardFaceTest : public testing::Test {
protected:
  CardFaceTest() {
    // The managers have to be in the scene first, because the code below reaches the store through
    // its static instance.
    stage_.Show([this](Object& scene) {
      scene.AddChild("Store").Add<CollectionManager>();
      scene.AddChild("Pictures").Add<CardImageHelper>();
      canvas_ = scene.AddChild("Canvas");
      canvas_->Add<Canvas>();
      AddSolid(*canvas_, "Backdrop", Stretch(), kNight);
    });
    const Json data = NewUsersData();
    CollectionManager& store = *CollectionManager::instance;
    store.PlayerCards(data["cards"]);
    store.MagicCards(data["magic_cards"]);
    // Both lists are in the store before this reports success, so whoever reacts to the event
    // finds them complete.
    LoadingEventManager::GetDataDidFinishEvent(true);
    cards_ = store.GetAllPlayers();
    for (const CardRef& magic : store.GetAllMagicCards()) cards_.push_back(magic);
    // Tests take front() for a player and back() for a magic card, which holds while the ids of
    // players sort below those of magic cards.
    std::ranges::sort(cards_, {}, &CardData::id);
  }

  // The whole catalogue, in rows that fill the screen.
  std::vector<CardView> LayOutCatalogue(CardLayout layout, int columns, float width) {
    // Rounds up, so that a last row that is not full still counts: 64 cards in 13 columns make 76
    // / 13 = 5 rows.
    const int rows = (static_cast<int>(cards_.size()) + columns - 1) / columns;
    const Vec2 grid(columns, rows);
    std::vector<CardView> faces;
    for (int i = 0; i < std::ssize(cards_); ++i) {
      const CardView face = AddCardFace(*canvas_, layout, width);
      // Anchors count upwards from the bottom, so the row is turned round to start at the top.
      // With 13 columns and 5 rows, card 14 goes to column 1, row 3, and its anchor is (1.5 / 13,
      // 3.5 / 5).
      const Vec2 cell(i % columns, rows - 1 - i / columns);
      face.root->SetAnchors((cell + 0.5f) / grid, (cell + 0.5f) / grid);
      ShowCard(face, *cards_[i]);
      faces.push_back(face);
    }
    return faces;
  }

  // Declared first and so destroyed last, after the handle and the cards that came from its scene.
  Stage stage_;
  Handle<Object> canvas_;
  CardList cards_;
};

TEST_F(CardFaceTest, EveryCardHasItsOwnPictureAndItsTextsFit) {
  ASSERT_GE(cards_.size(), 64U);
  stage_.ResizeWindow({2560, 1440});
  LayOutCatalogue(CardLayout::Full, 13, 84);
  stage_.Frames();

  stage_.Screenshot("cards");
  EXPECT_FALSE(stage_.HasLogged("Failed getting"));
  // A brace on the screen would be a placeholder that no value was filled into.
  EXPECT_FALSE(stage_.Shows("{"));
}

TEST_F(CardFaceTest, CompactFacesAndLevelBarsFitTheirLongestTexts) {
  // The last players and the magic cards have the longest names.
  cards_.erase(cards_.begin(), cards_.end() - 24);
  const std::vector<CardView> faces = LayOutCatalogue(CardLayout::Compact, 8, 128);
  for (int i = 0; i < std::ssize(faces); ++i) {
    faces[i].root->anchoredPosition.y = 16;
    faces[i].attack->text = faces[i].defense->text = "20";
    // The bar hangs below the face: it starts 36 under the bottom edge, is 28 high and reaches 6
    // past either side. Raising the face by 16 makes some of the room for it.
    const CardLevelBar bar = AddCardLevelBar(*faces[i].root, AlongBottom(-36, 28, -6));
    bar.levelFrame->sprite = CardImageHelper::GetRarityLevelFrameImages(cards_[i]->rarity);
    bar.levelBar->sprite = CardImageHelper::GetRarityBar(cards_[i]->rarity);
    bar.levelBar->fillAmount = 0.6f;
    bar.level->text = "Level 10";
    bar.repeated->text = "120 / 200";
  }
  AddCardGlow(faces.at(0), kBoosted).SetActive(true);
  AddCardVeil(faces.at(1)).SetActive(true);
  stage_.Frames();

  stage_.Screenshot("cards_compact");
  EXPECT_TRUE(stage_.Shows(cards_.back()->name));
  EXPECT_FALSE(stage_.Shows(cards_.back()->description));
}

// A hand's cards are 96 wide; at that scale no name may draw under 13 pixels, the smallest type
// of the game. A long name takes a second line, which its ribbon grows to hold.
TEST_F(CardFaceTest, NamesOnHandSizedFacesStayReadableAndInsideTheirRibbons) {
  constexpr float kSmallestType = 13;
  struct Case {
    const char* name;
    std::u32string firstLine;
  };
  // A word too long for one line breaks only where its translation marks it.
  for (const auto& [name, firstLine] :
       {Case{"Rook", U"ROOK"}, Case{"Bo\u00addrenje", U"BODRENJE"},
        Case{"Power\u00adschuhe", U"POWER-"}, Case{"Serbest vuru\u015f", U"SERBEST"},
        Case{"Coup de fouet", U"COUP DE"}}) {
    SCOPED_TRACE(name);
    const CardView face = AddCardFace(*canvas_, CardLayout::Compact, 96);
    ShowCard(face, *cards_.front());
    // The trim writes the card's own name when it notices the new picture, so these frames have to
    // pass before the test's name goes in.
    stage_.Frames();
    face.name->text = name;
    stage_.Frames();

    const Label& label = *face.name;
    // Sets the text once more with the label's own style and size, to learn where the lines break.
    const SetText shown = Typeset(label.text, label.style, label.GetObject().Size());
    const auto lines = static_cast<float>(shown.lines.size());
    std::u32string first;
    for (const Letter& letter : shown.lines.front().letters) first += letter.character;
    EXPECT_EQ(first, firstLine);
    const Rect text = ScreenRect(label.GetObject());
    const Rect ribbon = ScreenRect(face.ribbon->GetObject());
    EXPECT_FALSE(label.IsCutOff());
    // One line is as high as its type; each further one adds 0.9 of it.
    EXPECT_GE(text.Size().y, kSmallestType * (1 + 0.9f * (lines - 1)));
    // For two lines the bounds are 13 * 1.9 = 24.7 and 13 * 2 * 2 = 52. The upper one catches a
    // height that has room for a further line.
    EXPECT_LT(text.Size().y, kSmallestType * 2 * lines);
    EXPECT_LE(ribbon.min.y, text.min.y);
    EXPECT_GE(ribbon.max.y, text.max.y);
    // The name keeps clear of the ribbon's ends.
    EXPECT_GE(text.min.x - ribbon.min.x, 0.05f * ribbon.Size().x);
    EXPECT_GE(ribbon.max.x - text.max.x, 0.05f * ribbon.Size().x);
    if (lines == 1) {
      // A face 96 wide is drawn at a scale of 0.6, so a ribbon that did not have to grow is 19.2
      // high.
      EXPECT_NEAR(ribbon.Size().y, 32 * 0.6f, 0.5f);
    }
    // The next case puts its face in the same place.
    face.root->Destroy();
  }
}

TEST_F(CardFaceTest, TheTrimFollowsThePictureThatTheLogicShows) {
  const CardView face = AddCardFace(*canvas_, CardLayout::Full);
  const CardData& player = *cards_.front();
  const CardData& magic = *cards_.back();

  // Only the sprite is set, with no call to ShowCard: the trim has to work out from the picture
  // which card it belongs to.
  face.face->sprite = CardImageHelper::GetPlayerSprite(player.id);
  stage_.Frames();
  EXPECT_EQ(face.name->text, player.name);
  EXPECT_TRUE(stage_.Shows(player.team));
  EXPECT_FALSE(face.magicBorderCard->sprite);

  // A text in the second description place takes the place of the team.
  face.otherDescription->text = "A skill";
  stage_.Frames();
  EXPECT_FALSE(stage_.Shows(player.team));

  face.face->GetObject().SetActive(false);
  face.magicCardBG->sprite = CardImageHelper::GetMagicImage(magic.id);
  stage_.Frames();
  EXPECT_EQ(face.name->text, magic.name);
  EXPECT_EQ(face.magicBorderCard->sprite, CardImageHelper::GetRarityMagicBorderImage(magic.rarity));
  EXPECT_FALSE(face.attackBg->GetObject().IsActive());

  // Both pictures still have their sprites from before, so the choice has to follow which of the
  // two is active.
  face.face->GetObject().SetActive(true);
  face.magicCardBG->GetObject().SetActive(false);
  stage_.Frames();
  EXPECT_EQ(face.name->text, player.name);
  EXPECT_TRUE(face.attackBg->GetObject().IsActive());
}

// What the pop-ups and previews rely on when they show a card through its view.
TEST_F(CardFaceTest, AViewShowsEachCardOnTheRightParts) {
  const CardView face = AddCardFace(*canvas_, CardLayout::Full);
  int ownSkills = 0;
  int otherSkills = 0;
  for (const CardRef& card : cards_) {
    SCOPED_TRACE(card->id);
    // ShowPlayer must empty the place that it does not use, or "stale" would remain there. No
    // frames run in this loop, so the view has to write every part at once.
    face.description->text = face.otherDescription->text = "stale";
    if (!card->isPlayer) {
      face.ShowMagic(*card);
      EXPECT_EQ(face.mana->text, std::to_string(card->mana));
      EXPECT_EQ(face.description->text, card->description);
      EXPECT_EQ(face.magicCardBG->sprite, CardImageHelper::GetMagicImage(card->id));
      continue;
    }
    face.ShowPlayer(*card);
    EXPECT_EQ(face.mana->text, std::to_string(card->mana));
    EXPECT_EQ(face.attack->text, std::to_string(card->attack));
    EXPECT_EQ(face.defense->text, std::to_string(card->defense));
    EXPECT_EQ(face.face->sprite, CardImageHelper::GetPlayerSprite(card->id));
    EXPECT_EQ(face.rarityBG->sprite, CardImageHelper::GetRarityBgColors(card->rarity));
    EXPECT_EQ(face.borderCard->sprite, CardImageHelper::GetRarityBorderImages(card->rarity));
    // A skill on the card itself goes into the first place, any other into the second.
    const bool ownSkill = card->skill && card->skill->target == TargetType::Self;
    (ownSkill ? ownSkills : otherSkills)++;
    // A player without a skill also counts as not its own, so its skillDesc is expected in the
    // second place.
    EXPECT_EQ(face.description->text, ownSkill ? card->skillDesc : "");
    EXPECT_EQ(face.otherDescription->text, ownSkill ? "" : card->skillDesc);
  }
  // The catalogue has to contain both kinds, or one branch above would go untested.
  EXPECT_GT(ownSkills, 0);
  EXPECT_GT(otherSkills, 0);
}

TEST_F(CardFaceTest, AViewTintsAMagicFrameByRarityAndKeepsItsAlpha) {
  const CardView face = AddCardFace(*canvas_, CardLayout::Full);
  const std::vector<Color> colors{Color::Hex(0x111111), Color::Hex(0x222222), Color::Hex(0x333333),
                                  Color::Hex(0x444444)};
  // A copy, so that changing the rarity leaves the card in the list as it was.
  CardData magic = *cards_.back();
  for (const CardRarity rarity : {CardRarity::Common, CardRarity::Legendary}) {
    magic.rarity = rarity;
    // Starting from white each time keeps the previous round's tint from passing for this one's.
    face.magicBorderCard->color = kWhite.WithAlpha(0.4f);
    face.TintMagicBorder(magic, colors);
    // Rarities count from 1 and the colours from 0, hence the - 1.
    const Color expected = colors[static_cast<int>(rarity) - 1].WithAlpha(0.4f);
    EXPECT_EQ(face.magicBorderCard->color.r, expected.r);
    EXPECT_EQ(face.magicBorderCard->color.a, 0.4f);
  }
}

}  // namespace
}  // namespace kv::kit

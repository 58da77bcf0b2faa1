// Draws every piece of the kit on one sheet, build/screens/kit.png.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/cards/card_data.h"
#include "core/cards/collection_manager.h"
#include "core/pictures/card_image_helper.h"
#include "scenes/kit/card_face.h"
#include "scenes/kit/card_level_bar.h"
#include "scenes/kit/kit.h"
#include "support/stage.h"

namespace kv::kit {
namespace {

// The lowest sections end at 1270 + 350 = 1620, which leaves the same margin of 20 as at the
// sides. A section added below them needs a taller sheet.
constexpr Vec2 kSheetSize{1280, 1640};
constexpr int kTopLevel = 5;  // Cheaper cards are shown further along, so that the bars differ.

// Returns the area for the contents and not the panel. The 46 at its top keep them clear of the
// heading. The area is called "Body" in every section, and the test finds its text field through
// that name.
Object& AddSection(Object& sheet, const char* title, const Place& place) {
  Object& panel = AddPanel(sheet, title, place, Surface::Dark);
  AddHeading(panel, title);
  return AddBox(panel, "Body", Stretch(kPadding, 46, kPadding, kGap));
}

// The picture leaves 26 at the bottom for a caption 22 high. The caption may reach 6 past either
// side of the cell, which gives long names a little more width.
void AddCaptioned(Object& row, const std::string& picture, const char* caption, Vec2 size) {
  Object& cell = AddBox(row, caption, Sized(size.x, size.y));
  AddIcon(cell, "Picture", Stretch(0, 0, 0, 26), picture);
  AddText(cell, "Caption", AlongBottom(0, 22, -6), kCaption, caption);
}

// The other figures follow from the mana: 3 gives attack 4, defence 5 and level 3. Mana has to
// stay within 1 to 5, or the level would leave the range from 1 to kTopLevel.
CardData Player(int id, const char* name, const char* team, CardRarity rarity, int mana) {
  return {.id = id,
          .attack = mana + 1,
          .defense = 8 - mana,
          .mana = mana,
          .rarity = rarity,
          .name = name,
          .team = team,
          .lvl = kTopLevel + 1 - mana,
          .isPlayer = true};
}

// Leaves isPlayer at its default, which is what sends the card down the magic branch of AddCard.
CardData Magic(int id, const char* name, const char* description, int mana) {
  return {.id = id,
          .mana = mana,
          .rarity = CardRarity::Common,
          .name = name,
          .description = description,
          .lvl = kTopLevel + 1 - mana};
}

// Without a catalogue the picture registry has no faces, so the gallery brings its own.
void AddCard(Object& parent, const CardData& card, CardLayout layout, float width) {
  const CardView face = AddCardFace(parent, layout, width);
  // The picture is replaced after ShowCard has filled the face, so that ShowCard cannot put its
  // own choice over it. Player 7 gets "Players/7" and magic card 105 gets "Magic/105".
  ShowCard(face, card);
  (card.isPlayer ? face.face : face.magicCardBG)->sprite =
      RequirePicture((card.isPlayer ? "Players/" : "Magic/") + std::to_string(card.id));
}

// Expects at most kNeeded copies. With 4 the bar is filled to 0.2 and has the colour of the
// rarity; with 20 it is full, takes the sprite for an available upgrade and shows the arrows.
void AddCopies(Object& cell, CardRarity rarity, int level, int copies) {
  constexpr int kNeeded = 20;
  const CardLevelBar bar = AddCardLevelBar(cell, Bottom(0, 2, 160, 32));
  bar.levelFrame->sprite = CardImageHelper::GetRarityLevelFrameImages(rarity);
  bar.level->text = std::to_string(level);
  bar.levelBar->sprite = copies < kNeeded ? CardImageHelper::GetRarityBar(rarity)
                                          : CardImageHelper::GetRarityBarUpgradeAvailable();
  // The cast comes before the division, since 4 / 20 in whole numbers would leave the bar empty.
  bar.levelBar->fillAmount = static_cast<float>(copies) / kNeeded;
  bar.repeated->text = fmt::format("{}/{}", copies, kNeeded);
  bar.arrows->SetActive(copies == kNeeded);
}

void AddCards(Object& section, const std::vector<CardData>& cards) {
  Object& row = AddRow(section, "Cards", Stretch(), 20);
  for (const CardData& card : cards) {
    Object& cell = AddBox(row, card.name, Sized(172, 300));
    // The face takes the cell from 14 to 244 below its top, and the level bar from 266 to 298, so
    // the two do not touch.
    AddCard(AddBox(cell, "Card", Top(0, 14, 164, 230)), card, CardLayout::Full, 164);
    // Four copies for each point of mana: mana 1 shows 4/20, and only a card of mana 5 reaches
    // 20/20 and with it the upgrade look.
    AddCopies(cell, card.rarity, card.lvl, card.mana * 4);
  }
}

void AddBoxes(Object& section) {
  Object& row = AddRow(section, "Boxes", Stretch(), 4);
  const std::pair<int, const char*> boxes[] = {
      {1, "Amateur Box"}, {3, "Stars Box"}, {5, "Legend Box"}, {7, "MVP Box"}};
  for (const auto& [type, name] : boxes) {
    // The type goes into the middle of the file name, so type 3 loads "Boxes/open_anim/box_3_1".
    AddCaptioned(row, "Boxes/open_anim/box_" + std::to_string(type) + "_1", name, {126, 122});
  }
}

void AddFaces(Object& section) {
  Object& row = AddRow(section, "Faces", Stretch(), 10);
  AddAvatar(row, "Avatar", Sized(96, 96));
  for (const int id : {3, 9, 17, 25, 33}) {
    Object& tile = AddPanel(row, "Tile", Sized(92, 104), Surface::LitRow);
    // The window is 3 smaller than the tile on each side, so 86 by 98. The pictures are 92 by 124,
    // and the Clipper cuts off what sticks out, which leaves the tile's rim visible.
    Object& window = AddBox(tile, "Window", Stretch(3));
    window.Add<Clipper>();
    AddIcon(window, "Face", At(0, -6, 92, 124), "Players/" + std::to_string(id));
    // Has the same place and size as the face and is added after it, so that the shirt is drawn
    // over the body.
    AddIcon(window, "Shirt", At(0, -6, 92, 124), "PlayerImages/jersey_away");
  }
}

void AddSkills(Object& section) {
  Object& row = AddRow(section, "Skills", Stretch(), 8);
  // The first of each pair is a std::string so that "Skills/" can be joined to it with +; two
  // plain literals could not be added. The eleven cells of 100 leave 140 of the section's 1240 for
  // gaps and padding.
  const std::pair<std::string, const char*> skills[] = {{"damage", "Damage"},
                                                        {"heal", "Heal"},
                                                        {"attack_boost", "Attack boost"},
                                                        {"defense_boost", "Defence boost"},
                                                        {"freeze", "Freeze"},
                                                        {"silence", "Silence"},
                                                        {"taunt", "Taunt"},
                                                        {"haste", "Haste"},
                                                        {"double_strike", "Double strike"},
                                                        {"attack_over_time", "Rising attack"},
                                                        {"defense_over_time", "Rising defence"}};
  for (const auto& [picture, name] : skills)
    AddCaptioned(row, "Skills/" + picture, name, {100, 108});
}

void AddButtons(Object& section) {
  Object& large = AddRow(section, "Large", AlongTop(6, kButtonHeight), 16);
  AddButton(large, "Play", Sized(172, 64), Tone::Gold, "Play");
  AddButton(large, "Details", Sized(172, 64), Tone::Blue, "Details");
  AddButton(large, "Forfeit", Sized(172, 64), Tone::Red, "Forfeit");
  // Disabled after it is made: the button changes to its grey face in a later frame, although its
  // tone is gold.
  AddButton(large, "Upgrade", Sized(172, 64), Tone::Gold, "Upgrade").button.interactable = false;

  Object& small = AddRow(section, "Small", AlongBottom(8, 56), 16);
  AddButton(small, "Collect", Sized(140, 46), Tone::Green, "Collect");
  AddButton(small, "Watch", Sized(150, 46), Tone::Violet, "Watch", "Icons/Video");
  AddButton(small, "Join", Sized(96, 38), Tone::Teal, "Join");
  // The badge is a child of the icon button's object, so it keeps to that button's corner wherever
  // the row puts it.
  AddBadge(AddIconButton(small, "News", Sized(56, 56), Tone::Navy, "Icons/News").object, "Badge",
           "2");
  AddIconButton(small, "Add", Sized(42, 42), Tone::Green, "Icons/Plus");
  AddToggle(small, "Sound", Sized(80, 42), true);
  AddToggle(small, "Music", Sized(80, 42), false);
}

void AddNumbers(Object& section) {
  Object& row = AddRow(section, "Numbers", Stretch(), 22);
  AddCounter(row, "Coins", Sized(150, 38), "Icons/Coin", "12,450");
  AddCounter(row, "Cash", Sized(120, 38), "Icons/Cash", "380");
  AddEmblem(row, "Level", Sized(64, 64), "Icons/Level", "12");
  AddEmblem(row, "Mana", Sized(64, 64), "Icons/Mana", "3");
  AddEmblem(row, "Attack", Sized(64, 64), "Icons/Attack", "4");
  // The same picture as the plain attack emblem; only the colour of the number tells a boosted
  // value from a normal one.
  AddEmblem(row, "Boosted", Sized(64, 64), "Icons/Attack", "7").label.color = kBoosted;
  AddEmblem(row, "Damaged", Sized(64, 64), "Icons/Defence", "1").label.color = kDamaged;
}

// The y counts from the middle of the well to the middle of the row. At 12 and -46 the rows, each
// 50 high, cover -13 to 37 and -71 to -21, which leaves 8 between them.
void AddStatChange(Object& well, float y, std::string_view icon, const char* from, const char* to) {
  Object& row = AddRow(well, "Change", Right(10, y, 200, 50), 14);
  AddEmblem(row, "From", Sized(50, 50), icon, from);
  AddIcon(row, "Arrow", Sized(32, 32), "Icons/Becomes");
  AddEmblem(row, "To", Sized(50, 50), icon, to).label.color = kBoosted;
}

void AddUpgradePopup(Object& area) {
  const auto popup = AddPopup(area, "Popup", {392, 310}, "Upgrade?");
  // On a sheet of pieces the veil, which covers a whole screen in the game, would be a bare block.
  popup.object.FindChild("Veil")->SetActive(false);
  // Leaves 68 at the bottom for the buttons, which are 56 high, and so 12 between them and the
  // well.
  Object& well = AddWell(popup.body, "Details", Stretch(0, 0, 0, 68));
  AddCard(AddBox(well, "Card", Left(20, 0, 100, 140)),
          Player(7, "Tamsin", "Moonbay", CardRarity::Rare, 3), CardLayout::Compact, 100);
  AddText(well, "Level", TopRight(10, 14, 200, 30), kHeading.Tinted(kGold), "Level 4 to 5");
  // These figures are written by hand and have to agree with the card on the left: mana 3 gives it
  // attack 4 and defence 5.
  AddStatChange(well, 12, "Icons/Attack", "4", "5");
  AddStatChange(well, -46, "Icons/Defence", "5", "6");
  AddButton(popup.body, "Later", BottomLeft(0, 0, 140, 56), Tone::Blue, "Later");
  AddButton(popup.body, "Buy", BottomRight(0, 0, 192, 56), Tone::Gold, "120", "Icons/Cash");
}

void AddRanking(Object& sheet, const Place& place) {
  Object& area = AddBox(sheet, "Ranking", place);
  // The tabs are 50 high but the panel starts at 46. Being added later, the panel covers their
  // lowest 4, so the tabs seem to grow out of it.
  AddTab(area, "Players", TopLeft(24, 0, 170, 50), "Players", true);
  AddTab(area, "Clubs", TopLeft(198, 0, 170, 50), "Clubs", false);
  Object& panel = AddPanel(area, "Panel", Stretch(0, 46, 0, 0));
  // Of the area's 350, the tabs take 46, the well's margins 32 and the list's own 6, so 266 are
  // left to show six rows of 58. The list therefore has something to scroll.
  const auto list = AddScrollList(AddWell(panel, "Well", Stretch(16)), "List", Stretch(3));
  int stars = 240;
  // A std::string and not a const char*, because the comparison with "Robin" below has to compare
  // letters and not pointers.
  for (const std::string name : {"Kite", "Robin", "Marlow", "Wren", "Ashby", "Finch"}) {
    Object& row = AddPanel(list.content, name, Sized(0, 58),
                           name == "Robin" ? Surface::LitRow : Surface::Row);
    AddAvatar(row, "Avatar", Left(10, 0, 44, 44));
    AddText(row, "Name", Left(66, 0, 200, 30), kLabel.Left(), name);
    // The subtraction comes before the number is printed, so Kite shows 213, Robin 186 and Finch,
    // the last, 78.
    AddIconText(row, "Stars", Right(16, 0, 120, 32), "Icons/Star", kLabel.Right(),
                std::to_string(stars -= 27));
  }
}

void AddForm(Object& section) {
  AddInput(section, "Empty", TopLeft(0, 4, 290, 52), "Club name");
  // This is the field that the test types into. The one before it stays empty to show its hint.
  AddInput(section, "Name", TopRight(0, 4, 290, 52));
  const auto bar = AddBar(section, "Bar", TopLeft(0, 76, 150, 30), Tone::Gold);
  // 31 of 50 is 0.62. Fill and text are set apart from each other, so change both together.
  bar.fill.fillAmount = 0.62f;
  bar.label.text = "31/50";
  AddSlider(section, "Slider", TopLeft(162, 76, 128, 30), Tone::Blue).slider->SetValue(0.4f);
  AddPill(section, "New", TopRight(210, 75, 80, 32), Tone::Red, "NEW");
  AddPill(section, "Bonus", TopRight(118, 75, 80, 32), Tone::Green, "+20%");
  AddSpinner(section, "Spinner", TopRight(30, 68, 46, 46));
  AddRibbon(section, "Ribbon", Top(0, 136, 460, 68), Tone::Blue, "Lantern Park");
  AddText(section, "Body", AlongBottom(10, 64, 30), kBody,
          "Win matches to earn stars, and climb from the village green to the floodlights.");
}

// What is added later is drawn on top, so the night and the light come before the sections.
// Neighbouring sections are 16 apart: the player cards end at 20 + 816 = 836 and the magic cards
// start at 1280 - 20 - 408 = 852.
void BuildGallery(Object& scene) {
  Object& sheet = AddCanvas(scene, "Canvas");
  AddSolid(sheet, "Night", Stretch(), kNight);
  AddGlow(sheet, "Light", Top(0, -260, 1500, 520), kBlue.WithAlpha(0.5f));
  AddIcon(sheet, "Logo", TopLeft(20, 8, 328, 82), "Kit/Logo");
  AddText(sheet, "Title", TopRight(26, 34, 300, 30), kCaption.Sized(20).Right().Upper().Spaced(),
          "Component kit");

  AddCards(AddSection(sheet, "Player cards", TopLeft(20, 96, 816, 368)),
           {Player(1, "Lark", "Fernhill Stars", CardRarity::Common, 1),
            Player(7, "Tamsin", "Moonbay", CardRarity::Rare, 3),
            Player(13, "Brann", "Ember Town", CardRarity::Epic, 4),
            Player(14, "Oyelle", "Vale Rovers", CardRarity::Legendary, 5)});
  AddCards(
      AddSection(sheet, "Magic cards", TopRight(20, 96, 408, 368)),
      {Magic(105, "Ice Spray", "Freeze a rival", 4), Magic(102, "Hot Shot", "Deal 3 damage", 2)});
  AddFaces(AddSection(sheet, "Faces", TopLeft(20, 480, 664, 180)));
  AddBoxes(AddSection(sheet, "Boxes", TopRight(20, 480, 560, 180)));
  AddSkills(AddSection(sheet, "Skills", TopLeft(20, 676, 1240, 168)));
  AddButtons(AddSection(sheet, "Buttons", TopLeft(20, 860, 790, 214)));
  AddNumbers(AddSection(sheet, "Currency and numbers", TopLeft(20, 1090, 790, 160)));
  // The popup gets a box of its own to be placed in; added to the sheet itself, it would lie over
  // the other sections.
  AddUpgradePopup(AddBox(sheet, "Modal", TopRight(20, 860, 434, 390)));
  AddRanking(sheet, TopLeft(20, 1270, 580, 350));
  AddForm(AddSection(sheet, "Fields, bars and text", TopRight(20, 1270, 644, 350)));
}

TEST(KitGallery, DrawsEveryPieceWithNoTextCutOff) {
  Stage stage;
  stage.ResizeWindow(kSheetSize);
  // The managers go in with a Show of their own, before BuildGallery asks CardImageHelper for
  // frames and bars.
  stage.Show([](Object& scene) {
    scene.AddChild("Store").Add<CollectionManager>();
    scene.AddChild("Pictures").Add<CardImageHelper>();
  });
  stage.Show(BuildGallery);
  // The parent is part of the path because the rows of the ranking have a "Name" as well. The tap
  // has to come first, as it gives the field the focus for the typing.
  stage.Tap("Body/Name");
  stage.Type("Harbour Lights");
  stage.Run(1);

  EXPECT_TRUE(stage.Shows("Harbour Lights"));
  stage.Screenshot("kit");
}

}  // namespace
}  // namespace kv::kit

/*
 * Builds two pop-ups that show one card in full from a common sheet: two card faces in one place
 * on the left, a page of facts on the right. AddSheet makes the parts and returns handles to them;
 * the builders then copy those handles into a logic component, which works through them from then
 * on. The read-only pop-up is built once and found again by name, while each call to
 * AddCardDetailsPopUp builds a new one. Words given here are starting values, which the logic can
 * replace through the handles.
 */
#include "scenes/collection/card_pop_ups.h"

#include "collection/pop_ups/lineup_player_pop_up.h"
#include "collection/pop_ups/pop_up_player_shop.h"
#include "collection/progression/progression_elements_manager.h"
#include "core/translations/i18n.h"
#include "scenes/collection/collection_look.h"
#include "scenes/collection/progression_views.h"
#include "scenes/core/home_shell.h"
#include "scenes/kit/card_face.h"
#include "scenes/kit/card_level_bar.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kCardWidth = 240;
constexpr float kCardColumn = 290;
constexpr float kFactsHeight = 66;

// What both pop-ups hold: a card on the left, and a page about it on the right.
struct CardSheet {
  PopupParts popup;
  Object& page;
  // Both faces lie in the same stand, one over the other. The logic gets the root of each, so it
  // can show the one that fits the card.
  CardView player;
  CardView magic;
  Handle<I18N> title, type, rarity;
  Handle<Label> description;
};

Handle<I18N> AddFact(Object& page, std::string name, float from, const Words& caption,
                     const Words& value) {
  // Both vertical anchors are at the top, so the height is kFactsHeight itself. Moving the centre
  // down by half of that, 33 of 66, puts the top of the well on the top of the page.
  const Place half{{from, 1}, {from + 0.5f, 1}, {0, -kFactsHeight / 2}, {-kGap, kFactsHeight}};
  Object& well = AddWell(page, std::move(name), half);
  AddText(well, "Caption", AlongTop(8, 20, kGap), kCaption.Sized(15).Upper().Spaced(), caption);
  return AddText(well, "Value", AlongBottom(8, 30, kGap), kHeading.Tinted(kGold), value)
      .GetObject()
      .Get<I18N>();
}

CardSheet AddSheet(Object& layer, std::string name, Vec2 size, float descriptionHeight) {
  const PopupParts popup =
      AddPopup(layer, std::move(name), size, {"info", "user_level", "Level"}, {.tone = Tone::Blue});
  // A canvas of its own gives the pop-up kCardPopUpOrder, whatever its place in the layer.
  Hidden(popup.object).Add<Canvas>(kCardPopUpOrder);
  Object& stand = AddBox(popup.body, "Card", TopLeft(0, 22, kCardColumn, 336));
  AddGlow(stand, "Light", Sized(400, 440), kSky.WithAlpha(0.3f));
  CardSheet sheet{popup, AddBox(popup.body, "Page", Stretch(kCardColumn + kGap, 10, 0, 0)),
                  AddCardFace(stand, CardLayout::Full, kCardWidth),
                  AddCardFace(stand, CardLayout::Full, kCardWidth)};
  sheet.title = popup.title.GetObject().Get<I18N>();
  sheet.type = AddFact(sheet.page, "Type", 0, {"lineups", "type", "Type"},
                       {"lineups", "type_player", "Player"});
  sheet.rarity = AddFact(sheet.page, "Rarity", 0.5f, {"lineups", "rarity", "Rarity"},
                         {"lineups", "rarity_common", "Common"});
  // The description has no starting words, so its handle is to the label, while the title and the
  // two facts are reached through I18N.
  sheet.description = AddText(sheet.page, "Description",
                              AlongTop(kFactsHeight + 8, descriptionHeight, kPadding), kBody);
  return sheet;
}

ButtonParts AddLevelsButton(Object& parent, const Place& place) {
  return AddButton(parent, "Levels", place, Tone::Blue, {"lineups", "levels", "LEVELS"},
                   "Icons/Cards");
}

// CardInfoPopUp looks up the names CardInfo, CardInfoBackground and CloseChat that are given here,
// so a name must change in both places at once.
void BuildCardInfo(Object& layer) {
  Hidden(AddSolid(layer, "CardInfoBackground", Stretch(), kVeil.WithAlpha(0.25f)));
  const CardSheet sheet = AddSheet(layer, "CardInfo", {800, 460}, 200);
  // The description was already placed by AddSheet, so this later well has to go to the back or it
  // would cover the text.
  AddWell(sheet.page, "Story", AlongTop(kFactsHeight + kGap, 200, kGap / 2)).MoveToBack();
  auto& logic = sheet.popup.object.Add<PopUpPlayerShop>();
  logic.popUpPlayer = sheet.player.root;
  logic.popUpSkill = sheet.magic.root;
  logic.title = sheet.title;
  logic.playerType = sheet.type;
  logic.playerRarity = sheet.rarity;
  logic.description = sheet.description;
  logic.player = sheet.player;
  logic.magic = sheet.magic;
  logic.colors = RarityColors();

  AddLevelsButton(sheet.page, Bottom(0, 8, 260, kButtonHeight))
      .OnClick(logic, &PopUpPlayerShop::ShowPlayerInfo);
  sheet.popup.close->AddClick(logic, &PopUpPlayerShop::CloseThis);
  // A second close button, hidden and renamed so that a path can tell it from the first.
  const ButtonParts chatClose = AddCloseButton(sheet.popup.frame);
  Hidden(chatClose.OnClick(logic, &PopUpPlayerShop::CloseThis).object).name = "CloseChat";
}

void WireDetails(LineupPlayerPopUp& logic, const CardSheet& sheet) {
  logic.frame = sheet.popup.frame.FindChild("Surface")->Get<Image>();
  // Read while the frame still has its first picture, so that the logic can put it back after
  // using the magic one.
  logic.playerBorder = logic.frame->sprite;
  logic.magicBorder = RequirePicture("Collection/PanelMagic");
  logic.playerCardObject = sheet.player.root;
  logic.magicCardObject = sheet.magic.root;
  logic.titlePanel = sheet.title;
  logic.type = sheet.type;
  logic.rarity = sheet.rarity;
  logic.description = sheet.description;
  logic.player = sheet.player;
  logic.magic = sheet.magic;
}

// These are filled but never shown: they would contradict the rows of true differences.
void AddAssumedSteps(LineupPlayerPopUp& logic) {
  // The hidden parent keeps all of these out of sight, even if the logic switches one of the
  // panels on.
  Object& steps = Hidden(AddBox(logic, "AssumedSteps"));
  // Takes the two handles by reference and so fills the fields of the logic directly; the panel is
  // returned for the rows that are also kept as a whole.
  const auto add = [&](std::string name, Handle<Label>& now, Handle<Label>& next) -> Object& {
    Object& panel = AddBox(steps, std::move(name));
    now = AddText(panel, "Current", Stretch(), kLabel);
    next = AddText(panel, "Next", Stretch(), kLabel);
    return panel;
  };
  add("Attack", logic.attackProgressCurrent, logic.attackProgressNext);
  add("Health", logic.healthProgressCurrent, logic.healthProgressNext);
  logic.damagePanel = add("Damage", logic.magicDamageCurrent, logic.magicDamageNext);
  logic.healPanel = add("Heal", logic.magicHealCurrent, logic.magicHealNext);
  logic.boostPanel = add("Boost", logic.magicBoostCurrent, logic.magicBoostNext);
  logic.killPanel = AddBox(steps, "Kill");
  logic.arrowsProgress = AddBox(steps, "Arrows");
}

void AddCopies(LineupPlayerPopUp& logic, Object& body) {
  // The card's box ends at 22 + 336 = 358, so the bar starts 24 below it. Its width of 290 - 40 =
  // 250 leaves 20 on either side of the column.
  const CardLevelBar bar = AddCardLevelBar(body, TopLeft(20, 382, kCardColumn - 40, 40));
  // The label that gives the level on the small cards serves here as a caption for the copies.
  bar.level->GetObject().Add<I18N>("lineups", "copies");
  logic.levelBar = bar.levelBar;
  logic.repeated = bar.repeated;
  logic.arrows = bar.arrows;
  Animate(*bar.arrows, Bob(*bar.arrows));
}

// The glow of a card that can be upgraded, and the advice under one that cannot be yet.
void AddUpgradeMarks(const CardView& face, Handle<Object>& ready, Handle<Object>& notReady) {
  ready = AddCardGlow(face, kGold);
  Animate(*ready, Shimmer(*ready));
  // The advice is a child of the face, so it disappears together with that card when the card is
  // hidden.
  notReady =
      AddText(*face.root, "Advice", Bottom(0, -122, kCardColumn - 30, 48), kCaption.Wrapped(),
              {"lineups", "need_copies", "Collect more copies to upgrade this card."})
          .GetObject();
}

void AddDetailsButtons(LineupPlayerPopUp& logic, const CardSheet& sheet) {
  Object& row = AddRow(sheet.page, "Buttons", AlongBottom(0, 72));
  AddLevelsButton(row, Sized(180, kButtonHeight))
      .OnClick(logic, &LineupPlayerPopUp::ShowPlayerInfo);
  logic.buttonUse =
      AddButton(row, "Use", Sized(170, kButtonHeight), Tone::Green, {"lineups", "use", "USE"})
          .OnClick(logic, &LineupPlayerPopUp::useCard)
          .object;

  // A blank button, because it holds two lines: the word above and the price below.
  const ButtonParts upgrade = AddBlankButton(row, "Upgrade", Sized(200, 76), Tone::Gold)
                                  .OnClick(logic, &LineupPlayerPopUp::ImproveCard);
  AddText(upgrade.content, "Text", AlongTop(4, 24, 8), kLabel, {"lineups", "upgrade", "UPGRADE"});
  logic.improveCost =
      AddIconText(upgrade.content, "Price", AlongBottom(1, 32, 8), "Icons/Cash", kNumber).label;
  logic.buttonImprove = upgrade.object;
  logic.whiteCostColor = kWhite;
  logic.redCostColor = kDamaged;

  const IconText reward = AddIconText(sheet.popup.body, "Reward", BottomLeft(0, 8, kCardColumn, 38),
                                      "Icons/Level", kHeading.Tinted(kSky));
  logic.reward = reward.object;
  logic.improveExp = reward.label;
}

}  // namespace

CardInfoParts CardInfoPopUp(const HomeShell& shell) {
  // Only the first call builds. Later calls return the same object, so handlers that callers add
  // to its buttons gather on one pop-up.
  if (!shell.popUps.FindChild("CardInfo")) BuildCardInfo(shell.popUps);
  Object& object = *shell.popUps.FindChild("CardInfo");
  return {*object.Get<PopUpPlayerShop>(), object, *shell.popUps.FindChild("CardInfoBackground"),
          *object.FindChild("Frame/Close")->Get<Button>(),
          *object.FindChild("Frame/CloseChat")->Get<Button>()};
}

LineupPlayerPopUp& AddCardDetailsPopUp(Object& layer) {
  const CardSheet sheet = AddSheet(layer, "CardDetails", {940, 556}, 96);
  auto& logic = sheet.popup.object.Add<LineupPlayerPopUp>();
  WireDetails(logic, sheet);
  AddAssumedSteps(logic);
  AddCopies(logic, sheet.popup.body);
  AddUpgradeMarks(sheet.player, logic.shiningArrowsPlayer, logic.offArrowsPlayer);
  AddUpgradeMarks(sheet.magic, logic.shiningArrowsMagic, logic.offArrowsMagic);
  // The facts and the description end at 66 + 8 + 96 = 170, so the rows begin at 178. The 90 left
  // free below them holds the button row, which is 72 high.
  logic.progressManager = AddNextLevelRows(sheet.page, Stretch(6, 178, 6, 90));
  AddDetailsButtons(logic, sheet);
  sheet.popup.close->AddClick(logic, &LineupPlayerPopUp::CloseBtn);
  return logic;
}

}  // namespace kv

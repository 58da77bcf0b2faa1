/*
 * Builds the lineup section of the home scene: the chosen cards on the left, the scrolling
 * collection on the right, and the pop-ups they need. AddLineupScreen creates the LineUpManager
 * and passes it to each builder, which stores handles to its grids, counters and pop-ups there.
 * The grids are left empty here; the manager is given templates for the cards that go into them.
 * Buttons report to the manager, to components of their own or to the home events.
 */
#include "scenes/collection/lineup_screen.h"

#include "collection/lineup/line_up_manager.h"
#include "collection/lineup/sorting_button.h"
#include "collection/lineup_services.h"
#include "collection/pop_ups/lineup_player_pop_up.h"
#include "core/events/home_event_manager.h"
#include "home/keepers/keeper_selector_manager.h"
#include "home/keepers/keeper_summary.h"
#include "scenes/collection/card_pop_ups.h"
#include "scenes/collection/card_widget.h"
#include "scenes/collection/cash_shortage.h"
#include "scenes/collection/collection_look.h"
#include "scenes/core/home_shell.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

// The grids take their cell size from these same options, so a change of width reaches widgets and
// cells together.
constexpr CardWidgetOptions kCard{.role = CardWidgetOptions::Role::Lineup, .width = 96};
constexpr Vec2 kCardSpacing{32, 16};
constexpr float kLineupWidth = 560;
constexpr float kTitleBarHeight = 58;
constexpr float kTop = kHeaderHeight + 10;

Object& AddCardGrid(Parent parent, std::string name, const Place& place) {
  return AddGrid(parent, std::move(name), place, CardWidgetSize(kCard), kCardSpacing);
}

void AddTitle(Object& panel, const Words& words) {
  TopLeft(34, 18, 190, 28).ApplyTo(AddHeading(panel, words).GetObject());
}

// The wells share the height two to one, like their rows.
Object& AddLineupWell(Object& rows, std::string name, float from, float to) {
  // The name is copied here and moved only on the next line; in the other order the well would be
  // named from a moved-from string. Of every 100 units of height the players get 66 and the magic
  // cards 34, less 4 for each well as space between them.
  Object& well = AddWell(rows, name + "Well", {{0, from}, {1, to}, {0, 0}, {0, -4}});
  Object& grid = AddCardGrid(well, std::move(name), Stretch(0, 4, 0, 0));
  grid.Get<GridLayout>()->gravity = anchor::kCenter;
  return grid;
}

// The manager is looked up at the press and not during building, so it may be created after this
// screen, but it has to exist by the time of a press.
void AddKeeperButton(Object& panel) {
  const ButtonParts button =
      AddBlankButton(panel, "KeeperButton", TopRight(14, 10, 164, 46), Tone::Teal).OnClick([] {
        Find<KeeperSelectorManager>()->OpenSelector();
      });
  button.object.Add<KeeperSummary>().face = AddIcon(button.content, "Face", Left(2, 8, 44, 60));
  AddText(button.content, "Text", Stretch(48, 0, 8, 0), kLabel, {"lineups", "keeper", "KEEPER"});
}

void AddLineupPanel(LineUpManager& logic, Object& section) {
  // Anchored along the left edge over the full height, then shrunk and shifted to leave kTop above
  // and kGap below. Were these 90 and 10, the panel would lose 100 in height and move down by 40,
  // which leaves exactly 90 above and 10 below.
  const Place left{anchor::kBottomLeft,
                   anchor::kTopLeft,
                   {kMargin + kLineupWidth / 2, (kGap - kTop) / 2},
                   {kLineupWidth, -kGap - kTop}};
  Object& panel = AddPanel(section, "Lineup", left);
  AddTitle(panel, {"lineups", "title", "Your lineup"});
  logic.energy = AddCounter(panel, "AverageMana", TopRight(190, 15, 120, 34), "Icons/Mana").label;
  AddKeeperButton(panel);

  Object& rows = AddBox(panel, "Rows", Stretch(kGap, kTitleBarHeight, kGap, 8));
  logic.lineupGrid = AddLineupWell(rows, "Players", 0.34f, 1);
  logic.lineupMagicGrid = AddLineupWell(rows, "Magic", 0, 0.34f);
}

Object& AddGrowingGrid(Object& list, std::string name) {
  Object& grid = AddCardGrid(list, std::move(name), Sized(0, 0));
  GridLayout& layout = *grid.Get<GridLayout>();
  // The size of zero is only a start: the grid takes its height from its rows, so the unlocked
  // cards push the locked ones further down the list.
  layout.fitHeight = true;
  layout.padding = {0, 10, 0, 6};
  return grid;
}

void AddCollectionPanel(LineUpManager& logic, Object& section) {
  // The left inset is the lineup panel's margin and width plus one gap, so the two panels lie side
  // by side.
  Object& panel =
      AddPanel(section, "Collection", Stretch(kMargin + kLineupWidth + kGap, kTop, kMargin, kGap),
               Surface::Dark);
  AddTitle(panel, {"lineups", "collection", "Collection"});
  logic.numberOfCards = AddCounter(panel, "Owned", TopRight(230, 15, 150, 34), "Icons/Cards").label;
  const ButtonParts sort = AddButton(panel, "SortButton", TopRight(14, 10, 204, 46), Tone::Blue,
                                     {"lineups", "sort_level", "By level"}, "Icons/Swap");
  // The sorting component sits on the button itself, and a press reaches both it and the home
  // events.
  sort.OnClick(sort.object.Add<SortingButton>(), &SortingButton::Click)
      .OnClick(HomeEventManager::ButtonFilterEvent);

  const ScrollParts list = AddScrollList(panel, "List", Stretch(6, kTitleBarHeight, 6, 6));
  logic.scroll = list.view;
  logic.unlockedGrid = AddGrowingGrid(list.content, "Unlocked");
  AddIconText(list.content, "LockedTitle", Sized(0, 30), "Icons/Lock",
              kLabel.Sized(18).Upper().Spaced().Tinted(kMist),
              {"lineups", "locked", "Still to be found"});
  logic.lockedGrid = AddGrowingGrid(list.content, "Locked");
}

void AddNotEnoughCash(LineUpManager& logic, Object& layer) {
  logic.notEnoughCashPopUp =
      AddCashShortage(layer, "UpgradeNeedsCash",
                      {"lineups", "no_cash_message", "You need more cash for this upgrade."},
                      Bind(logic, &LineUpManager::ClosePopUpResources),
                      Bind(logic, &LineUpManager::ClosePopUpAndGoShop));
  // An upgrade can also be started in the card details, which lie at kPopUp + 10, so this pop-up
  // needs kPopUp + 20 to appear above them.
  logic.notEnoughCashPopUp->Add<Canvas>(kAboveCardPopUpOrder);
}

}  // namespace

void AddLineupScreen(const HomeShell& shell) {
  shell.lineup.object.Add<LineupServices>();
  auto& logic = shell.lineup.object.Add<LineUpManager>();
  logic.colors = RarityColors();
  // Both templates use the width of 96 and leave room for the strip, so owned and locked cards fit
  // the same cells.
  logic.cardLineup = CardWidgetTemplate(kCard);
  logic.cardLocked = LockedCardTemplate(kCard.width);
  AddLineupPanel(logic, shell.lineup.panel);
  AddCollectionPanel(logic, shell.lineup.panel);

  // This pop-up may already have been built for another caller, while the details pop-up below is
  // made for this screen alone.
  const CardInfoParts info = CardInfoPopUp(shell);
  logic.playerInfoNotOwned = info.object;
  logic.popUpBlackBg = info.background;
  logic.playerInfoPopUp = AddCardDetailsPopUp(shell.popUps);
  AddNotEnoughCash(logic, shell.popUps);
}

}  // namespace kv

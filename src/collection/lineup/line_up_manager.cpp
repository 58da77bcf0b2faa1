/*
 * Turns taps on card widgets into lineup changes and upgrades, driven mainly by the events bound
 * in OnEnable. A tap opens a card's buttons; using the card fills a free place, or makes it wait
 * until a lineup card of the same kind is tapped to swap with it. Both changes raise the static
 * lineupChanged, and the lineup goes to the backend when its section is left, or at the next start
 * if the flag is still up. lastPanelActivated tracks the one open panel of buttons.
 */
#include "collection/lineup/line_up_manager.h"

#include "collection/lineup/card_order.h"
#include "collection/lineup/lineup_card.h"
#include "collection/lineup_services.h"
#include "collection/pop_ups/lineup_player_pop_up.h"
#include "collection/pop_ups/pop_up_player_shop.h"
#include "core/analytics/analytic_others_event_manager.h"
#include "core/areas/area_links.h"
#include "core/display/display.h"
#include "core/events/event_manager.h"
#include "core/events/line_up_event_manager.h"
#include "core/events/shop_event_manager.h"
#include "core/sections/section_manager.h"
#include "core/user/user.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"

namespace kv {
namespace {

// Reparenting comes first, so the count already includes the card and the clamp gives a valid
// index. Moving into a grid of 5 with position 5 gives min(5, 6 - 1) = 5, the end.
void MoveInto(Object& grid, LineupCard& card, int position, bool linedUp) {
  card.GetObject().SetParent(grid, Keep::LocalPlacement);
  card.GetObject().SetSiblingIndex(std::min(position, grid.ChildCount() - 1));
  card.cd->linedUp = linedUp;
}

void CloseButtons() {
  const Handle<Object> panel = std::exchange(LineUpManager::lastPanelActivated, nullptr);
  if (panel) panel->SetActive(false);
}

}  // namespace

void LineUpManager::OnCreate() {
  if (!instance) instance = this;
  cm = Find<CollectionManager>();
  servicesLineup = Find<LineupServices>();
}

void LineUpManager::OnEnable() {
  Listen(LineUpEventManager::SortCard, &LineUpManager::SortCardBy);
  Listen(LineUpEventManager::ChangeCard, &LineUpManager::ChangingCards);
  Listen(LineUpEventManager::ImproveCard, &LineUpManager::ImprovingCards);
  Listen(LineUpEventManager::ClickCard, &LineUpManager::OnClickCard);
  Listen(LineUpEventManager::ShowPopUp, &LineUpManager::ShowingPopUp);
  Listen(LineUpEventManager::HidePopUp, &LineUpManager::HidingPopUp);
  Listen(LineUpEventManager::DeactivatePanel, &LineUpManager::deactivateLastPanel);
  Listen(LineUpEventManager::ImproveCardDidFinish, &LineUpManager::OnCardLevelUpDidFinish);
  Listen(LineUpEventManager::CardReceivedDidFinish, &LineUpManager::OnCardUpdateDidFinish);
  Listen(EventManager::SectionLoaded, &LineUpManager::OnSectionLoaded);
  Listen(EventManager::SectionUnLoaded, &LineUpManager::OnSectionUnLoaded);
  Listen(ShopEventManager::CardBought, &LineUpManager::OnCardUpdateDidFinish);
  Listen(ShopEventManager::CardDonated, &LineUpManager::OnCardDonatedDidFinish);
  Listen(ShopEventManager::CardReceivedDonation, &LineUpManager::OnCardDonationReceivedDidFinish);
}

void LineUpManager::OnStart() {
  RefreshLineup();
  UpdateText();
  // The last scene ended before its lineup was confirmed.
  if (lineupChanged) servicesLineup->StoreLineup();
}

void LineUpManager::OnUpdate() {
  if (AreaLinks::Call(AreaLinks::lineupTutorialInProgress)) {
    scroll->SetNormalizedPosition(1);
  } else if (WasPressedOutsidePanel()) {
    LineUpEventManager::UnselectCardEvent();
    LineUpEventManager::DeactivatePanelEvent();
  }
}

// A press on an object tagged "Card" does not count: the tap itself reaches OnClickCard, which
// replaces the open panel or completes a swap.
bool LineUpManager::WasPressedOutsidePanel() const {
  if (!Input::PointerWentDown() || !lastPanelActivated) return false;
  if (playerInfoPopUp->GetObject().IsActive() || IsOver(*lastPanelActivated)) return false;
  const Handle<Object> selected = Pointer::Selected();
  return !selected || selected->tag != "Card";
}

bool LineUpManager::IsOver(const Object& panel) const {
  return panel.WorldRect().Contains(Vec2(panel.GetInParents<Canvas>()->PointerInWorld()));
}

void LineUpManager::OnClickCard(Object& card, int position) {
  LineupCard& tapped = *card.Get<LineupCard>();
  // A swap needs a waiting card and a tapped lineup card of the same kind, so a player never takes
  // a magic card's place. Other taps only open buttons.
  if (!firstCardToChange || !tapped.cd->linedUp || tapped.cd->isPlayer != FirstCardPlayer) {
    activeButtons(tapped);
    return;
  }
  ChangePositions(tapped, position);
  CalculateEnergy();
  // Cleared before the event, so that deactivateLastPanel finds nothing waiting; the widgets stop
  // shaking on DeactivatePanel by themselves.
  firstCardToChange = nullptr;
  LineUpEventManager::DeactivatePanelEvent();
  LineUpEventManager::CardSwapDoneEvent();
}

void LineUpManager::activeButtons(LineupCard& card) {
  if (card.blocked) return;
  const CardData& cd = *card.cd;
  const CardRef held = cd.isPlayer ? cm->GetPlayerById(cd.id) : cm->GetMagicById(cd.id);
  // Closing must precede opening: on a second tap of the same card, the panel to close is the one
  // to open.
  CloseButtons();
  card.panelButtons->SetActive(true);
  card.useButton->SetActive(!cd.linedUp);
  card.improveButton->SetActive(held->repeatedCount >= cd.repeatedNeededNextLevel &&
                                !card.IsMaxLevel());
  if (card.improveCost) {
    card.improveCost->text = GroupedText(cd.improveCost);
    card.improveCost->color = User::cash < cd.improveCost ? kUnaffordableColor : kWhite;
  }
  lastPanelActivated = card.panelButtons;
}

void LineUpManager::ChangingCards(Object& card, int position) {
  const Handle<LineupCard> widget = card.Get<LineupCard>();
  if (!widget || !widget->cd || widget->cd->linedUp) return;
  const bool isPlayer = widget->cd->isPlayer;
  // With a place free the card goes in at once. In a full lineup it waits while the lineup cards
  // of its kind shake. Its buttons stay open meanwhile, and deactivateLastPanel needs them open to
  // cancel the wait.
  if (LineupOf(isPlayer).Size() < (isPlayer ? MaxPlayerCards : MaxMagicCards)) {
    Addcard(*widget);
    return;
  }
  firstCardToChange = card;
  FirstCardPos = position;
  FirstCardPlayer = isPlayer;
  for (const auto& other : LineupGridOf(isPlayer).GetAllInChildren<LineupCard>(true)) {
    other->shake = true;
  }
}

void LineUpManager::Addcard(LineupCard& card) {
  Object& grid = LineupGridOf(card.cd->isPlayer);
  MoveInto(grid, card, grid.ChildCount(), true);
  LineupOf(card.cd->isPlayer).Add(card.cd->id, card.cd);
  CloseButtons();
  // Runs after MoveInto has set linedUp, since the average counts cards by that flag.
  CalculateEnergy();
  lineupChanged = true;
}

// Needs firstCardToChange to be set. The positions are passing ones: SortCardBy orders the lineup
// by mana straight after, and the unlocked grid too if Order names a known order.
void LineUpManager::ChangePositions(LineupCard& leaving, int secondPos) {
  LineupCard& entering = *firstCardToChange->Get<LineupCard>();
  MoveInto(LineupGridOf(FirstCardPlayer), entering, secondPos, true);
  MoveInto(*unlockedGrid, leaving, FirstCardPos, false);
  cm->SetCardAsLinedUp(entering.cd, leaving.cd);
  lineupChanged = true;
  SortCardBy(Order);
}

void LineUpManager::ImprovingCards(LineupCard& card) {
  const CardRef cd = card.cd;
  // Cash equal to the cost is enough: with a cost of 500, 499 opens the pop-up and 500 sends the
  // request.
  if (User::cash < cd->improveCost) {
    OpenPopUpResources();
  } else {
    RequestUpgrade(*cd);
  }
  if (!cd->linedUp) SortCardBy(Order);
}

void LineUpManager::RequestUpgrade(const CardData& card) {
  const auto report = card.isPlayer ? AnalyticOthersEventManager::IncreasePlayerEvent
                                    : AnalyticOthersEventManager::IncreaseSkillEvent;
  // Reported along with the request, before its outcome is known, so the level is the one being
  // left.
  report(card.lvl, User::userDivision, User::userLevel, card.improveCost, card.improveExp);
  servicesLineup->ImproveCard(card.id, card.Type());
  deactivateLastPanel();
}

void LineUpManager::deactivateLastPanel() {
  popUpBlackBg->SetActive(false);
  // A waiting card is dropped only while a panel is open, so this test must come before
  // CloseButtons empties the handle.
  if (lastPanelActivated && std::exchange(firstCardToChange, nullptr)) {
    // Nothing waits any more, so no card may go on offering its place.
    LineUpEventManager::StopShakingEvent();
  }
  CloseButtons();
  HideCardDetails();
  if (skillInfoPopUp) LineUpEventManager::HidePopUpEvent(*skillInfoPopUp);
}

void LineUpManager::HideCardDetails() {
  // Unblocked cards call this on a tap anywhere in the grids. The background also lies behind the
  // pop-up for cards not owned, so it is left alone unless the details are open.
  if (!playerInfoPopUp->GetObject().IsActive()) return;
  playerInfoPopUp->GetObject().SetActive(false);
  popUpBlackBg->SetActive(false);
}

void LineUpManager::ShowingPopUp(Object& skillInfo) {
  skillInfo.SetActive(true);
  skillInfoPopUp = skillInfo;
}

void LineUpManager::HidingPopUp(Object& skillInfo) {
  skillInfo.SetActive(false);
  skillInfoPopUp = nullptr;
}

void LineUpManager::OpenInfoNotOwned(const CardRef& cd) {
  playerInfoNotOwned->Get<PopUpPlayerShop>()->Init(cd);
  playerInfoNotOwned->SetActive(true);
}

void LineUpManager::OpenPopUpResources() {
  SectionManager::canSwipeSection = false;
  LogDebug("Disabled swipe");
  notEnoughCashPopUp->SetActive(true);
}

void LineUpManager::ClosePopUpResources() {
  SectionManager::canSwipeSection = true;
  LogDebug("Enabled swipe");
  notEnoughCashPopUp->SetActive(false);
}

void LineUpManager::ClosePopUpAndGoShop() {
  ClosePopUpResources();
  AreaLinks::Call(AreaLinks::goToBuyCash);
  deactivateLastPanel();
}

void LineUpManager::OnSectionLoaded() {
  notEnoughCashPopUp->SetActive(false);
  deactivateLastPanel();
  playerInfoNotOwned->Get<PopUpPlayerShop>()->CloseThis();
}

void LineUpManager::OnSectionUnLoaded(MenuSection& section) {
  // Only StoreLineupCB lowers the flag, so a store that failed is tried again when the section is
  // next left or the screen next starts.
  if (lineupChanged && Object::IsA<LineupSection>(section)) servicesLineup->StoreLineup();
}

}  // namespace kv

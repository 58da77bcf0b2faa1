/*
 * Shows an owned card's current and next values with the cost of an upgrade, and passes its
 * buttons on as lineup events. Init takes the card first, and the filling methods then read it
 * from `cd`. Init also locks section swiping, which CloseBtn gives back. The improve and use
 * buttons act on LineUpManager::CardPressed, the widget that LineupCard::ShowInfo noted.
 */
#include "collection/pop_ups/lineup_player_pop_up.h"

#include "collection/card_captions.h"
#include "collection/lineup/line_up_manager.h"
#include "collection/lineup/lineup_card.h"
#include "collection/lineup_services.h"
#include "collection/progression/progression_elements_manager.h"
#include "core/display/display.h"
#include "core/events/line_up_event_manager.h"
#include "core/sections/section_manager.h"
#include "core/translations/i18n.h"
#include "core/user/user.h"
#include "integrations/ads/chartboost_kvq.h"
#include "platform/data/text.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

// Each # becomes the number: "+#/+0" with 2 shows "+2/+0" now and "+3/+0" next.
void ShowStep(Label& current, Label& next, int value, std::string_view pattern = "#") {
  current.text = ReplaceAll(pattern, "#", std::to_string(value));
  next.text = ReplaceAll(pattern, "#", std::to_string(value + 1));
}

}  // namespace

void LineupPlayerPopUp::Init(const CardRef& card) {
  cd = card;
  SectionManager::canSwipeSection = false;
  playerCardObject->SetActive(cd->isPlayer);
  magicCardObject->SetActive(!cd->isPlayer);
  ShowCardHeadings(*cd, *titlePanel, *type, *rarity);
  description->text = cd->description;
  if (cd->isPlayer) {
    FillPlayer();
  } else {
    FillMagic();
  }
  FillUpgrade();
  buttonUse->SetActive(!cd->linedUp);
  frame->sprite = cd->isPlayer ? playerBorder : magicBorder;
  progressManager->Init(cd, cd->nextData);
}

bool LineupPlayerPopUp::IsMaxLevel() const {
  return cd->IsAtHighestLevel();
}

void LineupPlayerPopUp::FillPlayer() {
  player.ShowPlayer(*cd);
  ShowStep(*attackProgressCurrent, *attackProgressNext, cd->attack);
  ShowStep(*healthProgressCurrent, *healthProgressNext, cd->defense);
  setRightLeveling(*shiningArrowsPlayer, *offArrowsPlayer);
}

void LineupPlayerPopUp::FillMagic() {
  magic.ShowMagic(*cd);
  magic.TintMagicBorder(*cd, LineUpManager::instance->colors);
  FillSkillPanel();
  setRightLeveling(*shiningArrowsMagic, *offArrowsMagic);
}

void LineupPlayerPopUp::FillSkillPanel() {
  arrowsProgress->SetActive(true);
  // All four are hidden first, since the pop-up is reused and the last card's panel would stay
  // open. A kind that no case names shows none of them.
  for (const auto& panel : {damagePanel, healPanel, boostPanel, killPanel}) panel->SetActive(false);
  const int power = cd->GetPower();
  const auto showBoost = [&](std::string_view pattern) {
    boostPanel->SetActive(true);
    ShowStep(*magicBoostCurrent, *magicBoostNext, power, pattern);
  };
  switch (cd->typeMagic) {
    case MagicType::ShockMagic:
    case MagicType::AreaShockMagic:
    case MagicType::KeeperShockMagic:
      damagePanel->SetActive(true);
      return ShowStep(*magicDamageCurrent, *magicDamageNext, power);
    case MagicType::AttackBoostMagic:
      return showBoost("+#/+0");
    case MagicType::MagicBoost:
      return showBoost("+#/+#");
    case MagicType::DefenseBoostMagic:
      return showBoost("+0/+#");
    case MagicType::KeeperHealMagic:
    case MagicType::HealMagic:
    case MagicType::AreaHealMagic:
      healPanel->SetActive(true);
      return ShowStep(*magicHealCurrent, *magicHealNext, power);
    case MagicType::BoostKeeperMagic:
      return healPanel->SetActive(true);
  }
}

void LineupPlayerPopUp::FillUpgrade() {
  repeated->text = HeldAndNeeded(*cd, "/");
  ShowCopiesBar(*cd, *levelBar);
  improveExp->text = fmt::format(" + {} EXP.", cd->improveExp);
  improveCost->text = GroupedText(cd->improveCost);
  // Cash equal to the cost counts as enough, as it does in LineUpManager::ImprovingCards.
  improveCost->color = User::cash < cd->improveCost ? redCostColor : whiteCostColor;
}

void LineupPlayerPopUp::setRightLeveling(Object& shiningArrows, Object& offArrows) {
  const bool possible = CanBeUpgraded(*cd);
  for (const auto& mark : {arrows, buttonImprove, reward}) mark->SetActive(possible);
  shiningArrows.SetActive(possible);
  // The shining arrows mean that an upgrade is possible and the off arrows that it is not possible
  // yet. At the highest level, with no upgrade possible, neither set shows.
  offArrows.SetActive(!possible && !IsMaxLevel());
}

void LineupPlayerPopUp::ImproveCard() {
  // CardPressed must still hold the widget, which useCard takes away. If a request was sent, its
  // handler has already hidden this pop-up, and Init then locks swiping again until the level-up
  // overlay or the request's failure callback releases it.
  LineUpEventManager::ImproveCardEvent(*LineUpManager::instance->CardPressed->Get<LineupCard>());
  Init(cd);
  ChartboostKVQ::ShowIntersitial();
}

void LineupPlayerPopUp::useCard() {
  if (!cd->linedUp) {
    // The widget is given up here, and its index becomes the place that a swapped-out card takes.
    // In a full lineup the card goes on waiting after the details close, because CloseBtn does not
    // drop it.
    Object& widget = *std::exchange(LineUpManager::instance->CardPressed, nullptr);
    LineUpEventManager::ChangeCardEvent(widget, widget.SiblingIndex());
  }
  CloseBtn();
}

// HideCardDetails leaves swiping as it is, so the lock set by Init has to be released here.
void LineupPlayerPopUp::CloseBtn() {
  SectionManager::canSwipeSection = true;
  LineUpManager::instance->HideCardDetails();
}

void LineupPlayerPopUp::ShowPlayerInfo() {
  Find<LineupServices>()->GetCardLevels(cd->id, cd->Type());
}

}  // namespace kv

/*
 * Fills the rows with icons and amounts, and opens or closes an explanation of a row's effect. The
 * Init of either skill row stores that effect in `effectForInfo`, which OpenEffectInfo hands to
 * the pop-up, so Init comes first.
 */
#include "collection/progression/progression_rows.h"

#include "core/pictures/card_image_helper.h"
#include "match_view/hud/skill_info_pop_up.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

std::string AmountOf(const StateEffectBase& effect) {
  return '+' + std::to_string(effect.GetAmount());
}

bool IsAbility(EffectKind kind) {
  return kind == EffectKind::Taunt || kind == EffectKind::Haste || kind == EffectKind::DoubleStrike;
}

}  // namespace

void ProgressionStat::Init(bool isAttack, int current, int next) {
  currentBgIcon->sprite = newBgIcon->sprite = CardImageHelper::GetStatBgImage(isAttack);
  numberText->SetNumber(current);
  newNumberText->SetNumber(next);
}

void ProgressionSkill::OpenEffectInfo() {
  SkillInfoPopUp& info = *Find<SkillInfoPopUp>();
  info.SetPositionY(GetObject().Position().y);
  info.CreateElementForLineupPopup(effectForInfo.get());
}

void ProgressionSkill::CloseEffectInfo() {
  // Closing tolerates a missing pop-up, whereas opening needs one in the scene.
  if (const auto info = Find<SkillInfoPopUp>()) info->RemoveAllElements();
}

void ProgressionExistingSkill::Init(const EffectRef& current, const EffectRef& next) {
  skillIcon->sprite = CardImageHelper::GetEffectIcon(current.get());
  newSkillIcon->sprite = CardImageHelper::GetEffectIcon(next.get());
  numberText->text = AmountOf(*current);
  newNumberText->text = AmountOf(*next);
  // The explanation describes the effect as it will be at the next level.
  effectForInfo = next;
}

void ProgressionNewSkill::Init(const EffectRef& effect, TargetType target) {
  skillIcon->sprite = CardImageHelper::GetEffectIcon(effect.get());
  // Taunt with a target other than Self shows the marker in place of the number. Taunt on Self
  // keeps the number label, which stays blank when the amount is 0.
  const bool givenToAnother = IsAbility(effect->Kind()) && target != TargetType::Self;
  targetObject->SetActive(givenToAnother);
  numberText->GetObject().SetActive(!givenToAnother);
  numberText->text = effect->GetAmount() > 0 ? AmountOf(*effect) : "";
  effectForInfo = effect;
}

}  // namespace kv

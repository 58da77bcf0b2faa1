/*
 * Compares a card with its next level and builds the rows for what differs. Init clears the old
 * rows, then adds stats for player cards and effects for cards whose next level has a skill.
 * AddRow records the rows in `elements`, which is how the following Init finds them to destroy.
 */
#include "collection/progression/progression_elements_manager.h"

#include "collection/progression/progression_rows.h"
#include "core/cards/card_data.h"

namespace kv {
namespace {

EffectRef EffectOfKind(const CardData& card, EffectKind kind) {
  // Without a skill on the current card, every effect of the next level counts as new.
  if (!card.skill) return nullptr;
  const auto& effects = card.skill->effectList;
  const auto found = std::ranges::find(effects, kind, &StateEffectBase::Kind);
  return found == effects.end() ? nullptr : *found;
}

}  // namespace

void ProgressionElementsManager::Init(const CardRef& card, const CardRef& nextLevel) {
  current = card;
  next = nextLevel;
  for (const auto& row : std::exchange(elements, {})) row->Destroy();
  topLevelNote->SetActive(!next);
  if (!next) return;
  if (current->isPlayer) {
    AddStatRow(true, current->attack, next->attack);
    AddStatRow(false, current->defense, next->defense);
  }
  if (next->skill) AddSkillRows();
}

void ProgressionElementsManager::AddStatRow(bool isAttack, int now, int then) {
  // An attack of 3 that becomes 5 gets a row; one that stays at 4 gets none.
  if (now < then) AddRow(statProgressionElement).Get<ProgressionStat>()->Init(isAttack, now, then);
}

void ProgressionElementsManager::AddSkillRows() {
  // The loop follows the next level's effects, so one that only the current level has gets no row.
  for (const auto& effect : next->skill->effectList) {
    const EffectRef known = EffectOfKind(*current, effect->Kind());
    if (!known) {
      Object& row = AddRow(singleProgressionElementPrefab);
      row.Get<ProgressionNewSkill>()->Init(effect, next->skill->target);
    } else if (known->GetAmount() != effect->GetAmount()) {
      AddRow(doubleProgressionElementPrefab).Get<ProgressionExistingSkill>()->Init(known, effect);
    }
  }
}

Object& ProgressionElementsManager::AddRow(const Template& row) {
  return *elements.emplace_back(Instantiate(row, progressionHolder));
}

}  // namespace kv

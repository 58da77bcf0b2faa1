/*
 * Builds one row per effect from elementPrefab under verticalLayoutParent and keeps handles to the
 * rows in elements, so that RemoveAllElements can destroy them. New rows join those already
 * present, as Init doesn't clear the list first.
 */
#include "match_view/hud/skill_info_pop_up.h"

#include "match/skills/skill.h"
#include "match_view/hud/skill_info_element.h"

namespace kv {

namespace {

// Negative x and y together equal half a turn in the plane, which sets the row upright in a turned
// pop-up. The 1.2 also enlarges it by a fifth.
constexpr Vec3 kTurnedRowScale{-1.2f, -1.2f, 1};

}  // namespace

void SkillInfoPopUp::Init(const Skill& s) {
  for (const auto& effect : s.effectList) CreateElement(effect.get());
}

void SkillInfoPopUp::CreateElement(const StateEffectBase* effect) {
  AddRow(effect, kTurnedRowScale);
}

void SkillInfoPopUp::CreateElementForLineupPopup(const StateEffectBase* effect) {
  AddRow(effect, Vec3(1));
}

void SkillInfoPopUp::AddRow(const StateEffectBase* effect, Vec3 scale) {
  Object& row = Instantiate(elementPrefab, verticalLayoutParent);
  row.SetLocalPosition(Vec3(0));
  row.localScale = scale;
  elements.push_back(row.Get<SkillInfoElement>());
  elements.back()->Init(effect);
}

void SkillInfoPopUp::RemoveAllElements() {
  // The list is already empty while the rows are being destroyed, and a second call finds nothing
  // to do.
  for (const auto& element : std::exchange(elements, {})) element->GetObject().Destroy();
}

void SkillInfoPopUp::SetPositionY(float newPos_y) {
  const Vec3 position = GetObject().Position();
  GetObject().SetPosition({position.x, newPos_y, position.z});
}

}  // namespace kv

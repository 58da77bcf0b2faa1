#include "scenes/match_view/effects/skill_signs.h"

#include "core/cards/state_effect_base.h"
#include "core/events/game_event_manager.h"
#include "platform/base/time.h"
#include "platform/scene/scenes.h"
#include "scenes/match_view/effects/effect_pieces.h"
#include "scenes/match_view/view_order.h"

namespace kv {

using namespace kit;

namespace {

// In step with the effect underneath.
constexpr float kAppears = 0.2f;
constexpr float kFades = 1.2f;
constexpr float kGone = 1.6f;
constexpr float kSignSize = 64;
constexpr float kOverHead = 84;
// Higher up, where the rival's keeper stands, the signs hang below so as to stay on the screen.
constexpr float kHighestWithHeadroom = 30;

// Two strokes that cross, one after the other.
void AddCrossedStrokes(Object& mark) {
  for (const float side : {-1.0f, 1.0f}) {
    Object& stroke = AddBox(mark, "Stroke", Sized(0, 0));
    stroke.localRotation = RotationZ(90 + side * 48);
    AddImage(stroke, "Edge", Sized(250, 250), "MatchView/Effects/Streak", kRed);
    AddImage(stroke, "Core", Sized(230, 120), "MatchView/Effects/Streak");
    const float start = kAppears + (side < 0 ? 0 : 0.18f);
    Animate(stroke, Clip(start + 0.15f).Scale(stroke, {{start, 0}, {start + 0.15f, 1, Ease::Out}}));
  }
}

// Sparkles that go round the figure like the hours of a clock.
void AddOrbit(Object& mark, Color color) {
  constexpr int kSparkles = 8;
  constexpr float kRadius = 80;
  Object& orbit = AddImage(mark, "Orbit", Sized(190, 190), "MatchView/Sweep", color).GetObject();
  for (int i = 0; i < kSparkles; ++i) {
    const Vec3 place = RotationZ(360.0f * static_cast<float>(i) / kSparkles) * Vec3(kRadius, 0, 0);
    AddImage(orbit, "Sparkle", At(place.x, place.y, 38, 38), "Kit/Sparkle", i % 2 ? color : kWhite);
  }
  Animate(orbit, Spin(orbit, kGone));
}

struct Look {
  const char* sign;
  Builder flourish = nullptr;
};

// Damage, freeze and taunt are told by their effects alone, and a silence is not announced.
std::optional<Look> LookOf(EffectKind kind) {
  switch (kind) {
    case EffectKind::AttackBoost:
      return Look{"attack_boost"};
    case EffectKind::DefenseBoost:
      return Look{"defense_boost"};
    case EffectKind::Heal:
      return Look{"heal"};
    case EffectKind::Haste:
      return Look{"haste"};
    case EffectKind::DoubleStrike:
      return Look{"double_strike", AddCrossedStrokes};
    case EffectKind::AttackOvertime:
      return Look{"attack_over_time", [](Object& mark) { AddOrbit(mark, kGold); }};
    case EffectKind::DefenseOvertime:
      return Look{"defense_over_time", [](Object& mark) { AddOrbit(mark, kSky); }};
    default:
      return {};
  }
}

// All that shows on one figure. It removes itself.
void BuildMark(Object& mark) {
  Object& signs = AddRow(mark, "Signs", At(0, kOverHead, 0, kSignSize), 2);
  Animate(mark, Clip(kGone)
                    .Scale(signs, {{kAppears, 0.2f}, {kAppears + 0.3f, 1, Ease::OutBack}})
                    .Opacity(mark, {{0, 0}, {kAppears, 1, Ease::Step}, {kFades, 1}, {kGone, 0}})
                    .Call(kGone, Bind(mark, &Object::Destroy)));
}

class SkillSigns : public Component {
public:
  void OnEnable() override { Listen(GameEventManager::CardSkillTriggered, &SkillSigns::Show); }

private:
  void Show(const StateEffectBase& effect, Vec3 position) {
    const std::optional<Look> look = LookOf(effect.Kind());
    if (!look) return;
    Object& mark = MarkAt(position);
    Object& signs = *mark.FindChild("Signs");
    AddIcon(signs, look->sign, Sized(kSignSize, kSignSize), std::string("Skills/") + look->sign);
    if (look->flourish) Instantiate({"Flourish", look->flourish}, mark).MoveToBack();
  }

  // The effects of one skill come one after the other, and their signs stand side by side.
  Object& MarkAt(Vec3 position) {
    const bool isSameFrame = std::exchange(lastFrame_, Time::Frame()) == Time::Frame();
    if (std::exchange(lastPosition_, position) != position || !isSameFrame) {
      lastMark_ = Instantiate({"Mark", BuildMark}, GetObject());
      lastMark_->SetPosition(position);
      if (position.y > kHighestWithHeadroom) lastMark_->FindChild("Signs")->anchoredPosition *= -1;
    }
    return *lastMark_;
  }

  Handle<Object> lastMark_;
  Vec3 lastPosition_{0};
  std::int64_t lastFrame_ = -1;
};

}  // namespace

void AddSkillSigns(Object& scene) {
  AddCanvas(scene, "SkillSigns", view_order::kSkillSigns).Add<SkillSigns>();
}

}  // namespace kv

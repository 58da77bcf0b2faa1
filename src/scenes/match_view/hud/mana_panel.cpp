#include "scenes/match_view/hud/mana_panel.h"

#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kGemPitch = 36;
constexpr float kGemSize = 40;
constexpr float kWellPadding = 6;

// Is as large as the share of its own point of mana that a bar covers.
class Gem : public Visual {
public:
  Gem(Object& bar, int index) : bar_(bar), index_(static_cast<float>(index)) {}

  void LayOutBeforeChildren() override {
    constexpr float kSlack = 0.05f;  // An empty bar keeps a sliver of its length.
    const float share = bar_->localScale.x / ManaBar::kScalePerMana - index_;
    GetObject().SetScale(share < kSlack ? 0 : Eased(Ease::OutBack, Clamp01(share)));
  }

private:
  Handle<Object> bar_;
  float index_;
};

Place GemPlace(int index, float size) {
  const float x = kWellPadding + kGemPitch * (static_cast<float>(index) + 0.5f);
  return On(anchor::kLeft, x, 0, size, size);
}

// A strip of light that the logic stretches, with the gems that stand on it.
Object& AddGemBar(Object& well, const std::string& name, Color light, std::string_view gem) {
  const Place strip = Left(kWellPadding, 0, kGemPitch / ManaBar::kScalePerMana, 6);
  Object& bar = AddSolid(well, name, strip.Pivot(anchor::kLeft), light).GetObject();
  for (int i = 0; i < ManaBar::kManaCap; ++i) {
    AddIcon(well, name + "Gem", GemPlace(i, kGemSize), gem).GetObject().Add<Gem>(bar, i);
  }
  return bar;
}

}  // namespace

void AddManaPanel(Object& hud, ManaBar& mana) {
  Object& panel = AddPanel(hud, "Mana", BottomRight(kMargin, 184, 284, 54));
  mana.imagenBarra = panel;
  mana.currentManaText = AddText(panel, "Current", Left(12, 1, 30, 40), kTitle.Right(), "1");
  mana.maxManaText = AddText(panel, "Maximum", Left(41, 0, 40, 40), kNumber.Left(), "/1");

  const float width = ManaBar::kManaCap * kGemPitch + 2 * kWellPadding;
  Object& well = AddWell(panel, "Gems", Right(9, 1, width, 40));
  for (int i = 0; i < ManaBar::kManaCap; ++i) {
    AddIcon(well, "Socket", GemPlace(i, 9), "Kit/Disc", kPanelBlue);
  }
  mana.imagenLevel = AddGemBar(well, "Level", kNight, "Icons/ManaSpent");
  mana.imagenMover = AddGemBar(well, "Mover", kViolet.WithAlpha(0.4f), "Icons/Mana");
}

}  // namespace kv

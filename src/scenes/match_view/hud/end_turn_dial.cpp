/*
 * Stacks the pictures of the dial and wires the button that ends a turn. A click goes straight to
 * the GameManager, which also gets the two countdown rings and their colours, while EndTurnButton
 * gets the parts whose look changes with the turn.
 */
#include "scenes/match_view/hud/end_turn_dial.h"

#include "match/game_manager.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kDialSize = 176;
constexpr float kButtonSize = 124;

// Shows its image only while a button can be pressed.
class LitWhileInteractable : public Visual {
public:
  explicit LitWhileInteractable(Button& button) : button_(button) {}
  void Affect(Appearance& appearance) const override {
    // The flag is read whenever the look is worked out, so nothing has to announce a change. At
    // zero opacity the waiting face beneath shows instead.
    if (!button_->interactable) appearance.opacity = 0;
  }

private:
  Handle<Button> button_;
};

Image& AddLayer(Parent parent, const std::string& name) {
  return AddImage(parent, name, Sized(kDialSize, kDialSize), "MatchView/" + name);
}

Image& AddCountdownRing(Object& dial) {
  Image& ring = AddLayer(dial, "DialRing");
  ring.fill = Fill::Clockwise;
  // An empty ring draws nothing, so it stays unseen until the amount is raised.
  ring.fillAmount = 0;
  return ring;
}

void AddPressable(Object& dial, EndTurnButton& logic) {
  Object& button = AddBox(dial, "EndTurnButton", Sized(kButtonSize, kButtonSize));
  // Comes first, because LitWhileInteractable below takes the button through this handle.
  logic.endTurnButton = MakeButton(button);
  logic.shadow = AddLayer(button, "DialLip");
  AddLayer(button, "DialFaceWaiting");
  Object& lit = AddBox(button, "Lit");
  lit.Add<LitWhileInteractable>(*logic.endTurnButton);
  AddLayer(lit, "DialFace");
  // Sits under Lit, so even when shown it disappears while the button cannot be pressed.
  logic.readySprite = Hidden(AddLayer(lit, "DialFaceReady")).GetObject();
  const Font font = kNumber.Sized(28).Wrapped().Upper().With(&TextStyle::lineHeight, 1.0f);
  logic.outline =
      AddText(button, "Text", At(0, 3, 96, 66), font, {"match", "button_endturn", "End turn"});
}

}  // namespace

Object& AddEndTurnDial(Object& hud, EndTurnButton& logic, GameManager& gm) {
  Object& dial = AddBox(hud, "EndTurn", Right(10, 8, kDialSize, kDialSize));
  logic.readyGlow = Hidden(AddGlow(dial, "ReadyGlow", Sized(330, 330), kBoosted)).GetObject();
  Animate(*logic.readyGlow, Pulse(*logic.readyGlow, 1.2f));
  AddLayer(dial, "Dial");
  gm.countDownUser = AddCountdownRing(dial);
  gm.countDownRival = AddCountdownRing(dial);
  gm.OrangeColor = kOrange;
  gm.RedColor = kRed;

  AddPressable(dial, logic);
  logic.endTurnButton->AddClick(gm, &GameManager::EndTurn);
  logic.normalColor = Color::Hex(0x7A3A04);
  logic.readyColor = Color::Hex(0x0F5A1E);
  logic.rivalTurnColor = Color::Hex(0x252E52);
  // Needs both the outline that AddPressable set and the colour chosen above.
  logic.ChangeOutlineColor(logic.normalColor);
  return dial;
}

}  // namespace kv

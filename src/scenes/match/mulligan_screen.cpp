/*
 * Builds the screen on which the user swaps cards of the opening hand, and passes its parts to
 * MulliganManager, which runs it. The logic sits on the canvas and the visible parts on a panel
 * below it, so hiding the panel leaves the logic active.
 */
#include "scenes/match/mulligan_screen.h"

#include "match/game_manager.h"
#include "match/hand/slot.h"
#include "match/mulligan/mulligan_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/match/card_templates.h"
#include "scenes/match/match_geometry.h"

namespace kv {
namespace {

using namespace kit;

void AddCardSlots(MulliganManager& logic, Object& panel) {
  constexpr float kSpacing = 236;
  // Exchanged cards fly out of this window, however tall the screen is.
  Object& window = AddBox(panel, "Cards", Sized(kScreenWidth, kScreenHeight));
  window.Add<Clipper>();
  // The centres are at -472, -236, 0, 236 and 472. Sockets 196 wide leave 40 between them, and the
  // outermost edge, 472 + 98 = 570, stays inside the window's 640.
  float x = -2 * kSpacing;
  for (Handle<Object>* slot : {&logic.cardSlot1, &logic.cardSlot2, &logic.cardSlot3,
                               &logic.magicSlot1, &logic.magicSlot2}) {
    // The socket is the empty frame behind a card. The slot at the same centre has no size and
    // only marks where the card goes.
    AddPanel(window, "Socket", At(x, 0, 196, 276), Surface::Empty);
    *slot = AddBox(window, "Slot", At(x, 0, 0, 0));
    (*slot)->Add<Slot>();
    x += kSpacing;
  }
}

void AddInstructions(MulliganManager& logic, Object& panel) {
  Object& title = AddBox(panel, "Title", At(0, 278, 560, 76));
  AddRibbon(title, "Ribbon", Sized(560, 76), Tone::Gold, {"info", "initial_hand", "OPENING HAND"});
  Animate(title, SlideIn(title, {0, 140}));
  logic.initialHandText = title;
  logic.changeCardText =
      AddText(panel, "Hint", At(0, 204, 1000, 36), kHeading,
              {"info", "change_cards", "Tap the cards that you want to swap for new ones"})
          .GetObject();
  // Created without words; the label is handed to the logic.
  logic.whoStartsLabel = AddPill(panel, "WhoStarts", At(0, -200, 380, 46), Tone::Blue).label;
}

void AddConfirmation(MulliganManager& logic, Object& panel) {
  logic.continueButton = AddButton(panel, "Confirm", At(0, -284, 300, 80), Tone::Gold,
                                   {"buttons", "mulligan_confirm", "CONFIRM"})
                             .OnClick(logic, &MulliganManager::MulliganEnd)
                             .object;
  // Starts at 226 - 55 = 171, which is 21 to the right of the Confirm button's edge at 150.
  Label& timeLeft = AddText(panel, "TimeLeft", At(226, -282, 110, 70), kScore.Tinted(kDamaged));
  Animate(timeLeft, Pulse(timeLeft.GetObject(), 1.15f));
  logic.timeLeftLabel = timeLeft;

  // Centred on the same point as the Confirm button, so the two would overlap if both were shown.
  Object& waiting = AddBox(panel, "Waiting", At(0, -284, 700, 80));
  AddSpinner(waiting, "Spinner", At(0, 16, 44, 44));
  AddText(waiting, "Text", At(0, -28, 700, 32), kHeading.Tinted(kMist),
          {"info", "waiting_for_rival", "Waiting for your rival..."});
  logic.waitingForRivalText = waiting;
}

}  // namespace

void AddMulligan(Object& scene, GameManager& gm) {
  Object& canvas = AddCanvas(scene, "Mulligan", pitch::kMulliganOrder);
  auto& logic = canvas.Add<MulliganManager>();
  logic.gm = gm;
  // Markable, unlike the enlarged cards of the hand: here a tap on a card reaches
  // MulliganDisplay::OnClicked.
  logic.cardBigPrefab = BigCardTemplate(true);
  logic.magicCardPrefab = BigMagicTemplate(true);

  Object& panel = AddBox(canvas, "Panel");
  // Added before the other parts, to lie behind them.
  AddVeil(panel);
  AddGlow(panel, "Light", Sized(1500, 760), kBlue.WithAlpha(0.45f));
  AddInstructions(logic, panel);
  AddCardSlots(logic, panel);
  AddConfirmation(logic, panel);
  Animate(panel, FadeIn(panel));
  // The panel is handed over hidden, and the logic decides when it appears.
  logic.mulliganContainer = Hidden(panel);
}

}  // namespace kv

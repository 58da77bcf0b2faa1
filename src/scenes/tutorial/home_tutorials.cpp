#include "scenes/tutorial/home_tutorials.h"

#include "platform/scene/scenes.h"
#include "scenes/core/home_shell.h"
#include "scenes/core/speaker.h"
#include "scenes/kit/kit.h"
#include "tutorial/home/ads_tutorial_manager.h"
#include "tutorial/home/box_tutorial_manager.h"
#include "tutorial/home/lineup_sequences.h"
#include "tutorial/lineup_tutorial_manager.h"
#include "tutorial/tutorial_pointer_hand.h"

namespace kv {

using namespace kit;

namespace {

constexpr Vec2 kBubbleSize{560, 112};

// Shows a speech bubble and the hand at a button, but only while nothing covers that button. The
// hints take turns, for there is one hand: a hint that comes while another is offered waits until
// that one has gone.
class ButtonHint : public Component {
public:
  Handle<Object> target;
  Handle<Object> bubble;
  float tilt = 0;  // Of the glove, for a button whose caption lies below its middle.

  void OnUpdate() override {
    if (!offered_) offered_ = this;
    Show(offered_ == this && CanBeTapped());
  }
  void OnDisable() override {
    Show(false);
    if (offered_ == this) offered_ = nullptr;
  }

private:
  static inline Handle<ButtonHint> offered_;

  bool CanBeTapped() const {
    if (!target || !target->IsActiveInScene()) return false;
    const auto hits = RaycastWidgets(ScreenRect(*target).Center());
    for (auto hit = hits.empty() ? nullptr : hits.front(); hit; hit = hit->Parent()) {
      if (hit == target) return true;
    }
    return false;
  }

  void Show(bool shown) {
    if (!bubble || bubble->IsActive() == shown) return;
    bubble->SetActive(shown);
    if (shown) {
      TutorialPointerHand::LerpToPosition(target->Position(), target->Position(), 1, true);
      TutorialPointerHand::Tilt(tilt);
    } else if (TutorialPointerHand::instance) {
      TutorialPointerHand::Stop();
    }
  }
};

// The first spare card usually comes out of a box on the home section, which does not move in
// again.
class LineupLeadIn : public Component {
public:
  Handle<HomeSection> home;

  void OnUpdate() override {
    if (home->panel->IsActive() && !home->lineupTutorialPopUp->IsActive()) {
      home->CheckTutorialLineup();
    }
  }
};

Object& MakeButtonHint(Object& holder, Handle<Object> target, const Place& place,
                       const Words& words, float tilt = 0) {
  auto& hint = holder.Add<ButtonHint>();
  hint.target = target;
  hint.tilt = tilt;
  hint.bubble = Hidden(*AddSpeechBubble(holder, place, words).GetObject().Parent());
  return Hidden(holder);
}

template <typename Step>
void AddStep(Object& holder, std::string name) {
  Hidden(holder.AddChild(std::move(name))).Add<Step>();
}

// Upright, the glove would hang over the lineup button's caption, and over the box slot's timer.
constexpr float kBesideTheCaption = 60;

void AddLineupTutorial(const HomeShell& shell) {
  MakeButtonHint(
      shell.lineupTutorialPopUp, shell.home.panel.FindChild("LineupButton"),
      Left(250, -8, kBubbleSize.x, kBubbleSize.y),
      {"lineup_tutorial", "go_to_lineup", "You have a new card! Let's put it in your lineup."},
      kBesideTheCaption);

  shell.tutorial.Add<LineupLeadIn>().home = shell.home.logic;

  auto& logic = AddBox(shell.tutorial, "LineupTutorial").Add<LineupTutorialManager>();
  Object& steps = logic.GetObject().AddChild("Steps");
  AddStep<SelectNotLinedUpCardSequence>(steps, "SelectCard");
  AddStep<PressUseButtonSequence>(steps, "PressUse");
  AddStep<ChangePlayerSequence>(steps, "Swap");
  logic.sequencesHolder = steps;

  Object& cover = Hidden(AddBox(logic, "HeaderCover", AlongTop(0, kHeaderHeight + 2)));
  AddVeil(cover).color = kVeil.WithAlpha(0.6f);
  logic.headerCover = cover;
}

}  // namespace

void AddHomeTutorials(const HomeShell& shell) {
  AddLineupTutorial(shell);
  shell.tutorial.Add<BoxTutorialManager>().holder = MakeButtonHint(
      AddBox(shell.tutorial, "BoxHint"), shell.home.panel.FindChild("BoxSlots/Slot1"),
      Bottom(-110, 176, kBubbleSize.x, kBubbleSize.y),
      {"box_tutorial", "tap_box", "You earned a box! Tap it to start unlocking it."},
      kBesideTheCaption);
  // The video buttons speak for themselves, so this hint stays empty.
  shell.tutorial.Add<AdsTutorialManager>().holder = Hidden(AddBox(shell.tutorial, "AdsHint"));
}

}  // namespace kv

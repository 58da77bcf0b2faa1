/*
 * Runs a state machine over clips. Triggers, bools and integers share one table of integers.
 * OnLateUpdate first follows at most one transition, then runs the state's hooks, and then
 * advances the clip and calls its events. Hooks and events may change the state themselves, so
 * restarts_ is compared before and after them to notice it.
 */
#include "platform/animation/animator.h"

#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/object.h"

namespace kv {
namespace {

// Frame times add up with rounding errors, which must not cost a whole frame.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

AnimatorState& AnimatorState::OnTrigger(std::string trigger, std::string target) {
  transitions_.push_back({std::move(trigger), 1, true, std::move(target)});
  return *this;
}

// A parameter that was never set reads as 0, so a transition on false can be taken before anyone
// sets it.
AnimatorState& AnimatorState::OnBool(std::string parameter, bool value, std::string target) {
  return OnInteger(std::move(parameter), value ? 1 : 0, std::move(target));
}

AnimatorState& AnimatorState::OnInteger(std::string parameter, int value, std::string target) {
  transitions_.push_back({std::move(parameter), value, false, std::move(target)});
  return *this;
}

AnimatorState& AnimatorState::Then(std::string target) {
  next_ = std::move(target);
  return *this;
}

AnimatorState& Animator::AddState(std::string name, Clip clip) {
  AnimatorState& state = states_.emplace_back();
  state.name_ = std::move(name);
  state.clip_ = std::move(clip);
  return state;
}

void Animator::SetTrigger(std::string_view name) {
  // An inactive object ignores triggers, since one stored now would still be waiting when the
  // object is shown again.
  if (GetObject().IsActiveInScene()) SetInteger(name, 1);
}

void Animator::SetInteger(std::string_view name, int value) {
  parameters_[std::string(name)] = value;
}

int Animator::GetInteger(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

void Animator::Play(std::string_view state) {
  const auto found = std::ranges::find(states_, state, &AnimatorState::name_);
  if (found == states_.end()) {
    throw std::invalid_argument(fmt::format("There is no animator state \"{}\"", state));
  }
  Restart(found - states_.begin());
}

void Animator::Restart(std::size_t state) {
  current_ = state;
  time_ = loopStart_ = 0;
  nextCall_ = 0;
  entered_ = finished_ = false;
  // Counting restarts also reveals a state that was restarted into itself, which comparing
  // current_ would miss.
  ++restarts_;
}

// The first frame is shown at once, or an object would flash in the pose that it last had.
void Animator::OnEnable() {
  if (!entered_ && !states_.empty()) states_[current_].clip_.Sample(0);
}

void Animator::OnDeactivate() {
  // The next activation begins at the first state with no parameters set.
  parameters_.clear();
  Restart(0);
}

void Animator::OnLateUpdate() {
  if (states_.empty()) return;
  const AnimatorState& state = states_[current_];
  // Transitions from any state go first, then the state's own. next_ comes last and waits for the
  // clip to finish, which a looping clip never does.
  if (!TakeTransition(anyState_) && !TakeTransition(state) && finished_ && !state.next_.empty()) {
    Play(state.next_);
  }

  const int restarts = restarts_;
  const bool isEntering = !std::exchange(entered_, true);
  RunHooks(isEntering ? &StateHook::OnStateEnter : &StateHook::OnStateUpdate);
  // A hook that changed the state leaves the new one at time 0, to be entered on the next frame.
  if (restarts == restarts_) Advance(Time::Delta() * speed);
}

bool Animator::TakeTransition(const AnimatorState& from) {
  for (const auto& transition : from.transitions_) {
    if (GetInteger(transition.parameter) != transition.value) continue;
    // A value stays set, and would restart its own state for ever.
    if (!transition.isTrigger && transition.target == StateName()) continue;
    // The trigger is used up before the switch, so that it fires once.
    if (transition.isTrigger) ResetTrigger(transition.parameter);
    Play(transition.target);
    return true;
  }
  return false;
}

void Animator::RunHooks(void (StateHook::*hook)(Animator&, const StateInfo&)) {
  const int restarts = restarts_;
  for (const auto& stateHook : states_[current_].hooks_) {
    // The remaining hooks belong to the state that was just left.
    if (restarts != restarts_) return;
    Guarded("a state hook", [&] { (*stateHook.*hook)(*this, CurrentState()); });
  }
}

void Animator::Advance(float seconds) {
  time_ += seconds;
  if (finished_) return;
  const int restarts = restarts_;
  const Clip& clip = states_[current_].clip_;
  const float inClip = time_ - loopStart_ + kTimeSlack;
  const bool atEnd = inClip >= clip.Length();
  clip.Sample(atEnd && clip.Loops() ? std::fmod(inClip, clip.Length())
                                    : std::min(inClip, clip.Length()));

  const auto& calls = clip.Calls();
  while (restarts == restarts_ && nextCall_ < calls.size() && calls[nextCall_].time <= inClip) {
    // nextCall_ moves on before the action runs. Moved afterwards, it would undo the reset to 0 by
    // an action that restarts the state, and the new clip would lose its first event.
    Guarded("a clip event", calls[nextCall_++].action);
  }
  // After a restart the fields below belong to the new state and must stay as Restart set them.
  if (restarts != restarts_ || !atEnd) return;
  finished_ = !clip.Loops();
  if (clip.Loops()) {
    // A clip of 0.5 seconds at 1.2 has passed two ends, so loopStart_ moves by 1.0 and the next
    // frame measures from there. Events due in the first 0.2 seconds of the new round run on that
    // frame.
    loopStart_ += clip.Length() * std::floor(inClip / clip.Length());
    nextCall_ = 0;
  }
}

}  // namespace kv

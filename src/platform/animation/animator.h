// A state machine of clips, switched by triggers, booleans and integers.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/animation/clip.h"
#include "platform/scene/component.h"

namespace kv {

class Animator;

struct StateInfo {
  float length;  // Of the state's clip, in seconds.
  float time;    // Since the state was entered.
};

// Behaviour that belongs to a state.
class StateHook {
public:
  virtual ~StateHook() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const StateInfo& /*info*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const StateInfo& /*info*/) {}
};

class AnimatorState {
public:
  // Ways out, tried in the order they were added. They interrupt the clip.
  AnimatorState& OnTrigger(std::string trigger, std::string target);
  AnimatorState& OnBool(std::string parameter, bool value, std::string target);
  AnimatorState& OnInteger(std::string parameter, int value, std::string target);
  // The way out at the end of the clip. Without one, the state holds its last frame or loops.
  AnimatorState& Then(std::string target);

  template <std::derived_from<StateHook> Hook, typename... Args>
  AnimatorState& AddHook(Args&&... args) {
    hooks_.push_back(std::make_unique<Hook>(std::forward<Args>(args)...));
    return *this;
  }

private:
  friend class Animator;
  struct Transition {
    std::string parameter;
    int value;
    bool isTrigger;
    std::string target;
  };

  std::string name_;
  Clip clip_;
  std::vector<Transition> transitions_;
  std::string next_;
  std::vector<std::unique_ptr<StateHook>> hooks_;
};

// A clip writes only what it has tracks for, and nothing is put back when it ends. Disabled, an
// animator holds its frame. When its object is deactivated it forgets its parameters, and starts
// from its first state again.
class Animator : public Component {
public:
  float speed = 1;

  // The first state added is the one it starts in.
  AnimatorState& AddState(std::string name, Clip clip = Clip());
  // Ways out of every state, tried before the state's own.
  AnimatorState& AnyState() { return anyState_; }

  // A trigger stays set until a transition uses it. On an inactive object it is ignored.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name) { SetInteger(name, 0); }
  void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  // Goes to the start of that state. An unknown name throws.
  void Play(std::string_view state);
  const std::string& StateName() const { return states_.at(current_).name_; }
  StateInfo CurrentState() const { return {states_.at(current_).clip_.Length(), time_}; }

  void OnEnable() override;
  void OnLateUpdate() override;

protected:
  void OnDeactivate() override;

private:
  void Restart(std::size_t state);
  bool TakeTransition(const AnimatorState& from);
  void Advance(float seconds);
  void RunHooks(void (StateHook::*hook)(Animator&, const StateInfo&));

  std::deque<AnimatorState> states_;
  AnimatorState anyState_;
  std::map<std::string, int, std::less<>> parameters_;
  std::size_t current_ = 0;
  float time_ = 0;
  float loopStart_ = 0;
  std::size_t nextCall_ = 0;
  bool entered_ = false;
  bool finished_ = false;
  int restarts_ = 0;  // Tells a step that what it called has switched the state.
};

}  // namespace kv

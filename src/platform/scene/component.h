// A piece of behaviour on a scene object, with its lifecycle hooks.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/scene/routine.h"

namespace kv {

class Object;
class Visual;

class Component : public Tracked {
public:
  virtual ~Component() = default;

  // The object that carries it. Not for use in a constructor; set up in OnCreate.
  Object& GetObject() const { return *object_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the scene.
  bool IsRunning() const { return running_; }

  // Among components whose hooks are due together, lower orders go first; equal ones keep the order
  // of the tree. Set it while the scene is being built.
  void SetHookOrder(int order) { hookOrder_ = order; }

  // Runs it up to its first wait. It ends when this component's object is deactivated or destroyed,
  // and does not start on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();
  // Runs `action` as a routine of this component, after a wait.
  RoutineHandle After(float seconds, Action action);

  // Once, the first time that its object is active, whether or not it is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before its first update.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  // After the updates and the routines of a frame.
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  // At the end of the frame in which it was destroyed, if it was ever created.
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  virtual Visual* AsVisual() { return nullptr; }

protected:
  // Subscribes until this component is next disabled. Call it in OnEnable.
  //   Listen(EventManager::LevelUp, &HomeManager::OnLevelUp);
  template <typename... Args, typename T, typename Signature>
  void Listen(Event<Args...>& event, Signature T::*member) {
    T* self = static_cast<T*>(this);
    event.Subscribe(self, member);
    subscriptions_.push_back({&event, HandlerKey::Of(self, member)});
  }

  // Its object became inactive, whether or not it was enabled.
  virtual void OnDeactivate() {}

private:
  friend class Object;
  friend class World;

  struct Subscription {
    EventBase* event;  // Hubs are static, so they outlive every component.
    HandlerKey handler;
  };

  void Wake();
  void Sleep();
  void Deactivate();
  void RunHook(void (Component::*hook)(), const char* name);

  Object* object_ = nullptr;
  std::vector<Subscription> subscriptions_;
  std::uint64_t serial_ = 0;  // 0 until created.
  int hookOrder_ = 0;
  bool enabled_ = true;
  bool running_ = false;
  bool started_ = false;
  bool hasFrameHooks_ = false;
  bool hasRoutines_ = false;
};

}  // namespace kv

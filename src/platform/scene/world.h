// Owns the scene tree and runs its lifecycle. Only the engine uses it; the game uses scenes.h.
#pragma once

#include <deque>
#include <map>

#include "platform/scene/routine_scheduler.h"
#include "platform/scene/scenes.h"

namespace kv {

class World {
public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Throws when there is no engine.
  static World& Current();

  Object& Root() { return root_; }
  RoutineScheduler& Routines() { return routines_; }
  const std::string& ActiveSceneName() const { return activeScene_; }

  std::shared_ptr<SceneLoad> RequestLoad(std::string_view name, bool additive);
  bool HasRequestedLoads() const { return !requests_.empty(); }
  Object& Instantiate(const Template& recipe, Object& parent, const Transform* placement = nullptr);

  // The steps of a frame.
  void LoadRequestedScenes();
  void StartComponents();
  void Update() { RunFrameHook(&Component::OnUpdate, "OnUpdate"); }
  void LateUpdate() { RunFrameHook(&Component::OnLateUpdate, "OnLateUpdate"); }
  void FreeDestroyed();

  void NotifyPause(bool paused);
  void NotifyQuit();

  // For objects and components.
  void Register(Component& component);
  void QueueStart(Component& component) { toStart_.emplace_back(component); }
  void Bury(std::unique_ptr<Object> destroyed) { graveyard_.push_back(std::move(destroyed)); }
  static void NotifyActivity(std::vector<Component*> components, bool active);

  std::map<std::string, Builder, std::less<>> sceneBuilders;
  std::map<std::string, Template, std::less<>> templates;
  std::map<std::string, std::function<std::vector<Sprite>()>, std::less<>> firstPictures;

private:
  struct Request {
    std::string name;
    bool additive;
    std::shared_ptr<SceneLoad> progress;
  };

  void Load(const Request& request);
  void RunFrameHook(void (Component::*hook)(), const char* name);
  std::vector<Component*> CreatedActiveComponents() const;

  Object root_{"World"};
  std::string activeScene_;
  std::deque<Request> requests_;
  std::vector<Handle<Component>> toStart_;
  std::vector<Component*> updated_;  // Those with frame hooks, by hook order and then by age.
  bool updatedNeedsSorting_ = false;
  std::uint64_t lastSerial_ = 0;
  std::vector<std::unique_ptr<Object>> graveyard_;
  RoutineScheduler routines_;
};

}  // namespace kv

/*
 * Owns the object tree and takes components through starting, frame hooks and destruction. Loads
 * are queued by RequestLoad and carried out by LoadRequestedScenes. StartComponents empties the
 * start queue, and only components that are both running and started get frame hooks. Destroyed
 * objects stay in the graveyard until FreeDestroyed, so the raw pointers that a pass holds outlive
 * the hooks that destroy their objects.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/scene_events.h"

namespace kv {
namespace {

World* current = nullptr;

bool Any(const Component&) {
  return true;
}

}  // namespace

World::World() {
  if (current) throw std::logic_error("There can be only one engine at a time");
  current = this;
  root_.activeInScene_ = true;
}

World::~World() {
  // An OnDestroy may add new roots, so this repeats until none are left. The current pointer is
  // cleared last, because hooks may still ask for the World.
  while (root_.ChildCount() > 0) {
    root_.DestroyChildren();
    FreeDestroyed();
  }
  routines_.Clear();
  FreeDestroyed();
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("There is no engine");
  return *current;
}

std::shared_ptr<SceneLoad> World::RequestLoad(std::string_view name, bool additive) {
  if (!sceneBuilders.contains(name)) {
    throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));
  }
  requests_.push_back({std::string(name), additive, std::make_shared<SceneLoad>()});
  return requests_.back().progress;
}

void World::LoadRequestedScenes() {
  // Takes the whole queue first: a load requested while these run lands in the emptied queue and
  // waits for the next call.
  for (const Request& request : std::exchange(requests_, {})) {
    Guarded("loading " + request.name, [&] { Load(request); });
    // Set before the announcement, so that a listener already sees the load as done. OnStart
    // follows after both.
    request.progress->done_ = true;
    Guarded("announcing " + request.name, [] { SceneEvents::Loaded.Raise(); });
    StartComponents();
  }
}

void World::Load(const Request& request) {
  if (!request.additive) {
    for (const auto& object : root_.Children()) {
      if (!object->survives_) object->Destroy();
    }
    // The old scene's OnDestroy hooks run before the new builder does, and before the active name
    // changes.
    FreeDestroyed();
  }
  activeScene_ = request.name;

  Object scene(request.name);
  sceneBuilders.at(request.name)(scene);
  std::vector<Component*> components;
  // The builder filled a holder outside the tree. All its roots move over before any component is
  // woken, so that a hook can find every object of the scene, whichever root it is under.
  for (auto& object : std::exchange(scene.children_, {})) {
    root_.Adopt(std::move(object)).SpreadActivity(true, components);
  }
  NotifyActivity(std::move(components), true);
}

Object& World::Instantiate(const Template& recipe, Object& parent, const Transform* placement) {
  if (!recipe) throw std::invalid_argument("The template to instantiate is missing");
  auto built = std::make_unique<Object>(recipe.name + "(Clone)");
  built->madeFrom_ = std::make_unique<const Template>(recipe);
  recipe.build(*built);
  // Overrides what the builder set, and comes before the object is activated, so that its first
  // hooks see the final placement.
  if (placement) static_cast<Transform&>(*built) = *placement;

  Object& instance = parent.Adopt(std::move(built));
  instance.RefreshActivity();
  return instance;
}

void World::NotifyActivity(std::vector<Component*> components, bool active) {
  // A stable sort keeps components of equal hook order in the order they were collected.
  std::ranges::stable_sort(components, {}, &Component::hookOrder_);
  for (Component* component : components) active ? component->Wake() : component->Deactivate();
}

void World::Register(Component& component) {
  // Serials begin at 1, so 0 marks a component that was never registered. Those get no OnDestroy,
  // OnPause or OnQuit.
  component.serial_ = ++lastSerial_;
  if (!component.hasFrameHooks_) return;
  updated_.push_back(&component);
  updatedNeedsSorting_ = true;
}

void World::StartComponents() {
  // Components queued by an OnStart go into the emptied list and are started by another turn of
  // this loop, before the call returns.
  while (!toStart_.empty()) {
    for (const auto& component : std::exchange(toStart_, {})) {
      // One that is not running is dropped from the queue, and has to be queued again to start.
      if (!component || !component->running_ || component->started_) continue;
      component->started_ = true;
      component->RunHook(&Component::OnStart, "OnStart");
    }
  }
}

void World::RunFrameHook(void (Component::*hook)(), const char* name) {
  if (std::exchange(updatedNeedsSorting_, false)) {
    std::ranges::stable_sort(updated_, {}, &Component::hookOrder_);
  }
  // By index: hooks create components.
  for (std::size_t i = 0, count = updated_.size(); i < count; ++i) {
    // Fetched anew each time, since registering a component may move the list's storage. The count
    // was taken beforehand, so new ones wait for the next pass.
    Component& component = *updated_[i];
    if (component.running_ && component.started_) component.RunHook(hook, name);
  }
}

void World::FreeDestroyed() {
  if (graveyard_.empty()) return;
  // Nothing is freed before every OnDestroy has run, those of what they destroy included.
  for (std::size_t i = 0; i < graveyard_.size(); ++i) {
    for (Component* component : graveyard_[i]->CollectComponents(Any, true)) {
      if (component->serial_ != 0) component->RunHook(&Component::OnDestroy, "OnDestroy");
    }
  }
  // Must come before the graveyard is emptied, as the test reads the components that this frees.
  std::erase_if(updated_, [](const Component* component) { return component->IsDestroyed(); });
  graveyard_.clear();
}

std::vector<Component*> World::CreatedActiveComponents() const {
  auto components = root_.CollectComponents(Any, false);
  std::erase_if(components, [](const Component* component) { return component->serial_ == 0; });
  std::ranges::stable_sort(components, {}, &Component::hookOrder_);
  return components;
}

void World::NotifyPause(bool paused) {
  for (Component* component : CreatedActiveComponents()) {
    // Asked just before each call, because an earlier component's hook may have destroyed this
    // one.
    if (!component->IsDestroyed()) Guarded("OnPause", [&] { component->OnPause(paused); });
  }
}

void World::NotifyQuit() {
  for (Component* component : CreatedActiveComponents()) {
    if (!component->IsDestroyed()) component->RunHook(&Component::OnQuit, "OnQuit");
  }
}

}  // namespace kv

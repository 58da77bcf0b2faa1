/*
 * Builds and reshapes a tree in which each object owns its children and components through unique
 * pointers, while the parent is a plain pointer kept in the transform. Moving an object passes
 * that ownership from one list to another, and destroying it passes it to the World. When activity
 * may have changed, RefreshActivity recomputes it down the subtree and hands the affected
 * components to the World. Searches walk the same lists, depth first.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace kv {

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

void Object::Attach(std::unique_ptr<Component> component, bool hasFrameHooks, bool laysOut) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  added.hasFrameHooks_ = hasFrameHooks;
  if (Visual* visual = added.AsVisual()) {
    visuals_.push_back(visual);
    if (laysOut) layouts_.push_back(visual);
  }
  if (IsDestroyed()) added.MarkDestroyed();
  // Comes last, because the hooks it may run can already look up this component and its object.
  added.Wake();
}

// Its own components come first, in the order they were added. The search below skips inactive
// children, though this object itself may be inactive.
Component* Object::FindComponent(ComponentTest test, Reach reach) const {
  for (const auto& component : components_) {
    if (test(*component)) return component.get();
  }
  if (reach == Reach::Ancestors && ParentObject()) {
    return ParentObject()->FindComponent(test, reach);
  }
  if (reach != Reach::Descendants) return nullptr;
  for (const auto& child : children_) {
    if (!child->active_) continue;
    if (Component* found = child->FindComponent(test, reach)) return found;
  }
  return nullptr;
}

std::vector<Component*> Object::CollectComponents(ComponentTest test, bool includeInactive) const {
  std::vector<Component*> found;
  const auto collect = [&](const auto& self, const Object& object) -> void {
    for (const auto& component : object.components_) {
      if (test(*component)) found.push_back(component.get());
    }
    for (const auto& child : object.children_) {
      if (includeInactive || child->active_) self(self, *child);
    }
  };
  collect(collect, *this);
  return found;
}

Object& Object::AddChild(std::string childName) {
  Object& child = Adopt(std::make_unique<Object>(std::move(childName)));
  // Copied directly, since a new child has no components to notify.
  child.activeInScene_ = activeInScene_;
  return child;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->SetParentTransform(this);
  if (IsDestroyed()) child->MarkTreeDestroyed();
  return *children_.emplace_back(std::move(child));
}

// It keeps pointing at the parent, so a destroyed object still knows where it stood.
std::unique_ptr<Object> Object::LeaveParent() {
  auto& siblings = ParentObject()->children_;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

Handle<Object> Object::Parent() const {
  Object* parent = ParentObject();
  return parent == &World::Current().Root() ? nullptr : parent;
}

void Object::SetParent(Handle<Object> parent, Keep keep) {
  Object& target = parent ? *parent : World::Current().Root();
  if (IsDestroyed() || &target == ParentObject()) return;
  // Starting at the target itself also catches an object put inside itself; a cycle would make
  // walks up the tree endless.
  for (const Object* above = &target; above; above = above->ParentObject()) {
    if (above == this) throw std::logic_error(Path() + " cannot be put inside itself");
  }

  // Read before the move, because the world placement depends on the parent it still has.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  target.Adopt(LeaveParent());
  if (keep == Keep::WorldPlacement) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = target.WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
      // World scale 2 under a parent of scale 4 becomes local scale 0.5. An axis on which the
      // parent has scale 0 cannot be divided, and keeps its local scale.
      if (parentScale[axis] != 0) localScale[axis] = scale[axis] / parentScale[axis];
    }
  }
  RefreshActivity();
}

std::vector<Handle<Object>> Object::Children() const {
  std::vector<Handle<Object>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

Handle<Object> Object::FindChild(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // Siblings may share a name, so a failed search below one goes on to the next: for "A/B" with
    // two children named A, the B may be in the second.
    if (const auto found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::string Object::Path() const {
  const Object* parent = ParentObject();
  // The topmost object is left out: "Menu" directly below it gives "Menu", and a child of that
  // gives "Menu/Title".
  return parent && parent->ParentObject() ? parent->Path() + "/" + name : name;
}

int Object::SiblingIndex() const {
  if (!ParentObject()) return 0;
  const auto& siblings = ParentObject()->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                          siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (IsDestroyed() || !ParentObject()) return;
  auto self = LeaveParent();
  Object& parent = *ParentObject();
  // The index counts among the siblings without this object. With children A, B, C, moving A to 1
  // gives B, A, C, and the 3 that MoveToFront passes is clamped to 2, the last place.
  parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()),
                          std::move(self));
}

void Object::MoveToFront() {
  if (ParentObject()) SetSiblingIndex(ParentObject()->ChildCount());
}

void Object::SetActive(bool active) {
  if (std::exchange(active_, active) != active) RefreshActivity();
}

// The whole subtree changes state before any hook runs, so hooks find each other.
void Object::RefreshActivity() {
  std::vector<Component*> changed;
  SpreadActivity(ParentObject() && ParentObject()->activeInScene_, changed);
  World::NotifyActivity(std::move(changed), activeInScene_);
}

void Object::SpreadActivity(bool parentIsActive, std::vector<Component*>& changed) {
  const bool active = parentIsActive && active_ && !IsDestroyed();
  // When the state here is unchanged, nothing below is affected either, so the walk stops and no
  // component is reported without a change.
  if (std::exchange(activeInScene_, active) == active) return;
  for (const auto& component : components_) changed.push_back(component.get());
  for (const auto& child : children_) child->SpreadActivity(active, changed);
}

void Object::Destroy() {
  if (IsDestroyed()) return;
  if (!ParentObject()) throw std::logic_error(name + " cannot be destroyed while it is built");

  // Its components are disabled while their handles to each other are still good.
  SetActive(false);
  // A hook run by the deactivation may have destroyed it already.
  if (IsDestroyed()) return;
  MarkTreeDestroyed();
  // If a hook switched it on again meanwhile, the destroyed mark now makes it inactive for good.
  RefreshActivity();
  World::Current().Bury(LeaveParent());
}

void Object::MarkTreeDestroyed() {
  MarkDestroyed();
  for (const auto& component : components_) component->MarkDestroyed();
  for (const auto& child : children_) child->MarkTreeDestroyed();
}

void Object::DestroyChildren() {
  for (const auto& child : Children()) child->Destroy();
}

void Object::KeepAcrossScenes() {
  for (Object* object = this; object; object = object->ParentObject()) object->survives_ = true;
}

Object& Object::Duplicate() const {
  if (!madeFrom_) throw std::logic_error(Path() + " was not made from a template");
  return World::Current().Instantiate(*madeFrom_, *ParentObject(), this);
}

}  // namespace kv

// A named node of the scene tree, which carries components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace kv {

struct Template;

// What an object keeps when it moves to another parent.
enum class Keep { LocalPlacement, WorldPlacement };

class Object final : public Tracked, public Transform {
public:
  explicit Object(std::string name);
  ~Object();

  std::string name;
  std::string tag;

  // While a scene or template is being built no hook runs. On a live object, OnCreate and OnEnable
  // run at once.
  template <std::derived_from<Component> T, typename... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), !kLacksFrameHooks<T>, !kLacksLayout<T>);
    return added;
  }

  // Its first component of that type or a derived one; empty when it has none.
  template <typename T>
  Handle<T> Get() const {
    return static_cast<T*>(FindComponent(&IsA<T>, Reach::Self));
  }
  // Looks at itself and then at its active descendants.
  template <typename T>
  Handle<T> GetInChildren() const {
    return static_cast<T*>(FindComponent(&IsA<T>, Reach::Descendants));
  }
  // Looks at itself and then at its ancestors.
  template <typename T>
  Handle<T> GetInParents() const {
    return static_cast<T*>(FindComponent(&IsA<T>, Reach::Ancestors));
  }
  template <typename T>
  std::vector<Handle<T>> GetAllInChildren(bool includeInactive = false) const {
    std::vector<Handle<T>> found;
    for (Component* component : CollectComponents(&IsA<T>, includeInactive)) {
      found.emplace_back(static_cast<T*>(component));
    }
    return found;
  }

  Object& AddChild(std::string childName);
  // Empty for a root object.
  Handle<Object> Parent() const;
  // No parent makes it a root. It becomes the last of its new siblings.
  void SetParent(Handle<Object> parent, Keep keep);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& Child(int index) const { return *children_.at(index); }
  // A copy of the list, which stays good while children are moved or destroyed.
  std::vector<Handle<Object>> Children() const;
  // A descendant, active or not, by the names on the way to it: "Panel/Title".
  Handle<Object> FindChild(std::string_view path) const;
  std::string Path() const;

  // Later siblings are drawn over earlier ones.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFront();
  void MoveToBack() { SetSiblingIndex(0); }

  bool IsActive() const { return active_; }
  // Active, like all of its ancestors, in a scene that has been built.
  bool IsActiveInScene() const { return activeInScene_; }
  void SetActive(bool active);

  // Takes it out of its parent and disables its components now; frees it at the end of the frame.
  void Destroy();
  void DestroyChildren();
  // Makes the root object above it survive scene changes.
  void KeepAcrossScenes();

  // Another instance of the template that it was made from, beside it and placed as it is.
  Object& Duplicate() const;

  const std::vector<Visual*>& Visuals() const { return visuals_; }
  // Those of its visuals that lay out, in the same order.
  const std::vector<Visual*>& Layouts() const { return layouts_; }

  using ComponentTest = bool (*)(const Component&);
  template <typename T>
  static bool IsA(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
  }

private:
  friend class World;
  enum class Reach { Self, Descendants, Ancestors };

  template <typename T>
  static constexpr bool kLacksFrameHooks = requires {
    { &T::OnUpdate } -> std::same_as<void (Component::*)()>;
    { &T::OnLateUpdate } -> std::same_as<void (Component::*)()>;
  };
  // Most visuals only draw, and the layout pass of every frame passes them by.
  template <typename T>
  static constexpr bool kLacksLayout = requires {
    { &T::LayOutBeforeChildren } -> std::same_as<void (Visual::*)()>;
    { &T::LayOutAfterChildren } -> std::same_as<void (Visual::*)()>;
  };

  void Attach(std::unique_ptr<Component> component, bool hasFrameHooks, bool laysOut);
  Component* FindComponent(ComponentTest test, Reach reach) const;
  std::vector<Component*> CollectComponents(ComponentTest test, bool includeInactive) const;

  Object* ParentObject() const { return static_cast<Object*>(ParentTransform()); }
  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> LeaveParent();
  void RefreshActivity();
  void SpreadActivity(bool parentIsActive, std::vector<Component*>& changed);
  void MarkTreeDestroyed();

  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Visual*> visuals_;
  std::vector<Visual*> layouts_;
  std::unique_ptr<const Template> madeFrom_;
  bool active_ = true;
  bool activeInScene_ = false;
  bool survives_ = false;
};

}  // namespace kv

// Scenes and templates: registering their builders, loading and instantiating them, and finding
// things in what is loaded.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/object.h"

namespace kv {

// Fills an empty object: a template's root, or a holder whose children become a scene's roots.
using Builder = std::function<void(Object&)>;

// A recipe for an object. An empty one is a missing resource.
struct Template {
  std::string name;
  Builder build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

class SceneLoad {
public:
  bool IsDone() const { return done_; }

private:
  friend class World;
  bool done_ = false;
};

class Scenes {
public:
  static void Register(std::string name, Builder build);
  static void RegisterTemplate(const std::string& path, Builder build);

  // Loads happen at the start of the next frame, in the order they were asked for. The loaded
  // scene becomes the active one. An unknown name throws here.
  static std::shared_ptr<SceneLoad> Load(std::string_view name);
  static std::shared_ptr<SceneLoad> LoadAdditive(std::string_view name);
  static const std::string& ActiveName();
  // Whether a load waits for the next frame.
  static bool IsLoadPending();

  // The large pictures that a scene shows as soon as it loads, worked out as it would be built.
  static void RegisterFirstPictures(std::string name, std::function<std::vector<Sprite>()> list);
  // Starts reading those on another thread, for a scene that will be loaded a while from now.
  static void ReadPicturesAhead(std::string_view name);
};

// Empty when nothing is registered under that path.
Template LoadTemplate(std::string_view path);

// Builds it under `parent` (as a root when there is none), placed as its builder left it and named
// after it with "(Clone)". OnCreate and OnEnable run now; OnStart later, once the caller has set it
// up. An empty template throws.
Object& Instantiate(const Template& recipe, Handle<Object> parent = nullptr);

// The same, inside a builder: the new object keeps the template's own name.
Object& AddFromTemplate(Object& parent, const Template& recipe);

// These look at active objects only, in the order of the tree, surviving ones included.

// By name, or by the end of its path: "Canvas/Header".
Handle<Object> FindObject(std::string_view path);
Handle<Object> FindWithTag(std::string_view tag);

// The object above all root objects.
const Object& SceneRoot();

template <typename T>
Handle<T> Find() {
  return SceneRoot().GetInChildren<T>();
}

template <typename T>
std::vector<Handle<T>> FindAll() {
  return SceneRoot().GetAllInChildren<T>();
}

}  // namespace kv

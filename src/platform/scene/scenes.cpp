/*
 * Puts the game's scene calls on top of the one current World, which holds the registered builders
 * and the object tree. Registering fills maps by name or path. A load only queues a request that
 * the World carries out later, whereas Instantiate builds at once. The lookups walk the tree
 * through FindBelow. All of it needs a live World, as World::Current throws without one.
 */
#include "platform/scene/scenes.h"

#include "platform/render/read_ahead.h"
#include "platform/scene/world.h"

namespace kv {
namespace {

// Tests a child before its own children, and its whole subtree before its next sibling, so the
// first match in tree order wins. An inactive child hides all that lies below it.
template <typename Test>
Handle<Object> FindBelow(const Object& parent, const Test& test) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Object& child = parent.Child(i);
    if (!child.IsActive()) continue;
    if (const Handle<Object> found = test(child)) return found;
    if (const Handle<Object> found = FindBelow(child, test)) return found;
  }
  return nullptr;
}

}  // namespace

void Scenes::Register(std::string name, Builder build) {
  World::Current().sceneBuilders[std::move(name)] = std::move(build);
}

void Scenes::RegisterTemplate(const std::string& path, Builder build) {
  // The name is what follows the last slash: "a/b" gives "b". Without a slash, npos + 1 wraps to 0
  // and the whole path is the name.
  World::Current().templates[path] = {path.substr(path.rfind('/') + 1), std::move(build)};
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name) {
  return World::Current().RequestLoad(name, false);
}

std::shared_ptr<SceneLoad> Scenes::LoadAdditive(std::string_view name) {
  return World::Current().RequestLoad(name, true);
}

const std::string& Scenes::ActiveName() {
  return World::Current().ActiveSceneName();
}

bool Scenes::IsLoadPending() {
  return World::Current().HasRequestedLoads();
}

void Scenes::RegisterFirstPictures(std::string name, std::function<std::vector<Sprite>()> list) {
  World::Current().firstPictures[std::move(name)] = std::move(list);
}

void Scenes::ReadPicturesAhead(std::string_view name) {
  const auto& lists = World::Current().firstPictures;
  // Unlike a load, an unregistered name is passed over silently.
  if (const auto found = lists.find(name); found != lists.end()) ReadAhead::Start(found->second());
}

Template LoadTemplate(std::string_view path) {
  const auto& templates = World::Current().templates;
  const auto found = templates.find(path);
  return found == templates.end() ? Template{} : found->second;
}

Object& Instantiate(const Template& recipe, Handle<Object> parent) {
  World& world = World::Current();
  return world.Instantiate(recipe, parent ? *parent : world.Root());
}

Object& AddFromTemplate(Object& parent, const Template& recipe) {
  Object& added = Instantiate(recipe, parent);
  added.name = recipe.name;
  return added;
}

Handle<Object> FindObject(std::string_view path) {
  const auto slash = path.find('/');
  return FindBelow(SceneRoot(), [&](Object& object) -> Handle<Object> {
    // For "Canvas/Header/Title" this object must be "Canvas", and FindChild gets "Header/Title".
    // Without a slash, the whole path is compared.
    if (object.name != path.substr(0, slash)) return nullptr;
    if (slash == std::string_view::npos) return object;
    const Handle<Object> found = object.FindChild(path.substr(slash + 1));
    // Returning nothing lets the walk go on to a later object with the same first name.
    return found && found->IsActiveInScene() ? found : nullptr;
  });
}

Handle<Object> FindWithTag(std::string_view tag) {
  return FindBelow(SceneRoot(), [&](Object& object) -> Handle<Object> {
    return object.tag == tag ? &object : nullptr;
  });
}

const Object& SceneRoot() {
  return World::Current().Root();
}

}  // namespace kv

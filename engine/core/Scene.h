#pragma once
// A loaded scene: its root objects, its injection context and the injector that context set.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hw {

class Engine;
class GameObject;
class Component;
class Container;

class Scene {
 public:
  Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return *engine_; }
  bool isLoaded() const { return loaded_; }
  // True while the scene's objects are being built; hooks wait until it ends.
  bool constructing() const { return constructing_; }

  std::vector<GameObject*> GetRootGameObjects() const;
  // A new root object of this scene; live at once unless the scene is being built.
  GameObject* CreateGameObject(std::string name);

  // Set by the scene's injection context; injects components made later in this scene.
  std::function<void(Component&)> injector;
  // The scene's injection context, released after its objects are destroyed.
  std::shared_ptr<Container> container;

 private:
  friend class SceneManager;
  friend class Engine;
  friend class GameObject;
  friend class Transform;
  friend class SceneLoader;

  void AddRoot(std::shared_ptr<GameObject> g);
  std::shared_ptr<GameObject> RemoveRoot(GameObject* g);

  Engine* engine_;
  std::string name_;
  bool loaded_ = false;
  bool constructing_ = false;
  std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace hw

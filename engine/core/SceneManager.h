#pragma once
// Scenes by name from a fixed registry; single and additive loads and unloads run at the
// end of the frame and complete an AsyncOperation that routines can wait on.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace hw {

class Engine;
class Scene;
class GameObject;

enum class LoadSceneMode { Single, Additive };

// How a registered scene is built: from a JSON document under the assets folder, or by code.
struct SceneSource {
  std::string document;               // path relative to the assets folder
  std::function<void(Scene&)> build;  // runs after the document, if any
};

class SceneManager {
 public:
  static constexpr const char* kDontDestroyOnLoad = "DontDestroyOnLoad";

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void RegisterScene(std::string name, SceneSource source);
  bool IsRegistered(std::string_view name) const;

  // nullptr, with a warning, for a name not in the registry.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  Scene* GetActiveScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  Scene* GetSceneByName(std::string_view name) const;
  // Loaded scenes in load order, the survivors' scene excluded.
  std::vector<Scene*> LoadedScenes() const;
  // Every scene holding objects, survivors included.
  std::vector<Scene*> AllScenes() const;
  int sceneCount() const { return static_cast<int>(LoadedScenes().size()); }

  // Moves a root object into the scene that single loads never unload.
  void DontDestroyOnLoad(GameObject* g);

  // Raised after a scene's objects exist, before injection and any created hook.
  Event<Scene&> onSceneConstructed;
  Event<Scene&> sceneLoaded;
  Event<const std::string&> sceneUnloaded;

  // The engine calls this at the end of each frame.
  void ProcessPending();
  // Tests and the start-up path: builds a scene now, outside the frame loop.
  Scene* LoadNow(std::string_view name, LoadSceneMode mode);
  void UnloadNow(Scene* scene);
  void UnloadAll();

 private:
  struct Request {
    std::string name;
    LoadSceneMode mode;
    bool unload;
    std::shared_ptr<AsyncOperation> op;
  };
  Scene* Build(const std::string& name);
  Scene* SurvivorScene();

  Engine& engine_;
  std::map<std::string, SceneSource, std::less<>> registry_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> survivors_;
  Scene* active_ = nullptr;
  std::vector<Request> pending_;
};

}  // namespace hw

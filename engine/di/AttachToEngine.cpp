/*
 * Gives scenes a container and an injector as the engine constructs them, and starts their
 * initialisables once loaded. Construction comes first: a SceneContext installs itself, and a
 * scene without one shares the project's container. The loaded hook then initialises whichever
 * container the scene ended up with.
 */
#include "engine/di/AttachToEngine.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneBinding.h"
#include "engine/di/SceneContext.h"

namespace hw::di {

namespace {
SceneContext* FindContext(Scene& scene) {
  SceneContext* found = nullptr;
  for (auto* root : scene.GetRootGameObjects()) {
    for (auto* c : root->GetComponentsInChildren<SceneContext>(true)) {
      if (!found)
        found = c;
      else
        log::Warn("[AttachToEngine]: scene ", scene.name(), " holds more than one SceneContext; the first one is used");
    }
  }
  return found;
}

void UseProject(Scene& scene, ProjectContext& project) {
  scene.container = project.container();
  scene.injector = Container::MakeInjector(project.container());
}
}  // namespace

void RegisterComponents() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<SceneContext>("SceneContext")
      .Field("parentContract", &SceneContext::parentContract)
      .Field("installers", &SceneContext::installers);
  registry.Register<SceneBinding>("SceneBinding").Field("components", &SceneBinding::components);
}

void AttachToEngine(Engine& engine, ProjectContext& project) {
  RegisterComponents();
  project.Build();
  // These scenes were constructed before the hook below existed, so it will not run for them. One
  // that already has an injector keeps it.
  for (Scene* s : engine.scenes().LoadedScenes())
    if (!s->injector) UseProject(*s, project);

  project.engineHooks_ += engine.scenes().onSceneConstructed.Subscribe([&project](Scene& scene) {
    if (SceneContext* ctx = FindContext(scene))
      ctx->Install(scene, project);
    else
      UseProject(scene, project);
  });
  project.engineHooks_ += engine.scenes().sceneLoaded.Subscribe([](Scene& scene) {
    // Several scenes may share the project container; Initialize acts only on its first call, so
    // later loads do not run its initialisables again.
    if (scene.container) scene.container->Initialize();
  });
}

}  // namespace hw::di

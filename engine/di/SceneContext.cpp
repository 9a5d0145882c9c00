/*
 * Builds a scene's container: Install picks the parent, attaches the new container to the scene,
 * then runs the bindings and installers before finishing. The context keeps only a weak reference
 * while the scene gets the shared one, and OnDestroy disposes the container if it still exists.
 */
#include "engine/di/SceneContext.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/di/InstallerRegistry.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneBinding.h"

namespace hw {

namespace {
template <class T>
std::vector<T*> InScene(Scene& scene) {
  std::vector<T*> out;
  for (auto* root : scene.GetRootGameObjects())
    for (auto* t : root->GetComponentsInChildren<T>(true)) out.push_back(t);
  return out;
}
}  // namespace

std::shared_ptr<Container> SceneContext::Install(Scene& scene, ProjectContext& project) {
  std::shared_ptr<Container> parent = project.container();
  if (!parentContract.empty()) {
    Scene* p = engine().scenes().GetSceneByName(parentContract);
    // The parent scene must have its container set already; otherwise, or when the name leads back
    // to this scene, the project container stays the parent.
    if (p && p != &scene && p->container)
      parent = p->container;
    else
      log::Warn("[SceneContext].[Install]: ", scene.name(), ": parent scene ", parentContract,
                " is not loaded or has no context; the project context is the parent");
  }
  auto c = std::make_shared<Container>(parent);
  c->AttachContext(engine(), &gameObject(), false);
  container_ = c;
  // Set before any binding or installer runs, so the injector is in place for objects made during
  // installation.
  scene.container = c;
  scene.injector = Container::MakeInjector(c);

  for (auto* b : InScene<SceneBinding>(scene)) b->Bind(*c);
  auto& registry = InstallerRegistry::Of(engine());
  for (auto& name : installers) {
    if (auto i = registry.Create(name))
      i->InstallBindings(*c);
    else
      log::Warn("[SceneContext].[Install]: ", scene.name(), ": no installer registered as ", name);
  }
  for (auto* m : InScene<MonoInstaller>(scene)) m->InstallBindings(*c);
  c->FinishInstall();
  return c;
}

void SceneContext::OnDestroy() {
  if (auto c = container_.lock()) c->Dispose();
}

}  // namespace hw

/*
 * Owns the root container and the surviving object that carries it. Build runs once: it attaches
 * the container to the engine and the object, runs the installers, finishes the install, injects
 * the components that were there beforehand and calls Initialize last.
 */
#include "engine/di/ProjectContext.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/MonoInstaller.h"

namespace hw {

ProjectContext::ProjectContext(Engine& engine, std::vector<std::shared_ptr<Installer>> installers)
    : engine_(engine), installers_(std::move(installers)), container_(std::make_shared<Container>()) {}

ProjectContext::~ProjectContext() {
  // The hooks are cleared first, so they are gone by the time the container is disposed.
  engineHooks_.Clear();
  container_->Dispose();
}

void ProjectContext::AddInstaller(std::shared_ptr<Installer> installer) { installers_.push_back(std::move(installer)); }

GameObject& ProjectContext::gameObject() {
  if (GameObject* g = object_.Get()) return *g;
  GameObject* g = engine_.CreateGameObject("ProjectContext");
  engine_.scenes().DontDestroyOnLoad(g);
  object_ = g->GetHandle();
  return *g;
}

void ProjectContext::Build() {
  // building_ keeps a Build called from an installer from starting a second installation.
  if (built_ || building_) return;
  building_ = true;
  GameObject& object = gameObject();
  container_->AttachContext(engine_, &object, true);
  // The survivors' scene injects from here, so objects made for bindings get their InitDP.
  if (Scene* s = object.scene()) {
    s->container = container_;
    s->injector = Container::MakeInjector(container_);
  }
  // Listed before the installers run, so components they add are not injected here; the handles
  // let one destroyed meanwhile be skipped.
  auto existing = object.GetComponentsInChildren<Component>(true);
  std::vector<Handle<Component>> waiting;
  for (auto* c : existing) waiting.push_back(c->GetHandle());

  for (auto& i : installers_)
    if (i) i->InstallBindings(*container_);
  for (auto* m : object.GetComponentsInChildren<MonoInstaller>(true)) m->InstallBindings(*container_);
  container_->FinishInstall();
  for (auto& h : waiting)
    if (Component* c = h.Get()) container_->Inject(*c);
  built_ = true;
  building_ = false;
  container_->Initialize();
}

}  // namespace hw

#pragma once
// The context that lives for the whole process: the root container, built once from its
// installers (the given list in order, then every MonoInstaller on its object). Its object,
// "ProjectContext", survives scene loads; objects it makes for bindings live under it.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace hw {

class Engine;
class GameObject;
class ProjectContext;

namespace di {
void AttachToEngine(Engine& engine, ProjectContext& project);
}  // namespace di

class ProjectContext {
 public:
  explicit ProjectContext(Engine& engine, std::vector<std::shared_ptr<Installer>> installers = {});
  ~ProjectContext();
  ProjectContext(const ProjectContext&) = delete;
  ProjectContext& operator=(const ProjectContext&) = delete;

  void AddInstaller(std::shared_ptr<Installer> installer);
  // The surviving object that carries the context; made on first use.
  GameObject& gameObject();
  // Installs, creates the non-lazy singles, injects the components already on its object,
  // then runs the initialisables. Later calls do nothing.
  void Build();
  bool built() const { return built_; }
  const std::shared_ptr<Container>& container() const { return container_; }
  Engine& engine() const { return engine_; }

 private:
  friend void di::AttachToEngine(Engine& engine, ProjectContext& project);

  Engine& engine_;
  std::vector<std::shared_ptr<Installer>> installers_;
  std::shared_ptr<Container> container_;
  Handle<GameObject> object_;
  bool built_ = false;
  bool building_ = false;
  ConnectionBag engineHooks_;
};

}  // namespace hw

#pragma once
// The injection context of one scene. Its parent is the context of the loaded scene named by
// `parentContract` ("SystemScene"), or the project context when empty. Installation order:
// SceneBinding components (scene order), the registered installers named in `installers`,
// then every MonoInstaller in the scene (scene order, inactive objects too); then the
// non-lazy singles are created. The initialisables run when the scene has finished loading,
// after all its components were injected and created, before any of them starts.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace hw {

class Container;
class ProjectContext;
class Scene;

class SceneContext : public Component {
 public:
  std::string parentContract;
  std::vector<std::string> installers;

  // Builds the container of `scene` and sets the scene's container and injector.
  std::shared_ptr<Container> Install(Scene& scene, ProjectContext& project);
  std::shared_ptr<Container> container() const { return container_.lock(); }

 protected:
  // The scene is going: its services stop ticking and are released.
  void OnDestroy() override;

 private:
  std::weak_ptr<Container> container_;
};

}  // namespace hw

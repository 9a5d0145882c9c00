#pragma once
// Fills a container with bindings. Shared installers (data assets in the game) are plain
// installers registered by name in the InstallerRegistry.
namespace hw {

class Container;

class Installer {
 public:
  virtual ~Installer() = default;
  virtual void InstallBindings(Container& container) = 0;
};

}  // namespace hw

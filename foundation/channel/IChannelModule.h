#pragma once
// The optional channel module of a build. A build holds at most one: an Installer that also
// implements this, registered in the engine's InstallerRegistry under kName. The project
// installer falls back to the empty module when there is none.
namespace hw {

class Container;
class GameObject;

class IChannelModule {
 public:
  static constexpr const char* kName = "ChannelModuleInstaller";

  virtual ~IChannelModule() = default;
  // sceneObject: the project installer's object, for components the module creates.
  virtual void InstallBindings(Container& container, GameObject& sceneObject) = 0;
};

}  // namespace hw

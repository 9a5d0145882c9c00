#pragma once
// A scene component that names the interfaces a SceneBinding binds it under, since C++ cannot
// list them by itself. Usually declared through BindsAs<Self, Interfaces...>.
namespace hw {

class Container;

class ISceneBindable {
 public:
  virtual ~ISceneBindable() = default;
  virtual void BindContracts(Container& container) = 0;
};

}  // namespace hw

#pragma once
// The father's Father component as the level's triggers and cut-scenes see it; an object
// carrying it is "the father's object".
namespace hw {

class ILevelFather {
 public:
  virtual ~ILevelFather() = default;
  // His drinking animation, shown at the start menu.
  virtual void Drink() = 0;
  // Sends him home: the level's walk begins.
  virtual void OnStartGoHome() = 0;
};

}  // namespace hw

#pragma once
// Asked by the father when something touches him.
namespace hw {

class IAttackableEntity {
 public:
  virtual ~IAttackableEntity() = default;
  // Whether the contact hurts the father now; attackByWeapon: it touched a part, not the body.
  virtual bool CanAttack(bool attackByWeapon) = 0;
};

}  // namespace hw

#pragma once
// The child's equipment holder as the controller and the visuals read it.
namespace hw {

class IChildEquipStatus {
 public:
  virtual ~IChildEquipStatus() = default;
  virtual bool IsWearingLongWeapon() const = 0;
};

}  // namespace hw

#pragma once
// What the factory asks of the bottle-cap component on the cap template: a cap dropped by a
// big car is switched to big-car mode before it is injected.
namespace hw {

class IBottleCap {
 public:
  virtual ~IBottleCap() = default;
  virtual void setBigCarMode() = 0;
};

}  // namespace hw

#pragma once
// The aeroplane's flight direction as the plane module sets it: 1 to the right, -1 to the left.
namespace hw {

class IPlaneFlight {
 public:
  virtual ~IPlaneFlight() = default;
  virtual void SetDire(int dire) = 0;
};

}  // namespace hw

#pragma once
// A road entity the child can stand on (the plumber's manhole): the child's contact calls
// stepOn() every physics step while it touches the entity and leaveStepOn() when it leaves.
namespace hw {

class IStepOnEntity {
 public:
  virtual ~IStepOnEntity() = default;
  virtual void stepOn() = 0;
  virtual void leaveStepOn() = 0;
};

}  // namespace hw

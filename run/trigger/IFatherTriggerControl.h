#pragma once
// What the level triggers and the end-of-level director change on the father's controller.
// The father's controller, or a link component beside it, implements it.
namespace hw {

class IFatherTriggerControl {
 public:
  virtual ~IFatherTriggerControl() = default;
  virtual bool IsAlive() const = 0;
  virtual float CurrentSpeed() const = 0;
  virtual void SetSpeed(float value) = 0;
  virtual void stopMove() = 0;
  // No entity or puke hurts him while set.
  virtual void SetInvincibility(bool value) = 0;
  // The father's controller is enabled (it is off outside the run). By default the
  // implementing component's own enabled state; a link beside the controller overrides it.
  virtual bool IsControlEnabled() const;
};

}  // namespace hw

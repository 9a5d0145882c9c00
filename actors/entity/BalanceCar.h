#pragma once
// The balance car: a CommonCar that sprints now and then. A sprint lasts as long as it
// would take at the reference closing speed, so it covers the same ground relative to the
// father whatever his speed; a leftward car sprints more often early in the day's spits.
#include <memory>

#include "actors/entity/CommonCar.h"
#include "actors/entity/KindAnimator.h"

namespace hw {

// The rider's animator: parameter names are the members of AnimatorParamEnum.
class BalanceCarBoyAnimator : public KindAnimator {
 public:
  enum class AnimatorParamEnum { IsSprinting = 0, KnockTrigger = 1 };
  void StartSprint();
  void StopSprint();
  void Knock();
};

class BalanceCar : public CommonCar {
 public:
  float sprintSpeed = 8;
  float sprintInterval = 4;
  float sprintDuration = 1;
  double sprintTime = 0;
  Handle<BalanceCarBoyAnimator> carBoyAnimator;
  bool isSprint = false;

  // The sprint's length: sprintDuration x R / B; plain sprintDuration when the closing
  // speed B is 0 or less (a negative or endless timer otherwise).
  static float SprintLength(float sprintDuration, float reference, float closing);
  // The sprint interval's factor for a leftward car: speed level x 0.7 / spits + 0.3; 1 on
  // a day without spits.
  static float LeftwardIntervalFactor(int speedLevel, int spitCount);

  static void Register();

 protected:
  void Start() override;
  void Update() override;
  void destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) override;

 private:
  void StartSprint();
  void StopSprint();
  std::shared_ptr<ITimer> sprintTimer_;
};

}  // namespace hw

#pragma once
// Enumerations of the child's controller; the values are fixed.
namespace hw {

// The actions of the action button, in the order the pipeline tries them.
enum class ChildActionEnum {
  Kick = 0,
  Support = 1,
  CatchSpit = 2,
  EnterShop = 3,
  WatchTV = 4,
  BuyGoods = 5,
  InteractTrigger = 6,
  TalkWithNPC = 7
};

// How the child's x is bounded.
enum class MoveRuleEnum { None = 0, FollowFather = 1, MoveInRange = 2 };

enum class SprintStateEnum { None = 0, RushingToFather = 1, FatherOnCart = 2 };

enum class BigCarBattleEnum { None = 0, Prepare = 1, Crash = 2, Confront = 3 };

enum class ChildEffectEnum { None = 0, NormalAttack = 1, RangeAttack = 2, SprintRun = 3, SprintCombination = 4 };

}  // namespace hw

#pragma once
// One unlock step of the game progress: the event that unlocks it, narrowed to a day, a
// scene or a tutorial, and what it unlocks. Enumerations are numbers in the data.
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/RecordField.h"
#include "foundation/contracts/GameProgressFunctionEnum.h"
#include "foundation/types/GameTypes.h"

namespace hw {

struct UnlockCondition {
  enum class UnlockType {
    EnterLevel = 0,    // a run starts; looks at dayLevel
    PassLevel = 1,     // a run is won; looks at dayLevel
    EnterGame = 2,     // every load of "SystemScene"
    EnterScene = 3,    // a level scene has loaded; looks at scene
    PassScene = 4,     // a level was won; looks at scene
    GainEquip = 5,     // the repository got an item
    PassTutorial = 6,  // a tutorial finished; looks at tutorial
  };

  UnlockType unlockWay = UnlockType::EnterLevel;
  int dayLevel = -1;                  // -1: any day
  SceneType scene = SceneType::None;  // None: any scene
  std::string tutorial;               // the tutorial class, compared exactly

  static constexpr auto Fields() {
    return std::tuple{
        RecordField{"unlockWay", &UnlockCondition::unlockWay}, RecordField{"dayLevel", &UnlockCondition::dayLevel},
        RecordField{"scene", &UnlockCondition::scene}, RecordField{"tutorial", &UnlockCondition::tutorial}};
  }
};

struct UnLockTarget {
  SceneType unlockScene = SceneType::None;  // None: no scene
  std::vector<CarType> unlockCarType;
  std::vector<GameProgressFunctionEnum> unlockFunction;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"unlockScene", &UnLockTarget::unlockScene},
                      RecordField{"unlockCarType", &UnLockTarget::unlockCarType},
                      RecordField{"unlockFunction", &UnLockTarget::unlockFunction}};
  }
};

struct GameProgressStepInfo {
  std::string id;  // empty for a missing step
  UnlockCondition condition;
  UnLockTarget target;

  bool exists() const { return !id.empty(); }

  static constexpr auto Fields() {
    return std::tuple{RecordField{"id", &GameProgressStepInfo::id},
                      RecordField{"condition", &GameProgressStepInfo::condition},
                      RecordField{"target", &GameProgressStepInfo::target}};
  }
};

}  // namespace hw

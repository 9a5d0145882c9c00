#pragma once
// What a level trigger tells about itself. The father reacts to CHANGE_SPEED triggers only.
namespace hw {

enum class TriggerTypeEnum {
  None = 0,
  COMPLETE_LEVEL = 1,
  BACK_HOME = 2,
  EVENT_SWITCH = 3,
  ADD_SPEED = 4,
  LESS_SPEED = 5,
  CHANGE_SPEED = 6,
  END_DIRECTOR = 7,
  FATHER_SPEED_CONTROL = 8,
  FATHER_TRIGGER = 9,
  CHILD_AIR_WALL = 10,
  ENTITY_ENTER_TRIGGER = 11,
  INVINCIBILITY = 12,
  DELAY_PASS_LEVEL = 13,
  NPC_BUFF = 14,
  CHILD_ENTER = 15,
};

class ITrigger {
 public:
  virtual ~ITrigger() = default;
  virtual TriggerTypeEnum triggerType() const = 0;
};

}  // namespace hw

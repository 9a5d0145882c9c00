/*
 * Registers the flow handlers with the container, one BindCommandDispose call for each handler
 * class. A call does nothing unless the handler's command type is in the given set; otherwise it
 * stores a function that builds the handler later, when the container resolves it. Collaborators
 * are therefore looked up at that moment, not while binding, and a fresh handler is made each
 * time.
 */
#include "tutorial/commands/flow/FlowCommands.h"

#include "actors/child/ChildGameControl.h"
#include "actors/input/PlayerInput.h"
#include "run/camera/CameraControl.h"
#include "run/hud/PlayerControlUI.h"
#include "run/world/GameWorld.h"
#include "tutorial/commands/flow/CameraCommandDispose.h"
#include "tutorial/commands/flow/ControlCommandDispose.h"
#include "tutorial/commands/flow/WaitCommandDispose.h"
#include "tutorial/control/TutorialEnv.h"

namespace hw {

void BindFlowCommands(Container& container, const std::set<CommandType>& bound) {
  using C = Container;
  // FindCollaborator gives an empty handle when neither the container nor the scene has the
  // object, so the handler is still built and checks the handle when it runs.
  BindCommandDispose<SwitchCameraToChildFollowCameraCommandDispose>(container, bound, [](C& c, Engine&) {
    return std::make_shared<SwitchCameraToChildFollowCameraCommandDispose>(FindCollaborator<CameraControl>(c),
                                                                           FindCollaborator<TutorialEnv>(c));
  });
  BindCommandDispose<SwitchCameraToFatherFollowCameraCommandDispose>(container, bound, [](C& c, Engine&) {
    return std::make_shared<SwitchCameraToFatherFollowCameraCommandDispose>(FindCollaborator<ChildGameControl>(c),
                                                                            FindCollaborator<CameraControl>(c));
  });
  BindCommandDispose<SwitchCameraCommandDispose>(container, bound, [](C& c, Engine&) {
    return std::make_shared<SwitchCameraCommandDispose>(FindCollaborator<CameraControl>(c));
  });
  BindCommandDispose<ChangeChildMoveRuleCommandDispose>(container, bound, [](C& c, Engine&) {
    return std::make_shared<ChangeChildMoveRuleCommandDispose>(FindCollaborator<ChildGameControl>(c));
  });
  BindCommandDispose<PlayerControlCommandDispose>(container, bound, [](C& c, Engine&) {
    return std::make_shared<PlayerControlCommandDispose>(FindCollaborator<PlayerInput>(c));
  });
  // The engine is passed on because this handler instantiates its walls itself; it arrives as a
  // reference, since the binding returns null without calling this function when the container has
  // no engine.
  BindCommandDispose<CreateChildMoveRangeCommandDispose>(container, bound, [](C& c, Engine& e) {
    return std::make_shared<CreateChildMoveRangeCommandDispose>(e, FindCollaborator<TutorialEnv>(c));
  });
  // Nothing to look up here: the trigger is found by the name in the command, so it need not exist
  // until the command runs.
  BindCommandDispose<WaitChildMoveToTargetCommandDispose>(
      container, bound, [](C&, Engine& e) { return std::make_shared<WaitChildMoveToTargetCommandDispose>(e); });
  BindCommandDispose<WaitChildFoceMoveChangeCommandDispose>(container, bound, [](C& c, Engine&) {
    return std::make_shared<WaitChildFoceMoveChangeCommandDispose>(FindCollaborator<ChildGameControl>(c));
  });
  BindCommandDispose<ShowControlUICommandDispose>(container, bound, [](C& c, Engine& e) {
    return std::make_shared<ShowControlUICommandDispose>(e, FindCollaborator<PlayerControlUI>(c));
  });
  BindCommandDispose<WaitStartGameCommandDispose>(container, bound, [](C& c, Engine&) {
    return std::make_shared<WaitStartGameCommandDispose>(FindCollaborator<GameWorld>(c));
  });
  BindCommandDispose<PauseGameCommandDispose>(container, bound, [](C& c, Engine&) {
    return std::make_shared<PauseGameCommandDispose>(FindCollaborator<GameWorld>(c));
  });
  BindCommandDispose<ContinueGameCommandDispose>(container, bound, [](C& c, Engine&) {
    return std::make_shared<ContinueGameCommandDispose>(FindCollaborator<GameWorld>(c));
  });
  // Both arguments stay unused: the timer comes from TimerUtil.
  BindCommandDispose<WaitIntervalCommandDispose>(
      container, bound, [](C&, Engine&) { return std::make_shared<WaitIntervalCommandDispose>(); });
}

}  // namespace hw

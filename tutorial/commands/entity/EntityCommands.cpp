/*
 * Ties the entity and car command handlers to factories that gather what they need from a level's
 * container. The calls below pass on the set of wanted command types, and a factory does its
 * lookups when it is run, not when it is bound. A collaborator that is not found becomes an empty
 * handle instead of stopping the factory, so the handlers check their handles when they use them.
 */
#include "tutorial/commands/entity/EntityCommands.h"

#include "actors/father/Father.h"
#include "actors/father/FatherGameControl.h"
#include "run/bomb/BoomManager.h"
#include "run/event/GameEventMgr.h"
#include "tutorial/commands/entity/RoadCommandDispose.h"
#include "tutorial/commands/entity/SceneEntityCommandDispose.h"
#include "tutorial/control/TutorialEnv.h"

namespace hw {

namespace {
// The lookup is by the concrete class, and the handle is then narrowed to the interface the
// waiting handlers use. With no father the result is empty.
Handle<IFatherGameControl> FatherControl(Container& c) {
  Handle<FatherGameControl> father = FindCollaborator<FatherGameControl>(c);
  return father ? father->GetHandle<IFatherGameControl>() : Handle<IFatherGameControl>{};
}

// The object of the Father component comes first; the one carrying the control is only a fallback.
Handle<GameObject> FatherObject(Container& c) {
  if (Handle<Father> root = FindCollaborator<Father>(c)) return root->gameObject().GetHandle();
  if (Handle<FatherGameControl> control = FindCollaborator<FatherGameControl>(c))
    return control->gameObject().GetHandle();
  return {};
}
}  // namespace

// The lambdas capture nothing and get the container and engine as arguments, so they do not depend
// on this function's locals once it has returned.
void BindEntityCommands(Container& container, const std::set<CommandType>& bound) {
  using C = Container;
  BindCommandDispose<CreateEntityCommandDispose>(container, bound, [](C& c, Engine& e) {
    // The handler gets the container as a weak pointer, so it does not keep the container alive.
    return std::make_shared<CreateEntityCommandDispose>(e, FindCollaborator<TutorialEnv>(c), c.weak_from_this());
  });
  BindCommandDispose<ChangeEntityVisableCommandDispose>(container, bound, [](C& c, Engine& e) {
    return std::make_shared<ChangeEntityVisableCommandDispose>(e, FindCollaborator<TutorialEnv>(c));
  });
  BindCommandDispose<DestoryEntityCommandDispose>(container, bound, [](C& c, Engine& e) {
    return std::make_shared<DestoryEntityCommandDispose>(e, FindCollaborator<TutorialEnv>(c));
  });
  BindCommandDispose<MoveEntityCommandDispose>(
      container, bound, [](C&, Engine& e) { return std::make_shared<MoveEntityCommandDispose>(e); });
  BindCommandDispose<PlayTimelineCommandDispose>(container, bound, [](C& c, Engine&) {
    return std::make_shared<PlayTimelineCommandDispose>(FindCollaborator<TutorialEnv>(c));
  });
  BindCommandDispose<WaitEntityToActiveCommandDispose>(container, bound, [](C& c, Engine& e) {
    return std::make_shared<WaitEntityToActiveCommandDispose>(e, FindCollaborator<TutorialEnv>(c));
  });
  BindCommandDispose<CreateCarCommandDispose>(container, bound, [](C& c, Engine&) {
    // The father's object is passed for its position, which decides the side of a car that is
    // given only a place.
    return std::make_shared<CreateCarCommandDispose>(FindCollaborator<GameEventMgr>(c), FatherObject(c));
  });
  BindCommandDispose<CreateCarNestCommandDispose>(container, bound, [](C& c, Engine& e) {
    return std::make_shared<CreateCarNestCommandDispose>(e, FindCollaborator<GameEventMgr>(c));
  });
  BindCommandDispose<WaitCarCleanCommandDispose>(container, bound, [](C& c, Engine& e) {
    // This wait and the kick wait below ask the control whether the father is still alive before
    // they let the sequence go on.
    return std::make_shared<WaitCarCleanCommandDispose>(e, FatherControl(c));
  });
  BindCommandDispose<WaitKickBlockCommandDispose>(container, bound, [](C& c, Engine& e) {
    return std::make_shared<WaitKickBlockCommandDispose>(e, FatherControl(c));
  });
  BindCommandDispose<CreatePlaneCommandDispose>(container, bound, [](C& c, Engine&) {
    return std::make_shared<CreatePlaneCommandDispose>(FindCollaborator<GameEventMgr>(c));
  });
  BindCommandDispose<InfinitePowerCommandDispose>(container, bound, [](C& c, Engine&) {
    return std::make_shared<InfinitePowerCommandDispose>(FindCollaborator<BoomManager>(c));
  });
}

}  // namespace hw

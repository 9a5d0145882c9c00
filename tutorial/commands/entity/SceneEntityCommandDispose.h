#pragma once
// Tutorial handlers over scene objects named by the data: create from the environment's
// templates, show, hide, move, destroy, play timelines, and wait for an object to turn on
// or off. Look-ups are of active objects by name; some fall back to the environment's
// hidden entities.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "tutorial/commands/flow/TypedCommandDispose.h"

namespace hw {

class EntityLifecycleListener;
class TutorialEnv;

// The new object is injected by the level context as if it had been placed in the scene.
class CreateEntityCommandDispose : public TypedCommandDispose<CrateEntityCommand> {
 public:
  CreateEntityCommandDispose(Engine& engine, Handle<TutorialEnv> env, std::weak_ptr<Container> container);

 protected:
  void Run(const CrateEntityCommand& command) override;

 private:
  Engine& engine_;
  Handle<TutorialEnv> env_;
  std::weak_ptr<Container> container_;
};

// Remembers what it hid, so it can show it again by name (an inactive object is not found
// by name).
class ChangeEntityVisableCommandDispose : public TypedCommandDispose<ChangeEntityVisableCommand> {
 public:
  ChangeEntityVisableCommandDispose(Engine& engine, Handle<TutorialEnv> env);

 protected:
  void Run(const ChangeEntityVisableCommand& command) override;

 private:
  Engine& engine_;
  Handle<TutorialEnv> env_;
  std::map<std::string, Handle<GameObject>, std::less<>> hideEntityMap_;
};

class DestoryEntityCommandDispose : public TypedCommandDispose<DestoryEntityCommand> {
 public:
  DestoryEntityCommandDispose(Engine& engine, Handle<TutorialEnv> env);

 protected:
  void Run(const DestoryEntityCommand& command) override;

 private:
  Engine& engine_;
  Handle<TutorialEnv> env_;
};

class MoveEntityCommandDispose : public TypedCommandDispose<MoveEntityCommand> {
 public:
  explicit MoveEntityCommandDispose(Engine& engine);

 protected:
  void Run(const MoveEntityCommand& command) override;

 private:
  Engine& engine_;
};

// Starts or stops a timeline of the environment; completes at once. A started one switches
// its object and the timeline holder off again when it stops.
class PlayTimelineCommandDispose : public TypedCommandDispose<PlayTimelineCommand> {
 public:
  explicit PlayTimelineCommandDispose(Handle<TutorialEnv> env);

 protected:
  void Run(const PlayTimelineCommand& command) override;

 private:
  Handle<TutorialEnv> env_;
  std::map<std::string, ScopedConnection, std::less<>> stopped_;
};

// Completes at the object's next activation (hasActive) or deactivation. A missing object
// completes with a warning, so the tutorial is not held up by data that names nothing.
class WaitEntityToActiveCommandDispose : public TypedCommandDispose<WaitEntityToActiveCommand> {
 public:
  WaitEntityToActiveCommandDispose(Engine& engine, Handle<TutorialEnv> env);
  ~WaitEntityToActiveCommandDispose() override;

 protected:
  void Run(const WaitEntityToActiveCommand& command) override;

 private:
  void DropListener();

  Engine& engine_;
  Handle<TutorialEnv> env_;
  Handle<EntityLifecycleListener> lifecyleListener_;
  unsigned serial_ = 0;
  // Seen by the listener's callbacks, which may outlive this handler on a dying object.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw

#pragma once
// The buffs that show on the child: a handler per buff effect type, switched by the buff
// manager's show, hide and re-show events. AddSpeed, TailShadowEffect and SprintByCart share
// one handler, the shadow tail, which keeps no count: the end of any of them turns it off.
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "run/tables/BuffEffectType.h"

namespace hw {

class BuffManager;
class ChildStateControl;
class ChildStatus;
class ShowShadowTail;

// What the handlers reach on the child.
class BuffShowEnv {
 public:
  virtual ~BuffShowEnv() = default;
  virtual ChildStateControl* stateControl() const = 0;
  // The child's afterimage; switched by enabling it.
  virtual ShowShadowTail* tail() const = 0;
};

class BaseBuffShowDispose {
 public:
  virtual ~BaseBuffShowDispose() = default;
  void Init(BuffShowEnv* value) { env = value; }
  virtual void onActive() = 0;
  virtual void onDeactive() = 0;

 protected:
  BuffShowEnv* env = nullptr;
};

class ShadowTailEffectDispose : public BaseBuffShowDispose {
 public:
  void onActive() override;
  void onDeactive() override;
};

class BuffShowDispose : public Component, public BuffShowEnv {
 public:
  Handle<BuffManager> buffMgr;
  Handle<ShowShadowTail> _tail;
  Handle<ChildStateControl> _stateControl;
  // A show/hide counter over the tail; the tail handler switches the tail directly.
  Handle<Component> _tailCountObj;
  std::map<BuffEffectType, std::shared_ptr<BaseBuffShowDispose>> buffShowDisposeMap;

  void InitDP(Container& container) override;
  void SetStatus(Handle<ChildStatus> status);

  ChildStateControl* stateControl() const override;
  ShowShadowTail* tail() const override;

  static void Register();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(BuffEffectType type, bool active);
  ConnectionBag events_;
};

}  // namespace hw

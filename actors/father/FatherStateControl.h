#pragma once
// Wraps the father's animator: turns the controller's requests into animator parameters,
// tells whether he is in his running state, keeps the drop and spit windows and passes the
// clips' animation events on as its own events.
#include <string_view>

#include "actors/father/FatherTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "foundation/types/GameTypes.h"

namespace hw {

class Animator;

class FatherStateControl : public Component {
 public:
  static constexpr const char* kBaseLayer = "Base Layer";

  // Editor value; the animator on this object when unset.
  Handle<Animator> animator;

  Event<bool> onMoveChanageEvent;
  Event<bool> onStartDropEvent;  // (fake)
  Event<> onEndDropEvent;
  Event<> onDeathEvent;
  Event<int> onAttackPlayerEvent;  // (drop direction)
  Event<bool> onCreatePukeEvent;
  Event<> onEndSpitEvent;

  int dropDirection = 0;
  bool fakeDrop = false;

  FatherStateControl();

  bool isRun() const;
  FatherActionEnum actionEnum() const;
  bool dropping() const { return dropping_; }

  // True when accepted: only while he runs.
  bool StartDrop(int direction, bool fake);
  void PlayDropAnimation(int direction, bool fake);
  bool canSupportDrop() const;
  void OpenSupportDrop() { _canSupportDrop = true; }
  bool SupportDrop(SupportDegree degree);
  void CancelDropping();

  bool StartSpit();
  bool canSuportSpit() const;
  bool SupportSpit() const { return canSuportSpit(); }
  void CatchSpitSuccess() { _canSuportSpit = false; }

  void OnSlip();
  void SetCarCashEvent(int direction);
  void GetOnCart();
  void EndSprint();
  void Resurgence();
  void CelebrateWin();
  void StartUp();
  void Drink();
  void PlayAnimationByName(std::string_view name);
  void ChangeMoveSpeed(float speed);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Animator* Anim() const;
  void SetActionEnum(FatherActionEnum a);
  // Stores the action whatever the state: an accepted drop or spit must be supportable.
  void StoreAction(FatherActionEnum a);
  void SetTrigger(FatherAnimatorParamEnum p);
  void SetBool(FatherAnimatorParamEnum p, bool v);
  void SetInteger(FatherAnimatorParamEnum p, int v);
  int BaseLayer() const;

  FatherActionEnum _actionEnum = FatherActionEnum::None;
  mutable int baseLayerIndex = -1;
  bool dropping_ = false;
  bool _canSupportDrop = false;
  bool _canSuportSpit = false;
};

}  // namespace hw

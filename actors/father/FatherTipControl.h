#pragma once
// One of the father's two support tips: the marker that grows above the side to which he
// will fall (or above his front for a spit), flashes when the fall is near, and times the
// support judgement.
#include <memory>

#include "actors/father/FatherTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "foundation/types/GameTypes.h"

namespace hw {

class GameObject;
class GameWorld;
class LevelControl;
class GameSetting;
class SpriteRenderer;
class Tween;

class FatherTipControl : public Component {
 public:
  static constexpr Color kRed{1, 0, 0, 1};
  static constexpr Color kWhite{1, 1, 1, 1};
  static constexpr float kFlashInterval = 0.2f;

  // Editor values.
  Handle<GameObject> playnode;
  TipDirec tipDirec = TipDirec::Right;
  Handle<SpriteRenderer> tip;
  float timeDeley = 1.3f;

  bool isFake = false;
  int state = 0;  // 0 calm, 1 urgent
  bool canShow = true;
  float flashInterval = kFlashInterval;
  Vec3 tipInitSacle{0, 1, 1};
  double tipBeginTime = 0;  // game seconds; 0: no tip running
  float shakeDuration = 0;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<GameWorld> game, Handle<LevelControl> levelCtl, Handle<GameSetting> setting = {});

  void Show(bool fake, float duration);
  void Exigence();
  void End();
  SupportDegree getSupportDegree() const;
  // The judgement at game time now for a tip shown at beginTime that runs for duration.
  static SupportDegree DegreeAt(double beginTime, float duration, double now);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void SetPlaynodeActive(bool active);
  void TweenColor(Color to, float seconds);
  void KillScaleTween();
  void SetTipColor(Color c);

  bool flashToWhite_ = true;
  std::shared_ptr<Tween> scaleTweener;
  std::shared_ptr<Tween> colorTweener_;
  Handle<GameWorld> game_;
  Handle<LevelControl> levelCtl_;
  // The band in which the child's support counts; the tip stands in its middle.
  Handle<GameSetting> setting_;
  ScopedConnection endGame_;
  ScopedConnection resurgence_;
};

}  // namespace hw

/*
 * Runs one support tip through its phases and judges how well a support is timed. Show stores the
 * start time and duration and lets the marker grow, Exigence switches it to flashing, and End
 * hides it and clears the timing. Update moves the tip and drives its colour from the state the
 * three calls leave behind, while getSupportDegree reads only the stored timing and the clock. The
 * end of the game blocks showing through canShow until a resurgence lifts it.
 */
#include "actors/father/FatherTipControl.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "run/level/LevelControl.h"
#include "run/tables/GameSetting.h"
#include "run/world/GameWorld.h"

namespace hw {

namespace {
// Clock sums drift by a few ulps; a support at the full run time must read as Perfect.
constexpr double kRatioSlack = 1e-6;
}  // namespace

void FatherTipControl::InitDP(Container& container) {
  canShow = true;
  SetCollaborators(HandleOf(container.TryResolve<GameWorld>()), HandleOf(container.TryResolve<LevelControl>()),
                   HandleOf(container.TryResolve<GameSetting>()));
}

void FatherTipControl::SetCollaborators(Handle<GameWorld> game, Handle<LevelControl> levelCtl,
                                        Handle<GameSetting> setting) {
  game_ = std::move(game);
  setting_ = std::move(setting);
  levelCtl_ = std::move(levelCtl);
  // Dropped before the new handles are checked, so that an empty handle leaves no subscription to
  // the former world or level.
  endGame_.Disconnect();
  resurgence_.Disconnect();
  if (GameWorld* w = game_.Get())
    endGame_ = w->onEndGameEvent.Subscribe([this](int, bool, bool) {
      canShow = false;
      state = 0;
      gameObject().SetActive(false);
    });
  if (LevelControl* lc = levelCtl_.Get())
    resurgence_ = lc->onResurgenceEvent.Subscribe([this] {
      canShow = true;
      gameObject().SetActive(true);
      End();
    });
}

void FatherTipControl::OnDestroy() {
  endGame_.Disconnect();
  resurgence_.Disconnect();
  KillScaleTween();
  if (colorTweener_) colorTweener_->Kill();
}

void FatherTipControl::Update() {
  // Worked out anew each frame from the support band: limits of 1 and 3 put the tip at x = 2, or
  // at -2 on the left side.
  GameSetting::SupportBand band = GameSetting::BandOf(setting_.Get());
  float x = (band.nearLimit + band.farLimit) / 2;
  if (tipDirec == TipDirec::Left) x = -x;
  Vec3 p = transform().localPosition();
  transform().SetLocalPosition({x, p.y, p.z});

  if (state == 0) {
    SetTipColor(kRed);
    return;
  }
  flashInterval -= engine().time().deltaTime();
  // Each time the interval runs out, a fade to the other colour starts and lasts exactly until the
  // next one, so the tip swings between white and red without a pause.
  if (flashInterval < 0) {
    TweenColor(flashToWhite_ ? kWhite : kRed, kFlashInterval);
    flashToWhite_ = !flashToWhite_;
    flashInterval = kFlashInterval;
  }
}

// The timing is stored even when canShow is false, so the judgement still works for a tip that
// stays hidden. The growth lasts timeDeley times the duration: at 1.3 and 2 s it takes 2.6 s.
void FatherTipControl::Show(bool fake, float duration) {
  tipBeginTime = engine().time().time();
  shakeDuration = duration;
  state = 0;
  isFake = fake;
  flashToWhite_ = true;
  if (!canShow) return;
  KillScaleTween();
  if (SpriteRenderer* sprite = tip.Get()) {
    Transform& t = sprite->transform();
    t.SetLocalScale(tipInitSacle);
    if (duration > 0) {
      auto grow = Tweens::Scale(t, Vec3{1, 1, 1}, timeDeley * duration);
      scaleTweener = grow;
    } else {
      t.SetLocalScale({1, 1, 1});
    }
  }
  SetPlaynodeActive(true);
}

void FatherTipControl::Exigence() {
  state = 1;
  flashInterval = kFlashInterval;
  // A fake tip disappears at the urgent moment instead of flashing.
  if (isFake) SetPlaynodeActive(false);
}

void FatherTipControl::End() {
  state = 0;
  SetPlaynodeActive(false);
  TweenColor(kRed, 1.0f);
  KillScaleTween();
  if (SpriteRenderer* sprite = tip.Get()) sprite->transform().SetLocalScale(tipInitSacle);
  // Zero timing makes DegreeAt answer Normal until the next Show.
  tipBeginTime = 0;
  shakeDuration = 0;
}

SupportDegree FatherTipControl::getSupportDegree() const {
  return DegreeAt(tipBeginTime, shakeDuration, engine().time().time());
}

// For a tip begun at 10 with a duration of 2, a support at 11 gives 0.5 and is Nice; from 12 on
// the ratio is at least 1 and stays Perfect, with no upper limit. The first check also keeps a
// zero duration out of the division.
SupportDegree FatherTipControl::DegreeAt(double beginTime, float duration, double now) {
  if (beginTime <= 0 || duration <= 0) return SupportDegree::Normal;
  return (now - beginTime) / duration >= 1 - kRatioSlack ? SupportDegree::Perfect : SupportDegree::Nice;
}

void FatherTipControl::SetPlaynodeActive(bool active) {
  if (GameObject* node = playnode.Get()) node->SetActive(active);
}

void FatherTipControl::SetTipColor(Color c) {
  if (SpriteRenderer* sprite = tip.Get()) sprite->color = c;
}

void FatherTipControl::TweenColor(Color to, float seconds) {
  // The former fade has to stop first, or two tweens would write the same sprite colour.
  if (colorTweener_) colorTweener_->Kill();
  colorTweener_.reset();
  SpriteRenderer* sprite = tip.Get();
  if (!sprite) return;
  // The callbacks hold a handle rather than the raw pointer, because the sprite may be destroyed
  // while the fade still runs.
  auto target = sprite->GetHandle<SpriteRenderer>();
  auto tw = Tweens::ColorTo(
      engine(), [target] { return target ? target->color : kRed; },
      [target](const Color& c) {
        if (SpriteRenderer* s = target.Get()) s->color = c;
      },
      to, seconds);
  tw->SetTarget(target);
  colorTweener_ = tw;
}

void FatherTipControl::KillScaleTween() {
  if (scaleTweener) scaleTweener->Kill();
  scaleTweener.reset();
}

}  // namespace hw

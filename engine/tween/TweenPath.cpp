/*
 * Start turns the points into a looping sequence of local moves, which enabling and disabling the
 * component then resume and pause.
 */
#include "engine/tween/TweenPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace hw {

void TweenPath::Start() {
  if (points.size() < 2) {
    if (points.size() == 1) transform().SetLocalPosition(points.front());
    return;
  }
  Ease curve = kDefaultEase;
  if (!ease.empty() && !Easing::Parse(ease, curve))
    log::Warn("[TweenPath].[Start]: ", gameObject().name(), " has an unknown ease ", ease);

  // The first step reads its start from the transform when it begins, so the object has to stand
  // on the first point by then. Three points give two steps.
  transform().SetLocalPosition(points.front());
  sequence_ = Tweens::NewSequence(engine());
  for (std::size_t i = 1; i < points.size(); ++i) {
    auto step = Tweens::LocalMove(transform(), points[i], duration);
    step->SetEase(curve);
    sequence_->Append(step);
  }
  sequence_->SetLoops(loops, yoyo ? LoopType::Yoyo : LoopType::Restart);
  sequence_->SetTarget(gameObject().GetHandle());
}

void TweenPath::OnEnable() {
  // The pointer is null until Start has built the sequence, and stays null with fewer than two
  // points.
  if (sequence_) sequence_->Play();
}

void TweenPath::OnDisable() {
  if (sequence_) sequence_->Pause();
}

void TweenPath::OnDestroy() {
  if (sequence_) sequence_->Kill();
  sequence_.reset();
}

}  // namespace hw

#pragma once
// Making tweens. Each one is added to the engine's TweenManager and plays at once; keep the
// returned pointer to chain settings, kill or complete it. Transform tweens are bound to
// their object, so they die with it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace hw {

class Engine;
class Transform;

class Tweens {
 public:
  static std::shared_ptr<Tweener<Vec3>> Move(Transform& t, Vec3 to, float duration);
  static std::shared_ptr<Tweener<float>> MoveX(Transform& t, float to, float duration);
  static std::shared_ptr<Tweener<float>> MoveY(Transform& t, float to, float duration);
  static std::shared_ptr<Tweener<float>> MoveZ(Transform& t, float to, float duration);
  static std::shared_ptr<Tweener<Vec3>> LocalMove(Transform& t, Vec3 to, float duration);
  static std::shared_ptr<Tweener<float>> LocalMoveX(Transform& t, float to, float duration);
  static std::shared_ptr<Tweener<float>> LocalMoveY(Transform& t, float to, float duration);
  static std::shared_ptr<Tweener<float>> LocalMoveZ(Transform& t, float to, float duration);
  static std::shared_ptr<Tweener<Vec3>> Scale(Transform& t, Vec3 to, float duration);
  static std::shared_ptr<Tweener<Vec3>> Scale(Transform& t, float uniform, float duration);
  static std::shared_ptr<Tweener<float>> ScaleX(Transform& t, float to, float duration);
  static std::shared_ptr<Tweener<float>> ScaleY(Transform& t, float to, float duration);

  // Colour of whatever the pair reads and writes (an image, a sprite).
  static std::shared_ptr<Tweener<Color>> ColorTo(Engine& engine, std::function<Color()> getter,
                                                 std::function<void(const Color&)> setter, Color to, float duration);
  // Only the alpha of such a colour.
  static std::shared_ptr<Tweener<float>> Fade(Engine& engine, std::function<Color()> getter,
                                              std::function<void(const Color&)> setter, float alpha, float duration);
  static std::shared_ptr<Tweener<float>> To(Engine& engine, std::function<float()> getter,
                                            std::function<void(const float&)> setter, float to, float duration);
  // Types text: the setter receives its first n code points as n grows (linear by default).
  static std::shared_ptr<Tweener<float>> Text(Engine& engine, std::function<void(std::string_view)> setter,
                                              std::string text, float duration);

  static std::shared_ptr<Sequence> NewSequence(Engine& engine);
  // A callback after a delay, as a tween (so it can be killed, bound and run on real time).
  static std::shared_ptr<Sequence> DelayedCall(Engine& engine, float delay, std::function<void()> fn);

 private:
  template <class V>
  static std::shared_ptr<Tweener<V>> OnTransform(Transform& t, std::function<V(Transform&)> get,
                                                 std::function<void(Transform&, const V&)> set, V to, float duration);
};

}  // namespace hw

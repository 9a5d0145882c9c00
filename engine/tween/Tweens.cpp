/*
 * Builds tweens and sequences, hands each to the engine's TweenManager and returns the shared
 * pointer. The Transform versions go through OnTransform, which binds the tween to the owning
 * GameObject. ColorTo, Fade, To and Text work on plain callbacks and set no target, so whatever
 * those callbacks use must outlive the tween, or the caller binds it with SetTarget. A returned
 * tween is already registered, so settings such as a delay belong right after the call, before the
 * manager advances it.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/tween/TextTyping.h"
#include "engine/tween/TweenManager.h"

namespace hw {

// Both lambdas capture the object's handle rather than the Transform reference, so a destroyed
// object is noticed at each call: the getter then yields V{} and the setter does nothing. The
// target is the GameObject, so TweenManager::Kill has to be given that pointer, not the
// Transform's.
template <class V>
std::shared_ptr<Tweener<V>> Tweens::OnTransform(Transform& t, std::function<V(Transform&)> get,
                                                std::function<void(Transform&, const V&)> set, V to, float duration) {
  Handle<GameObject> owner = t.gameObject().GetHandle();
  auto tween = std::make_shared<Tweener<V>>(
      [owner, get] {
        GameObject* g = owner.Get();
        return g ? get(g->transform()) : V{};
      },
      [owner, set](const V& v) {
        if (GameObject* g = owner.Get()) set(g->transform(), v);
      },
      to, duration);
  tween->SetTarget(owner);
  TweenManager::Of(t.gameObject().engine()).Add(tween);
  return tween;
}

// Writes the whole position on each step, so a MoveX on the same object competes with it, and the
// one later in the manager's list wins.
std::shared_ptr<Tweener<Vec3>> Tweens::Move(Transform& t, Vec3 to, float duration) {
  return OnTransform<Vec3>(
      t, [](Transform& x) { return x.position(); }, [](Transform& x, const Vec3& v) { x.SetPosition(v); }, to,
      duration);
}

// Reads the position again on each step and replaces only x, so MoveY and MoveZ can run alongside.
// From 2 to 6 over 2 s with linear ease, x is 3 after 0.5 s.
std::shared_ptr<Tweener<float>> Tweens::MoveX(Transform& t, float to, float duration) {
  return OnTransform<float>(
      t, [](Transform& x) { return x.position().x; },
      [](Transform& x, const float& v) {
        Vec3 p = x.position();
        p.x = v;
        x.SetPosition(p);
      },
      to, duration);
}

// A change that other code makes to y during the tween is overwritten at the next step, while
// changes to x and z are kept.
std::shared_ptr<Tweener<float>> Tweens::MoveY(Transform& t, float to, float duration) {
  return OnTransform<float>(
      t, [](Transform& x) { return x.position().y; },
      [](Transform& x, const float& v) {
        Vec3 p = x.position();
        p.y = v;
        x.SetPosition(p);
      },
      to, duration);
}

std::shared_ptr<Tweener<float>> Tweens::MoveZ(Transform& t, float to, float duration) {
  return OnTransform<float>(
      t, [](Transform& x) { return x.position().z; },
      [](Transform& x, const float& v) {
        Vec3 p = x.position();
        p.z = v;
        x.SetPosition(p);
      },
      to, duration);
}

// TweenPath chains these as its steps; each reads its start only when it begins, so a step can
// continue from where the one before it left the object.
std::shared_ptr<Tweener<Vec3>> Tweens::LocalMove(Transform& t, Vec3 to, float duration) {
  return OnTransform<Vec3>(
      t, [](Transform& x) { return x.localPosition(); }, [](Transform& x, const Vec3& v) { x.SetLocalPosition(v); }, to,
      duration);
}

// Getter and setter must both use the local position: mixing in the world one would make an object
// under a displaced parent jump at the start.
std::shared_ptr<Tweener<float>> Tweens::LocalMoveX(Transform& t, float to, float duration) {
  return OnTransform<float>(
      t, [](Transform& x) { return x.localPosition().x; },
      [](Transform& x, const float& v) {
        Vec3 p = x.localPosition();
        p.x = v;
        x.SetLocalPosition(p);
      },
      to, duration);
}

std::shared_ptr<Tweener<float>> Tweens::LocalMoveY(Transform& t, float to, float duration) {
  return OnTransform<float>(
      t, [](Transform& x) { return x.localPosition().y; },
      [](Transform& x, const float& v) {
        Vec3 p = x.localPosition();
        p.y = v;
        x.SetLocalPosition(p);
      },
      to, duration);
}

std::shared_ptr<Tweener<float>> Tweens::LocalMoveZ(Transform& t, float to, float duration) {
  return OnTransform<float>(
      t, [](Transform& x) { return x.localPosition().z; },
      [](Transform& x, const float& v) {
        Vec3 p = x.localPosition();
        p.z = v;
        x.SetLocalPosition(p);
      },
      to, duration);
}

std::shared_ptr<Tweener<Vec3>> Tweens::Scale(Transform& t, Vec3 to, float duration) {
  return OnTransform<Vec3>(
      t, [](Transform& x) { return x.localScale(); }, [](Transform& x, const Vec3& v) { x.SetLocalScale(v); }, to,
      duration);
}

// The axes share an end, not a start: from (1, 2, 1) to a uniform 3, linear ease gives (2, 2.5, 2)
// halfway.
std::shared_ptr<Tweener<Vec3>> Tweens::Scale(Transform& t, float uniform, float duration) {
  return Scale(t, Vec3{uniform, uniform, uniform}, duration);
}

std::shared_ptr<Tweener<float>> Tweens::ScaleX(Transform& t, float to, float duration) {
  return OnTransform<float>(
      t, [](Transform& x) { return x.localScale().x; },
      [](Transform& x, const float& v) {
        Vec3 s = x.localScale();
        s.x = v;
        x.SetLocalScale(s);
      },
      to, duration);
}

std::shared_ptr<Tweener<float>> Tweens::ScaleY(Transform& t, float to, float duration) {
  return OnTransform<float>(
      t, [](Transform& x) { return x.localScale().y; },
      [](Transform& x, const float& v) {
        Vec3 s = x.localScale();
        s.y = v;
        x.SetLocalScale(s);
      },
      to, duration);
}

// Interpolates alpha together with the other channels, so it competes with a Fade running on the
// same colour.
std::shared_ptr<Tweener<Color>> Tweens::ColorTo(Engine& engine, std::function<Color()> getter,
                                                std::function<void(const Color&)> setter, Color to, float duration) {
  auto tween = std::make_shared<Tweener<Color>>(std::move(getter), std::move(setter), to, duration);
  TweenManager::Of(engine).Add(tween);
  return tween;
}

std::shared_ptr<Tweener<float>> Tweens::Fade(Engine& engine, std::function<Color()> getter,
                                             std::function<void(const Color&)> setter, float alpha, float duration) {
  auto tween = std::make_shared<Tweener<float>>([getter] { return getter ? getter().a : 0.0f; },
                                                [getter, setter](const float& a) {
                                                  // The colour is read again on each step, so changes
                                                  // made to its other channels during the fade are
                                                  // kept. Without a getter there is no colour to
                                                  // change, so nothing is written.
                                                  if (!getter || !setter) return;
                                                  Color c = getter();
                                                  c.a = a;
                                                  setter(c);
                                                },
                                                alpha, duration);
  TweenManager::Of(engine).Add(tween);
  return tween;
}

// A null getter makes the start 0 unless SetFrom gives one; with a null setter the tween runs its
// time and callbacks but writes nothing.
std::shared_ptr<Tweener<float>> Tweens::To(Engine& engine, std::function<float()> getter,
                                           std::function<void(const float&)> setter, float to, float duration) {
  auto tween = std::make_shared<Tweener<float>>(std::move(getter), std::move(setter), to, duration);
  TweenManager::Of(engine).Add(tween);
  return tween;
}

std::shared_ptr<Tweener<float>> Tweens::Text(Engine& engine, std::function<void(std::string_view)> setter,
                                             std::string text, float duration) {
  // Counted here because text is moved into the setter lambda below.
  auto count = static_cast<float>(TextTyping::CodePointCount(text));
  // -1 differs from any real count, so the first call reaches the setter even with 0 code points
  // and clears old text. The count sits behind a pointer because the lambda is not mutable and its
  // copies must share it.
  auto shown = std::make_shared<long>(-1);
  auto tween = std::make_shared<Tweener<float>>(
      nullptr,
      [setter, text = std::move(text), shown, count](const float& v) {
        // Eases like elastic overshoot: keep the count inside the text.
        long n = static_cast<long>(std::clamp(v, 0.0f, count) + 1e-4f);
        // The small bias above keeps rounding from losing a character: 2.99995 becomes 3, not 2.
        // Frames that leave the count unchanged do not call the setter.
        if (n == *shown || !setter) return;
        *shown = n;
        // The view points into the string held by the lambda, so a setter that keeps the text
        // beyond the call must copy it.
        setter(TextTyping::Prefix(text, static_cast<std::size_t>(n)));
      },
      count, duration);
  tween->SetFrom(0);
  tween->SetEase(Ease::Linear);
  TweenManager::Of(engine).Add(tween);
  return tween;
}

// The sequence is registered while still empty, so its steps should be appended before the manager
// next advances it, as TweenPath and DelayedCall do.
std::shared_ptr<Sequence> Tweens::NewSequence(Engine& engine) {
  auto seq = std::make_shared<Sequence>();
  TweenManager::Of(engine).Add(seq);
  return seq;
}

// The sequence holds just the callback; the wait is the tween's own delay, where a negative value
// becomes 0. Setting it after registration works because SetDelay refreshes the remaining time
// until the delay has passed.
std::shared_ptr<Sequence> Tweens::DelayedCall(Engine& engine, float delay, std::function<void()> fn) {
  auto seq = NewSequence(engine);
  seq->AppendCallback(std::move(fn));
  seq->SetDelay(delay);
  return seq;
}

}  // namespace hw

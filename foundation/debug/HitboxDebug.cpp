/*
 * Shows a hit box by stretching a pooled marker over it and giving the marker back after a delay.
 * A spawn runs through Pool::Reinitialize to ActivateHitbox, which starts the timer, and Recyles
 * ends it. The two Pool hooks keep out_, which tells Recyles whether there is anything to return.
 */
#include "foundation/debug/HitboxDebug.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"

namespace hw {

HitboxDebug::HitboxDebug() {
  // Invoke and CancelInvoke name this handler by string, so the spelling must match in all of
  // them.
  RegisterHandler("Recyles", [this] { Recyles(); });
}

void HitboxDebug::InitDP(Container& container) { Init(container.TryResolve<Pool>()); }

void HitboxDebug::Reset(Rect rect) { ActivateHitbox(rect); }

void HitboxDebug::ActivateHitbox(Rect rect) {
  // One return, 3 s after the last arming.
  CancelInvoke("Recyles");
  Invoke("Recyles", kShowSeconds);
  // A rectangle with x 2, y 1, width 3 and height 4 gives position (2, 1, 0) and scale (3, 4, 1).
  transform().SetPosition(Vec3{rect.x, rect.y, 0});
  transform().SetLocalScale(Vec3{rect.width, rect.height, 1});
}

void HitboxDebug::Recyles() {
  if (!out_) return;
  if (auto home = pool.lock()) {
    home->Despawn(this);
  } else {
    // Without its pool the marker has nowhere to wait: it goes.
    out_ = false;
    engine().Destroy(&gameObject());
  }
}

void HitboxDebug::OnSpawned(Rect rect) { Pool::Reinitialize(rect, *this); }

void HitboxDebug::OnDespawned() { Pool::OnDespawned(*this); }

void HitboxDebug::Pool::Reinitialize(Rect rect, HitboxDebug& marker) {
  marker.out_ = true;
  marker.ActivateHitbox(rect);
  marker.gameObject().SetActive(true);
}

void HitboxDebug::Pool::OnDespawned(HitboxDebug& marker) {
  marker.out_ = false;
  marker.CancelInvoke("Recyles");
  marker.gameObject().SetActive(false);
}

}  // namespace hw

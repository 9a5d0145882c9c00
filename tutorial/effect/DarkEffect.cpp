/*
 * Draws a darkened screen with holes that follow objects. OnEnable makes the material and
 * registers it as a screen effect at canvasOrder; LateUpdate then rewrites its values each frame
 * from _items, and OnDisable drops the registration.
 */
#include "tutorial/effect/DarkEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialEffects.h"
#include "engine/ui/UiSystem.h"

namespace hw {

Vec2 DarkEffect::Item::GetScreenPosition(const Camera& camera) const {
  GameObject* g = target.Get();
  if (!g) return {};
  Vec3 screen = camera.WorldToScreenPoint(g->transform().position());
  return {screen.x, screen.y};
}

void DarkEffect::OnEnable() {
  _mainMaterial = std::make_shared<Material>(MaterialEffects::kDarkEffect);
  if (Camera* camera = gameObject().GetComponent<Camera>()) _mainCamera = camera->GetHandle<Camera>();
  // Filled before it is registered, so the effect starts with its values set.
  UpdateMaterial();
  effect_ = UiSystem::Of(engine()).AddScreenEffect(canvasOrder, _mainMaterial);
}

void DarkEffect::OnDisable() { effect_.Disconnect(); }

void DarkEffect::LateUpdate() { UpdateMaterial(); }

void DarkEffect::UpdateMaterial() {
  if (!_mainMaterial) return;
  // A hole whose target is gone is dropped, not left at the screen's corner.
  std::erase_if(_items, [](const Item& item) { return item.target.Get() == nullptr; });
  // Kept equal in length to _items, as its size is sent as _ItemCnt: three items with one target
  // gone send 2.
  if (_itemDatas.size() != _items.size()) _itemDatas.assign(_items.size(), Vec4{});
  Camera* camera = _mainCamera.Get();
  for (std::size_t i = 0; i < _items.size(); ++i) {
    // Without a camera the holes sit at 0, 0.
    Vec2 p = camera ? _items[i].GetScreenPosition(*camera) : Vec2{};
    _itemDatas[i] = Vec4{p.x, p.y, static_cast<float>(_items[i].radius), 0};
  }
  _mainMaterial->SetInt("_SmoothLength", _smoothLength);
  _mainMaterial->SetColor("_DarkColor", _darkColor);
  _mainMaterial->SetInt("_ItemCnt", static_cast<int>(_itemDatas.size()));
  _mainMaterial->SetVectorArray("_Item", _itemDatas);
}

}  // namespace hw

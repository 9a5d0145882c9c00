#pragma once
// Darkens the game view outside round holes that follow chosen objects. Sits beside the
// level's output camera; drawn over the world and the canvases up to canvasOrder (the HUD)
// and under the tutorial canvas. The holes are rebuilt every frame from their targets.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace hw {

class Camera;
class GameObject;

class DarkEffect : public Component {
 public:
  struct Item {
    // The followed object (its transform's position).
    Handle<GameObject> target;
    int radius = 0;
    // The target's world position in screen pixels of the logical screen.
    Vec2 GetScreenPosition(const Camera& camera) const;
  };

  int _smoothLength = 20;
  Color _darkColor{0, 0, 0, 1};
  std::vector<Item> _items;
  // Editor value: the highest canvas order drawn under the darkening.
  int canvasOrder = 0;

  const std::shared_ptr<Material>& mainMaterial() const { return _mainMaterial; }
  const std::vector<Vec4>& itemDatas() const { return _itemDatas; }
  // Fills the material from the holes; done each frame while enabled.
  void UpdateMaterial();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  std::shared_ptr<Material> _mainMaterial;
  Handle<Camera> _mainCamera;
  std::vector<Vec4> _itemDatas;
  ScopedConnection effect_;
};

}  // namespace hw

#pragma once
// Base of everything the UI draws: a colour, whether it catches pointer rays, and its
// rectangle (the RectTransform of its object, added when missing). A material picks the
// effect it is drawn with; a widget may fill its own vertices instead of the usual quads.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawItem.h"

namespace hw {

class Graphic : public Component {
 public:
  Color color{};
  bool raycastTarget = true;
  // Null: drawn plainly. Shared, so one change shows on every graphic using it.
  std::shared_ptr<Material> material;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  RectTransform& rectTransform() const;

  // True when the screen point lies in the rectangle and inside every enclosing mask.
  bool RaycastHit(Vec2 screenPoint) const;
  // The intersection of the enclosing masks' screen rectangles; false when none clips.
  bool ClipRect(Rect& out) const;
  // Appends what this graphic draws this frame, in screen pixels.
  virtual void AddDrawItems(std::vector<UiDrawItem>& out) const;

 protected:
  void Awake() override;
  // The mesh hook: a widget that draws its own shape fills mesh (screen pixels, uv in the
  // texture's fractions) and returns true. The texture is meshTexture().
  virtual bool PopulateMesh(Mesh&) const { return false; }
  virtual std::string meshTexture() const { return {}; }
  // Appends the hook's mesh as one item; false when the widget has none.
  bool AddMeshItem(std::vector<UiDrawItem>& out) const;

 private:
  mutable Mesh mesh_;
};

}  // namespace hw

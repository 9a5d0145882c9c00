#include "engine/ui/Image.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace hw {

bool Image::GetSpriteInfo(SpriteInfo& out) const {
  if (sprite.empty()) return false;
  auto* ui = engine().GetService<UiSystem>();
  return ui && ui->GetSpriteInfo(sprite, out);
}

void Image::SetNativeSize() {
  SpriteInfo info;
  if (!GetSpriteInfo(info)) return;
  auto& rt = rectTransform();
  rt.anchorMax = rt.anchorMin;
  rt.sizeDelta = info.pixelSize;
}

Rect Image::FilledScreenRect(Rect* uv) const {
  Rect r = rectTransform().ScreenRect();
  Rect t{0, 0, 1, 1};
  if (type == ImageType::Filled && fillAmount < 1) {
    float f = fillAmount < 0 ? 0 : fillAmount;
    if (fillMethod == FillMethod::Horizontal) {
      float w = r.width * f;
      if (fillOrigin == 1) {
        r.x = r.xMax() - w;
        t.x = 1 - f;
      }
      r.width = w;
      t.width = f;
    } else {
      float h = r.height * f;
      if (fillOrigin == 1) {
        r.y = r.yMax() - h;
        t.y = 1 - f;
      }
      r.height = h;
      t.height = f;
    }
  }
  if (uv) *uv = t;
  return r;
}

void Image::AddDrawItems(std::vector<UiDrawItem>& out) const {
  UiDrawItem item;
  item.kind = UiDrawItem::Kind::Quad;
  item.rect = FilledScreenRect(&item.uv);
  item.color = color;
  item.sprite = sprite;
  item.clipped = ClipRect(item.clip);
  out.push_back(std::move(item));
}

}  // namespace hw

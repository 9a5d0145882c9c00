#pragma once
// Small null-safe setters the store, bag and day-chooser cells share: an editor reference
// left empty in a template only skips that part of the row.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hw::uibits {

inline void SetActive(const Handle<GameObject>& g, bool on) {
  if (GameObject* o = g.Get()) o->SetActive(on);
}
template <class C>
void SetActive(const Handle<C>& c, bool on) {
  if (C* comp = c.Get()) comp->gameObject().SetActive(on);
}
inline void SetText(const Handle<Text>& t, std::string value) {
  if (Text* text = t.Get()) text->SetText(std::move(value));
}
// An empty sprite name hides the image: a row without art shows none rather than a stale one.
inline void SetIcon(const Handle<Image>& img, const std::string& sprite) {
  Image* image = img.Get();
  if (!image) return;
  image->sprite = sprite;
  image->gameObject().SetActive(!sprite.empty());
}

}  // namespace hw::uibits

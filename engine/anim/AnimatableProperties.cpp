/*
 * Gives access by name to values an animation can change: a type and a property lead to a getter
 * and setter working on a float, or to a string setter for sprites. The table is filled by the
 * constructor the first time Instance is called, and Find looks entries up by a joined key.
 * Vectors and colors are split into one property per channel, so each channel can be animated
 * alone.
 */
#include "engine/anim/AnimatableProperties.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hw {
namespace {
// "Transform" and "localScale.x" become "Transform/localScale.x". The slash keeps pairs such as
// "ab" with "c" and "a" with "bc" apart.
std::string Key(std::string_view type, std::string_view property) {
  std::string k(type);
  k += '/';
  k += property;
  return k;
}

// x, y, z of a vector property as three number properties.
template <class Get, class Set>
void Vec3Props(AnimatableProperties& r, const std::string& base, Get get, Set set) {
  const char* names[] = {".x", ".y", ".z"};
  for (int i = 0; i < 3; ++i) {
    AnimatableProperty p;
    p.get = [get, i](GameObject& g, float& out) {
      Vec3 v = get(g);
      out = i == 0 ? v.x : i == 1 ? v.y : v.z;
      return true;
    };
    // The whole vector is read, one part changed and all of it written back, so the other two axes
    // survive: setting .y to 5 on (1, 2, 3) writes (1, 5, 3).
    p.set = [get, set, i](GameObject& g, float x) {
      Vec3 v = get(g);
      (i == 0 ? v.x : i == 1 ? v.y : v.z) = x;
      set(g, v);
      return true;
    };
    r.Add("Transform", base + names[i], std::move(p));
  }
}

// Registers the four channels of a color member, given as a member pointer so that one template
// serves every type with such a member.
template <class T>
void ColorProps(AnimatableProperties& r, const std::string& type, Color T::*member) {
  const char* names[] = {"color.r", "color.g", "color.b", "color.a"};
  for (int i = 0; i < 4; ++i) {
    // Returning a reference lets the same function serve reading and writing. The index is
    // captured by value because the lambda outlives this loop.
    auto pick = [i](Color& c) -> float& { return i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a; };
    // The const_cast is there only to reuse pick, which takes a mutable color; the getter does not
    // write through it.
    r.Number<T>(
        type, names[i], [member, pick](const T& c) { return pick(const_cast<Color&>(c.*member)); },
        [member, pick](T& c, float v) { pick(c.*member) = v; });
  }
}
}  // namespace

AnimatableProperties& AnimatableProperties::Instance() {
  static AnimatableProperties instance;
  return instance;
}

void AnimatableProperties::Add(const std::string& type, const std::string& property, AnimatableProperty p) {
  // Adding the same type and property again replaces the earlier entry.
  props_[Key(type, property)] = std::move(p);
}

// Returns null for an unknown pair, so callers must check. Otherwise the pointer refers to the
// table's own entry, not a copy.
const AnimatableProperty* AnimatableProperties::Find(std::string_view type, std::string_view property) const {
  auto it = props_.find(Key(type, property));
  return it == props_.end() ? nullptr : &it->second;
}

AnimatableProperties::AnimatableProperties() {
  Vec3Props(
      *this, "localPosition", [](GameObject& g) { return g.transform().localPosition(); },
      [](GameObject& g, Vec3 v) { g.transform().SetLocalPosition(v); });
  Vec3Props(
      *this, "localScale", [](GameObject& g) { return g.transform().localScale(); },
      [](GameObject& g, Vec3 v) { g.transform().SetLocalScale(v); });
  // Rotation is a single number here, so it needs no split into axes.
  AnimatableProperty rot;
  rot.get = [](GameObject& g, float& out) {
    out = g.transform().localRotation();
    return true;
  };
  rot.set = [](GameObject& g, float v) {
    g.transform().SetLocalRotation(v);
    return true;
  };
  Add("Transform", "localRotation", std::move(rot));

  AnimatableProperty active;
  // An on/off state has no values in between, so the property is marked discrete.
  active.discrete = true;
  active.get = [](GameObject& g, float& out) {
    out = g.activeSelf() ? 1.0f : 0.0f;
    return true;
  };
  active.set = [](GameObject& g, float v) {
    // The number is cut at one half: 0.4 means off and 0.5 means on. SetActive is called only when
    // the state differs, so repeating a value each frame does not call it again.
    if (g.activeSelf() != (v >= 0.5f)) g.SetActive(v >= 0.5f);
    return true;
  };
  Add("GameObject", "active", std::move(active));

  ColorProps(*this, "SpriteRenderer", &SpriteRenderer::color);
  ColorProps(*this, "SkeletonRenderer", &SkeletonRenderer::color);
  // Sprites are chosen by name, so they are registered as string references, not numbers.
  Reference<SpriteRenderer>("SpriteRenderer", "sprite", [](SpriteRenderer& s, const std::string& v) { s.sprite = v; });
  // Every UI graphic (images, texts, sliders' parts) through its base.
  ColorProps(*this, "Graphic", &Graphic::color);
  Reference<Image>("Image", "sprite", [](Image& s, const std::string& v) { s.sprite = v; });
  Number<CanvasGroup>(
      "CanvasGroup", "alpha", [](const CanvasGroup& c) { return c.alpha; },
      [](CanvasGroup& c, float v) { c.alpha = v; });
  // Position and size are written straight to the member one axis at a time, so the other axis
  // needs no reading back as in Vec3Props.
  Number<RectTransform>(
      "RectTransform", "anchoredPosition.x", [](const RectTransform& r) { return r.anchoredPosition.x; },
      [](RectTransform& r, float v) { r.anchoredPosition.x = v; });
  Number<RectTransform>(
      "RectTransform", "anchoredPosition.y", [](const RectTransform& r) { return r.anchoredPosition.y; },
      [](RectTransform& r, float v) { r.anchoredPosition.y = v; });
  Number<RectTransform>(
      "RectTransform", "sizeDelta.x", [](const RectTransform& r) { return r.sizeDelta.x; },
      [](RectTransform& r, float v) { r.sizeDelta.x = v; });
  Number<RectTransform>(
      "RectTransform", "sizeDelta.y", [](const RectTransform& r) { return r.sizeDelta.y; },
      [](RectTransform& r, float v) { r.sizeDelta.y = v; });
}

}  // namespace hw

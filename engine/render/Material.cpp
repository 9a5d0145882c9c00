/*
 * Stores a material's named values in one map per kind: colours, floats, sprite names and vector
 * arrays. Setters add or overwrite, and getters return a default for a missing name without adding
 * it. Integers share the float map, so SetInt and SetFloat on one name overwrite each other.
 */
#include "engine/render/Material.h"

#include <cmath>

namespace hw {

// Looks at colours and floats; a name set just as a texture or vector array gives false.
bool Material::HasProperty(std::string_view name) const {
  return colors_.find(name) != colors_.end() || floats_.find(name) != floats_.end();
}

void Material::SetColor(std::string_view name, Color c) {
  auto it = colors_.find(name);
  if (it == colors_.end())
    colors_.emplace(std::string(name), c);
  else
    it->second = c;
}

Color Material::GetColor(std::string_view name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? Color{} : it->second;
}

void Material::SetFloat(std::string_view name, float v) {
  auto it = floats_.find(name);
  if (it == floats_.end())
    floats_.emplace(std::string(name), v);
  else
    it->second = v;
}

float Material::GetFloat(std::string_view name, float fallback) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? fallback : it->second;
}

int Material::GetInt(std::string_view name, int fallback) const {
  auto it = floats_.find(name);
  // Rounds to nearest instead of cutting off, so 2.9999 reads as 3.
  return it == floats_.end() ? fallback : static_cast<int>(std::lround(it->second));
}

void Material::SetTexture(std::string_view name, std::string sprite) {
  textures_.insert_or_assign(std::string(name), std::move(sprite));
}

const std::string& Material::GetTexture(std::string_view name) const {
  // Static, so the returned reference stays valid when the name is missing.
  static const std::string kNone;
  auto it = textures_.find(name);
  return it == textures_.end() ? kNone : it->second;
}

void Material::SetVectorArray(std::string_view name, std::vector<Vec4> values) {
  vectors_.insert_or_assign(std::string(name), std::move(values));
}

const std::vector<Vec4>& Material::GetVectorArray(std::string_view name) const {
  static const std::vector<Vec4> kNone;
  auto it = vectors_.find(name);
  return it == vectors_.end() ? kNone : it->second;
}

Color Material::Tint() const {
  Color c = GetColor(kColor);
  // Alpha 0.5 in the colour with a fade of 0.5 gives 0.25; an unset fade counts as 1.
  c.a *= GetFloat(kAlpha, 1.0f);
  return c;
}

}  // namespace hw

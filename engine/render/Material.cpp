#include "engine/render/Material.h"

namespace hw {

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

Color Material::Tint() const {
  Color c = GetColor(kColor);
  c.a *= GetFloat(kAlpha, 1.0f);
  return c;
}

}  // namespace hw

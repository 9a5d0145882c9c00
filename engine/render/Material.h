#pragma once
// Named colour and float properties a sprite's drawing reads ("_Color" tints, "_Alpha" fades),
// and the shader name game code looks effects up by.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace hw {

class Material {
 public:
  static constexpr const char* kColor = "_Color";
  static constexpr const char* kAlpha = "_Alpha";

  Material() = default;
  explicit Material(std::string shaderName) : shader_(std::move(shaderName)) {}

  const std::string& shader() const { return shader_; }
  void SetShader(std::string name) { shader_ = std::move(name); }

  bool HasProperty(std::string_view name) const;
  void SetColor(std::string_view name, Color c);
  // White when the property was never set.
  Color GetColor(std::string_view name) const;
  void SetFloat(std::string_view name, float v);
  // fallback when the property was never set.
  float GetFloat(std::string_view name, float fallback = 0) const;

  // What drawing multiplies a sprite's colour by: "_Color" with its alpha times "_Alpha".
  Color Tint() const;

 private:
  std::string shader_ = "Sprites/Default";
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace hw

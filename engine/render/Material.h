#pragma once
// Named colour and float properties a sprite's drawing reads ("_Color" tints, "_Alpha" fades),
// and the shader name game code looks effects up by.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace hw {

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
};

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

  void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
  int GetInt(std::string_view name, int fallback = 0) const;
  // A texture property names a sprite; empty when never set.
  void SetTexture(std::string_view name, std::string sprite);
  const std::string& GetTexture(std::string_view name) const;
  void SetVectorArray(std::string_view name, std::vector<Vec4> values);
  // Empty when never set.
  const std::vector<Vec4>& GetVectorArray(std::string_view name) const;

  // What drawing multiplies a sprite's colour by: "_Color" with its alpha times "_Alpha".
  Color Tint() const;

 private:
  std::string shader_ = "Sprites/Default";
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, std::string, std::less<>> textures_;
  std::map<std::string, std::vector<Vec4>, std::less<>> vectors_;
};

}  // namespace hw

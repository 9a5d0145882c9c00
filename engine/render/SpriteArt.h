#pragma once
// Sprite art by name. No art ships with the game: each name maps to a short description in
// art/sprites.json (shapes, palette colours, an outline, a label) painted into a surface, and
// art/<name>.png replaces it when that file exists. Colours name entries of the current
// palette (one per scene, over the "default" palette) or are "#RRGGBB[AA]" texts.
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Resources.h"
#include "engine/render/PlaceholderPainter.h"

namespace hw {

class SpriteArt {
 public:
  static constexpr const char* kDocument = "art/sprites.json";
  static constexpr const char* kDefaultPalette = "default";

  explicit SpriteArt(std::filesystem::path assetsRoot);
  ~SpriteArt();
  SpriteArt(const SpriteArt&) = delete;
  SpriteArt& operator=(const SpriteArt&) = delete;

  // Reads the description document; a missing or bad one warns and leaves the art empty.
  bool Load();
  void LoadFromJson(const nlohmann::json& doc, std::string_view source);

  bool Has(std::string_view name) const;
  // Native size in world units and pivot (fractions, from the bottom left).
  Vec2 SizeOf(std::string_view name) const;
  Vec2 PivotOf(std::string_view name) const;
  // Nine-slice borders in pixels (left, bottom, right, top), from the description's
  // "border"; zero when it has none.
  std::array<float, 4> BorderOf(std::string_view name) const;

  const std::string& palette() const { return palette_; }
  bool HasPalette(std::string_view name) const { return palettes_.count(std::string(name)) > 0; }
  // Unknown palettes fall back to "default". Changing it bumps version().
  void SetPalette(std::string_view name);
  int version() const { return version_; }
  // A palette colour, or the colour text itself; magenta (warning) when neither.
  Color ResolveColor(std::string_view text) const;

  // A new RGBA32 surface for the sprite (the caller frees it); never null. Unknown names
  // give a magenta box with the name and one warning per name. A flipped surface mirrors
  // the art but keeps its label readable.
  SDL_Surface* CreateSurface(std::string_view name, bool flipX = false, bool flipY = false);

  // An atlas page composed from parts of other sprites (a repacked skin): drawn like any
  // sprite by its name. source is the part of the sprite in fractions from its top left;
  // dest the pixels of the page it is scaled into.
  struct AtlasRegion {
    std::string sprite;
    Rect source{0, 0, 1, 1};
    int x = 0, y = 0, width = 0, height = 0;
  };
  // Adds or replaces a page of width x height pixels, pixelsPerUnit of them to a world unit.
  // Each change bumps atlasGeneration(), so textures of pages are remade.
  void SetAtlas(std::string name, int width, int height, float pixelsPerUnit, std::vector<AtlasRegion> regions);
  void RemoveAtlas(std::string_view name);
  bool IsAtlas(std::string_view name) const { return atlases_.find(name) != atlases_.end(); }
  int atlasGeneration() const { return atlasGeneration_; }

 private:
  struct Shape {
    ArtShapeKind kind = ArtShapeKind::Rect;
    Rect area{0, 0, 1, 1};  // fractions of the sprite box, from the bottom left
    std::string color = "#ffffff";
    char direction = 'u';
  };
  struct Desc {
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    std::array<float, 4> border{};
    std::vector<Shape> shapes;
    std::string outline;
    std::string label;
    std::string labelColor = "#000000";
  };

  static bool ParseHex(std::string_view text, Color& out);
  bool ReadDesc(const nlohmann::json& j, const std::string& where, Desc& out) const;
  SDL_Surface* Paint(const Desc& d, std::string_view fallbackLabel, bool flipX, bool flipY);
  SDL_Surface* LoadPng(std::string_view name) const;
  struct Atlas {
    int width = 0, height = 0;
    float pixelsPerUnit = 100;
    std::vector<AtlasRegion> regions;
  };
  SDL_Surface* Compose(const Atlas& atlas);
  void DrawLabel(SDL_Surface& target, std::string_view text, Color color);
  TTF_Font* Font();

  Resources resources_;
  float pixelsPerUnit_ = 64;
  std::map<std::string, Desc, std::less<>> sprites_;
  std::map<std::string, std::map<std::string, std::string>> palettes_;
  std::string palette_ = kDefaultPalette;
  int version_ = 0;
  std::set<std::string, std::less<>> warned_;
  std::map<std::string, Atlas, std::less<>> atlases_;
  int atlasGeneration_ = 0;
  mutable std::map<std::string, Vec2, std::less<>> pngSizes_;
  TTF_Font* font_ = nullptr;  // opened on the first label
  bool ttfStarted_ = false;
  bool fontTried_ = false;
};

}  // namespace hw

/*
 * Turns sprite names into SDL surfaces that the caller owns. CreateSurface tries a registered
 * atlas page first, then a PNG under art/, then a JSON description painted as shapes, and ends
 * with a labelled magenta box. Load and LoadFromJson fill the descriptions and palettes it reads,
 * and colours are resolved while painting, so a palette change reaches only surfaces made
 * afterwards. The two counters, version_ and atlasGeneration_, rise when those inputs change,
 * which lets a holder of finished surfaces tell that they are stale. Size, pivot and border
 * queries use the same maps without painting anything.
 */
#include "engine/render/SpriteArt.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"

namespace hw {
namespace {
constexpr Color kMagenta{1, 0, 1, 1};
// Largest side of a painted placeholder in pixels; at 64 pixels per unit a sprite reaches it at 16
// units.
constexpr int kMaxSide = 1024;
// Tried in this order, and the first that opens is used; with neither, sprites are drawn without
// labels.
constexpr const char* kFonts[] = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

// Sprite names come from data, so only plain names reach the file system.
bool PlainName(std::string_view name) {
  if (name.empty() || name.size() > 128) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/' || c == '.' || c == ' '))
      return false;
  // Inner slashes allow subfolders: "ui/button" passes, while "../button", "/button" and even
  // "a..b" are refused.
  return name.find("..") == std::string_view::npos && name.front() != '/';
}

// Leaves out untouched on failure, so ReadDesc keeps the default of a field it could not read.
bool ReadPair(const nlohmann::json& j, Vec2& out) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>()};
  return true;
}
}  // namespace

SpriteArt::SpriteArt(std::filesystem::path assetsRoot) : resources_(std::move(assetsRoot)) {}

SpriteArt::~SpriteArt() {
  // The font has to be closed while the library is still up, so this comes before TTF_Quit.
  if (font_) TTF_CloseFont(font_);
  if (ttfStarted_) TTF_Quit();
}

// True when at least one document parsed as an object, even if others were skipped.
bool SpriteArt::Load() {
  if (!resources_.Exists(kDocument)) {
    log::Warn("[SpriteArt].[Load]: no ", kDocument, " under ", resources_.Root().string(),
              "; every sprite is a placeholder box");
    return false;
  }
  // The main sheet first, then every other description file of the folder in name order,
  // so each part of the game can keep its own art file.
  std::vector<std::string> documents{kDocument};
  std::error_code ec;
  auto folder = resources_.Root() / "art";
  std::vector<std::string> extra;
  // With the error code, a folder that cannot be opened gives an empty range instead of an
  // exception.
  for (auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::string rel = "art/" + entry.path().filename().string();
    if (rel != kDocument) extra.push_back(rel);
  }
  // Directory order is unspecified; sorting makes it repeatable which file wins when two describe
  // the same sprite.
  std::sort(extra.begin(), extra.end());
  documents.insert(documents.end(), extra.begin(), extra.end());
  bool any = false;
  for (auto& docName : documents) {
    auto text = resources_.LoadText(docName);
    if (!text) continue;
    // The false turns exceptions off: bad text comes back as a discarded value, tested below.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      log::Warn("[SpriteArt].[Load]: ", docName, " is not a JSON object");
      continue;
    }
    LoadFromJson(doc, docName);
    any = true;
  }
  return any;
}

// Merges into what is already loaded, so a later document overrides an earlier one name by name.
// pixelsPerUnit_ is shared by all sprites: the last document with a positive value sets it for
// those of earlier documents too.
void SpriteArt::LoadFromJson(const nlohmann::json& doc, std::string_view source) {
  if (auto it = doc.find("pixelsPerUnit"); it != doc.end() && it->is_number() && it->get<float>() > 0)
    pixelsPerUnit_ = it->get<float>();
  if (auto it = doc.find("palettes"); it != doc.end() && it->is_object()) {
    for (auto& [name, entries] : it->items()) {
      if (!entries.is_object()) continue;
      // Reuses a palette of the same name, so a second file can add or replace single colours and
      // keep the rest.
      auto& pal = palettes_[name];
      for (auto& [key, value] : entries.items())
        if (value.is_string()) pal[key] = value.get<std::string>();
    }
  }
  if (auto it = doc.find("sprites"); it != doc.end() && it->is_object()) {
    for (auto& [name, j] : it->items()) {
      Desc d;
      // A rejected description leaves an earlier one of the same name in place.
      if (ReadDesc(j, std::string(source) + ": " + name, d)) sprites_[name] = std::move(d);
    }
  }
  ++version_;
}

// Only a non-object is rejected. A malformed size, pivot, border or rect costs a warning and keeps
// its default, so the sprite still draws.
bool SpriteArt::ReadDesc(const nlohmann::json& j, const std::string& where, Desc& d) const {
  if (!j.is_object()) {
    log::Warn("[SpriteArt].[ReadDesc]: ", where, " is not an object");
    return false;
  }
  if (j.contains("size") && !ReadPair(j["size"], d.size)) log::Warn("[SpriteArt].[ReadDesc]: ", where, " bad size");
  if (j.contains("pivot") && !ReadPair(j["pivot"], d.pivot)) log::Warn("[SpriteArt].[ReadDesc]: ", where, " bad pivot");
  if (auto b = j.find("border"); b != j.end()) {
    if (b->is_array() && b->size() == 4 && std::all_of(b->begin(), b->end(), [](auto& v) { return v.is_number(); }))
      for (std::size_t i = 0; i < 4; ++i) d.border[i] = std::max(0.0f, (*b)[i].get<float>());
    else
      log::Warn("[SpriteArt].[ReadDesc]: ", where, " bad border (left, bottom, right, top pixels)");
  }
  // Zero and negative sizes end up as 0.01 units, so a described sprite has a positive extent to
  // scale from.
  d.size.x = std::max(d.size.x, 0.01f);
  d.size.y = std::max(d.size.y, 0.01f);
  d.outline = j.value("outline", "");
  d.label = j.value("label", "");
  d.labelColor = j.value("labelColor", d.labelColor);
  // Serves both forms of description: an entry of "shapes", or the description itself when it is a
  // single shape.
  auto readShape = [&](const nlohmann::json& s) {
    Shape shape;
    std::string kind = s.value("shape", "rect");
    if (!PlaceholderPainter::ParseKind(kind, shape.kind))
      log::Warn("[SpriteArt].[ReadDesc]: ", where, " unknown shape ", kind, ", drawn as rect");
    if (auto r = s.find("rect"); r != s.end()) {
      if (r->is_array() && r->size() == 4 && std::all_of(r->begin(), r->end(), [](auto& v) { return v.is_number(); }))
        shape.area = {(*r)[0].get<float>(), (*r)[1].get<float>(), (*r)[2].get<float>(), (*r)[3].get<float>()};
      else
        log::Warn("[SpriteArt].[ReadDesc]: ", where, " bad rect");
    }
    shape.color = s.value("color", shape.color);
    std::string dir = s.value("direction", "up");
    // Only the first letter is kept, so "down" becomes 'd'; an empty text counts as up.
    shape.direction = dir.empty() ? 'u' : dir[0];
    d.shapes.push_back(std::move(shape));
  };
  if (auto it = j.find("shapes"); it != j.end() && it->is_array()) {
    for (auto& s : *it)
      if (s.is_object()) readShape(s);
  } else {
    // Without a "shapes" array, "shape", "rect" and "color" are read from beside "size". An empty
    // array does not come here and gives a sprite with no shapes.
    readShape(j);
  }
  return true;
}

// For a PNG this tests only that the file exists; it is not decoded.
bool SpriteArt::Has(std::string_view name) const {
  return IsAtlas(name) || sprites_.find(name) != sprites_.end() ||
         (PlainName(name) && resources_.Exists(std::string("art/") + std::string(name) + ".png"));
}

// A description comes before the PNG here, the reverse of CreateSurface: a PNG that replaces a
// described sprite keeps the described world size whatever its pixel count. Without a description,
// a 128 by 64 PNG at 64 pixels per unit measures 2 by 1.
Vec2 SpriteArt::SizeOf(std::string_view name) const {
  if (auto it = atlases_.find(name); it != atlases_.end())
    return {it->second.width / it->second.pixelsPerUnit, it->second.height / it->second.pixelsPerUnit};
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second.size;
  if (auto it = pngSizes_.find(name); it != pngSizes_.end()) return it->second;
  Vec2 size{1, 1};
  if (SDL_Surface* png = LoadPng(name)) {
    size = {png->w / pixelsPerUnit_, png->h / pixelsPerUnit_};
    SDL_FreeSurface(png);
  }
  // The 1 by 1 fallback is stored too, so a name without art is looked up on disk once and not at
  // each query.
  pngSizes_.emplace(std::string(name), size);
  return size;
}

// Pivots come only from descriptions; a name without one turns around its centre.
Vec2 SpriteArt::PivotOf(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? Vec2{0.5f, 0.5f} : it->second.pivot;
}

std::array<float, 4> SpriteArt::BorderOf(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? std::array<float, 4>{} : it->second.border;
}

void SpriteArt::SetPalette(std::string_view name) {
  std::string next = HasPalette(name) ? std::string(name) : std::string(kDefaultPalette);
  // Compared after the fallback, so going from one unknown palette to another changes nothing and
  // does not bump the version.
  if (next == palette_) return;
  palette_ = std::move(next);
  ++version_;
}

// Writes out only when the whole text is valid. Three or four digits are the short form with each
// digit doubled: "#f80" becomes "ff8800", which gives 1, 136/255 = 0.533 and 0.
bool SpriteArt::ParseHex(std::string_view t, Color& out) {
  if (t.empty() || t[0] != '#') return false;
  t.remove_prefix(1);
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
  };
  std::string full;
  if (t.size() == 3 || t.size() == 4) {
    for (char c : t) full += {c, c};
  } else if (t.size() == 6 || t.size() == 8) {
    full = std::string(t);
  } else {
    return false;
  }
  // Alpha starts at 1, so a colour without alpha digits is opaque.
  float v[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < full.size() / 2; ++i) {
    int hi = hex(full[2 * i]), lo = hex(full[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    v[i] = (hi * 16 + lo) / 255.0f;
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

// Looks in the current palette, then the default one, and last reads the text itself as hex. An
// entry that is not valid hex is passed over, so a palette colour cannot refer to another by name.
Color SpriteArt::ResolveColor(std::string_view text) const {
  for (const std::string& pal : {palette_, std::string(kDefaultPalette)}) {
    auto p = palettes_.find(pal);
    if (p == palettes_.end()) continue;
    if (auto e = p->second.find(std::string(text)); e != p->second.end()) {
      Color c;
      if (ParseHex(e->second, c)) return c;
    }
  }
  Color c;
  if (ParseHex(text, c)) return c;
  log::Warn("[SpriteArt].[ResolveColor]: unknown colour ", text);
  return kMagenta;
}

// The caller frees the result. Null means a refused name, a missing file or a failed read or
// conversion; a missing file stays silent because most callers have another source to try.
SDL_Surface* SpriteArt::LoadPng(std::string_view name) const {
  if (!PlainName(name)) return nullptr;
  std::string rel = std::string("art/") + std::string(name) + ".png";
  if (!resources_.Exists(rel)) return nullptr;
  auto full = resources_.Resolve(rel);
  SDL_Surface* raw = full ? IMG_Load(full->string().c_str()) : nullptr;
  if (!raw) {
    log::Warn("[SpriteArt].[LoadPng]: could not read ", rel, ": ", IMG_GetError());
    return nullptr;
  }
  // PNGs load in various pixel formats; converting gives painting and composing a single layout.
  // The result is a new surface, so raw is freed either way.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return rgba;
}

void SpriteArt::SetAtlas(std::string name, int width, int height, float pixelsPerUnit,
                         std::vector<AtlasRegion> regions) {
  Atlas a;
  a.width = std::clamp(width, 1, 4096);
  a.height = std::clamp(height, 1, 4096);
  // SizeOf divides by this, so it must stay above zero.
  a.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  a.regions = std::move(regions);
  atlases_[std::move(name)] = std::move(a);
  ++atlasGeneration_;
}

void SpriteArt::RemoveAtlas(std::string_view name) {
  if (auto it = atlases_.find(name); it != atlases_.end()) {
    atlases_.erase(it);
    ++atlasGeneration_;
  }
}

// Builds the page region by region, later ones over earlier ones. Pixels outside the regions stay
// transparent.
SDL_Surface* SpriteArt::Compose(const Atlas& atlas) {
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, atlas.width, atlas.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!page) return nullptr;
  SDL_FillRect(page, nullptr, 0);
  // Each source is painted once however many regions it gives.
  std::map<std::string, SDL_Surface*, std::less<>> sources;
  for (auto& r : atlas.regions) {
    if (r.width <= 0 || r.height <= 0) continue;
    auto it = sources.find(r.sprite);
    // Goes back through CreateSurface, so a region can take its pixels from a PNG, a painted
    // placeholder or another page. A null result is stored as well and is not tried again.
    if (it == sources.end()) it = sources.emplace(r.sprite, CreateSurface(r.sprite)).first;
    SDL_Surface* src = it->second;
    if (!src) continue;
    // Copies alpha as it is. Blending onto the transparent page would multiply the colours by
    // their alpha and darken soft edges.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    // Fractions become pixels of the source: 0.25 of a 128-pixel width is 32. The minimum of 1
    // keeps a very thin part from becoming an empty rectangle.
    SDL_Rect from{static_cast<int>(std::lround(r.source.x * src->w)),
                  static_cast<int>(std::lround(r.source.y * src->h)),
                  std::max(1, static_cast<int>(std::lround(r.source.width * src->w))),
                  std::max(1, static_cast<int>(std::lround(r.source.height * src->h)))};
    SDL_Rect to{r.x, r.y, r.width, r.height};
    if (from.w == to.w && from.h == to.h)
      SDL_BlitSurface(src, &from, page, &to);
    else
      SDL_BlitScaled(src, &from, page, &to);
  }
  for (auto& [name, s] : sources) SDL_FreeSurface(s);
  return page;
}

SDL_Surface* SpriteArt::CreateSurface(std::string_view name, bool flipX, bool flipY) {
  if (auto it = atlases_.find(name); it != atlases_.end()) {
    SDL_Surface* page = Compose(it->second);
    if (page) PlaceholderPainter(*page).Mirror(flipX, flipY);
    return page;
  }
  if (SDL_Surface* png = LoadPng(name)) {
    PlaceholderPainter(*png).Mirror(flipX, flipY);
    return png;
  }
  // The empty fallback label leaves a described sprite without a label of its own unlabelled; only
  // the magenta box shows the name.
  if (auto it = sprites_.find(name); it != sprites_.end()) return Paint(it->second, {}, flipX, flipY);
  // insert reports true only the first time, which limits the warning to one per name.
  if (warned_.insert(std::string(name)).second)
    log::Warn("[SpriteArt].[CreateSurface]: no art for sprite '", name, "'; drawing a magenta box");
  Desc box;
  box.shapes.push_back({ArtShapeKind::Rect, {0, 0, 1, 1}, "#ff00ff", 'u'});
  box.outline = "#000000";
  return Paint(box, name, flipX, flipY);
}

SDL_Surface* SpriteArt::Paint(const Desc& d, std::string_view fallbackLabel, bool flipX, bool flipY) {
  // 2 units at 64 pixels per unit give 128 pixels; 20 units would give 1280 and are cut to 1024.
  int w = std::clamp(static_cast<int>(std::lround(d.size.x * pixelsPerUnit_)), 2, kMaxSide);
  int h = std::clamp(static_cast<int>(std::lround(d.size.y * pixelsPerUnit_)), 2, kMaxSide);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, 0);
  PlaceholderPainter painter(*s);
  // Areas measure y upwards from the bottom, surfaces count rows downwards from the top. On a
  // 64-pixel height, an area with y 0 and height 0.25 starts at row (1 - 0 - 0.25) * 64 = 48.
  auto toPixels = [&](const Rect& f) { return Rect{f.x * w, (1 - f.y - f.height) * h, f.width * w, f.height * h}; };
  // Grows with the shorter side: 96 pixels give 4, and 24 or fewer give 1.
  float thickness = std::max(1.0f, std::min(w, h) / 24.0f);
  for (auto& shape : d.shapes) {
    Rect area = toPixels(shape.area);
    painter.Fill(shape.kind, area, ResolveColor(shape.color), shape.direction);
    // Outlined right after its own fill, so a later shape can cover the outline of an earlier one.
    if (!d.outline.empty()) painter.Outline(shape.kind, area, ResolveColor(d.outline), thickness, shape.direction);
  }
  // The shapes turn with the sprite; the label is written afterwards so it still reads.
  painter.Mirror(flipX, flipY);
  std::string_view label = d.label.empty() ? fallbackLabel : std::string_view(d.label);
  if (!label.empty()) DrawLabel(*s, label, ResolveColor(d.labelColor));
  return s;
}

// Tries once and remembers a failure, so later labels do not search for fonts again.
TTF_Font* SpriteArt::Font() {
  if (fontTried_) return font_;
  fontTried_ = true;
  // TTF_Init counts its callers, so our Quit never closes another user's library.
  if (TTF_Init() != 0) return nullptr;
  ttfStarted_ = true;
  for (const char* path : kFonts)
    if ((font_ = TTF_OpenFont(path, 14))) break;
  return font_;
}

void SpriteArt::DrawLabel(SDL_Surface& target, std::string_view text, Color color) {
  TTF_Font* font = Font();
  if (!font) return;
  SDL_Color c{static_cast<Uint8>(color.r * 255), static_cast<Uint8>(color.g * 255), static_cast<Uint8>(color.b * 255),
              255};
  // SDL_ttf needs a terminated string, which a view does not guarantee, hence the copy.
  SDL_Surface* t = TTF_RenderUTF8_Blended(font, std::string(text).c_str(), c);
  if (!t) return;
  // Shrink to fit: a label never hides the shape it names.
  float scale = std::min({1.0f, (target.w - 4.0f) / t->w, (target.h - 2.0f) / t->h});
  // A 120 by 16 text on a 64 by 64 sprite is scaled by 60/120 = 0.5 to 60 by 8 and lands at x 2, y
  // 28.
  SDL_Rect dst{0, 0, std::max(1, static_cast<int>(t->w * scale)), std::max(1, static_cast<int>(t->h * scale))};
  dst.x = (target.w - dst.w) / 2;
  dst.y = (target.h - dst.h) / 2;
  SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_BlitScaled(t, nullptr, &target, &dst);
  SDL_FreeSurface(t);
}

}  // namespace hw

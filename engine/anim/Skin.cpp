/*
 * Keeps a skin's attachments by slot and name, merges skins and lays their regions out on one
 * atlas page. A repack collects the distinct source regions, shelf-packs them at growing widths
 * until a page fits, then builds a second skin whose copied attachments point into that page. Only
 * the layout is worked out here: no pixels are copied, and the page's placements record where each
 * source region belongs. The skin being repacked is left unchanged.
 */
#include "engine/anim/Skin.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Log.h"

namespace hw {

void Skin::SetAttachment(int slotIndex, std::string name, std::shared_ptr<RegionAttachment> attachment) {
  // A null attachment becomes a removal, so the map holds no null pointers; CopySkin and
  // GetRepackedSkin dereference entries without checking.
  if (!attachment) {
    RemoveAttachment(slotIndex, name);
    return;
  }
  attachments_[{slotIndex, std::move(name)}] = std::move(attachment);
}

std::shared_ptr<RegionAttachment> Skin::GetAttachment(int slotIndex, std::string_view name) const {
  auto it = attachments_.find(std::make_pair(slotIndex, std::string(name)));
  return it == attachments_.end() ? nullptr : it->second;
}

void Skin::RemoveAttachment(int slotIndex, std::string_view name) {
  attachments_.erase(std::make_pair(slotIndex, std::string(name)));
}

void Skin::CopySkin(const Skin& other) {
  for (auto& [key, a] : other.attachments_) attachments_[key] = std::make_shared<RegionAttachment>(*a);
}

void Skin::AddSkin(const Skin& other) {
  for (auto& [key, a] : other.attachments_) attachments_[key] = a;
}

namespace {
struct Source {
  std::string sprite;
  int x, y, w, h;
  int placedX = 0, placedY = 0;
};

// Shelf packing at a fixed width; the height used, or -1 when a region is wider than the page.
int PackShelves(std::vector<Source*>& order, int width, int padding) {
  // Each call overwrites the placed positions, so the last width tried decides them. At width 32
  // with padding 2, regions 14 and 12 wide land at x 2 and 18, since 18 + 12 + 2 just fits; a
  // third starts a new shelf.
  int x = padding, y = padding, shelf = 0;
  for (auto* s : order) {
    if (s->w + 2 * padding > width) return -1;
    if (x + s->w + padding > width) {
      y += shelf + padding;
      x = padding;
      shelf = 0;
    }
    s->placedX = x;
    s->placedY = y;
    x += s->w + padding;
    shelf = std::max(shelf, s->h);
  }
  return y + shelf + padding;
}

int NextPowerOfTwo(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}
}  // namespace

std::shared_ptr<Skin> Skin::GetRepackedSkin(std::string newName, int padding, int maxSize, std::string pageName) const {
  padding = std::max(0, padding);
  std::vector<Source> sources;
  auto keyOf = [](const RegionAttachment& a) {
    return std::make_tuple(a.sprite, a.regionX, a.regionY, a.regionWidth, a.regionHeight);
  };
  for (auto& [key, a] : attachments_) {
    bool known = std::any_of(sources.begin(), sources.end(), [&](const Source& s) {
      return std::make_tuple(s.sprite, s.x, s.y, s.w, s.h) == keyOf(*a);
    });
    if (!known)
      sources.push_back({a->sprite, a->regionX, a->regionY, std::max(0, a->regionWidth), std::max(0, a->regionHeight)});
  }
  std::vector<Source*> order;
  // These pointers reach into sources, which must not grow from here on.
  for (auto& s : sources) order.push_back(&s);
  // Tallest first keeps shelves tight; ties by name so a repack is the same every run.
  std::stable_sort(order.begin(), order.end(),
                   [](const Source* a, const Source* b) { return a->h != b->h ? a->h > b->h : a->sprite < b->sprite; });
  int width = 0, height = 0;
  for (int w = 16; w <= maxSize; w <<= 1) {
    int used = PackShelves(order, w, padding);
    if (used < 0) continue;
    int h = NextPowerOfTwo(std::max(used, 1));
    // Takes the first page no taller than wide; only at maxSize may the height exceed the width,
    // and then it fails. One 100 x 20 region with padding 2 is too wide up to 64; at 128 it uses
    // 24 rows, giving 128 x 32.
    if (h <= w || w == maxSize) {
      if (h > maxSize) break;
      width = w;
      height = h;
      break;
    }
  }
  if (width == 0) {
    log::Warn("[Skin].[GetRepackedSkin]: the regions of ", name_, " do not fit in ", maxSize, " x ", maxSize);
    return nullptr;
  }
  auto out = std::make_shared<Skin>(std::move(newName));
  AtlasPage page;
  // newName has been moved from by now, so the fallback reads the new skin's name.
  page.name = pageName.empty() ? out->name_ : std::move(pageName);
  page.width = width;
  page.height = height;
  for (auto& s : sources) page.placements.push_back({s.sprite, s.x, s.y, s.placedX, s.placedY, s.w, s.h});
  for (auto& [key, a] : attachments_) {
    auto copy = std::make_shared<RegionAttachment>(*a);
    for (auto& s : sources)
      if (std::make_tuple(s.sprite, s.x, s.y, s.w, s.h) == keyOf(*a)) {
        copy->sprite = page.name;
        copy->regionX = s.placedX;
        copy->regionY = s.placedY;
        break;
      }
    out->attachments_[key] = std::move(copy);
  }
  out->page_ = std::move(page);
  return out;
}

}  // namespace hw

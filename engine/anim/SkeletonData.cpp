/*
 * Turns a skeleton document into SkeletonData and looks up its parts by name. FromJson reads
 * bones, slots, skins, events and then animations, because each stage resolves names against lists
 * filled by earlier ones and stores indices instead. Entries with unknown names are mostly logged
 * and skipped, so the rest of the document still loads. ReadMesh checks a mesh completely before
 * it changes the attachment.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace hw {
namespace {
// The sort is stable, so keys with equal times keep their document order.
template <class K>
void SortKeys(std::vector<K>& keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.time < b.time; });
}
}  // namespace

// Linear search; with duplicate names the first bone wins. -1 means not found, which callers test
// before indexing.
int SkeletonData::FindBone(std::string_view n) const {
  for (auto& b : bones_)
    if (b.name == n) return b.index;
  return -1;
}

int SkeletonData::FindSlot(std::string_view n) const {
  for (auto& s : slots_)
    if (s.name == n) return s.index;
  return -1;
}

std::shared_ptr<Skin> SkeletonData::FindSkin(std::string_view n) const {
  for (auto& s : skins_)
    if (s->name() == n) return s;
  return nullptr;
}

namespace {
// False when the key is missing, is no array or holds a non-number. In the last case out already
// has the numbers before it, so callers should read into a temporary list.
template <typename T>
bool ReadNumbers(const nlohmann::json& j, const char* key, std::vector<T>& out) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return false;
  for (auto& v : *it) {
    if (!v.is_number()) return false;
    out.push_back(v.get<T>());
  }
  return true;
}
}  // namespace

// Everything is read into locals and moved into att at the end, so each false return leaves att as
// the plain region it was.
bool SkeletonData::ReadMesh(const SkeletonData& d, const nlohmann::json& a, RegionAttachment& att) {
  std::vector<float> uvs, vertices;
  std::vector<int> triangles;
  if (!ReadNumbers(a, "uvs", uvs) || !ReadNumbers(a, "triangles", triangles) || uvs.size() % 2 ||
      triangles.size() % 3 || triangles.empty())
    return false;
  // Two numbers per vertex: 8 uvs make n = 4, so triangle indices must lie in 0..3 and a plain
  // vertex list must hold 8 numbers.
  const int n = static_cast<int>(uvs.size() / 2);
  if (std::any_of(triangles.begin(), triangles.end(), [n](int i) { return i < 0 || i >= n; })) return false;
  std::vector<std::vector<MeshWeight>> weights;
  if (auto w = a.find("weights"); w != a.end()) {
    // One list per vertex, none of them empty: the renderer indexes weights by vertex number and
    // would place a vertex without bones at the skeleton's origin.
    if (!w->is_array() || static_cast<int>(w->size()) != n) return false;
    for (auto& vertex : *w) {
      if (!vertex.is_array() || vertex.empty()) return false;
      auto& list = weights.emplace_back();
      for (auto& b : vertex) {
        if (!b.is_object()) return false;
        int bone = d.FindBone(b.value("bone", ""));
        if (bone < 0) return false;
        list.push_back({bone, b.value("x", 0.0f), b.value("y", 0.0f), b.value("weight", 1.0f)});
      }
    }
  } else if (!ReadNumbers(a, "vertices", vertices) || static_cast<int>(vertices.size()) != 2 * n) {
    return false;
  }
  att.uvs = std::move(uvs);
  att.triangles = std::move(triangles);
  att.vertices = std::move(vertices);
  att.weights = std::move(weights);
  return true;
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view n) const {
  for (auto& a : animations_)
    if (a.name == n) return &a;
  return nullptr;
}

// The result is never null. A document that is not an object gives data with a name but no bones,
// slots or skins, not even the default ones added further down.
std::shared_ptr<SkeletonData> SkeletonData::FromJson(const nlohmann::json& doc, std::string name) {
  auto d = std::make_shared<SkeletonData>();
  d->name_ = std::move(name);
  const std::string where = "[SkeletonData].[FromJson]: " + d->name_;
  if (!doc.is_object()) {
    log::Warn(where, " is not an object");
    return d;
  }
  // At least 1, which keeps later pixel sizes positive for positive widths.
  d->pixelsPerUnit_ = std::max(1.0f, doc.value("pixelsPerUnit", 100.0f));
  for (auto& b : doc.value("bones", nlohmann::json::array())) {
    BoneData bd;
    // The index is the position the bone will take. A skipped bone uses none up, so indices match
    // positions in bones_.
    bd.index = static_cast<int>(d->bones_.size());
    bd.name = b.value("name", "");
    std::string parent = b.value("parent", "");
    // Finds just the bones read so far, so a parent's index is always below its child's.
    // UpdateWorldTransform relies on that to finish in one pass. A bone listed before its parent
    // is skipped, and so are bones that name the skipped one.
    bd.parent = parent.empty() ? -1 : d->FindBone(parent);
    if (bd.name.empty() || (!parent.empty() && bd.parent < 0)) {
      log::Warn(where, ": bone ", bd.name, " has no name or an unknown parent ", parent);
      continue;
    }
    bd.x = b.value("x", 0.0f);
    bd.y = b.value("y", 0.0f);
    bd.rotation = b.value("rotation", 0.0f);
    bd.scaleX = b.value("scaleX", 1.0f);
    bd.scaleY = b.value("scaleY", 1.0f);
    d->bones_.push_back(std::move(bd));
  }
  // Slots need a bone to sit on, so a document without usable bones gets a root at the origin.
  if (d->bones_.empty()) d->bones_.push_back({0, "root", -1, 0, 0, 0, 1, 1});
  for (auto& s : doc.value("slots", nlohmann::json::array())) {
    SlotData sd;
    sd.index = static_cast<int>(d->slots_.size());
    sd.name = s.value("name", "");
    // A slot that names no bone goes on the first one.
    sd.bone = d->FindBone(s.value("bone", d->bones_.front().name));
    sd.attachmentName = s.value("attachment", "");
    if (sd.name.empty() || sd.bone < 0) {
      log::Warn(where, ": slot ", sd.name, " has no name or an unknown bone");
      continue;
    }
    d->slots_.push_back(std::move(sd));
  }
  // Held in locals: items() of a temporary would dangle.
  const nlohmann::json skins = doc.value("skins", nlohmann::json::object());
  const nlohmann::json events = doc.value("events", nlohmann::json::object());
  const nlohmann::json animations = doc.value("animations", nlohmann::json::object());
  // nlohmann::json keeps object keys sorted, so skins, events and animations are stored in name
  // order, not in the order written.
  for (auto& [skinName, slots] : skins.items()) {
    auto skin = std::make_shared<Skin>(skinName);
    for (auto& [slotName, atts] : slots.items()) {
      int slot = d->FindSlot(slotName);
      if (slot < 0 || !atts.is_object()) {
        log::Warn(where, ": skin ", skinName, " names an unknown slot ", slotName);
        continue;
      }
      for (auto& [attName, a] : atts.items()) {
        auto att = std::make_shared<RegionAttachment>();
        att->name = attName;
        // Without a sprite of its own, the attachment's name serves as the sprite name.
        att->sprite = a.value("sprite", attName);
        att->x = a.value("x", 0.0f);
        att->y = a.value("y", 0.0f);
        att->rotation = a.value("rotation", 0.0f);
        att->width = a.value("width", 1.0f);
        att->height = a.value("height", 1.0f);
        auto region = a.value("region", nlohmann::json::array());
        if (region.is_array() && region.size() == 4 &&
            std::all_of(region.begin(), region.end(), [](auto& v) { return v.is_number(); })) {
          att->regionX = region[0].get<int>();
          att->regionY = region[1].get<int>();
          att->regionWidth = region[2].get<int>();
          att->regionHeight = region[3].get<int>();
        } else {
          // Without a valid region the size comes from the attachment, rounded to the nearest
          // pixel: a width of 0.5 at 100 pixels per unit gives 50. The region's offset keeps its
          // default.
          att->regionWidth = static_cast<int>(att->width * d->pixelsPerUnit_ + 0.5f);
          att->regionHeight = static_cast<int>(att->height * d->pixelsPerUnit_ + 0.5f);
        }
        // A failed mesh is still added to the skin and drawn as a quad of the attachment's width
        // and height.
        if (a.value("type", "region") == "mesh" && !ReadMesh(*d, a, *att))
          log::Warn(where, ": mesh ", attName, " in skin ", skinName, " is malformed; drawn as a region");
        skin->SetAttachment(slot, attName, att);
      }
    }
    if (skinName == "default") d->defaultSkin_ = skin;
    d->skins_.push_back(std::move(skin));
  }
  // Guarantees a default skin for any document that is an object, placed first in the list, so
  // lookups have something to fall back on.
  if (!d->defaultSkin_) {
    d->defaultSkin_ = std::make_shared<Skin>("default");
    d->skins_.insert(d->skins_.begin(), d->defaultSkin_);
  }
  for (auto& [evName, e] : events.items())
    d->events_.push_back({evName, e.value("int", 0), e.value("float", 0.0f), e.value("string", "")});
  for (auto& [animName, a] : animations.items()) {
    SkeletonAnimationData an;
    an.name = animName;
    an.duration = std::max(0.0f, a.value("duration", 0.0f));
    for (auto& e : a.value("events", nlohmann::json::array())) {
      SkeletonEvent ev;
      ev.name = e.value("name", "");
      // The firing starts from the values declared for its event and then overrides those it gives
      // itself. If the event declares int 3 and the firing gives just a float, it still carries 3.
      // An undeclared event name is accepted.
      auto def = std::find_if(d->events_.begin(), d->events_.end(), [&](auto& x) { return x.name == ev.name; });
      if (def != d->events_.end()) {
        ev.intValue = def->intValue;
        ev.floatValue = def->floatValue;
        ev.stringValue = def->stringValue;
      }
      // Kept within the animation. With a duration of 2, a time of 5 becomes 2.
      ev.time = std::clamp(e.value("time", 0.0f), 0.0f, an.duration);
      ev.intValue = e.value("int", ev.intValue);
      ev.floatValue = e.value("float", ev.floatValue);
      ev.stringValue = e.value("string", ev.stringValue);
      if (!ev.name.empty()) an.events.push_back(std::move(ev));
    }
    SortKeys(an.events);
    const nlohmann::json boneTimelines = a.value("bones", nlohmann::json::object());
    for (auto& [boneName, tl] : boneTimelines.items()) {
      BoneTimeline t;
      t.bone = d->FindBone(boneName);
      if (t.bone < 0) {
        log::Warn(where, ": animation ", animName, " moves an unknown bone ", boneName);
        continue;
      }
      // Defaults leave the setup pose alone: 0 for offsets and angles, 1 for scale factors.
      for (auto& k : tl.value("translate", nlohmann::json::array()))
        t.translate.push_back({k.value("time", 0.0f), k.value("x", 0.0f), k.value("y", 0.0f)});
      for (auto& k : tl.value("rotate", nlohmann::json::array()))
        t.rotate.push_back({k.value("time", 0.0f), k.value("angle", 0.0f)});
      for (auto& k : tl.value("scale", nlohmann::json::array()))
        t.scale.push_back({k.value("time", 0.0f), k.value("x", 1.0f), k.value("y", 1.0f)});
      SortKeys(t.translate);
      SortKeys(t.rotate);
      SortKeys(t.scale);
      an.bones.push_back(std::move(t));
    }
    const nlohmann::json slotTimelines = a.value("slots", nlohmann::json::object());
    for (auto& [slotName, tl] : slotTimelines.items()) {
      SlotTimeline t;
      t.slot = d->FindSlot(slotName);
      if (t.slot < 0) {
        log::Warn(where, ": animation ", animName, " keys an unknown slot ", slotName);
        continue;
      }
      for (auto& k : tl.value("attachment", nlohmann::json::array()))
        t.attachment.push_back({k.value("time", 0.0f), k.value("name", std::string{})});
      for (auto& k : tl.value("color", nlohmann::json::array())) {
        ColorKey c{k.value("time", 0.0f), {}};
        // A colour that is not four values long keeps the key with the default colour.
        if (auto v = k.find("color"); v != k.end() && v->is_array() && v->size() == 4)
          c.color = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(), (*v)[3].get<float>()};
        t.color.push_back(c);
      }
      SortKeys(t.attachment);
      SortKeys(t.color);
      an.slots.push_back(std::move(t));
    }
    for (auto& k : a.value("drawOrder", nlohmann::json::array())) {
      DrawOrderKey key;
      key.time = k.value("time", 0.0f);
      for (auto& n : k.value("order", nlohmann::json::array())) {
        // Anything but a known slot's name is left out of the order, while the key itself is kept.
        int i = n.is_string() ? d->FindSlot(n.get<std::string>()) : -1;
        if (i < 0) {
          log::Warn(where, ": animation ", animName, " orders an unknown slot");
          continue;
        }
        key.order.push_back(i);
      }
      an.drawOrder.push_back(std::move(key));
    }
    SortKeys(an.drawOrder);
    d->animations_.push_back(std::move(an));
  }
  return d;
}

}  // namespace hw

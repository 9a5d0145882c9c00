/*
 * Turns JSON scene and template documents into live objects in three stages. Documents are read
 * and cached, scene templates are merged as plain JSON, and then nodes are built recursively into
 * objects and components. References between objects are queued while building and resolved at the
 * end of each public build call, because a path may point to an object that comes later. Bad
 * content is mostly logged and skipped, so a build can return true after warnings. The source
 * name, root list and reference queue are shared by the building methods, so one loader runs one
 * build at a time.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace hw {
namespace {
constexpr int kMaxTemplateDepth = 16;

// Parsed documents and template-applied scenes are kept apart under the same relative path. The
// pointers given out belong to these maps and stay valid as more entries are added.
struct DocumentCache {
  std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> docs;
  std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> composed;
};

// Template names come from code and data: keep them inside the templates folder.
bool SafeName(std::string_view name) {
  // A leading slash is refused because joining an absolute path to the assets folder would replace
  // that folder.
  if (name.empty() || name.front() == '/') return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/' || c == ' ' || c == '.'))
      return false;
  // Single dots pass but two in a row do not, even inside a name: "a.b" is accepted and "a..b" is
  // refused.
  return name.find("..") == std::string_view::npos;
}

// Lets a field reader queue an object reference through the general interface without knowing
// about the loader's pending list.
class Sink : public ReferenceSink {
 public:
  Sink(std::function<void(std::string, std::function<void(GameObject*)>)> f) : f_(std::move(f)) {}
  void Defer(std::string path, std::function<void(GameObject*)> apply) override {
    f_(std::move(path), std::move(apply));
  }

 private:
  std::function<void(std::string, std::function<void(GameObject*)>)> f_;
};
}  // namespace

// Overwrites just the parts that are given, so out must hold sensible values beforehand: with n =
// 3, [5, 6] over (1, 2, 3) gives (5, 6, 3), and {"y": 4} gives (1, 4, 3). n can be at most 3, the
// number of keys. After a failure out may be partly written.
bool ReadVec(const nlohmann::json& j, float* out, int n, std::string& err) {
  static const char* keys[] = {"x", "y", "z"};
  if (j.is_array()) {
    if (static_cast<int>(j.size()) < 2 || static_cast<int>(j.size()) > n) {
      err = "expected a list of 2 to " + std::to_string(n) + " numbers";
      return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) {
        err = "expected numbers";
        return false;
      }
      out[i] = j[i].get<float>();
    }
    return true;
  }
  if (j.is_object()) {
    for (int i = 0; i < n; ++i)
      if (j.contains(keys[i]) && j[keys[i]].is_number()) out[i] = j[keys[i]].get<float>();
    return true;
  }
  err = "expected a vector";
  return false;
}

bool ReadColor(const nlohmann::json& j, Color& out, std::string& err) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    if (s.size() != 6 && s.size() != 8) {
      err = "expected #rrggbb or #rrggbbaa";
      return false;
    }
    unsigned v = 0;
    try {
      v = static_cast<unsigned>(std::stoul(s, nullptr, 16));
    } catch (...) {
      err = "bad colour text";
      return false;
    }
    // Six digits get a full alpha byte, so both forms unpack alike: "#ff8000" becomes ff8000ff,
    // which gives red 1, green about 0.5, blue 0 and alpha 1.
    if (s.size() == 6) v = (v << 8) | 0xff;
    out = {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f, (v & 0xff) / 255.0f};
    return true;
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    // Alpha starts at 1, so a list of three numbers is opaque.
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) {
        err = "expected numbers";
        return false;
      }
      c[i] = j[i].get<float>();
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  err = "expected a colour";
  return false;
}

ComponentRegistry& ComponentRegistry::Instance() {
  // A function-local static is built on first use, so code that runs during static initialisation
  // in another file can already call this.
  static ComponentRegistry registry;
  return registry;
}

Component* ComponentRegistry::Add(GameObject& g, std::string_view name) const {
  const ComponentType* t = Find(name);
  if (!t) return nullptr;
  auto c = t->create();
  // The raw pointer is taken before the move empties c. The object owns the component from then
  // on, and the caller merely borrows it.
  Component* raw = c.get();
  g.AttachComponent(std::move(c), t->name);
  return raw;
}

// Gives null for a file that is missing or is not valid JSON. That null is cached as well, so a
// failed path is tried and warned about once per engine.
const nlohmann::json* SceneLoader::LoadDocument(const Engine& engine, std::string_view relativePath) {
  auto* cache = engine.GetService<DocumentCache>();
  if (!cache) {
    const_cast<Engine&>(engine).SetService(std::make_shared<DocumentCache>());
    cache = engine.GetService<DocumentCache>();
  }
  auto it = cache->docs.find(relativePath);
  if (it != cache->docs.end()) return it->second.get();
  std::unique_ptr<nlohmann::json> doc;
  std::filesystem::path p = std::filesystem::path(engine.assetsDir()) / std::string(relativePath);
  std::ifstream in(p, std::ios::binary);
  if (in) {
    std::stringstream ss;
    ss << in.rdbuf();
    // With exceptions turned off, a syntax error comes back as a discarded value, which is tested
    // next.
    auto parsed = nlohmann::json::parse(ss.str(), nullptr, false);
    if (parsed.is_discarded()) {
      log::Warn("[SceneLoader]: ", p.string(), " is not valid JSON");
    } else {
      doc = std::make_unique<nlohmann::json>(std::move(parsed));
    }
  }
  auto* raw = doc.get();
  cache->docs.emplace(std::string(relativePath), std::move(doc));
  return raw;
}

bool SceneLoader::PrefabDocumentExists(const Engine& engine, std::string_view prefabName) {
  // The name is checked before it becomes part of a file path. The lookup also fills the cache, so
  // a later build of the same template does not read the file again.
  if (!SafeName(prefabName)) return false;
  return LoadDocument(engine, "prefabs/" + std::string(prefabName) + ".json") != nullptr;
}

namespace {
std::string NodeName(const nlohmann::json& node) {
  return node.is_object() && node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>()
                                                                               : std::string();
}

// The node at a slash path through "objects" names, then "children" names.
nlohmann::json* FindNode(nlohmann::json& doc, std::string_view path, nlohmann::json** list = nullptr) {
  // Walks one name per level: for "Start/EventOn" it finds "Start" in "objects", then "EventOn" in
  // that node's "children". Among siblings of the same name the first is taken, with no return to
  // try another.
  nlohmann::json* level = doc.contains("objects") ? &doc["objects"] : nullptr;
  nlohmann::json* found = nullptr;
  while (level && level->is_array()) {
    auto slash = path.find('/');
    std::string first(path.substr(0, slash));
    found = nullptr;
    for (auto& n : *level)
      if (NodeName(n) == first) {
        found = &n;
        break;
      }
    if (!found || slash == std::string_view::npos) {
      // The array that was searched last is handed back too, because removing a node needs its
      // containing list.
      if (list) *list = level;
      return found;
    }
    path = path.substr(slash + 1);
    level = found->contains("children") ? &(*found)["children"] : nullptr;
  }
  return nullptr;
}

// Changes into in place and recurses for children of matching name, extending where so that
// warnings show the full path. Keys missing from over keep their template values.
void MergeNode(nlohmann::json& into, const nlohmann::json& over, std::string_view source, const std::string& where) {
  for (auto it = over.begin(); it != over.end(); ++it) {
    const std::string& key = it.key();
    // The path says where the override applies and is not part of the object.
    if (key == "path") continue;
    if (key == "components" && it->is_array()) {
      auto& comps = into["components"];
      if (!comps.is_array()) comps = nlohmann::json::array();
      for (auto& c : *it) {
        std::string type = c.is_object() ? c.value("type", "") : "";
        auto match = std::find_if(comps.begin(), comps.end(), [&](const nlohmann::json& e) {
          return e.is_object() && e.value("type", "") == type;
        });
        if (c.is_object() && c.value("remove", false)) {
          if (match == comps.end())
            log::Warn("[SceneLoader]: ", source, ": ", where, ": no component ", type, " to remove");
          else
            comps.erase(match);
        } else if (match == comps.end()) {
          comps.push_back(c);
        } else {
          // Fields are copied one by one: {"type": "A", "x": 2} over {"type": "A", "x": 1, "y": 5}
          // gives x 2 and y 5.
          for (auto f = c.begin(); f != c.end(); ++f) (*match)[f.key()] = *f;
        }
      }
    } else if (key == "children" && it->is_array()) {
      auto& kids = into["children"];
      if (!kids.is_array()) kids = nlohmann::json::array();
      for (auto& ch : *it) {
        std::string name = NodeName(ch);
        auto match =
            std::find_if(kids.begin(), kids.end(), [&](const nlohmann::json& e) { return NodeName(e) == name; });
        // A nameless child is added, since its empty name would otherwise match the first nameless
        // child of the template.
        if (match == kids.end() || name.empty())
          kids.push_back(ch);
        else
          MergeNode(*match, ch, source, where + "/" + name);
      }
    } else {
      // Other values are replaced whole, so an override's "position" must give each number it
      // wants to differ from the default, not from the template.
      into[key] = *it;
    }
  }
}

// Works from the innermost template outwards: the base is composed in full, then this document's
// removals, overrides and additions are applied to that copy. Other top-level keys of a document
// that names a template are not carried over. The cached documents stay unchanged.
nlohmann::json Compose(const Engine& engine, const nlohmann::json& doc, std::string_view source, int depth) {
  if (!doc.is_object() || !doc.contains("template")) return doc;
  const auto& t = doc["template"];
  std::string name = t.is_string() ? t.get<std::string>() : "";
  std::string path = "prefabs/" + name + ".json";
  const nlohmann::json* base = SafeName(name) ? SceneLoader::LoadDocument(engine, path) : nullptr;
  // The depth limit also ends a cycle, such as a template that names itself.
  if (!base || depth > kMaxTemplateDepth) {
    log::Warn("[SceneLoader]: ", source, ": no scene template ", t.dump());
    nlohmann::json own = doc;
    // The key has to go, because BuildSceneFromJson composes any document that still has it and
    // would otherwise recurse without end.
    own.erase("template");
    return own;
  }
  nlohmann::json out = Compose(engine, *base, path, depth + 1);
  if (!out.contains("objects") || !out["objects"].is_array()) out["objects"] = nlohmann::json::array();
  for (auto& r : doc.value("remove", nlohmann::json::array())) {
    std::string p = r.is_string() ? r.get<std::string>() : r.dump();
    nlohmann::json* list = nullptr;
    nlohmann::json* node = FindNode(out, p, &list);
    if (!node) {
      log::Warn("[SceneLoader]: ", source, ": remove: no object at path ", p, " in ", path);
      continue;
    }
    // erase needs an iterator, so the node is found again by address. The loop must stop after
    // erasing, as both node and the iterator are then invalid.
    for (auto it = list->begin(); it != list->end(); ++it)
      if (&*it == node) {
        list->erase(it);
        break;
      }
  }
  for (auto& o : doc.value("overrides", nlohmann::json::array())) {
    std::string p = o.is_object() ? o.value("path", "") : "";
    nlohmann::json* node = p.empty() ? nullptr : FindNode(out, p);
    if (!node) {
      log::Warn("[SceneLoader]: ", source, ": override: no object at path ", p.empty() ? o.dump() : p, " in ", path);
      continue;
    }
    MergeNode(*node, o, source, p);
  }
  // These are appended without matching names, so an object named like one of the template's
  // becomes a second object. Changing the existing one takes an override.
  for (auto& n : doc.value("objects", nlohmann::json::array())) out["objects"].push_back(n);
  return out;
}
}  // namespace

nlohmann::json SceneLoader::ComposeScene(const Engine& engine, const nlohmann::json& doc, std::string_view source) {
  return Compose(engine, doc, source, 0);
}

const nlohmann::json* SceneLoader::LoadSceneDocument(const Engine& engine, std::string_view relativePath) {
  const nlohmann::json* doc = LoadDocument(engine, relativePath);
  if (!doc || !doc->is_object() || !doc->contains("template")) return doc;
  // LoadDocument has already created the cache by now, so it is used without a null test.
  auto* cache = engine.GetService<DocumentCache>();
  auto it = cache->composed.find(relativePath);
  if (it == cache->composed.end())
    it = cache->composed
             .emplace(std::string(relativePath),
                      std::make_unique<nlohmann::json>(ComposeScene(engine, *doc, relativePath)))
             .first;
  return it->second.get();
}

bool SceneLoader::BuildScene(std::string_view documentPath, Scene& scene) {
  const nlohmann::json* doc = LoadSceneDocument(engine_, documentPath);
  if (!doc) {
    log::Warn("[SceneLoader].[BuildScene]: cannot read ", documentPath);
    return false;
  }
  return BuildSceneFromJson(*doc, documentPath, scene);
}

bool SceneLoader::BuildSceneFromJson(const nlohmann::json& doc, std::string_view source, Scene& scene) {
  if (doc.is_object() && doc.contains("template")) {
    // The composed copy has no "template" key, so the nested call goes straight to building. It is
    // a local that must live until that call returns.
    nlohmann::json composed = ComposeScene(engine_, doc, source);
    return BuildSceneFromJson(composed, source, scene);
  }
  source_ = std::string(source);
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    log::Warn("[SceneLoader]: ", source_, ": no \"objects\" list");
    return false;
  }
  for (auto& node : doc["objects"]) {
    std::string name = node.is_object() && node.contains("name") && node["name"].is_string()
                           ? node["name"].get<std::string>()
                           : "GameObject";
    GameObject* g = scene.CreateGameObject(name);
    // Both roots and children made by this loader are marked as constructing, whatever the scene's
    // own flag says.
    g->constructing_ = true;
    roots_.push_back(g);
    // A null base makes the references in this tree start from the scene's roots rather than from
    // a template's root.
    BuildNode(node, *g, name, nullptr, 0);
  }
  // Resolving waits until the last root is built, so an early object can refer to a later one.
  ResolveAll();
  return true;
}

bool SceneLoader::BuildPrefab(std::string_view prefabName, GameObject& root) {
  // BuildPrefabInto itself never resolves references. Nested templates add to the same queue,
  // which is handled once the outermost tree is complete.
  bool ok = BuildPrefabInto(prefabName, root, std::string(prefabName), 0);
  ResolveAll();
  return ok;
}

bool SceneLoader::BuildPrefabFromJson(const nlohmann::json& doc, std::string_view source, GameObject& root) {
  source_ = std::string(source);
  // A document may wrap its node in "root" or be the node itself.
  const nlohmann::json& node = doc.is_object() && doc.contains("root") ? doc["root"] : doc;
  BuildNode(node, root, root.name(), &root, 0);
  ResolveAll();
  return true;
}

bool SceneLoader::BuildPrefabInto(std::string_view prefabName, GameObject& root, const std::string& where, int depth) {
  // Nesting starts at 0 and grows by one per template, so a template that contains itself is built
  // at depths 0 to 16 and refused at 17.
  if (depth > kMaxTemplateDepth) {
    log::Warn("[SceneLoader]: ", source_, ": ", where, ": templates nested too deep");
    return false;
  }
  if (!SafeName(prefabName)) {
    log::Warn("[SceneLoader]: bad template name ", prefabName);
    return false;
  }
  std::string path = "prefabs/" + std::string(prefabName) + ".json";
  const nlohmann::json* doc = LoadDocument(engine_, path);
  if (!doc) {
    log::Warn("[SceneLoader]: ", source_, ": ", where, ": no template ", prefabName);
    return false;
  }
  // While the template is being built, warnings should name its file. The caller's name is put
  // back afterwards for the rest of its own nodes.
  std::string saved = source_;
  source_ = path;
  const nlohmann::json& node = doc->is_object() && doc->contains("root") ? (*doc)["root"] : *doc;
  // The template's root becomes the base, so its inner paths mean the same wherever it is placed,
  // even inside another template.
  BuildNode(node, root, root.name(), &root, depth + 1);
  source_ = saved;
  return true;
}

// Touches just the keys the node has, which lets a node placed over a template keep the template's
// other values. A value that cannot be read leaves the current one in place.
void SceneLoader::ApplyObjectFields(const nlohmann::json& node, GameObject& g, const std::string& where) {
  std::string err;
  if (node.contains("name") && node["name"].is_string()) g.SetName(node["name"].get<std::string>());
  if (node.contains("tag") && node["tag"].is_string()) g.SetTag(node["tag"].get<std::string>());
  if (node.contains("layer")) {
    auto& l = node["layer"];
    // A layer may be a number or a name. Other JSON types become -1 and take the same warning path
    // as a negative result.
    int layer = l.is_number_integer() ? l.get<int>() : (l.is_string() ? Layers::NameToLayer(l.get<std::string>()) : -1);
    if (layer < 0)
      log::Warn("[SceneLoader]: ", source_, ": ", where, ": unknown layer ", l.dump());
    else
      g.SetLayer(layer);
  }
  if (node.contains("active") && node["active"].is_boolean()) g.activeSelf_ = node["active"].get<bool>();
  Vec3 v;
  if (node.contains("position")) {
    // Reading starts from the current position, so a reader that fills in x and y alone leaves z
    // as it was.
    v = g.transform().localPosition();
    if (FieldCodec<Vec3>::Read(node["position"], v, err))
      g.transform().SetLocalPosition(v);
    else
      log::Warn("[SceneLoader]: ", source_, ": ", where, ": position: ", err);
  }
  if (node.contains("scale")) {
    v = g.transform().localScale();
    if (FieldCodec<Vec3>::Read(node["scale"], v, err))
      g.transform().SetLocalScale(v);
    else
      log::Warn("[SceneLoader]: ", source_, ": ", where, ": scale: ", err);
  }
  if (node.contains("rotation") && node["rotation"].is_number())
    g.transform().SetLocalRotation(node["rotation"].get<float>());
}

// The order matters: the template comes first, then this node's fields, components and children,
// so that later values win. Children get the same base and depth, because depth counts nested
// templates and not levels of the tree.
void SceneLoader::BuildNode(const nlohmann::json& node, GameObject& g, const std::string& where, GameObject* base,
                            int depth) {
  if (!node.is_object()) {
    log::Warn("[SceneLoader]: ", source_, ": ", where, ": an object must be a JSON object");
    return;
  }
  if (node.contains("prefab") && node["prefab"].is_string()) {
    // The template is built first; this node's own values override it.
    BuildPrefabInto(node["prefab"].get<std::string>(), g, where, depth);
  }
  ApplyObjectFields(node, g, where);

  if (node.contains("components")) {
    for (auto& cj : node["components"]) {
      if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
        log::Warn("[SceneLoader]: ", source_, ": ", where, ": a component without \"type\"");
        continue;
      }
      std::string type = cj["type"].get<std::string>();
      const ComponentType* t = ComponentRegistry::Instance().Find(type);
      if (!t) {
        log::Warn("[SceneLoader]: ", source_, ": ", where, ": unknown component type ", type);
        continue;
      }
      // A template's component of the same type is configured again rather than doubled.
      Component* c = nullptr;
      // The scan has no early exit, so if several components share the type, the last one is
      // configured.
      for (auto& existing : g.components_)
        if (existing->typeName() == type) c = existing.get();
      if (!c) c = ComponentRegistry::Instance().Add(g, type);
      // The path, the location text and the callback are stored by value, since they are needed
      // after this call and its locals are gone.
      Sink sink([&](std::string path, std::function<void(GameObject*)> apply) {
        pending_.push_back({base, std::move(path), where, std::move(apply)});
      });
      for (auto it = cj.begin(); it != cj.end(); ++it) {
        if (it.key() == "type") continue;
        // The enabled flag belongs to the component itself, so it is handled before the lookup
        // among the type's registered fields.
        if (it.key() == "enabled") {
          if (it->is_boolean()) c->enabled_ = it->get<bool>();
          continue;
        }
        const FieldDef* f = t->FindField(it.key());
        if (!f) {
          log::Warn("[SceneLoader]: ", source_, ": ", where, ": ", type, " has no field ", it.key());
          continue;
        }
        std::string err;
        // One bad field does not stop the others from being read.
        if (!f->read(*c, *it, sink, err))
          log::Warn("[SceneLoader]: ", source_, ": ", where, ": ", type, ".", it.key(), ": ", err, "; default kept");
      }
    }
  }
  if (node.contains("children")) {
    for (auto& ch : node["children"]) {
      std::string name = ch.is_object() && ch.contains("name") && ch["name"].is_string() ? ch["name"].get<std::string>()
                                                                                         : "GameObject";
      // A template's child of the same name is configured again.
      GameObject* child = nullptr;
      // Reuse needs a "prefab" key on this very node. In a plain node, two children both named
      // "Coin" become two objects. In a node with a template, an entry named "Coin" configures the
      // object already there.
      if (auto* t = g.transform().Find(name); t && node.contains("prefab")) child = &t->gameObject();
      if (!child) {
        child = engine_.CreateGameObject(name, &g.transform());
        child->constructing_ = true;
      }
      BuildNode(ch, *child, where + "/" + name, base, depth);
    }
  }
}

void SceneLoader::ResolveAll() {
  // The queue is emptied before any callback runs, so one that queues another reference does not
  // disturb this loop. The clear is needed because a moved-from vector has no guaranteed content.
  auto list = std::move(pending_);
  pending_.clear();
  for (auto& p : list) {
    GameObject* found = nullptr;
    // An empty path is a deliberate "no object": the callback gets null and nothing is logged.
    if (p.path.empty()) {
      p.apply(nullptr);
      continue;
    }
    if (p.base) {
      // A dot means the template's root itself, and other paths are searched below it.
      if (p.path == ".")
        found = p.base;
      else if (auto* t = p.base->transform().Find(p.path))
        found = &t->gameObject();
    } else {
      auto slash = p.path.find('/');
      std::string first = p.path.substr(0, slash);
      for (auto* r : roots_) {
        if (r->name() != first) continue;
        if (slash == std::string::npos)
          found = r;
        else if (auto* t = r->transform().Find(p.path.substr(slash + 1)))
          found = &t->gameObject();
        // Roots may share a name, so the search goes on until the rest of the path is found. For
        // "Rig/Door" with two roots named "Rig", the second is tried when the first has no "Door".
        if (found) break;
      }
    }
    if (!found) log::Warn("[SceneLoader]: ", source_, ": ", p.where, ": no object at path ", p.path);
    // The callback also runs with null when nothing was found, so each queued reference is
    // answered exactly once.
    p.apply(found);
  }
}

}  // namespace hw

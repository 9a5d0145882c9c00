#pragma once
// Builds scene and template documents (JSON) into objects. A document is
//   scene:    {"objects": [node, ...]}        template: {"root": node} or a node
//   node:     {"name", "tag", "layer", "active", "position", "rotation", "scale",
//              "prefab" (a template to build here), "components": [{"type", "enabled", fields...}],
//              "children": [node, ...]}
// Object references are paths ("Root/Child" in a scene, "Child/Sub" or "." in a template),
// resolved after the whole tree exists. Unknown types and fields warn with file and path.
//
// A scene can be built on a scene template (a scene-shaped document under prefabs/) so that
// what scenes share is written once:
//   {"template": "level/LevelRig",
//    "remove":    ["Start/EventOn", ...],          template objects left out
//    "overrides": [{"path": "Level", node...}],    merged into the template's object at path
//    "objects":   [node, ...]}                     added after the template's own
// An override merges like a node over a template: its plain keys replace, its "components"
// merge by type (fields replace, {"type", "remove": true} drops one, a new type is added), its
// "children" merge by name or are added. Paths and removals that match nothing warn with file
// and path. Removals run before overrides. Templates can themselves name a template.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace hw {

class Engine;
class GameObject;
class Scene;

class SceneLoader {
 public:
  explicit SceneLoader(Engine& engine) : engine_(engine) {}

  bool BuildScene(std::string_view documentPath, Scene& scene);
  bool BuildSceneFromJson(const nlohmann::json& doc, std::string_view source, Scene& scene);
  bool BuildPrefab(std::string_view prefabName, GameObject& root);
  bool BuildPrefabFromJson(const nlohmann::json& doc, std::string_view source, GameObject& root);

  static bool PrefabDocumentExists(const Engine& engine, std::string_view prefabName);
  // Documents are parsed once per engine and kept.
  static const nlohmann::json* LoadDocument(const Engine& engine, std::string_view relativePath);
  // A scene document with its template applied (kept like the documents); nullptr when unreadable.
  static const nlohmann::json* LoadSceneDocument(const Engine& engine, std::string_view relativePath);
  // The scene document doc (read from source) with its template applied; doc itself if it names none.
  static nlohmann::json ComposeScene(const Engine& engine, const nlohmann::json& doc, std::string_view source);

 private:
  struct Pending {
    GameObject* base;  // nullptr: a path from the scene's roots
    std::string path;
    std::string where;
    std::function<void(GameObject*)> apply;
  };
  void BuildNode(const nlohmann::json& node, GameObject& g, const std::string& where, GameObject* base, int depth);
  void ApplyObjectFields(const nlohmann::json& node, GameObject& g, const std::string& where);
  bool BuildPrefabInto(std::string_view prefabName, GameObject& root, const std::string& where, int depth);
  void ResolveAll();

  Engine& engine_;
  std::string source_;
  std::vector<GameObject*> roots_;
  std::vector<Pending> pending_;
};

}  // namespace hw

#pragma once
// Builds scene and template documents (JSON) into objects. A document is
//   scene:    {"objects": [node, ...]}        template: {"root": node} or a node
//   node:     {"name", "tag", "layer", "active", "position", "rotation", "scale",
//              "prefab" (a template to build here), "components": [{"type", "enabled", fields...}],
//              "children": [node, ...]}
// Object references are paths ("Root/Child" in a scene, "Child/Sub" or "." in a template),
// resolved after the whole tree exists. Unknown types and fields warn with file and path.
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

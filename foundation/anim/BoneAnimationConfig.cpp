/*
 * Reads a skeleton's loop flags from a JSON document. Load finds the document by name and hands it
 * to FromJson, which skips malformed parts and returns a config even when nothing in it was
 * usable, so a null result comes from Load alone.
 */
#include "foundation/anim/BoneAnimationConfig.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"

namespace hw {

std::shared_ptr<BoneAnimationConfig> BoneAnimationConfig::FromJson(const nlohmann::json& doc) {
  auto c = std::make_shared<BoneAnimationConfig>();
  if (!doc.is_object()) {
    log::Warn("[BoneAnimationConfig].[FromJson]: not an object");
    return c;
  }
  if (auto s = doc.find("skeletonDataAsset"); s != doc.end() && s->is_string())
    c->skeletonDataAsset = s->get<std::string>();
  auto dict = doc.find("AnimationInfoDict");
  if (dict == doc.end() || !dict->is_object()) return c;
  for (auto& [key, v] : dict->items()) {
    if (!v.is_object()) continue;
    BoneAnimationInfo info;
    // The dictionary key stands in when the entry has no string AnimationName.
    info.AnimationName =
        v.contains("AnimationName") && v["AnimationName"].is_string() ? v["AnimationName"].get<std::string>() : key;
    // Needs a real JSON boolean: 1 or "true" leaves the animation not looping.
    info.IsLoop = v.contains("IsLoop") && v["IsLoop"].is_boolean() && v["IsLoop"].get<bool>();
    c->AnimationInfoDict[key] = std::move(info);
  }
  return c;
}

std::shared_ptr<BoneAnimationConfig> BoneAnimationConfig::Load(Engine& engine, std::string_view name) {
  // An empty name, or one with "..", which could climb out of the skeletons folder, is refused
  // without a warning.
  if (name.empty() || name.find("..") != std::string_view::npos) return nullptr;
  const nlohmann::json* doc = SceneLoader::LoadDocument(engine, "skeletons/" + std::string(name) + ".json");
  if (!doc) {
    log::Warn("[BoneAnimationConfig].[Load]: no config ", name);
    return nullptr;
  }
  return FromJson(*doc);
}

}  // namespace hw

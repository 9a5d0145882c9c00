/*
 * Turns the manifest and the files it names into the holder's authored sets, level settings and
 * car-rate text. Load reads the manifest first and touches the holder only once that has worked.
 * Each listed name then goes through ReadSetFile for its text and ReadRecord for its values.
 * Nothing is made live here: GameDiffcultySettingSet::Init does that from the lists filled in.
 */
#include "run/difficulty/DifficultyAssetLoader.h"

#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "run/difficulty/GameDiffcultySettingSet.h"

namespace hw {
namespace {

// The file's text, or nullopt with a warning naming the manifest entry.
std::optional<std::string> ReadSetFile(const Resources& resources, std::string_view manifestPath,
                                       const std::string& name, std::string& path) {
  // Checked before the path is built, because the name becomes part of it; path stays untouched
  // for a refused name.
  if (!DifficultyAssetLoader::IsValidSetName(name)) {
    log::Warn("[DifficultyAssetLoader].Load: ", manifestPath, ": the set name '", name,
              "' is not a plain name; it is left out");
    return std::nullopt;
  }
  // Set even when the file cannot be read, so the caller's source still names the file in later
  // warnings.
  path = std::string(DifficultyAssetLoader::kFolder) + name + ".json";
  std::optional<std::string> text = resources.LoadText(path);
  if (!text) log::Warn("[DifficultyAssetLoader].Load: ", manifestPath, ": no readable file ", path, " for set ", name);
  return text;
}

// A partly matching record counts as read and returns true; only Invalid gives false.
template <class T>
bool ReadRecord(const std::string& text, const std::string& path, T& out) {
  JsonReadResult result = Json::Read(text, out);
  if (result == JsonReadResult::Invalid) {
    log::Warn("[DifficultyAssetLoader].Load: ", path, " is not a JSON object of the expected shape");
    return false;
  }
  if (result == JsonReadResult::Partial)
    log::Warn("[DifficultyAssetLoader].Load: ", path, ": values of the wrong type keep their defaults");
  return true;
}

}  // namespace

// The dot and the slash are refused too, so "../x" or "a/b" cannot lead out of kFolder, and
// "easy.json" is not a name either.
bool DifficultyAssetLoader::IsValidSetName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

bool DifficultyAssetLoader::Load(const Resources& resources, std::string_view manifestPath,
                                 GameDiffcultySettingSet& holder) {
  std::optional<std::string> manifestText = resources.LoadText(manifestPath);
  DifficultyManifest manifest;
  if (!manifestText || !ReadRecord(*manifestText, std::string(manifestPath), manifest)) {
    log::Warn("[DifficultyAssetLoader].Load: no difficulty sets; the manifest ", manifestPath, " is unreadable");
    return false;
  }

  // Cleared only after the manifest was read, which keeps the holder's old lists when Load returns
  // false.
  holder.settings.clear();
  holder.levelSettings.clear();
  for (const std::string& name : manifest.settings) {
    auto so = std::make_shared<GameDiffcultySettingSO>();
    so->name = name;
    std::optional<std::string> text = ReadSetFile(resources, manifestPath, name, so->source);
    // A missing text alone does not tell a refused name from an unreadable file, so the name is
    // tested again: "a/b" is dropped, while "easy" without a file goes on with the defaults.
    if (!IsValidSetName(name)) continue;
    // An unreadable named set still exists, with the default tuning.
    if (text && !ReadRecord(*text, so->source, so->config)) so->config = GameDiffcultySetting();
    holder.settings.push_back(std::move(so));
  }
  for (const std::string& name : manifest.levelSettings) {
    auto level = std::make_shared<CommonLevelDiffcultySetting>();
    level->name = name;
    std::optional<std::string> text = ReadSetFile(resources, manifestPath, name, level->source);
    // Stricter than for the full sets: without its record a level setting has no parent name to
    // derive from, so it is left out.
    if (!text || !ReadRecord(*text, level->source, *level)) continue;
    holder.levelSettings.push_back(std::move(level));
  }

  holder.sceneDiffcultySource = manifest.sceneDiffcultyAsset;
  // Stays nullopt when the CSV cannot be loaded; Load still returns true, and Init warns and
  // builds an empty table.
  holder.sceneDiffcultyAsset = resources.LoadText(manifest.sceneDiffcultyAsset);
  return true;
}

}  // namespace hw

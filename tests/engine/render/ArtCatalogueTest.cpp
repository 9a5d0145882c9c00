/*
 * Checks the shipped art catalogue against the shipped documents. Before each test the fixture
 * loads the catalogue and walks the scene, prefab and skeleton documents for sprite names. The
 * tests then ask the loaded art whether those names, the scene palettes and the catalogue's colour
 * names resolve. The expected values come from data on disk, so adding a scene or naming a new
 * sprite can break a test with no change to code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/Resources.h"
#include "engine/render/SpriteArt.h"
#include "tests/support/TestAssets.h"

namespace hw {
namespace {

namespace fs = std::filesystem;

// An unresolved colour is recognised by this value alone, so a palette entry that really is
// magenta would fail the colour test too.
constexpr Color kMagenta{1, 0, 1, 1};

// With the error_code overloads a folder that cannot be opened gives an empty list instead of an
// exception, so a caller that needs files has to check for them.
std::vector<fs::path> JsonFiles(const fs::path& folder, bool recursive) {
  std::vector<fs::path> out;
  std::error_code ec;
  auto take = [&](const fs::directory_entry& e) {
    if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path());
  };
  if (recursive) {
    for (auto& e : fs::recursive_directory_iterator(folder, ec)) take(e);
  } else {
    for (auto& e : fs::directory_iterator(folder, ec)) take(e);
  }
  return out;
}

// Every "sprite" string anywhere in a document (renderers, UI images, skeleton attachments).
void CollectSprites(const nlohmann::json& j, const std::string& where, std::map<std::string, std::string>& out) {
  if (j.is_object()) {
    for (auto& [key, value] : j.items()) {
      // An empty name falls through to the recursion, which ignores plain strings, while a
      // "sprite" key holding an object or array is still searched.
      if (key == "sprite" && value.is_string() && !value.get<std::string>().empty())
        out.emplace(value.get<std::string>(), where);
      else
        CollectSprites(value, where, out);
    }
  } else if (j.is_array()) {
    for (auto& v : j) CollectSprites(v, where, out);
  }
}

class ArtCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = Resources::DefaultRoot();
    ASSERT_TRUE(fs::exists(root / "art" / "sprites.json")) << "no shipped art under " << root;
    ASSERT_TRUE(art.Load());
    // Prefabs alone are searched through subfolders; scenes and skeletons are read from the top
    // level of their folders.
    for (auto* folder : {"scenes", "prefabs", "skeletons"})
      for (auto& file : JsonFiles(root / folder, std::string(folder) == "prefabs")) {
        auto doc = test::ReadJsonFile(file);
        ASSERT_FALSE(doc.is_discarded()) << file << " is not JSON";
        CollectSprites(doc, fs::relative(file, root).string(), referenced);
      }
    // The file name without its extension doubles as the palette name that the tests look up.
    for (auto& file : JsonFiles(root / "scenes", false)) scenes.push_back(file.stem().string());
  }

  fs::path root;
  SpriteArt art{Resources::DefaultRoot()};
  std::map<std::string, std::string> referenced;  // sprite -> first file naming it
  std::vector<std::string> scenes;
};

TEST_F(ArtCatalogueTest, EverySpriteTheAssetsNameHasArt) {
  // Guards the walk itself: a rename of the field would otherwise pass with nothing checked.
  for (auto* known : {"father", "child", "road_night", "entity_Car", "father_tip"})
    EXPECT_TRUE(referenced.count(known)) << known << " not found in the documents";
  for (auto& [sprite, where] : referenced)
    EXPECT_TRUE(art.Has(sprite)) << "'" << sprite << "' (used in " << where
                                 << ") has no art; it draws as a magenta box";
}

TEST_F(ArtCatalogueTest, EverySceneHasItsOwnPalette) {
  ASSERT_FALSE(scenes.empty());
  for (auto& scene : scenes) EXPECT_TRUE(art.HasPalette(scene)) << scene << " has no palette";
}

TEST_F(ArtCatalogueTest, EveryNamedColourResolvesInEveryScene) {
  std::set<std::string> names;
  for (auto& file : JsonFiles(root / "art", false)) {
    auto doc = test::ReadJsonFile(file);
    ASSERT_TRUE(doc.is_object()) << file;
    auto sprites = doc.value("sprites", nlohmann::json::object());
    for (auto& [sprite, desc] : sprites.items()) {
      // A sprite without a shape list is its own single shape, so wrapping it in an array lets one
      // loop read both forms.
      auto shapes = desc.contains("shapes") ? desc["shapes"] : nlohmann::json::array({desc});
      for (auto& s : shapes) names.insert(s.value("color", "#ffffff"));
      for (auto* key : {"outline", "labelColor"})
        if (desc.contains(key) && desc[key].is_string() && !desc[key].get<std::string>().empty())
          names.insert(desc[key].get<std::string>());
    }
  }
  // ResolveColor answers from the palette set last, so the whole set of names is tried again for
  // each scene.
  for (auto& scene : scenes) {
    art.SetPalette(scene);
    for (auto& name : names)
      EXPECT_NE(art.ResolveColor(name), kMagenta) << "colour '" << name << "' is unknown in " << scene;
  }
}

}  // namespace
}  // namespace hw

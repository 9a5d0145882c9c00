/*
 * Checks the tutorial configuration against the assets it relies on: scenes, prefabs, the
 * localization table and the tutorial art list, read as plain JSON or CSV with no engine running.
 * EachNode visits the objects of a document, and the tests gather names, keys and component types
 * through it into sets that they then compare. For the play-through test, OfferOf sums up what one
 * scene provides and PlayedLists flattens a tutorial into command lists in playing order. Each
 * command is then checked against the scene's offer and against the command types the real
 * TutorialInstaller binds for that scene's switches.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/CsvTable.h"
#include "tests/support/TestAssets.h"
#include "tutorial/control/TutorialInstaller.h"

namespace hw {
namespace {

// A missing file reads as empty text, which is no valid JSON, so parse throws and the test fails
// instead of comparing against an empty document.
nlohmann::json Read(const std::string& rel) {
  std::ifstream in(test::AssetsDir() + "/" + rel);
  std::stringstream s;
  s << in.rdbuf();
  return nlohmann::json::parse(s.str());
}

// Depth first, a parent before its children. The callback gets objects only; arrays are walked
// through and plain values are passed over.
void EachNode(const nlohmann::json& node, const std::function<void(const nlohmann::json&)>& fn) {
  if (node.is_object()) {
    fn(node);
    for (const auto& [key, value] : node.items()) EachNode(value, fn);
  } else if (node.is_array()) {
    for (const auto& value : node) EachNode(value, fn);
  }
}

// The scene tests loop over this list, so a new level scene is checked only once its name is added
// here.
const char* kLevelScenes[] = {
    "MainScene",       "NightScene", "NightHome", "DayTimeScene", "Tunnel", "ForestScene", "CommercialStreetScene",
    "GhostStreetScene"};

// The tutorial class each kind component in a scene document stands for.
std::set<std::string> KindClasses(const nlohmann::json& doc) {
  // A set, so a kind placed twice in one scene counts once.
  std::set<std::string> out;
  EachNode(doc, [&](const nlohmann::json& n) {
    if (!n.contains("type") || !n["type"].is_string()) return;
    std::string type = n["type"];
    // For these three the component type is itself the tutorial class; the three below name their
    // class in a member. A missing _tutorialClass yields an empty string, which then shows up as
    // an unconfigured class in the comparison of placed and configured.
    if (type == "BaseActionTutorial" || type == "GrandmaShopTutorial" || type == "PlaneTutorial") out.insert(type);
    if (type == "EnableFunctionTutorial" || type == "CommonTutorial" || type == "CommonSceneStoryTutorial")
      out.insert(n.value("_tutorialClass", std::string()));
    if (type == "EnableFunctionTutorial") {
      EXPECT_TRUE(n["functionSwitch"].is_number_integer());
    }
  });
  return out;
}

// Gathers the classes from both sides, the configuration and the kinds of all level scenes, and
// wants the two sets to be the same.
TEST(TutorialDataTest, EveryTutorialHasAKindInAScene_AndEveryKindAConfiguration) {
  nlohmann::json tutorials = Read("data/tutorials.json");
  std::set<std::string> configured;
  for (const auto& t : tutorials) configured.insert(t["tutorialClass"].get<std::string>());
  std::set<std::string> placed;
  for (const char* scene : kLevelScenes) {
    SCOPED_TRACE(scene);
    nlohmann::json doc = Read(std::string("scenes/") + scene + ".json");
    std::set<std::string> kinds = KindClasses(doc);
    placed.insert(kinds.begin(), kinds.end());
    // Every road scene that can open a day carries the two menu kinds.
    bool opensDay = std::string(scene) != "Tunnel" && std::string(scene) != "NightHome";
    // In a scene that opens a day both kinds must be there; in Tunnel and NightHome the pair must
    // not be complete.
    EXPECT_EQ(kinds.contains("EquipShopTutorial") && kinds.contains("BagTutorial"), opensDay);
  }
  // Equality works both ways: it fails for a configured tutorial that no scene places and for a
  // placed kind that has no configuration.
  EXPECT_EQ(placed, configured);
}

// Compares the keys of the localization table with those the commands say, then looks up the named
// objects among all level scenes, the rig and the interface prefabs.
TEST(TutorialDataTest, EveryLineHasBothLanguagesAndEveryNamedObjectExists) {
  std::set<std::string> keys;
  {
    std::ifstream in(test::AssetsDir() + "/i18n/Localization.csv");
    std::string line;
    while (std::getline(in, line)) {
      // The row is split at its first comma. "tutorial/a,,Hello" gives the key "tutorial/a" and
      // the rest ",Hello", whose leading comma means that the first text column is empty.
      std::string key = line.substr(0, line.find(','));
      std::string rest = line.substr(line.find(',') + 1);
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      // Rows of other parts of the game are left out, or they would count as never said below.
      if (key.rfind("tutorial/", 0) == 0) {
        EXPECT_FALSE(rest.empty() || rest[0] == ',') << key << " has no Chinese text";
        keys.insert(key);
      }
    }
  }
  std::set<std::string> used;
  std::set<std::string> targets;
  EachNode(Read("data/tutorials.json"), [&](const nlohmann::json& n) {
    for (const char* said : {"dialog", "note", "failTipDialog"})
      if (n.contains(said) && n[said].is_string()) used.insert(n[said].get<std::string>());
    const std::string command = n.value("command", std::string());
    // Only these two commands have their target collected here; the play-through test looks at the
    // target of every command, scene by scene.
    if (command == "ChangeEntityVisable" || command == "EnableEntityHighlight")
      targets.insert(n["target"].get<std::string>());
    for (const char* named : {"tipNode", "doBtnNode", "triggerName", "anchoredParent"})
      if (n.contains(named) && n[named].is_string()) targets.insert(n[named].get<std::string>());
  });
  // The two loops cover both directions: a key that is said needs a row, and a tutorial row needs
  // a command that says it.
  for (const auto& key : used) EXPECT_TRUE(keys.contains(key)) << key << " has no row";
  for (const auto& key : keys) EXPECT_TRUE(used.contains(key)) << key << " is never said";
  // The level scenes are built on the rig, so its objects are in every one of them.
  std::set<std::string> names;
  // Shared by all the walks below, so the names of scenes, rig and interface end up in one pool.
  auto collect = [&](const nlohmann::json& n) {
    if (n.contains("name") && n["name"].is_string()) names.insert(n["name"].get<std::string>());
  };
  for (const char* scene : kLevelScenes) EachNode(Read(std::string("scenes/") + scene + ".json"), collect);
  // What every level scene is built on, with its interface.
  EachNode(Read("prefabs/level/LevelRig.json"), collect);
  EachNode(Read("prefabs/ui/LevelUI.json"), collect);
  // The rows and panels the interface's lists and screens make from their templates.
  const std::filesystem::path ui = std::filesystem::path(test::AssetsDir()) / "prefabs" / "ui";
  // Read puts the assets folder in front of its argument, so the path found by the iterator is
  // made relative to that folder first.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ui))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      EachNode(Read(std::filesystem::relative(entry.path(), test::AssetsDir()).string()), collect);
  // The pool does not tell scenes apart: a name passes when it exists in some document. Whether it
  // exists in the scene that plays the tutorial is left to the play-through test.
  for (const auto& target : targets) EXPECT_TRUE(names.contains(target)) << target << " is in no scene";
}

// Matches the sprite names listed in the art document with those that the tutorial prefabs and the
// main scene refer to.
TEST(TutorialDataTest, TheTutorialArtIsDescribedAndUsed) {
  nlohmann::json art = Read("art/tutorial.json");
  std::set<std::string> described;
  for (const auto& [name, value] : art["sprites"].items()) described.insert(name);
  std::set<std::string> used;
  for (const char* prefab :
       {"prefabs/ui/TutorialCanvas.json", "prefabs/ui/RectMask.json", "prefabs/tutorial/AirWall.json",
        "prefabs/tutorial/HandTutorial.json", "scenes/MainScene.json"})
    EachNode(Read(prefab), [&](const nlohmann::json& n) {
      // These documents may show other art as well, so a sprite counts only when its name starts
      // with "tutorial/".
      if (n.contains("sprite") && n["sprite"].is_string() && n["sprite"].get<std::string>().rfind("tutorial/", 0) == 0)
        used.insert(n["sprite"].get<std::string>());
      // Avatar names are taken without the prefix test, so each of them has to be listed in the
      // art document.
      if (n.contains("avatarArr"))
        for (const auto& a : n["avatarArr"]) used.insert(a.get<std::string>());
    });
  // Fails for art that is used but not described and for art that is described but used in none of
  // these five documents.
  EXPECT_EQ(used, described);
}

// ---- the whole file against the scenes that play it

const char* kKindTypes[] = {"BaseActionTutorial",     "GrandmaShopTutorial", "PlaneTutorial",
                            "EnableFunctionTutorial", "CommonTutorial",      "CommonSceneStoryTutorial"};

// The command members that name a scene object, and those that name a template.
const char* kObjectMembers[] = {"target",      "entity", "parent",  "anchoredParent",
                                "triggerName", "block",  "tipNode", "doBtnNode"};
const char* kTemplateMembers[] = {"prefab", "airWellPrefab"};
// The commands whose "name" member names the object they make.
const std::set<std::string> kMakers = {"CreateEntity", "CreateHandTutorial", "CreateRectMask", "CreateCar",
                                       "CreatePlane"};

// Also serves to find out whether some string in a document is a prefab reference: it is one if
// the file exists.
bool IsFile(const std::string& rel) { return std::filesystem::is_regular_file(test::AssetsDir() + "/" + rel); }

// What a level scene offers the tutorial data: object names (its own, its rig's and those of
// every template it places), templates and timelines by name, the installer's switches and the
// tutorial classes of its kinds.
struct SceneOffer {
  // Object names, compared with the members in kObjectMembers.
  std::set<std::string> names;
  // Names from the environment's prefabArr, compared with the members in kTemplateMembers.
  std::set<std::string> templates;
  std::set<std::string> timelines;
  // The installer's switches.
  bool baseAction = false, grandmaShop = false, storeAndBag = false, plane = false;
  // Tutorial classes, which decide whether a tutorial is checked in this scene at all.
  std::set<std::string> kinds;
  // Component types out of kKindTypes, used only to check that each type is placed in some scene.
  std::set<std::string> kindTypes;
};

// Adds a document's names to the offer and follows its references to prefabs, recursively.
// References are not marked as such, so every string member and every string in an array is tried
// as a prefab path.
void CollectNames(const nlohmann::json& doc, SceneOffer& offer, std::set<std::string>& seen) {
  EachNode(doc, [&](const nlohmann::json& n) {
    if (n.contains("name") && n["name"].is_string()) offer.names.insert(n["name"].get<std::string>());
    for (const auto& [key, value] : n.items()) {
      std::vector<std::string> refs;
      if (value.is_string()) refs.push_back(value.get<std::string>());
      if (value.is_array())
        for (const auto& v : value)
          if (v.is_string()) refs.push_back(v.get<std::string>());
      for (const std::string& ref : refs) {
        // "ui/RectMask" is tried as "prefabs/ui/RectMask.json".
        std::string file = "prefabs/" + ref + ".json";
        // The order matters: seen takes a file only after it is known to exist, and a second
        // insert fails, which keeps prefabs that refer to each other from recursing forever. The
        // "template" member is skipped here because OfferOf reads the scene's own one itself.
        if (key == "template" || !IsFile(file) || !seen.insert(file).second) continue;
        CollectNames(Read(file), offer, seen);
      }
    }
    if (n.value("type", std::string()) == "TutorialEnv") {
      for (const char* member : {"prefabArr", "playablrArr"}) {
        if (!n.contains(member)) continue;
        for (const auto& ref : n[member]) {
          // Without a prefab file of that path, the name is what follows the last slash:
          // "level/Intro" gives "Intro". With no slash, rfind returns npos, and npos + 1 wraps to
          // 0, which keeps the whole string.
          std::string value = ref.get<std::string>();
          std::string file = "prefabs/" + value + ".json";
          // A template is found by its root's name, a timeline by its object's name.
          std::string name =
              IsFile(file) ? Read(file)["root"].value("name", value) : value.substr(value.rfind('/') + 1);
          (std::string(member) == "prefabArr" ? offer.templates : offer.timelines).insert(name);
        }
      }
    }
    if (n.value("type", std::string()) == "TutorialInstaller") {
      // A switch stays on once any installer met in the walk turns it on; a member that is absent
      // counts as off.
      offer.baseAction |= n.value("enableBaseActionEnv", false);
      offer.grandmaShop |= n.value("enableGrandmaShopEnv", false);
      offer.storeAndBag |= n.value("enableStoreAndBagEnv", false);
      offer.plane |= n.value("enablePlaneEvent", false);
    }
  });
}

// Walks the scene's base template first, then the scene, with one seen set so that a prefab placed
// by both is read once. Kinds and kind types come from the scene document alone, not from the
// templates.
SceneOffer OfferOf(const std::string& scene) {
  SceneOffer offer;
  nlohmann::json doc = Read("scenes/" + scene + ".json");
  std::set<std::string> seen;
  if (doc.contains("template"))
    CollectNames(Read("prefabs/" + doc["template"].get<std::string>() + ".json"), offer, seen);
  CollectNames(doc, offer, seen);
  offer.kinds = KindClasses(doc);
  EachNode(doc, [&](const nlohmann::json& n) {
    for (const char* kind : kKindTypes)
      if (n.value("type", std::string()) == kind) offer.kindTypes.insert(kind);
  });
  return offer;
}

// Every command list of a tutorial, each as it plays: a scene's own list then its shared one,
// and after a reload its restart list then its shared one.
std::vector<std::vector<nlohmann::json>> PlayedLists(const nlohmann::json& tutorial) {
  // The first entry is the full play through all scene entries, followed by one restart list per
  // entry. With entries A (sequence a, common x, restart r) and B (sequence b, common y, restart
  // s) the result is [a x b y], [r x], [s y].
  std::vector<std::vector<nlohmann::json>> out;
  std::vector<nlohmann::json> inOrder;
  for (const auto& scene : tutorial["scrpits"]) {
    // A member that is absent gives an empty list, so each of the three lists is optional.
    auto list = [&](const char* member) {
      std::vector<nlohmann::json> l;
      if (scene.contains(member))
        for (const auto& c : scene[member]) l.push_back(c);
      return l;
    };
    std::vector<nlohmann::json> common = list("commonScriptList");
    std::vector<nlohmann::json> first = list("scriptSequence");
    std::vector<nlohmann::json> restart = list("restartScript");
    inOrder.insert(inOrder.end(), first.begin(), first.end());
    inOrder.insert(inOrder.end(), common.begin(), common.end());
    restart.insert(restart.end(), common.begin(), common.end());
    out.push_back(restart);
  }
  // One list spans all the entries, so objects made and a pause begun in one entry still hold in
  // the next when the tests walk it.
  out.insert(out.begin(), inOrder);
  return out;
}

// First sums up every scene, then plays each tutorial's lists on paper in the scenes that place
// its kind.
TEST(TutorialDataTest, EveryTutorialPlaysInScenesThatBindItsCommandsAndHoldItsNames) {
  std::map<std::string, SceneOffer> offers;
  std::set<std::string> kindTypes;
  std::set<std::string> switches;
  for (const char* scene : kLevelScenes) {
    SceneOffer offer = OfferOf(scene);
    kindTypes.insert(offer.kindTypes.begin(), offer.kindTypes.end());
    if (offer.baseAction) switches.insert("enableBaseActionEnv");
    if (offer.grandmaShop) switches.insert("enableGrandmaShopEnv");
    if (offer.storeAndBag) switches.insert("enableStoreAndBagEnv");
    if (offer.plane) switches.insert("enablePlaneEvent");
    offers.emplace(scene, std::move(offer));
  }
  // All six kind types and all four switches must turn up somewhere, or the checks below would
  // pass without having covered them.
  EXPECT_EQ(kindTypes.size(), std::size(kKindTypes));
  EXPECT_EQ(switches.size(), 4u);

  for (const auto& tutorial : Read("data/tutorials.json")) {
    const std::string cls = tutorial["tutorialClass"];
    for (const auto& [scene, offer] : offers) {
      if (!offer.kinds.contains(cls)) continue;
      SCOPED_TRACE(cls + " in " + scene);
      // The installer itself is asked what it binds for the scene's switches, so the test needs no
      // copy of that rule.
      TutorialInstaller installer;
      installer.enableBaseActionEnv = offer.baseAction;
      installer.enableGrandmaShopEnv = offer.grandmaShop;
      installer.enableStoreAndBagEnv = offer.storeAndBag;
      installer.enablePlaneEvent = offer.plane;
      const std::set<CommandType> bound = installer.BoundCommandTypes();
      for (const auto& list : PlayedLists(tutorial)) {
        // Names made by earlier commands of the same list count from then on.
        std::set<std::string> made;
        for (const auto& command : list) {
          const std::string type = command.value("command", std::string());
          auto value = ParseCommandType(type);
          // Fatal, because the value is dereferenced on the next line.
          ASSERT_TRUE(value.has_value()) << type;
          EXPECT_TRUE(bound.contains(*value)) << type << " has no handler in " << scene;
          for (const char* member : kObjectMembers) {
            // Members are optional; one that is absent or not a string names nothing to look for.
            if (!command.contains(member) || !command[member].is_string()) continue;
            std::string name = command[member];
            EXPECT_TRUE(offer.names.contains(name) || made.contains(name))
                << type << " " << member << " \"" << name << "\" is not in " << scene;
          }
          for (const char* member : kTemplateMembers) {
            if (!command.contains(member) || !command[member].is_string()) continue;
            std::string name = command[member];
            EXPECT_TRUE(offer.templates.contains(name))
                << type << " " << member << " \"" << name << "\" is no template of " << scene;
          }
          if (command.contains("timeline")) {
            EXPECT_TRUE(offer.timelines.contains(command["timeline"].get<std::string>()))
                << "timeline " << command["timeline"] << " is not in " << scene;
          }
          // Added after the command's own checks, so a command cannot refer to the object it is
          // about to make, only later ones can.
          if (kMakers.contains(type) && command.contains("name")) made.insert(command["name"].get<std::string>());
        }
      }
    }
  }
}

// Follows the pause state through each list. A wait that runs on game time would not end while the
// game is paused, and the list would stick there.
TEST(TutorialDataTest, NoGameTimeWaitStandsWhileTheGameIsPaused) {
  const std::set<std::string> gameTimeWaits = {"WaitInterval", "SwitchCamera", "ShowNPCDialog", "HideNPCDialog",
                                               "SwitchNPCAvatar"};
  for (const auto& tutorial : Read("data/tutorials.json")) {
    SCOPED_TRACE(tutorial["tutorialClass"].get<std::string>());
    for (const auto& list : PlayedLists(tutorial)) {
      // Starts anew for each list, so a restart list has to pause and continue the game by itself.
      bool paused = false;
      for (const auto& command : list) {
        const std::string type = command.value("command", std::string());
        if (type == "PauseGame") paused = true;
        if (type == "ContinueGame") paused = false;
        EXPECT_FALSE(paused && gameTimeWaits.contains(type)) << type << " waits on a paused clock";
      }
      // Each PauseGame needs a later ContinueGame in the same list.
      EXPECT_FALSE(paused) << "a list ends with the game paused";
    }
  }
}

// Goes through the table parser and finds the columns by name, so it also checks the English text,
// which the line-based test above does not look at.
TEST(TutorialDataTest, EveryKeyTheFileSaysHasBothLanguages) {
  std::ifstream in(test::AssetsDir() + "/i18n/Localization.csv");
  std::stringstream text;
  text << in.rdbuf();
  CsvTable table = CsvTable::Parse(text.str());
  std::map<std::string, std::size_t> rows;
  // emplace keeps the first row when a key occurs twice.
  for (std::size_t r = 0; r < table.RowCount(); ++r) rows.emplace(std::string(table.Cell(r, "Name")), r);
  std::set<std::string> keys;
  EachNode(Read("data/tutorials.json"), [&](const nlohmann::json& n) {
    for (const char* member : {"dialog", "note", "failTipDialog"})
      if (n.contains(member) && n[member].is_string()) keys.insert(n[member].get<std::string>());
  });
  // Guards the loop below, which would pass on an empty set.
  EXPECT_FALSE(keys.empty());
  for (const auto& key : keys) {
    auto it = rows.find(key);
    if (it == rows.end()) {
      // A non-fatal failure followed by continue, so one run reports all the keys without a row
      // and the end iterator is never dereferenced.
      ADD_FAILURE() << key << " has no row";
      continue;
    }
    EXPECT_FALSE(table.Cell(it->second, "ChineseSimplified").empty()) << key;
    EXPECT_FALSE(table.Cell(it->second, "English").empty()) << key;
  }
}

}  // namespace
}  // namespace hw

/*
 * Turns the tutorial JSON text into a lookup from tutorial class to its scenes and command lists.
 * Load only fetches the text; Initialize must run before GetTutorialConfig finds anything.
 * Initialize first fills the map of command readers, then descends from tutorial to scene to
 * command list, where ToCommand picks a reader by command type. Unreadable parts are dropped or
 * keep their defaults, so one bad entry does not cost the others.
 */
#include "tutorial/config/TutorialSetting.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "tutorial/config/CommandRecords.h"

namespace hw {

namespace {

// Declared ahead because ReadRecord and ReadMember call each other: a list of rating entries is a
// member whose elements are records.
template <class T>
bool ReadMember(const nlohmann::json& in, T& out);

// Fills a record member by member using the names ForEachField supplies. An absent member silently
// keeps its default and a mistyped one is warned about, and both still count as success; false
// means only that the input is no object. The where text just tells the warning which record it
// concerns.
template <class T>
bool ReadRecord(const nlohmann::json& in, T& record, const std::string& where) {
  if (!in.is_object()) return false;
  ForEachField(record, [&](std::string_view name, auto& member) {
    auto it = in.find(std::string(name));
    if (it == in.end()) return;
    if (!ReadMember(*it, member))
      log::Warn("[TutorialSetting] [ToCommand]: ", where, " member \"", name, "\" has the wrong type; left at zero");
  });
  return true;
}

// Converts one JSON value to the member's C++ type, chosen at compile time. Each branch checks
// first and assigns out last, so a refused value leaves the member as it was.
template <class T>
bool ReadMember(const nlohmann::json& in, T& out) {
  // Tested before the integral branch because bool is an integral type too; there, true and false
  // would be refused as non-numbers.
  if constexpr (std::is_same_v<T, bool>) {
    if (!in.is_boolean()) return false;
    out = in.get<bool>();
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    // A number written as 3.0 is a floating-point value to the parser and is refused here, while
    // the floating-point branch below accepts 3 as well as 3.0.
    if (!in.is_number_integer()) return false;
    out = static_cast<T>(in.get<std::int64_t>());
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!in.is_number()) return false;
    out = static_cast<T>(in.get<double>());
  } else if constexpr (std::is_same_v<T, Vec2>) {
    if (!in.is_object()) return false;
    // Read into a local so that a good x followed by a bad y does not leave a half-changed vector.
    // A missing coordinate keeps its default.
    Vec2 v;
    if (in.contains("x") && !ReadMember(in["x"], v.x)) return false;
    if (in.contains("y") && !ReadMember(in["y"], v.y)) return false;
    out = v;
  } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    if (!in.is_string()) return false;
    out = in.get<std::string>();
  } else if constexpr (std::is_same_v<T, std::optional<std::vector<NPCSayCommand>>>) {
    if (!in.is_array()) return false;
    std::vector<NPCSayCommand> says;
    for (const auto& element : in) {
      NPCSayCommand say;
      // One element that is no object refuses the whole list, while a mistyped member inside an
      // element only warns.
      if (!ReadRecord(element, say, "a rating entry")) return false;
      says.push_back(std::move(say));
    }
    out = std::move(says);
  } else {
    // The condition depends on T, so it fails only when a record with an unsupported member type
    // is instantiated, not whenever the template is parsed.
    static_assert(sizeof(T) == 0, "no reader for this member type");
  }
  return true;
}

// Expands to one add call per record type, in list order. Each reader creates a new record on
// every call, and it may ignore ReadRecord's result because ToCommand passes it nothing but
// objects.
template <class... T>
void RegisterAll(CommandRecordList<T...>, const std::function<void(CommandType, TutorialSetting::CommandReader)>& add) {
  (add(T::kType,
       [](const nlohmann::json& object) -> std::shared_ptr<ICommand> {
         auto record = std::make_shared<T>();
         ReadRecord(object, *record, object.dump());
         return record;
       }),
   ...);
}

}  // namespace

// Does not return null: a missing file leaves configFile empty, which Initialize treats as no
// tutorials.
std::shared_ptr<TutorialSetting> TutorialSetting::Load(const Resources& resources, const std::string& file) {
  auto setting = std::make_shared<TutorialSetting>();
  setting->fileName = file;
  if (auto text = resources.LoadText(file))
    setting->configFile = std::move(*text);
  else
    log::Warn("[TutorialSetting].[Load]: no tutorial data at ", file, "; no tutorial runs");
  return setting;
}

void TutorialSetting::InitCommandMap() {
  commandTypeMap_.clear();
  RegisterAll(AllCommandRecords{}, [this](CommandType type, CommandReader reader) {
    if (!commandTypeMap_.emplace(type, std::move(reader)).second)
      log::Warn("[TutorialSetting] [InitCommandMap]: two record types for command type ", EnumName(type));
  });
}

// Can be repeated, but clearing infoDict_ invalidates the pointers GetTutorialConfig gave out, and
// TutorialControl keeps one while a tutorial is current.
void TutorialSetting::Initialize() {
  InitCommandMap();
  infoDict_.clear();
  if (configFile.empty()) return;
  std::optional<nlohmann::json> tree = Json::Parse(configFile);
  if (!tree || !tree->is_array()) {
    log::Warn("[TutorialSetting] [Initialize]: ", fileName, " is not an array of tutorials; no tutorial runs");
    return;
  }
  for (std::size_t i = 0; i < tree->size(); ++i) {
    const nlohmann::json& element = (*tree)[i];
    if (!element.is_object() || !element.contains("tutorialClass") || !element["tutorialClass"].is_string()) {
      log::Warn("[TutorialSetting] [Initialize]: ", fileName, " entry ", i,
                " is no tutorial with a tutorialClass; skipped");
      continue;
    }
    TutorialInfo info = ToTutorialInfo(element);
    // The array position is the rank, and lower ranks are chosen first. Skipped entries still use
    // up their number: if entry 0 is bad, the next tutorial has priority 1.
    info.priority = static_cast<int>(i);
    std::string name = info.tutorialClass;
    if (infoDict_.contains(name)) {
      log::Warn("[TutorialSetting] [Initialize]: ", fileName, " entry ", i, " repeats the class ", name,
                "; the first is kept");
      continue;
    }
    infoDict_.emplace(std::move(name), std::move(info));
  }
}

// The pointer refers to the map's own node, so it stays valid until the next Initialize.
const TutorialInfo* TutorialSetting::GetTutorialConfig(std::string_view name) const {
  auto it = infoDict_.find(name);
  return it == infoDict_.end() ? nullptr : &it->second;
}

TutorialInfo TutorialSetting::ToTutorialInfo(const nlohmann::json& element) const {
  TutorialInfo info;
  info.tutorialClass = element.value("tutorialClass", std::string());
  // A missing or non-object condition leaves enableCondition unset, and TutorialControl then does
  // not list the tutorial. An empty object is different: it sets a condition with every limit off.
  if (auto it = element.find("enableCondition"); it != element.end()) {
    TutorialCondition condition;
    if (it->is_object()) {
      std::optional<std::vector<std::string>> front;
      if (auto f = it->find("frontTutorial"); f != it->end()) {
        // An empty array passes this test and means no prerequisites, as does a mistyped list
        // after its warning.
        if (f->is_array() && std::all_of(f->begin(), f->end(), [](const auto& e) { return e.is_string(); }))
          condition.frontTutorial = f->get<std::vector<std::string>>();
        else
          log::Warn("[TutorialSetting] [ToTutorialInfo]: ", info.tutorialClass,
                    " frontTutorial is not a list of texts");
      }
      for (auto [member, field] : {std::pair{"forceEnableDayNum", &condition.forceEnableDayNum},
                                   std::pair{"enableDayNum", &condition.enableDayNum},
                                   std::pair{"triggerByLevel", &condition.triggerByLevel}}) {
        auto m = it->find(member);
        if (m == it->end()) continue;
        if (!ReadMember(*m, *field))
          log::Warn("[TutorialSetting] [ToTutorialInfo]: ", info.tutorialClass, " ", member, " is not an integer");
      }
      info.enableCondition = std::move(condition);
    } else {
      log::Warn("[TutorialSetting] [ToTutorialInfo]: ", info.tutorialClass, " enableCondition is not an object");
    }
  }
  if (auto it = element.find("scrpits"); it != element.end() && it->is_array())
    info.scrpits = ToTutorialSceneInfoList(*it);
  else
    log::Warn("[TutorialSetting] [ToTutorialInfo]: ", info.tutorialClass, " has no scrpits array");
  return info;
}

std::vector<TutorialSceneInfo> TutorialSetting::ToTutorialSceneInfoList(const nlohmann::json& array) const {
  std::vector<TutorialSceneInfo> scenes;
  for (std::size_t j = 0; j < array.size(); ++j) {
    TutorialSceneInfo scene = ToTutorialSceneInfo(array[j]);
    // The index equals the position in the array. An unreadable scene becomes an empty one instead
    // of being removed, so saved resume points keep naming the same later scenes.
    scene.index = static_cast<int>(j);
    scenes.push_back(std::move(scene));
  }
  return scenes;
}

TutorialSceneInfo TutorialSetting::ToTutorialSceneInfo(const nlohmann::json& object) const {
  TutorialSceneInfo scene;
  if (!object.is_object()) {
    log::Warn("[TutorialSetting] [ToTutorialSceneInfo]: [", object.dump(), "] is no scene object; an empty scene");
    return scene;
  }
  if (auto it = object.find("tutorialName"); it != object.end() && it->is_string())
    scene.tutorialName = it->get<std::string>();
  scene.scriptScriptList = ToCommands(object, "scriptSequence");
  scene.restartScript = ToCommands(object, "restartScript");
  scene.commonScriptList = ToCommands(object, "commonScriptList");
  return scene;
}

CommandList TutorialSetting::ToCommands(const nlohmann::json& object, const char* member) const {
  CommandList list;
  auto it = object.find(member);
  if (it == object.end()) return list;
  if (!it->is_array()) {
    log::Warn("[TutorialSetting] [ToTutorialSceneInfo]: ", member, " is not an array; an empty list");
    return list;
  }
  // Null results are left out here, so the lists handed to the director hold no null commands.
  for (const auto& element : *it)
    if (auto command = ToCommand(element)) list.push_back(std::move(command));
  return list;
}

std::shared_ptr<ICommand> TutorialSetting::ToCommand(const nlohmann::json& object) const {
  std::optional<CommandType> type;
  if (object.is_object())
    if (auto it = object.find("command"); it != object.end() && it->is_string())
      type = ParseCommandType(it->get<std::string>());
  if (!type) {
    bool placeholder = object.is_object() && object.size() == 1 && object.contains("TODO");
    if (!placeholder) log::Warn("[TutorialSetting] [ToCommand]: [", object.dump(), "] Parse Fail");
    return nullptr;
  }
  // A type without a registered reader becomes a CommonCommand built from the type alone, so the
  // object's other members are not read.
  if (auto reader = commandTypeMap_.find(*type); reader != commandTypeMap_.end()) return reader->second(object);
  return std::make_shared<CommonCommand>(*type);
}

}  // namespace hw

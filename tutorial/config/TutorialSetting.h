#pragma once
// The tutorial data asset: the JSON text of every tutorial, parsed once per process into
// tutorials, scenes and typed command records. Bad entries are warned about and left out;
// the game goes on with what is readable.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "tutorial/config/ITutorialSetting.h"

namespace hw {

class Resources;

class TutorialSetting : public ITutorialSetting {
 public:
  static constexpr const char* kDefaultFile = "data/tutorials.json";
  using CommandReader = std::function<std::shared_ptr<ICommand>(const nlohmann::json&)>;

  // Reads the file under the resources root (empty data when missing); not yet parsed.
  static std::shared_ptr<TutorialSetting> Load(const Resources& resources, const std::string& file = kDefaultFile);

  // The JSON text and the name it is reported under.
  std::string configFile;
  std::string fileName = kDefaultFile;

  void Initialize();
  const TutorialInfo* GetTutorialConfig(std::string_view name) const override;

  const std::map<std::string, TutorialInfo, std::less<>>& infoDict() const { return infoDict_; }
  const std::map<CommandType, CommandReader>& commandTypeMap() const { return commandTypeMap_; }

  void InitCommandMap();
  TutorialInfo ToTutorialInfo(const nlohmann::json& element) const;
  std::vector<TutorialSceneInfo> ToTutorialSceneInfoList(const nlohmann::json& array) const;
  TutorialSceneInfo ToTutorialSceneInfo(const nlohmann::json& object) const;
  // Null for a placeholder or an object that names no command type.
  std::shared_ptr<ICommand> ToCommand(const nlohmann::json& object) const;

 private:
  template <class T>
  void registerCommand();
  CommandList ToCommands(const nlohmann::json& object, const char* member) const;

  std::map<std::string, TutorialInfo, std::less<>> infoDict_;
  std::map<CommandType, CommandReader> commandTypeMap_;
};

}  // namespace hw

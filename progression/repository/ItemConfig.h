#pragma once
// The item catalogue asset: every item template, in data order, with an index by id. Read
// from {"itemArr":[BaseItemConfig, ...]}; bad rows are warned about and left out.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/contracts/IItemConfig.h"

namespace hw {

class Resources;

class ItemConfig : public IItemConfig {
 public:
  static constexpr const char* kDefaultFile = "data/item_config.json";

  // Reads the file under the resources root; an empty catalogue when it is missing.
  static std::shared_ptr<ItemConfig> Load(const Resources& resources, const std::string& file = kDefaultFile);
  // Parses the JSON text; fileName only names it in warnings.
  static std::shared_ptr<ItemConfig> FromText(const std::string& text, const std::string& fileName);

  std::vector<BaseItemConfig> itemArr;

  const BaseItemConfig* GetItemConfig(const std::string& templateID) const override;
  const std::vector<BaseItemConfig>& GetAllItemConfig() const override { return itemArr; }

 private:
  void BuildIndex() const;

  // Built by the first lookup that finds it empty; the first row of an id wins.
  mutable std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace hw

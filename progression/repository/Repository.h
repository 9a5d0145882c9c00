#pragma once
// The player's inventory, saved whole under "Repository2" after every change. One per load
// of "SystemScene"; it reads its record when created and accepts any id, catalogued or not.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Deps.h"
#include "foundation/contracts/IItemConfig.h"
#include "foundation/contracts/IRepository.h"

namespace hw {

class Repository : public IRepository {
 public:
  static constexpr const char* kStoreKey = "Repository2";
  using Inject = Deps<Optional<IItemConfig>>;

  explicit Repository(std::shared_ptr<IItemConfig> itemConfig);

  void AddItem(const std::string& templateId, int num) override;
  int RemoveItem(const std::string& templateId, int num) override;
  int GetItemNum(const std::string& templateId) const override;
  std::vector<std::pair<std::string, ItemStore>> GetAllItem() const override;
  int GetItemKindNum() const override { return static_cast<int>(itemMap_.size()); }
  void CheckNewItems() override;
  bool HaveNewItem() const override;

  const std::shared_ptr<IItemConfig>& itemConfig() const { return itemConfig_; }

 private:
  void ReadStore();
  void WriteStore() const;
  ItemStore* Find(const std::string& templateId);
  const ItemStore* Find(const std::string& templateId) const;

  std::shared_ptr<IItemConfig> itemConfig_;
  // In insertion order; inventories are small, so a scan is enough.
  std::vector<ItemStore> itemMap_;
};

}  // namespace hw

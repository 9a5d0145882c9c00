#pragma once
// The player's inventory: how many of each item template are owned and whether the player
// has seen them yet.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/contracts/ItemStore.h"

namespace hw {

class IRepository {
 public:
  virtual ~IRepository() = default;

  // Raised at every AddItem, before the record is written.
  Event<> onNewRepositoryEvent;
  // Raised when CheckNewItems cleared at least one flag.
  Event<> OnCheckNewItems;

  virtual void AddItem(const std::string& templateId, int num) = 0;
  // The new count; -1 when fewer than num are owned.
  virtual int RemoveItem(const std::string& templateId, int num) = 0;
  virtual int GetItemNum(const std::string& templateId) const = 0;
  // (id, row) in the order the items were first added.
  virtual std::vector<std::pair<std::string, ItemStore>> GetAllItem() const = 0;
  virtual int GetItemKindNum() const = 0;
  virtual void CheckNewItems() = 0;
  virtual bool HaveNewItem() const = 0;
};

}  // namespace hw

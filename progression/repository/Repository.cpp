/*
 * Keeps the player's item counts as a list of rows in memory and mirrors that list to the local
 * store. The constructor loads the saved rows, dropping repeated ids and raising negative counts
 * to 0, so the other methods can rely on one row per id. AddItem, RemoveItem and CheckNewItems
 * edit the list and then save it whole, while the queries read memory alone. Two events tell
 * listeners about added items and about cleared new marks.
 */
#include "progression/repository/Repository.h"

#include "engine/core/Log.h"
#include "foundation/store/LocalStore.h"

namespace hw {

Repository::Repository(std::shared_ptr<IItemConfig> itemConfig) : itemConfig_(std::move(itemConfig)) { ReadStore(); }

void Repository::ReadStore() {
  itemMap_.clear();
  // An unreadable record reads as empty; LocalStore keeps a copy of its text aside.
  for (auto& row : LocalStore::GetList<ItemStore>(kStoreKey, {})) {
    if (Find(row.templateId)) {
      log::Warn("[Repository].[ReadStore]: item ", row.templateId, " is saved twice, the first row is kept");
      continue;
    }
    if (row.num < 0) {
      log::Warn("[Repository].[ReadStore]: item ", row.templateId, " is saved with count ", row.num, ", read as 0");
      row.num = 0;
    }
    itemMap_.push_back(std::move(row));
  }
}

void Repository::WriteStore() const { LocalStore::SetList(kStoreKey, itemMap_); }

ItemStore* Repository::Find(const std::string& templateId) {
  for (auto& row : itemMap_)
    if (row.templateId == templateId) return &row;
  return nullptr;
}

const ItemStore* Repository::Find(const std::string& templateId) const {
  for (const auto& row : itemMap_)
    if (row.templateId == templateId) return &row;
  return nullptr;
}

void Repository::AddItem(const std::string& templateId, int num) {
  if (num < 0) {
    log::Warn("[Repository].[AddItem]: count ", num, " for ", templateId, " is negative, nothing added");
    return;
  }
  if (ItemStore* row = Find(templateId)) {
    row->num += num;
  } else {
    itemMap_.push_back(ItemStore{templateId, num, true});
  }
  // The list is already changed here, so a listener that queries this object sees the new count.
  onNewRepositoryEvent.Raise();
  WriteStore();
}

int Repository::RemoveItem(const std::string& templateId, int num) {
  // A negative removal would add items behind the store's back.
  if (num < 0) {
    log::Warn("[Repository].[RemoveItem]: count ", num, " for ", templateId, " is negative, nothing removed");
    return -1;
  }
  ItemStore* row = Find(templateId);
  // With 5 held, removing 5 returns 0, while removing 6 returns -1 and changes nothing. An id
  // without a row gives -1 even for a removal of 0.
  if (!row || row->num < num) return -1;
  row->num -= num;
  int left = row->num;
  WriteStore();
  return left;
}

int Repository::GetItemNum(const std::string& templateId) const {
  const ItemStore* row = Find(templateId);
  return row ? row->num : 0;
}

std::vector<std::pair<std::string, ItemStore>> Repository::GetAllItem() const {
  std::vector<std::pair<std::string, ItemStore>> all;
  all.reserve(itemMap_.size());
  for (const auto& row : itemMap_) all.emplace_back(row.templateId, row);
  return all;
}

void Repository::CheckNewItems() {
  bool changed = false;
  for (auto& row : itemMap_) {
    if (!row.isNew) continue;
    row.isNew = false;
    changed = true;
  }
  // No row was marked new, so there is nothing to save or announce.
  if (!changed) return;
  WriteStore();
  OnCheckNewItems.Raise();
}

bool Repository::HaveNewItem() const {
  for (const auto& row : itemMap_)
    if (row.isNew) return true;
  return false;
}

}  // namespace hw

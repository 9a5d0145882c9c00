/*
 * Tracks which configured catalogue entries are unlocked and opened, and pays for the first
 * opening. The constructor lists the configured rows as locked, then lays the saved flags over
 * them. From then on unlocking and opening change the flags in memory, save the whole list through
 * Write and raise OnDirectoryNeedRefresh. InitDP supplies the coin manager and has to run before
 * the first opening, since an opened entry is not paid again.
 */
#include "progression/directory/DirectoryMgr.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "foundation/contracts/IUserBehaviorUpload.h"
#include "foundation/store/LocalStore.h"
#include "run/coin/CoinManager.h"

namespace hw {

DirectoryMgr::DirectoryMgr(std::shared_ptr<IDirectoryConfig> config, std::shared_ptr<IUserBehaviorUpload> upload)
    : upload_(std::move(upload)) {
  if (config)
    for (const auto& row : config->GetAllDirectoryConfig()) itemMap_.push_back({row, false, false});
  if (!LocalStore::HasKey(kStoreKey)) return;
  for (const auto& saved : LocalStore::GetList<DirectorySaveInfo>(kStoreKey, {})) {
    DirectoryDataInfo* info = Find(saved.directoryEnum);
    // A saved entry that is no longer configured is skipped, and the next Write leaves it out.
    if (!info) continue;
    info->unlock = saved.unlock;
    // An entry is only ever opened after its unlock.
    info->isCheck = saved.unlock && saved.isCheck;
  }
}

void DirectoryMgr::InitDP(Container& container) { initDP(container.TryResolve<CoinManager>()); }

void DirectoryMgr::initDP(std::shared_ptr<CoinManager> coinManager) { coinManager_ = HandleOf(coinManager); }

// The pointer stays valid because itemMap_ does not grow after the constructor.
DirectoryDataInfo* DirectoryMgr::Find(DirectoryEnum entry) {
  for (auto& info : itemMap_)
    if (info.directoryDefine.directoryEnum == entry) return &info;
  return nullptr;
}

DirectoryDataInfo DirectoryMgr::getDirectoryInfo(DirectoryEnum entry) const {
  for (const auto& info : itemMap_)
    if (info.directoryDefine.directoryEnum == entry) return info;
  return IDirectoryMgr::getDirectoryInfo(entry);
}

void DirectoryMgr::unlockNewDirectory(DirectoryEnum entry) {
  DirectoryDataInfo* info = Find(entry);
  // A repeated unlock neither saves nor raises the event.
  if (!info || info->unlock) return;
  info->unlock = true;
  Write();
  OnDirectoryNeedRefresh.Raise();
}

void DirectoryMgr::checkDirectory(DirectoryEnum entry) {
  DirectoryDataInfo* info = Find(entry);
  if (!info || !info->unlock || info->isCheck) return;
  // The cast drops any fraction: 12.5 would pay 12, and 0.5 nothing.
  int caps = static_cast<int>(info->directoryDefine.rewardBottleCap);
  {
    // The mark and the caps land together: a crash never pays twice.
    auto transaction = LocalStore::BeginTransaction();
    info->isCheck = true;
    Write();
    if (caps > 0)
      if (CoinManager* coins = coinManager_.Get()) coins->changeSumCoin(caps);
  }
  // The report and the event wait until the transaction's block has closed, so listeners meet the
  // finished change.
  if (upload_ && caps > 0) upload_->Bonus(BonusChannelEnum::Directory, caps);
  OnDirectoryNeedRefresh.Raise();
}

bool DirectoryMgr::checkNewDirectory() const {
  return std::any_of(itemMap_.begin(), itemMap_.end(),
                     [](const DirectoryDataInfo& info) { return info.unlock && !info.isCheck; });
}

void DirectoryMgr::Write() const {
  std::vector<DirectorySaveInfo> rows;
  rows.reserve(itemMap_.size());
  for (const auto& info : itemMap_) rows.push_back({info.directoryDefine.directoryEnum, info.unlock, info.isCheck});
  LocalStore::SetList(kStoreKey, rows);
}

}  // namespace hw

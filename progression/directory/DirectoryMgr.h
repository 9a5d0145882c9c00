#pragma once
// The catalogue service: per configured entry whether it is unlocked and whether it was
// opened (its caps paid once), saved under "Directory1". One per load of "SystemScene"; it
// reads its key when built. An opening pays and marks in one save transaction.
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/RecordField.h"
#include "engine/di/Deps.h"
#include "foundation/contracts/IDirectoryMgr.h"
#include "progression/directory/IDirectoryConfig.h"

namespace hw {

class CoinManager;
class Container;
class IUserBehaviorUpload;

struct DirectorySaveInfo {
  DirectoryEnum directoryEnum = DirectoryEnum::Child;
  bool unlock = false;
  bool isCheck = false;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"directoryEnum", &DirectorySaveInfo::directoryEnum},
                      RecordField{"unlock", &DirectorySaveInfo::unlock},
                      RecordField{"isCheck", &DirectorySaveInfo::isCheck}};
  }
};

class DirectoryMgr : public IDirectoryMgr {
 public:
  static constexpr const char* kStoreKey = "Directory1";

  using Inject = Deps<Optional<IDirectoryConfig>, Optional<IUserBehaviorUpload>>;
  DirectoryMgr(std::shared_ptr<IDirectoryConfig> config, std::shared_ptr<IUserBehaviorUpload> upload);
  void InitDP(Container& container);
  void initDP(std::shared_ptr<CoinManager> coinManager);

  void unlockNewDirectory(DirectoryEnum entry) override;
  void checkDirectory(DirectoryEnum entry) override;
  DirectoryDataInfo getDirectoryInfo(DirectoryEnum entry) const override;
  std::vector<DirectoryDataInfo> GetDirectoryInfos() const override { return itemMap_; }
  bool checkNewDirectory() const override;
  int ItemCount() const override { return static_cast<int>(itemMap_.size()); }

 private:
  DirectoryDataInfo* Find(DirectoryEnum entry);
  void Write() const;

  std::shared_ptr<IUserBehaviorUpload> upload_;
  Handle<CoinManager> coinManager_;
  // In configuration order; 35 entries, so a scan is enough.
  std::vector<DirectoryDataInfo> itemMap_;
};

}  // namespace hw

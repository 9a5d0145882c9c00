#pragma once
// The catalogue: the run and the characters only ask for unlocks (asking twice does
// nothing); the catalogue screen lists the entries and opens them, paying their caps once.
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/RecordField.h"
#include "foundation/contracts/DirectoryEnum.h"

namespace hw {

// One configured entry; its texts are shown as they stand.
struct DirectoryDefine {
  int index = 0;  // the number shown and the sort key
  DirectoryEnum directoryEnum = DirectoryEnum::Child;
  std::string name;
  std::string desc;
  std::string photo;  // a sprite name
  double rewardBottleCap = 0;
  std::string animationObject;  // the figure's template

  static constexpr auto Fields() {
    return std::tuple{RecordField{"index", &DirectoryDefine::index},
                      RecordField{"directoryEnum", &DirectoryDefine::directoryEnum},
                      RecordField{"name", &DirectoryDefine::name},
                      RecordField{"desc", &DirectoryDefine::desc},
                      RecordField{"photo", &DirectoryDefine::photo},
                      RecordField{"rewardBottleCap", &DirectoryDefine::rewardBottleCap},
                      RecordField{"animationObject", &DirectoryDefine::animationObject}};
  }
};

struct DirectoryDataInfo {
  DirectoryDefine directoryDefine;
  bool unlock = false;
  bool isCheck = false;  // opened and paid
};

class IDirectoryMgr {
 public:
  virtual ~IDirectoryMgr() = default;

  // Beyond the unlock, the operations answer "nothing" by default, so that a caller's fake
  // needs only the unlock.

  // Raised after an unlock or an opening.
  Event<> OnDirectoryNeedRefresh;

  virtual void unlockNewDirectory(DirectoryEnum entry) = 0;
  // Opens an unlocked, unopened entry and pays its caps; anything else does nothing.
  virtual void checkDirectory(DirectoryEnum /*entry*/) {}
  // The entry's state; a default one for an entry not configured.
  virtual DirectoryDataInfo getDirectoryInfo(DirectoryEnum entry) const {
    DirectoryDataInfo info;
    info.directoryDefine.directoryEnum = entry;
    return info;
  }
  // In configuration order.
  virtual std::vector<DirectoryDataInfo> GetDirectoryInfos() const { return {}; }
  // True when some entry is unlocked and not opened.
  virtual bool checkNewDirectory() const { return false; }
  virtual int ItemCount() const { return 0; }
};

}  // namespace hw
